#seed 3
# A ship in quadrant (4,4) with nothing hostile about: a probe along row 4,
# emergency hyperspace refused and taken, and self-destruct refused and taken.
set GameInProgress -1
set MissionType 3
set SkillLevel 5
set MaxEnergy 5000
set Energy 3000
set MaxShields 2000
set Shields 0
set ShieldsManual -1
set Probes 3
set QuadRow 4
set QuadCol 4
set SectorRow 4
set SectorCol 4
set LastQuadRow 4
set LastQuadCol 4
set SectorMap[4][4] 1
set DaysLeft 30
set Galaxy[4][5] 3
set Galaxy[4][6] 1
set KnownGalaxy[4][5] -1
set KnownGalaxy[4][6] -1
# A course out of range is refused and nothing is launched.
pro 12
get Probes
pro 1
get Probes
get Energy
get KnownGalaxy[4][5]
get KnownGalaxy[4][6]
pro -32767
get Probes
answer 7
hyp
get QuadRow
get Energy
answer 6
hyp
answer 7
des
get GameInProgress
answer 6
des
get ShipDestroyed

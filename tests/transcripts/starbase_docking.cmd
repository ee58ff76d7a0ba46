#seed 3
# A practice mission: the ship at (4,4) sector (4,4), starbase 1 beside it at (4,5).
set GameInProgress -1
set MissionType 3
set MaxEnergy 10000
set Energy 4500
set MaxShields 2000
set Shields 500
set ShieldsManual -1
set Torpedoes 12
set MaxTorpedoes 30
set Probes 4
set MaxProbes 10
set TechLevel 3
set UpgradesAllowed 0
set UpgradeCounts[1] 1
set UpgradeCounts[2] 1
set UpgradeCounts[3] 1
set UpgradeCounts[4] 1
set UpgradeCounts[5] 1
set TechTurnsNeeded 1000
set QuadRow 4
set QuadCol 4
set SectorRow 4
set SectorCol 4
set LastQuadRow 4
set LastQuadCol 4
set SectorMap[4][4] 1
# No starbase here yet.
dock
dock now
set Galaxy[4][4] 10
set QuadStarbase 1
set StarbaseTable[1][1] 4
set StarbaseTable[1][2] 4
set StarbaseTable[1][3] 50000
set StarbaseSectors[1][1] 4
set StarbaseSectors[1][2] 5
set SectorMap[4][5] 4
set BaseRechargeDays 50
set DaysLeft 30
set SystemDamage[4] 1.2
# From the library computer: it drifts in for 11 energy, is repaired, filled and
# restocked, and stays a twentieth of a day for the energy and a quarter of the damage.
dock
get Docked
get Energy
get Shields
get Torpedoes
get Probes
get SystemDamage[4]
get TimesDocked
get Condition
get StarbaseTable[1][3]
get UpgradeCounts
# Once in, docking again is refused.
dock

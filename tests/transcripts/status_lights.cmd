#seed 1
# The lights as the state sets them: a blink the console cannot time is over when
# the player looks, and after the mission every light is off.
set GameInProgress -1
set MissionType 3
set SkillLevel 3
set EnemyName Zoraki
set MaxEnergy 5000
set Energy 3000
set MaxShields 2000
set Shields 500
set ShieldsManual -1
set Torpedoes 10
set MaxTorpedoes 10
set QuadRow 4
set QuadCol 4
set SectorRow 4
set SectorCol 4
set LastQuadRow 4
set LastQuadCol 4
set SectorMap[4][4] 1
set DaysLeft 30
set DaysTotal 30
set Docked -1
set CloakedShips[4][4] 1
set QuadCloaked[1][1] 8
set QuadCloaked[1][2] 8
set QuadCloakedStrength[1] 50
turn
status
set CloakedShips[4][4] 0
set QuadCloaked[1][1] 0
set QuadCloaked[1][2] 0
set QuadCloakedStrength[1] -1
turn
status
end
status
close
status

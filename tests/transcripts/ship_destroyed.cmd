#seed 3
# A ship with every system gone and a hull near its end: the next hits destroy it,
# its last moments play in the destruction window and end with the debris message
# before the mission ends.
set GameInProgress -1
set MissionType 3
set SkillLevel 5
set MaxEnergy 5000
set Energy 3000
set MaxShields 2000
set Shields 0
set ShieldsManual -1
set SensorRange 1
set QuadRow 4
set QuadCol 4
set SectorRow 4
set SectorCol 4
set LastQuadRow 4
set LastQuadCol 4
set SectorMap[4][4] 1
set DaysLeft 30
set EnemyBase[5] -1000
set StarbaseTable[0][3] -1000
set StarbaseTable[1][3] -1000
set StarbaseTable[2][3] -1000
set StarbaseTable[3][3] -1000
set QuadEnemyCount 2
set QuadEnemies[1][1] 4
set QuadEnemies[1][2] 5
set QuadEnemyStrength[1] 100
set SectorMap[4][5] 2
set QuadEnemies[2][1] 4
set QuadEnemies[2][2] 3
set QuadEnemyStrength[2] 100
set SectorMap[4][3] 2
set Galaxy[4][4] 200
set SystemDamage[1] 7
set SystemDamage[2] 7
set SystemDamage[3] 7
set SystemDamage[4] 7
set SystemDamage[5] 7
set SystemDamage[6] 7
set SystemDamage[7] 7
set SystemDamage[8] 7
set SystemDamage[0] 6.9
turn
get ShipDestroyed
get GameInProgress

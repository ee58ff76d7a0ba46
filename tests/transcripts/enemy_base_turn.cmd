#seed 1
# The enemy starbase given up at the end of the turn that cleared its quadrant, by
# phasers, by torpedoes and by waiting; the console's lights as the state sets them.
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
set EnemyBaseMaxStrength 5000
set EnemyBase[1] 4
set EnemyBase[2] 4
set EnemyBase[3] 2
set EnemyBase[4] 2
set EnemyBase[5] 1000
set SectorMap[2][2] 5
# Phasers: the last defender goes.
set Galaxy[4][4] 100
set QuadEnemies[1][1] 4
set QuadEnemies[1][2] 6
set QuadEnemyStrength[1] 5
set QuadEnemyCount 1
set SectorMap[4][6] 2
get EnemyBase[0]
pha 4,6:kill
get EnemyBase[0]
status
# Torpedoes: the base is the enemy's again, with one defender beside the ship.
set EnemyBase[0] 0
set EnemyBaseAnnounced 1
set Galaxy[4][4] 100
set QuadEnemies[1][1] 4
set QuadEnemies[1][2] 5
set QuadEnemyStrength[1] 5
set QuadEnemyCount 1
set SectorMap[4][5] 2
get EnemyBase[0]
tor 4,5
get EnemyBase[0]
# Waiting: nothing left to fight, the turn alone gives it up.
set EnemyBase[0] 0
get EnemyBase[0]
turn
get EnemyBase[0]

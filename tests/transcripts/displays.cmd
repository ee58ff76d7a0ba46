#seed 1
# The displays as the console prints them: lights, gauges, the record's codes and
# the reports, from a state set by hand.
set KnownGalaxy[1][1] -1
set KnownGalaxy[1][2] -1
set KnownGalaxy[1][3] -1
set KnownGalaxy[1][4] -1
set KnownGalaxy[1][5] -1
set KnownGalaxy[1][6] -1
set KnownGalaxy[1][7] -1
set KnownGalaxy[1][8] -1
set KnownGalaxy[2][1] -1
set KnownGalaxy[2][2] -1
set KnownGalaxy[2][3] -1
set KnownGalaxy[2][4] -1
set KnownGalaxy[2][5] -1
set KnownGalaxy[2][6] -1
set KnownGalaxy[2][7] -1
set KnownGalaxy[2][8] -1
set KnownGalaxy[3][1] -1
set KnownGalaxy[3][2] -1
set KnownGalaxy[3][3] -1
set KnownGalaxy[3][4] -1
set KnownGalaxy[3][5] -1
set KnownGalaxy[3][6] -1
set KnownGalaxy[3][7] -1
set KnownGalaxy[3][8] -1
set KnownGalaxy[4][1] -1
set KnownGalaxy[4][2] -1
set KnownGalaxy[4][3] -1
set KnownGalaxy[4][4] -1
set KnownGalaxy[4][5] -1
set KnownGalaxy[4][6] -1
set KnownGalaxy[4][7] -1
set KnownGalaxy[4][8] -1
set KnownGalaxy[5][1] -1
set KnownGalaxy[5][2] -1
set KnownGalaxy[5][3] -1
set KnownGalaxy[5][4] -1
set KnownGalaxy[5][5] -1
set KnownGalaxy[5][6] -1
set KnownGalaxy[5][7] -1
set KnownGalaxy[5][8] -1
set KnownGalaxy[6][1] -1
set KnownGalaxy[6][2] -1
set KnownGalaxy[6][3] -1
set KnownGalaxy[6][4] -1
set KnownGalaxy[6][5] -1
set KnownGalaxy[6][6] -1
set KnownGalaxy[6][7] -1
set KnownGalaxy[6][8] -1
set KnownGalaxy[7][1] -1
set KnownGalaxy[7][2] -1
set KnownGalaxy[7][3] -1
set KnownGalaxy[7][4] -1
set KnownGalaxy[7][5] -1
set KnownGalaxy[7][6] -1
set KnownGalaxy[7][7] -1
set KnownGalaxy[7][8] -1
set KnownGalaxy[8][1] -1
set KnownGalaxy[8][2] -1
set KnownGalaxy[8][3] -1
set KnownGalaxy[8][4] -1
set KnownGalaxy[8][5] -1
set KnownGalaxy[8][6] -1
set KnownGalaxy[8][7] -1
set KnownGalaxy[8][8] -1
set EnemyName Zoraki
set GameInProgress -1
set MaxEnergy 5000
set Energy 2500
set MaxShields 2000
set Shields 2000
set MaxTorpedoes 30
set Torpedoes 10
set DaysTotal 30
set DaysLeft 6
set MissionType 0
set KillTarget 10
set EnemiesLeft 5
set QuadRow 4
set QuadCol 4
set Galaxy[4][4] 103
set KnownGalaxy[4][4] 103
set QuadEnemies[1][1] 3
set QuadEnemies[1][2] 5
set QuadEnemyStrength[1] 50
set QuadEnemyCount 1
set EnemyBase[1] 2
set EnemyBase[2] 6
set EnemyBase[5] 3000
set EnemyBaseMaxStrength 5000
set KnownGalaxy[2][6] 403
set StarbaseTable[1][0] 1
set StarbaseTable[1][1] 2
set StarbaseTable[1][2] 7
set StarbaseTable[1][3] 4999
set Galaxy[2][7] 10
status
galaxy
report enemy
report starbase
report general
report stars
report nonsense

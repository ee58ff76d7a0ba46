#seed 4
# A practice mission: the ship at (4,4) sector (4,4); starbase 2 two quadrants to
# the right at sector (2,2), already located.
set GameInProgress -1
set MissionType 3
set MaxEnergy 10000
set Energy 4500
set MaxShields 2000
set Shields 0
set Torpedoes 12
set MaxTorpedoes 30
set TechLevel 3
set UpgradesAllowed 0
set TechTurnsNeeded 1000
set QuadRow 4
set QuadCol 4
set SectorRow 4
set SectorCol 4
set LastQuadRow 4
set LastQuadCol 4
set SectorMap[4][4] 1
set Galaxy[4][6] 20
set StarbaseTable[2][0] 1
set StarbaseTable[2][1] 4
set StarbaseTable[2][2] 6
set StarbaseTable[2][3] 50000
set StarbaseSectors[2][1] 2
set StarbaseSectors[2][2] 2
set BaseRechargeDays 50
set DaysLeft 30
# Malformed targets change nothing.
calc 9,1 1,1
calc stars 4,4 1
# No neighbour has been scanned: "Safety" finds nothing.
calc safety
# Refused: nothing spent.
answer 7
calc 4,4 4,8
get Energy
# The closest starbase, to sector (5,6) of its quadrant: 16 + 2.24 sectors.
answer 6
calc closest 5,6
get QuadCol
get SectorRow
get SectorCol
get Energy
# Docking from across the quadrant.
com dock
get Docked
# The library options by their settings keys.
libopt SheLevel 9
libopt NoSuchKey 1
libopt PhaKillOrDisable 2
libopt TorZorakis 3
libopt
com lrs on
libopt
com fire
# A warship at (5,1): "Maximum" sends all eight at it.
set QuadEnemies[1][1] 5
set QuadEnemies[1][2] 1
set QuadEnemyStrength[1] 100
set QuadEnemyCount 1
set SectorMap[5][1] 2
set Galaxy[4][6] 120
set EnemiesLeft 5
get Torpedoes
com torpedoes
get Torpedoes
get QuadEnemies[1][1]
# Nothing left to aim at.
com phasers

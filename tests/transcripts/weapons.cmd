#seed 3
# A ship in quadrant (4,4) sector (4,4) with the enemy starbase at (2,6) and
# starbase 1 at (7,4); no warships, so the enemies' fire changes nothing.
set GameInProgress -1
set MissionType 3
set SkillLevel 5
set MaxEnergy 5000
set Energy 3000
set MaxShields 2000
set Shields 500
set ShieldsManual -1
set Torpedoes 10
set QuadRow 4
set QuadCol 4
set SectorRow 4
set SectorCol 4
set LastQuadRow 4
set LastQuadCol 4
set SectorMap[4][4] 1
set DaysLeft 30
set EnemyBaseMaxStrength 5000
set EnemyBase[1] 4
set EnemyBase[2] 4
set EnemyBase[3] 2
set EnemyBase[4] 6
set EnemyBase[5] 5000
set SectorMap[2][6] 5
set StarbaseTable[1][1] 4
set StarbaseTable[1][2] 4
set StarbaseTable[1][3] 20000
set StarbaseSectors[1][1] 7
set StarbaseSectors[1][2] 4
set QuadStarbase 1
set Galaxy[4][4] 10
set SectorMap[7][4] 4
# Malformed targets fire nothing.
pha 9,1
pha 2,6:lots
pha 2,6 2,6
tor 2,6x9
tor 2,6c2
get Energy
get DaysLeft
# The enemy starbase with 100 units, empty space with the one unit a mark gets.
pha 2,6:100 6,4
get EnemyBase[5]
get Energy
# Forty units at the starbase at skill 5 cost it a hundred.
pha 7,4:40
get TimesShotStarbase
# One torpedo at the enemy starbase, two past an empty sector out of the quadrant.
tor 2,6 4,6x2
get Torpedoes
get Energy

#seed 3
# A ship in quadrant (4,4) sector (4,4) with starbase 1 at (7,4) and nothing
# hostile, so the enemies' turn before each shot changes nothing.
set GameInProgress -1
set MissionType 3
set SkillLevel 5
set MaxEnergy 5000
set Energy 3000
set MaxShields 2000
set Shields 0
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
# Empty space with 100 units, the starbase with the one unit a mark gets.
pha 6,4:100 7,4
get Energy
get TimesShotStarbase
# Forty units at the starbase at skill 5.
pha 7,4:40
get TimesShotStarbase
get Energy
# A plain sector does not take a kill order; the shot keeps its one unit.
pha 2,2:kill
# Two torpedoes past an empty sector out of the quadrant, one into the starbase.
tor 4,6x2 6,4
get Torpedoes
get Energy
get TimesShotStarbase

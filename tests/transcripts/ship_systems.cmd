#seed 1
# A ship alone in quadrant (4,4) sector (4,4), a practice mission under way.
set GameInProgress -1
set MissionType 3
set MaxEnergy 5000
set Energy 3000
set MaxShields 2000
set Shields 500
set ShieldsManual -1
set QuadRow 4
set QuadCol 4
set SectorRow 4
set SectorCol 4
set LastQuadRow 4
set LastQuadCol 4
set SectorMap[4][4] 1
set DaysLeft 30
# Course 1, warp 1 crosses into the next quadrant for 18 energy and 0.32 day; the
# quadrant is empty, so after the enemies' (empty) turn the computer lowers the shields.
nav 1 1
get Energy
get DaysLeft
get QuadCol
get SectorCol
# Numbers the boxes refuse get their message and change nothing.
nav 0.5 1
nav 1 9
nav one 1
nav 1
get Energy
get DaysLeft
# Shields up by hand, then the same level again.
she 800
get Shields
get Energy
she 800
she lots
get Shields
# Damage control with nothing to repair, then with damaged engines.
dam
set SystemDamage[1] 1.37
dam
repair 1 200
repair 1 137
get SystemDamage[1]
get Energy
repair 1 10
repair 9 10
# Time mends damage by itself.
set SystemDamage[4] 0.3
pass 0.2
pass 0.2
get DaysLeft
pass soon

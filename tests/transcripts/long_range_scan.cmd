#seed 1
# The scan reaches SensorRange quadrants around the ship, clipped to the galaxy.
set SensorRange 2
set QuadRow 1
set QuadCol 8
set Galaxy[3][6] 215
set Galaxy[4][6] 300
key 3
get KnownGalaxy[3][6]
get KnownGalaxy[4][6]
# A second scan straight after says so and costs nothing.
get DaysLeft
key 3
get DaysLeft
# Upper-case M does nothing; the unknown and the malformed are refused.
key M
frobnicate
set Galaxy[9][1] 5
set Shields lots
get Shields

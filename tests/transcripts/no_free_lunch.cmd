#seed 3
# No free lunch: a market world's trade needs the probe it takes and runs dry, the tomb
# world's stored power and the Counting House's crystal upgrade come once per planet,
# however often the ship leaves and comes back. Then the script checker: the shipped
# script passes, and a damaged copy shows each kind of fault.
set GameInProgress -1
set MissionType 3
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
set SectorMap[4][5] 3
set Galaxy[4][4] 1
set QuadStars 1
set DaysLeft 30
set PlayerName Corsavel
set Rank Captain
set Probes 0
set MaxProbes 5
set UpgradesAllowed -1
set TechLevel 3
set UpgradeCounts[1] 1
set SolarSystems.Name[1][4][4] Bazaar
set SolarSystems.SectorRow[1][4][4] 4
set SolarSystems.SectorCol[1][4][4] 5
set SolarSystems.PlanetCount[1][4][4] 3
set SolarSystems.Planets.Orbit[1][4][4][1] 200
set SolarSystems.Planets.Size[1][4][4][1] 1
set SolarSystems.Planets.Class[1][4][4][1] 12
set SolarSystems.Planets.Code[1][4][4][1] 33029
set SolarSystems.Planets.Orbit[1][4][4][2] 400
set SolarSystems.Planets.Size[1][4][4][2] 2
set SolarSystems.Planets.Class[1][4][4][2] 7
set SolarSystems.Planets.Code[1][4][4][2] 57600
set SolarSystems.Planets.Orbit[1][4][4][3] 600
set SolarSystems.Planets.Size[1][4][4][3] 2
set SolarSystems.Planets.Class[1][4][4][3] 13
set SolarSystems.Planets.Code[1][4][4][3] 35081
nav 1 0.125
# The market: no probe aboard, so the probe trade is not made.
orbit 1
tick 4
respond 3
tick 4
get Energy
get Probes
# With two probes it is made once, and then the market has had enough.
set Probes 2
respond 3
tick 4
get Energy
get Probes
respond 3
tick 4
get Energy
get Probes
# Leaving and coming back does not refill it.
leave
orbit 1
tick 4
respond 3
tick 4
get Energy
get Probes
leave
# The tomb world gives its stored power once.
set Energy 1000
orbit 2
tick 4
respond 1
tick 4
respond 1
tick 4
get Energy
leave
orbit 2
tick 4
respond 1
tick 4
get Energy
leave
# The Counting House: a deposit first, then the crystal upgrade, and only once.
orbit 3
tick 4
respond 2
tick 4
respond 1
tick 4
respond 2
tick 4
get MaxEnergy
respond 2
tick 4
leave
orbit 3
tick 4
respond 2
tick 4
get MaxEnergy
exit
script check
script check damaged_message.txt

#seed 1
# A ship beside Terra in quadrant (4,4): it enters, looks the planets over, draws
# energy, trades with a people, forms a treaty at home, leaves notes and goes.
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
set SolarSystems.Name[1][4][4] Terra
set SolarSystems.SectorRow[1][4][4] 4
set SolarSystems.SectorCol[1][4][4] 5
set SolarSystems.PlanetCount[1][4][4] 3
set SolarSystems.Planets.Orbit[1][4][4][1] 200
set SolarSystems.Planets.Size[1][4][4][1] 1
set SolarSystems.Planets.Class[1][4][4][1] 1
set SolarSystems.Planets.Code[1][4][4][1] 768
set SolarSystems.Planets.Orbit[1][4][4][2] 400
set SolarSystems.Planets.Size[1][4][4][2] 2
set SolarSystems.Planets.Class[1][4][4][2] 12
set SolarSystems.Planets.Code[1][4][4][2] 34053
set SolarSystems.Planets.Orbit[1][4][4][3] 600
set SolarSystems.Planets.Size[1][4][4][3] 2
set SolarSystems.Planets.Class[1][4][4][3] 13
set SolarSystems.Planets.Code[1][4][4][3] 36143
nav 1 0.125
get SystemsVisited
get InhabitedFound
system
inspect 1 energy
orbit 1
energy 2
energy 1.2
get Energy
leave
orbit 2
get HabitablePlanetsFound
tick 5
respond
respond 1
tick 3
respond 3
tick 3
get Torpedoes
leave
orbit 3
tick 4
beam
hail 4
tick 3
notes Home sweet home
exit
get SectorRow
get SectorCol
get SolarSystems.Notes[1][4][4]
get SolarSystems.Visited[1][4][4]
get TreatiesFormed
get BonusDays

#seed 11
# A Clear Galaxy mission at skill 2: the briefing, a starbase's greeting, and the
# first scan building the quadrant the ship starts in.
new name=Odile type=1 skill=2 length=1 upgrades=1
get GameInProgress
get KillTarget
get EnemyTotal
srs
get NeedTactical
view
map
get SectorRow
get SectorCol

# Mistyped settings are refused one line each and change nothing; the debug
# panel stays shut without its access code.
new type=7
new skill=11
new length=4
new upgrades=2
new colour=3
new type=x
get GameInProgress
debug option ShowCloak on
tech 5
debug WRONGXX
get DebugMode
get ShowCloakFlag
get TechLevel
new name= type=0
get GameInProgress

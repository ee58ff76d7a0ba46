#seed 5
# The options window's keys and the file window from the console: an option set as
# Ok keeps it, a value a control cannot take is refused; a saved game asks before it
# is saved over, a name typed without its extension is found in the list, the
# packed save of the captain comes back, and the timed save falls due after 300 ticks.
options
option CommandBar Tall
option OutputFontSize big
option NoSuchKey 1
option Messages 11011111111111111
options
loadtemp
new name=Tavish type=0 skill=4
savefile FIRST
answer 7
savefile FIRST
answer 6
savefile FIRST
loadfile NOSUCH
loadfile FIRST
get SaveName
savetemp
get SaveName
set DaysLeft 2.5
loadtemp
get DaysLeft
set PlayerName Nobody
loadtemp
set PlayerName Tavish
timesave 299
timesave
answer 6 7
delete FIRST
loadfile FIRST.QVW
delete NOSUCH

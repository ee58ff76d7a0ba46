#seed 3
# A mission saved and loaded again in the console; a file that is not there is
# reported and the mission in progress goes on as it was.
new name=Tavish type=0 skill=4
save MYGAME.TXT
get SaveName
set DaysLeft 2.5
set PlayerName Odile
answer 5
load NOSUCH
get DaysLeft
get PlayerName
load MYGAME
get SaveName
get PlayerName
get UnsavedChanges
get GameInProgress
save
load

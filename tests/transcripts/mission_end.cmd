#seed 7
# A Standard mission at skill 4: the running score, then the last needed kill on the
# last day wins it; the report goes to the log and closes onto the menu.
new name=Odile type=0 skill=4 length=1 upgrades=1
score
set EnemiesLeft -2
set DaysLeft 0
nav 1 .1
get GameInProgress
close
score
# Without a mission the menu's End Mission has nothing to end.
end
new name=Odile type=2 skill=4 length=1 upgrades=1
set DaysLeft 0
set SystemsTarget 9
nav 5 .1
close
new name=Odile type=3 skill=2 length=1 upgrades=1
score
end

# The console starts as the windowed program does: the command panel's first
# activation lets a fresh ship take upgrades before any mission is begun.
get UpgradesAllowed
get GameInProgress

#seed 1
# The manual in the terminal: the sections one a line, then one section whole.
manual
manual Probes
manual "Emergency Hyperspace"
manual Nonsense

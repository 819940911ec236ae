#!/usr/bin/env python3
"""Writes N generated people in the saved-people format (Windows-1252, CR LF) to standard
output, the same N people for the same N: the input of the batch export's benchmarks."""
import random
import sys

FIRST = ["Marie", "Jean", "Hélène", "Noël", "Zoé", "François", "Anne", "Léa", "Jérôme", "Camille", "Renée", "Théo"]
LAST = ["Dupont", "Lefèvre", "Martin", "Bernard", "Durand", "Moreau", "Girard", "Bonnet", "Dubois", "Fabre-Pérès"]

n = int(sys.argv[1])
rng = random.Random(n)
out = sys.stdout.buffer
for _ in range(n):
    line = '"%s","%s","%d","%d","%d"\r\n' % (rng.choice(LAST), rng.choice(FIRST), rng.randint(1, 28),
                                            rng.randint(1, 12), rng.randint(1900, 2025))
    out.write(line.encode("cp1252"))

#!/usr/bin/env python3
"""Writes data/SOLARSYS.TXT, the game's solar systems, from a fixed seed.

Not run by the build: the data file is kept in the repository, and this script is
how it was made. Run it again (python3 tools/make_solarsys.py) to regenerate the
same file, or with --seed N for a different galaxy of names.

Each record: "Name",star type,planet count, then one line per planet:
orbit,size,moons,code,class,0. The code packs the alien index (bits 0-7), the
energy level (bits 8-9), the help factor (bits 10-11), the script code (bits 12-13)
and the life code (bits 14-15; 2 = inhabited).
"""

import argparse
import os
import random

RECORDS = 300
ALIEN_NAMES = 46  # lines of data/aliens.txt

ONSETS = ["b", "br", "c", "d", "dr", "f", "g", "gh", "h", "k", "kh", "l", "m", "n", "p", "ph",
          "qu", "r", "s", "sk", "st", "t", "th", "tr", "v", "vr", "w", "y", "z", "zh"]
NUCLEI = ["a", "e", "i", "o", "u", "a", "e", "i", "o", "ae", "ai", "ei", "ou", "y"]
CODAS = ["", "", "", "n", "r", "s", "l", "th", "x", "m", "k", "sh", "nd", "rk", "lt", "v", "ss", "rn"]
ENDINGS = ["is", "on", "ar", "eth", "ia", "or", "une", "ax", "ira", "osk", "al", "enn", "ora", "ith"]
FEATURES = ["Reach", "Drift", "Cradle", "Hollow", "Span", "Gate", "Veil", "Crown", "Anvil", "Shoal",
            "Ember", "Lantern", "Harbor", "Spire", "Well", "Wake", "Fold", "Knot", "Mantle", "Rest",
            "Verge", "Deep", "Cairn", "Loom", "Hearth", "Tide", "Bastion", "Weir", "Ford", "Mire"]
ORDINALS = ["Prime", "Minor", "Major", "Tertius", "Quartus"]
# Names of worlds from well-known stories; a generated name that matches one is dropped.
AVOID = {"vulcan", "romulus", "remus", "kronos", "bajor", "cardassia", "tatooine", "hoth", "endor",
         "dagobah", "naboo", "coruscant", "arrakis", "caladan", "giedi", "trantor", "terminus",
         "gallifrey", "skaro", "kobol", "caprica", "krypton", "pern", "solaris", "magrathea",
         "dune", "pandora", "reach", "harvest", "tython", "korriban", "risa", "ferenginar",
         "qonos", "andor", "tellar", "betazed", "kashyyyk", "mustafar", "alderaan", "bespin",
         "geonosis", "kamino", "utapau", "jakku", "ilum", "thra", "gor", "riverworld", "hyperion",
         "lusitania", "terra", "anarres", "urras", "gethen", "winter", "helliconia", "mongo", "oa",
         "apokolips", "thanagar", "rann", "tamaran", "xandar", "sakaar", "zenn", "titan"}

# Star types: 0 yellow sun, 1 white dwarf, 2 red sun, 3 and 4 binary systems,
# 5 neutron star, 6 flaring yellow sun, 7 blue giant.
STAR_WEIGHTS = [20, 12, 22, 10, 8, 6, 10, 12]
# Planet counts each star type tends to keep (low, high).
STAR_PLANETS = {0: (3, 10), 1: (0, 4), 2: (1, 7), 3: (1, 7), 4: (1, 6), 5: (0, 3), 6: (2, 9), 7: (1, 6)}

# Planet classes by zone: inner (hot), middle (temperate), outer (cold).
INNER = [1, 3, 4, 5, 7, 1, 3]
MIDDLE = [7, 8, 9, 11, 12, 13, 14, 10, 8, 12, 13, 14]
OUTER = [2, 4, 5, 6, 10, 9, 2, 6]
EARTHLIKE = {12, 13, 14}


def make_word(rng):
    syllables = rng.choice([1, 2, 2, 2, 3])
    word = ""
    for i in range(syllables):
        word += rng.choice(ONSETS) + rng.choice(NUCLEI)
        if i == syllables - 1:
            word += rng.choice(CODAS) if rng.random() < 0.5 else rng.choice(ENDINGS)
    return word.capitalize()


VOWELS = set("aeiouy")


def pronounceable(word):
    """No three vowels or three consonants in a row, and no doubled "u" after "q"."""
    w = word.lower()
    if "quu" in w or "yy" in w:
        return False
    run_v = run_c = 0
    for ch in w:
        if ch in VOWELS:
            run_v, run_c = run_v + 1, 0
        else:
            run_v, run_c = 0, run_c + 1
        if run_v >= 3 or run_c >= 3:
            return False
    return True


def make_name(rng, used):
    while True:
        word = make_word(rng)
        if not 4 <= len(word) <= 10 or word.lower() in AVOID or not pronounceable(word):
            continue
        roll = rng.random()
        if roll < 0.55:
            name = word
        elif roll < 0.80:
            name = word + " " + rng.choice(FEATURES)
        elif roll < 0.90:
            name = word + " " + rng.choice(ORDINALS)
        else:
            name = word + " " + str(rng.randint(2, 9)) + str(rng.randint(0, 99)).zfill(2)
        if len(name) <= 20 and name.lower() not in used:
            used.add(name.lower())
            return name


def planet_class(rng, zone):
    return rng.choice((INNER, MIDDLE, OUTER)[zone])


def life_code(rng, cls):
    roll = rng.random()
    if cls in EARTHLIKE:
        return 2 if roll < 0.50 else (1 if roll < 0.80 else 0)
    if cls > 8:
        return 2 if roll < 0.18 else (1 if roll < 0.50 else 0)
    if roll < 0.05:
        return 2  # a people holding on where nothing else lives
    if roll < 0.13:
        return 1
    return 3 if roll < 0.15 else 0  # dormant life, long past


def energy_level(rng, cls):
    hot = cls in (1, 3, 5, 6)
    weights = [2, 3, 3, 3] if hot else [6, 3, 2, 1]
    return rng.choices([0, 1, 2, 3], weights)[0]


# The message section of a planet ("ll ss hh": life code, script code, help factor) is
# chosen last, once a system's planets are known,
# and without a draw of the dice, so the rest of the galaxy stays as it was.
#
# A lifeless world's section tells what kind of world it is: the star's light where it
# rules everything, otherwise the planet's class. The kind is packed into the script
# code and help factor (neither does anything else for a world without people). Two
# worlds of one system take two kinds where the class allows, so a visit does not hear
# the same words twice; the other kinds a class allows follow its first.
LIFELESS_BY_STAR = {  # star type: (classes it rules, kind)
    5: (set(range(1, 15)), 9),  # neutron star: every world
    1: ({2, 4, 10, 11}, 12),  # white dwarf: its old, cold worlds
    7: ({1, 3, 5, 6, 7, 8, 9}, 11),  # blue giant: its hot and young worlds
    6: ({1, 3, 7}, 10),  # flaring sun: the scoured ones
    3: ({4, 5, 8, 10}, 14), 4: ({4, 5, 8, 10}, 14),  # binary: tidal worlds
    2: ({2, 10}, 13),  # red sun: the dim and frozen ones
}
LIFELESS_BY_CLASS = {  # class: the kinds that fit it, best first
    1: [0, 1, 2, 3], 2: [5, 15, 4, 6], 3: [0, 1, 2, 3], 4: [4, 15, 5], 5: [1, 0, 2, 3], 6: [2, 1, 0, 3], 7: [3, 6, 0],
    8: [1, 2, 0, 3], 9: [2, 4, 1, 5], 10: [15, 4, 5], 11: [6, 3, 5], 12: [7, 8, 3, 6], 13: [7, 8, 1, 3], 14: [8, 7],
}

# The inhabited section "10 00 11" is Terra's home planet's alone; a people drawn for
# it elsewhere speaks as another of its help factor.
HOME_SECTION = (0, 3)


def lifeless_kinds(star, cls):
    classes, kind = LIFELESS_BY_STAR.get(star, (set(), None))
    return ([kind] if cls in classes else []) + LIFELESS_BY_CLASS[cls]


def section_choices(star, planet):
    """The (script code, help factor) pairs a planet may read, best first."""
    code, cls = planet[3], planet[4]
    life, script, help_factor = code // 16384 % 4, code // 4096 % 4, code // 1024 % 4
    if life == 0:
        return [divmod(k, 4) for k in lifeless_kinds(star, cls)]
    others = [((script + k) % 4, help_factor) for k in range(4)]
    return [c for c in others if life != 2 or c != HOME_SECTION]


def with_sections(star, planets, home=None):
    """The planets with their sections chosen, no two alike in one system where avoidable;
    planet number `home` (Terra's third) keeps its own."""
    used, out = set(), []
    for n, p in enumerate(planets, 1):
        life = p[3] // 16384 % 4
        if n == home:
            out.append(p)
            continue
        choices = section_choices(star, p)
        script, help_factor = next((c for c in choices if (life, c) not in used), choices[0])
        used.add((life, (script, help_factor)))
        code = p[3] % 1024 + help_factor * 1024 + script * 4096 + life * 16384
        out.append(p[:3] + (code,) + p[4:])
    return out


def make_planet(rng, index, count, orbit):
    zone = 0 if index < max(1, count // 4) else (1 if index < max(2, (count * 2) // 3) else 2)
    cls = planet_class(rng, zone)
    if cls == 4:
        size = 1
    elif zone == 2 and cls in (2, 5, 6):
        size = rng.choice([2, 3, 3, 4])
    else:
        size = rng.choice([1, 1, 2, 2, 3])
    moons = rng.randint(*{1: (0, 1), 2: (0, 3), 3: (1, 6), 4: (2, 12)}[size])
    life = life_code(rng, cls)
    alien = rng.randint(1, ALIEN_NAMES) if life == 2 else 0
    help_factor = rng.randint(0, 3) if life == 2 else 0
    script = rng.randint(0, 3) if life >= 1 else 0
    code = alien + energy_level(rng, cls) * 256 + help_factor * 1024 + script * 4096 + life * 16384
    return (orbit, size, moons, code, cls, 0)


def make_system(rng, used):
    name = make_name(rng, used)
    star = rng.choices(range(8), STAR_WEIGHTS)[0]
    low, high = STAR_PLANETS[star]
    count = 0 if rng.random() < 0.05 else rng.randint(low, high)
    planets = []
    orbit = rng.randint(150, 260)
    for i in range(count):
        if orbit > 1180:
            break
        planets.append(make_planet(rng, i, count, orbit))
        orbit += rng.randint(60, 140) if count > 6 else rng.randint(90, 200)
    return name, star, planets


# Home: the system the ship's people come from. It stands early in the file, so
# every mission places it; its third planet has sets of messages of its own.
TERRA_AT = 3
TERRA_PEOPLE = 47  # "Terrans", the last line of data/aliens.txt
TERRA = ("Terra", 0, [
    (170, 1, 0, 3 * 256, 1, 0),
    (280, 2, 0, 2 * 256, 3, 0),
    (400, 2, 1, TERRA_PEOPLE + 1 * 256 + 3 * 1024 + 0 * 4096 + 2 * 16384, 13, 0),
    (520, 1, 2, 1 * 256 + 0 * 4096 + 3 * 16384, 5, 0),
    (760, 4, 12, 1 * 256, 2, 0),
    (930, 4, 9, 0, 6, 0),
    (1060, 3, 5, 0, 10, 0),
    (1160, 3, 2, 0, 10, 0),
])


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--seed", type=int, default=7341)
    here = os.path.dirname(os.path.abspath(__file__))
    parser.add_argument("--out", default=os.path.join(here, "..", "data", "SOLARSYS.TXT"))
    args = parser.parse_args()
    rng = random.Random(args.seed)
    used = set()
    lines = []
    for index in range(RECORDS):
        name, star, planets = make_system(rng, used)
        if index == TERRA_AT:
            name, star, planets = TERRA
        planets = with_sections(star, planets, 3 if index == TERRA_AT else None)
        lines.append('"%s",%d,%d' % (name, star, len(planets)))
        lines.extend(",".join(str(v) for v in p) for p in planets)
    with open(args.out, "w", newline="\r\n") as f:
        f.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()

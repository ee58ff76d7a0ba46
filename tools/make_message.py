#!/usr/bin/env python3
"""Writes data/MESSAGE.TXT, what the people of the planets say, from the tables below.

Not run by the build: the script is kept in the repository, and this is how it was
made. Run it again (python3 tools/make_message.py) after changing a text; the same
tables always write the same file. `script check` in the console (or the rules test
of the shipped script) then says whether every message can be met and every gift
comes only once.

A planet reads the section named by its life code, script code and help factor
("10 01 11"). Three templates make every section:
- worlds without people ("00 ss hh" lifeless, one kind of world per section, picked by
  the star and the planet's class; "01 ss 00" plain life, one ecology each): the crew
  speaks, and the crew's own answers (survey, traces, log) follow every message;
- the ruins of peoples long gone ("11 ss 00"): a voice that still answers;
- inhabited worlds ("10 ss hh"): one people per section, each with its manner, what it
  wants, what it gives, what angers it and a thread over later visits. "10 00 11" is
  the home planet of Terra alone.

Planet flags, the same meaning everywhere:
  A the people (or the voice of the ruins) trust the ship
  B their gift has been given          C the landing party's find is taken
  D the crew's survey is done          E the people's trade is done
A gift checks its flag is clear and sets it, so it comes once per planet and mission;
a trade is a message (so the interpreter checks the ship holds its price) and runs dry.

Format reminders: leading "%NN" conditions ("%W" + digit waits, and only as the first
code), "$caption$", the text, then "*"-separated codes, then "^XX" gifts. Each of
%AN, %NM, %RK, %BG and %ZL is replaced once per text. No value may exceed 254
characters.
"""

import os

LIMIT = 254
PERMIT = [1, 2, 4, 7]  # days of energy extraction each help factor grants


class Section:
    def __init__(self, name):
        self.name = name
        self.lines = []

    def put(self, key, value):
        if len(value) > LIMIT:
            raise SystemExit("[%s] %s is %d characters long" % (self.name, key, len(value)))
        for code in ("%AN", "%NM", "%RK", "%BG", "%ZL"):
            if value.upper().count(code) > 1:
                raise SystemExit("[%s] %s names %s twice; only the first is replaced" % (self.name, key, code))
        self.lines.append("%s=%s" % (key, value))

    def info(self, *lines):
        self.put("Info", "_".join(lines))

    def messages(self, prefix, texts):
        self._set("Messages" + prefix, "Message" + prefix, texts)

    def beams(self, texts):
        self._set("BeamMessages", "Beam", texts)

    def responses(self, prefix, texts):
        self._set("Responses" + prefix, "Response" + prefix, texts)

    def _set(self, count_key, key, texts):
        self.put(count_key, str(len(texts)))
        for i, t in enumerate(texts, 1):
            self.put("%s%d" % (key, i), t)

    def text(self):
        return "[%s]\n" % self.name + "\n".join(self.lines) + "\n"


def section_name(life, script, help_factor):
    return " ".join(format(v, "02b") for v in (life, script, help_factor))


def act(*codes):
    """The codes after a text: the codes between stars first, then the "^" gifts, which end it."""
    plain = [c for c in codes if not c.startswith("^")]
    return "".join("*" + c for c in plain) + "".join(c for c in codes if c.startswith("^"))


def days(n):
    return "%d day%s" % (n, "" if n == 1 else "s")


# ---- The crew's own answers, where nobody else answers ------------------------------

CREW = "Crew"  # the response set that follows every message of a world without people


# What the sensors find on the approaches, and how the log closes an entry. Each world
# takes one line of each pool by its place in the tables, so neighbouring worlds of a
# system (which read different sections) say different things.
NO_TRACES = [
    "No trails but our own. Whatever hunts in this region has not come this way yet.",
    "Nothing on the approaches, Captain. Not even a stray buoy.",
    "Clean space in every direction. Suspiciously clean, the tactical officer says. She says that everywhere.",
    "Only our own wake, and it is already fading.",
    "A comet, two rocks and us. Nobody else has been by in weeks.",
    "The approaches are empty. Even the solar wind seems bored.",
    "No ships, no buoys, no debris. If anyone passed here, they cleaned up after themselves.",
]
ENEMY_TRACES = [
    "An ion trail, a week old: %ZL warships, three of them, in no hurry. They went coreward.",
    "Debris from a skirmish, Captain. One of the hulls is %ZL; the other is nobody we know.",
    "A %ZL patrol passed here two days ago. Their engines need tuning, by the sound of it.",
    "A spent %ZL torpedo casing, drifting. Someone missed someone here.",
    "Engine ghosts on the long band: a %ZL raider, running cold, a day ahead of us.",
    "A wrecked freighter, holed by %ZL phasers. Nobody aboard. The log stops mid-sentence.",
    "A %ZL marker buoy, counting the ships that pass. It has just counted us.",
]
BADGUY_TRACES = [  # (condition: an upgrade made, text)
    ("%15", "A wide, cold wake, Captain, and nothing in it warm enough to be a crew. The %BG have passed here."),
    ("%16", "The dust here has been swept flat, as if something vast had breathed in. The %BG take notice of strong ships."),
    ("%17", "A probe's carcass, stripped to the frame and neatly folded. Only the %BG are so tidy about it."),
    ("%15", "A star nearby is missing from the old charts. The science officer says the %BG do that."),
]
LOG_CLOSES = [
    "The Science Council will read it, eventually, between other logs.",
    "One more world the Tarsenate knows by name.",
    "The navigator has marked it on the chart with a small, polite question mark.",
    "Filed under: seen it, moving on.",
    "Cross-referenced, indexed, and already forgotten by everyone but the computer.",
]


def crew(s, n, info, survey, survey_gift):
    """The crew's answers for world number n: the survey (once, with what it turns up), the
    search for traces of other ships and the log, whose entry is the world's own Info."""
    r = "*R" + CREW
    s.responses(CREW, [
        "Run a full survey of the surface.*MSurvey",
        "Scan the approaches for traces of other ships.*MTraces",
        "Log it and carry on.*MLog",
    ])
    s.messages("Survey", [
        "%W3%41$Science Officer$" + survey + act("SFD", survey_gift, "R" + CREW),
        "%W1%34$Science Officer$We surveyed this world on an earlier pass. Nothing down there has changed its mind." + r,
    ])
    upgrade, badguy = BADGUY_TRACES[n % len(BADGUY_TRACES)]
    s.messages("Traces", [
        "%W2%10%11%12$Sensors$" + NO_TRACES[n % len(NO_TRACES)] + r,
        "%W2$Sensors$" + ENEMY_TRACES[n % len(ENEMY_TRACES)] + r,
        "%W2" + upgrade + "$Sensors$" + badguy + r,
    ])
    entry = " ".join(info).rstrip(".") + "."
    s.messages("Log", ["%W1$Log$Entered: " + entry + " " + LOG_CLOSES[n % len(LOG_CLOSES)] + r])


def world(n, life, script, help_factor, w):
    """World number n without people: lifeless, or with plain life; `w` is its row of the tables below."""
    s = Section(section_name(life, script, help_factor))
    s.info(*w["info"])
    r = "*R" + CREW
    s.messages("", ["%%W%d$%s$%s%s" % (2 + i, who, text, r) for i, (who, text) in enumerate(w["greet"])]
               + ["%W2%20$Science Officer$" + w["poor"] + r, "%W2%25$Chief Engineer$" + w["rich"] + r])
    s.messages("Back", ["%W2$Helm$" + w["back"] + r])
    s.messages("Returned", ["%W2$Science Officer$" + w["returned"] + r])
    s.messages("Phaser", ["$Tactical$" + w["phaser"] + r])
    hazard, code = w["hazard"]
    find, gift = w["find"]
    s.beams([
        "$Landing Party$" + w["walk"] + r,
        "%05$Landing Party$" + hazard + "*" + code + r,
        "%40$Landing Party$" + find + act("SFC", gift, "R" + CREW),
    ])
    crew(s, n, w["info"], *w["survey"])
    return s


# Lifeless worlds, one row per kind (script code * 4 + help factor). Greetings are
# (speaker, text); "poor" is said over a world with no energy, "rich" over a rich one.
LIFELESS = [
    dict(  # 0: scorched inner worlds
        info=("No life signs.", "Surface hot enough", "to soften lead.", "Survey value: mineral."),
        greet=[("Science Officer", "The dayside reads four hundred degrees, Captain. The nightside is merely unpleasant."),
               ("Helm", "Holding a high orbit. Any lower and the paint starts to blister."),
               ("Sensors", "Metal vapour in the thin air. It rains tin here, when it rains.")],
        poor="Heat, yes; energy we can use, no. It all goes straight back into space.",
        rich="That heat is energy, Captain, and the crystals would love some of it.",
        back="Back over the furnace. The hull remembers it, even if we wish it did not.",
        returned="The scorched world again. It has not cooled. It has not tried.",
        phaser="We fired on a world that is already on fire. The difference is hard to see.",
        walk="The away team walked a plain of glass and came back with melted boot soles.",
        hazard=("A heat surge caught the shuttle on the ground; the shields took the worst of it.", "H60"),
        find=("In the shade of a crater: a vein of vorellium ore, cool enough to load.", "+EN250"),
        survey=("The survey maps a seam of heat-hardened ore. We fed what we could reach to the crystals.", "+EN200")),
    dict(  # 1: lava and geologically restless worlds
        info=("No life signs.", "Lava seas, restless crust.", "Quakes every hour.", "Landing not advised."),
        greet=[("Science Officer", "A molten world, Captain. The crust floats on it like scum on soup."),
               ("Sensors", "Seismic chatter everywhere. The whole planet is grinding its teeth."),
               ("Helm", "Plumes are reaching the edge of orbit. I am keeping us out of the way.")],
        poor="For all that fire, the readings say there is nothing here we can draw on.",
        rich="The magma heat is pouring out in waves we can tap. The crystals are singing.",
        back="The lava world again. It has rearranged two continents since this morning.",
        returned="The fire world has not calmed. Its maps are out of date the moment we make them.",
        phaser="Our phasers raised a plume. The planet raised a bigger one in reply.",
        walk="The away team stood on a rock that was new that morning. It was still warm.",
        hazard=("A quake split the landing field; the shuttle's struts took the blow and passed it on.", "DS5"),
        find=("The team scooped crystals out of a cooled lava tube. They hum at the right pitch.", "+EN300"),
        survey=("The survey found a cooled vent lined with crystal. The engineers grew fond of it.", "+EN250")),
    dict(  # 2: young worlds, still forming
        info=("No life signs.", "A young world, still", "shrugging off its", "birth bombardment."),
        greet=[("Science Officer", "A planet not a billion years old, Captain. Still covered in the dents of its making."),
               ("Sensors", "Impacts every few minutes. Small ones. Mostly."),
               ("Navigator", "The orbit is full of leftover building material. I will weave us through.")],
        poor="Young worlds have no stored energy to spare. It is all still busy becoming a planet.",
        rich="There is raw energy bleeding out of this young crust, Captain. We can drink from it.",
        back="Back at the young world. It has a new crater since we left. Possibly our fault.",
        returned="The young world again. A little older, a little more cratered, much the same.",
        phaser="We added a crater to a world with millions of them. Nobody will notice.",
        walk="The away team found a beach of black sand that no one had ever walked on. Now three people have.",
        hazard=("A falling stone the size of a fist dented the shuttle on its way down.", "H50"),
        find=("Among the fresh debris: a meteorite rich in vorellium. It came aboard gladly.", "+EN200"),
        survey=("The survey charted an orbit lane clear of debris, and a spare probe casing we had lost there.", "+PO1")),
    dict(  # 3: desert worlds
        info=("No life signs.", "Endless dunes under", "a dry, thin sky.", "Survey value: mineral."),
        greet=[("Science Officer", "Sand, Captain. Sand from pole to pole. It moves about a metre a day."),
               ("Sensors", "A dust storm the size of a continent, going nowhere slowly."),
               ("Helm", "Standard orbit. The view is very beige.")],
        poor="The sand holds nothing we can use. Not one erg. I checked under every dune I could see.",
        rich="Under the dunes: crystal beds. Dry, stable and ready to be drawn on.",
        back="The desert again, Captain. The dunes have moved. The desert has not.",
        returned="The desert world. The storm we saw last time is still going round.",
        phaser="We glassed a patch of desert. It will be sand again in a thousand years.",
        walk="The away team brought back sand. In their boots, their pockets and their hair.",
        hazard=("A dune slid over the shuttle. Digging it out strained the short range scanners.", "DS2"),
        find=("The wind uncovered an old survey beacon of ours, with its power cell still sealed.", "+EN200"),
        survey=("The survey found a buried crystal bed. The engineers came back sunburnt and delighted.", "+EN250")),
    dict(  # 4: captured asteroids
        info=("No life signs.", "A captured asteroid:", "rubble held together", "by habit."),
        greet=[("Science Officer", "Strictly speaking, Captain, this is a rock the star caught and never let go."),
               ("Helm", "Its gravity is so weak I could park us on it by hand."),
               ("Sensors", "Iron, nickel and one very old comet, all pretending to be a planet.")],
        poor="A rubble pile, Captain. Nothing in it holds a charge.",
        rich="The rock is shot through with vorellium. It must have formed near a hotter star.",
        back="Back at the rock. It tumbled twice while we were gone. It will tumble again.",
        returned="The captured asteroid. Still captured. Still an asteroid.",
        phaser="Our phasers knocked a piece off the asteroid. It now has a moon.",
        walk="The away team bounced across the surface in low gravity. One of them is still giggling.",
        hazard=("The team leapt a little too hard and the shuttle had to chase a crewman into space.", "-TI1"),
        find=("Wedged in a crevice: a probe casing from some old survey, empty and still sound.", "+PO1"),
        survey=("The survey charted the rock's iron heart. The armourers cast two torpedo casings from it.", "+PT2")),
    dict(  # 5: dark, non-radiant worlds
        info=("No life signs.", "A dark world that gives", "off no heat of its own.", "Cold, quiet, old."),
        greet=[("Science Officer", "This world gives off nothing, Captain. No heat, no field, no interest."),
               ("Sensors", "The surface absorbs nearly all our sensor light. It is like scanning velvet."),
               ("Helm", "The planet is so dark I am steering by the stars behind it.")],
        poor="Cold rock, cold core. Nothing to draw on.",
        rich="Odd: for a dead world it holds a deep charge, like a battery nobody ever used.",
        back="Back at the dark world. It is no brighter.",
        returned="The dark world. Sensors say it is exactly as dark as we left it.",
        phaser="Our phasers lit up the dark world for a moment. It seemed to prefer the dark.",
        walk="The away team used every lamp they had. The dark ate most of the light.",
        hazard=("The team's lamps failed in the cold and they came back by feel, bumping the shuttle twice.", "H40"),
        find=("In a cave: a crust of frozen fuel, the kind the crystals take straight away.", "+EN200"),
        survey=("The survey measured the deep charge in the crust and drew a little off for us.", "+EN250")),
    dict(  # 6: red worlds of carbon dioxide
        info=("No life signs.", "Red dust, carbon", "dioxide air and", "dry riverbeds."),
        greet=[("Science Officer", "Red dust, thin carbon dioxide, and riverbeds with no river. Water once ran here."),
               ("Sensors", "Two small moons and one large dust devil. The dust devil is winning."),
               ("Helm", "Orbit is stable. The planet is the colour of old rust.")],
        poor="The dry seas gave up whatever energy they had a long time ago.",
        rich="The polar caps are frozen fuel, Captain. We can boil off all we like.",
        back="The red world, again. The dust devil is still going.",
        returned="The red world. Still red, still dry, still waiting for its rivers.",
        phaser="We scorched a red world redder. The science officer asked why.",
        walk="The away team walked a dry riverbed. They found smooth pebbles and kept a few.",
        hazard=("A dust storm filled the shuttle's intakes and the engines came home coughing.", "DS1"),
        find=("At the edge of the ice cap the team cut blocks of frozen fuel and brought them up.", "+EN300"),
        survey=("The survey traced the old rivers to an ice lake and a probe lost by some earlier ship.", "+PO1")),
    dict(  # 7: barren worlds that could have been like home
        info=("No life signs.", "Air, water, mild sky:", "everything but life.", "Survey value: great."),
        greet=[("Science Officer", "Air we could breathe, Captain, oceans, a mild sun. And nothing alive. Not a single cell."),
               ("Sensors", "Rain, wind and rivers, all running over bare rock. It is eerie."),
               ("Helm", "It looks like home from up here. It is not.")],
        poor="A kind climate, and not a scrap of energy to draw on.",
        rich="The oceans are rich in fuel minerals. Terra would give a great deal for a world like this.",
        back="Back at the empty garden, Captain. Still empty.",
        returned="The world without life. The rain still falls on nothing.",
        phaser="We fired on the loveliest empty world we have seen. The crew has gone quiet.",
        walk="The away team sat by a river on bare stone. No birds. No insects. They came back very quiet.",
        hazard=("A flash flood swept through the canyon; the shuttle rode it out, its shields straining.", "H50"),
        find=("The team found a cache from some first survey: sealed photon casings, still sound.", "+PT2"),
        survey=("The survey marks this world for the settlers of the Tarsenate and finds a lost probe on the way.", "+PO1")),
    dict(  # 8: oceans without life
        info=("No life signs.", "One ocean, pole to pole,", "and nothing swims in it.", "Survey value: water."),
        greet=[("Science Officer", "Water from pole to pole, Captain, and no life in a drop of it."),
               ("Sensors", "Waves a hundred metres high, with nothing to stop them."),
               ("Helm", "A blue marble, Captain. Blue and empty.")],
        poor="A lot of water, no energy. We could fill the tanks, if we had tanks for water.",
        rich="The deep vents are pouring out heat we can tap from orbit.",
        back="Back over the empty ocean. The waves have not stopped.",
        returned="The ocean world. It is still raining on the sea.",
        phaser="We boiled a piece of ocean. It will not be missed; there is a lot of it.",
        walk="The shuttle landed on the one island. It was the size of a dinner table.",
        hazard=("A wave swamped the island and the shuttle, which came back wet inside and out.", "DS7"),
        find=("The team pumped clean deuterium from the shallows and the crystals took it.", "+EN300"),
        survey=("The survey sounded the ocean floor: vents, heat, and a probe that fell in long ago.", "+PO1")),
    dict(  # 9: worlds of a neutron star
        info=("No life signs.", "Scoured by the pulsar's", "beam every second.", "Radiation: severe."),
        greet=[("Science Officer", "The neutron star sweeps this world with its beam every second, Captain. Nothing could live here."),
               ("Sensors", "Our sensors tick with every pulse. It is like orbiting a lighthouse."),
               ("Helm", "Gravity waves from the star make the orbit shiver. Holding.")],
        poor="The radiation is energy of a kind, but not a kind we can keep.",
        rich="Every pulse charges the crust. It is ready to be drained, if we are quick.",
        back="Back in the lighthouse beam. The crew is counting the pulses again.",
        returned="The pulsar's world. It has been struck about eight hundred thousand times since we left.",
        phaser="Our phaser beam vanished in the pulsar's light. I am not sure we hit anything.",
        walk="The away team spent nine minutes down in heavy suits. They came back glowing, figuratively.",
        hazard=("A pulse caught the shuttle unshielded and the sensors came back scrambled.", "DS3"),
        find=("The team brought back crust charged by the pulses. The crystals soaked it up.", "+EN300"),
        survey=("The survey mapped where the beam misses. In that shadow: a wrecked probe, good for parts.", "+PO1")),
    dict(  # 10: worlds scoured by a flaring sun
        info=("No life signs.", "Stripped by the star's", "flares, again and again.", "Flare watch advised."),
        greet=[("Science Officer", "This sun flares every few days, Captain. Whatever air this world had is long gone."),
               ("Sensors", "Flare warning level three. I will tell you when it is four."),
               ("Helm", "Keeping the planet between us and the star, as far as I can.")],
        poor="The flares have burnt off anything that could hold a charge.",
        rich="The flares soak the surface in energy. We can take our share between them.",
        back="Back at the flare-scoured world. The star is watching us. Figuratively.",
        returned="The scorched world. Its star has flared twice since we left.",
        phaser="We fired on the world; the star fired on us both. It won.",
        walk="The away team dug a shelter, waited out a flare in it, and came home proud of their hole.",
        hazard=("A flare hit while the shuttle was down, and the shield generators took it personally.", "DS6"),
        find=("The team found slag charged by a flare, still warm with energy.", "+EN250"),
        survey=("The survey found the flares' rhythm. We charged between them and lost nothing.", "+EN200")),
    dict(  # 11: worlds of a blue giant
        info=("No life signs.", "Blazing under a", "blue giant's light.", "Very young system."),
        greet=[("Science Officer", "A blue giant, Captain: this star will not live long, and its worlds never had time for life."),
               ("Sensors", "The light is so hard the sensors read it as noise."),
               ("Helm", "I have dimmed the viewscreen. Twice.")],
        poor="All that light, and the planet stores none of it.",
        rich="The surface is drenched in energy. The crystals could fill from the glare alone.",
        back="Back under the blue glare. Sunglasses, everyone.",
        returned="The blue giant's world. The star is a little nearer its end; nobody can see the difference.",
        phaser="Our phasers were hard to see in that light. The planet did not seem to notice either.",
        walk="The away team came back tanned through their suits. The medical officer is writing a paper.",
        hazard=("The shuttle's coolant boiled in the glare, and the shield generators were needed to save it.", "H60"),
        find=("The team brought back glassy rock that stores the star's light. It feeds the crystals well.", "+EN300"),
        survey=("The survey found shade deep in a canyon, and an old photon casing someone left in it.", "+PT1")),
    dict(  # 12: worlds of a white dwarf
        info=("No life signs.", "A dim world round a", "dead star's white ember.", "Very old system."),
        greet=[("Science Officer", "The star is a white dwarf, Captain, the ember of a sun that died long ago. Its worlds died with it."),
               ("Sensors", "Frost everywhere. The air itself has frozen and fallen as snow."),
               ("Helm", "Orbit is easy. Everything here moves slowly, as if it were tired.")],
        poor="This world was burnt once, when its star died. Nothing is left to burn.",
        rich="The dead star's blast left the crust full of heavy fuel. We can use it.",
        back="Back at the ember's world. Colder, if that were possible.",
        returned="The dwarf star's world. It has been dying for a billion years; it is in no hurry.",
        phaser="We fired on a world that died a billion years ago. It did not die again.",
        walk="The away team walked on frozen air. It crunched.",
        hazard=("The cold cracked a seal and the shuttle came back with one tube iced solid.", "DS5"),
        find=("Under the frozen air: a plate of fuel ice, easy to carry.", "+EN250"),
        survey=("The survey dated the star's death and found a probe from a survey older than the Tarsenate.", "+PO1")),
    dict(  # 13: the dim and frozen worlds of a red sun
        info=("No life signs.", "Frozen in the dim", "light of a red sun.", "Survey value: ice."),
        greet=[("Science Officer", "The red sun is too weak to warm this world, Captain. Ice, all the way down."),
               ("Sensors", "Nitrogen glaciers moving a few centimetres a year."),
               ("Helm", "Everything outside is the colour of a coal at the end of the night.")],
        poor="Cold and poor. The ice holds nothing we can draw.",
        rich="The glaciers are laced with frozen fuel, Captain. A slow drink, but a good one.",
        back="Back at the ice world. It has not melted. It never will.",
        returned="The red sun's ice world. The glaciers have moved about the width of a hand.",
        phaser="Our phasers melted a crater in the ice. It froze again before we left orbit.",
        walk="The away team skated. Unofficially. The medical officer treated two bruised egos.",
        hazard=("Ice in the landing gear, and the hull shook hard on lift-off.", "H40"),
        find=("The team cut a block of fuel ice and sledged it to the shuttle.", "+EN250"),
        survey=("The survey's core sample came up rich in deuterium. We kept it.", "+EN200")),
    dict(  # 14: tidal worlds of a binary star
        info=("No life signs.", "Pulled both ways by", "two suns: tides of rock.", "Quakes at every pass."),
        greet=[("Science Officer", "Two suns, Captain, and this world is caught in their tug of war. The rock itself has tides."),
               ("Sensors", "Two shadows on everything, and they disagree about the time of day."),
               ("Navigator", "A tricky orbit between two suns. I am recalculating every few minutes.")],
        poor="The tides stir the rock, but leave no energy behind we can use.",
        rich="The tidal heat is enormous. The crystals will fill fast.",
        back="Back between the two suns. The tide is in.",
        returned="The binary world. Both suns have moved; the world is still caught between them.",
        phaser="We fired on the world just as a tide came in. It may not have noticed.",
        walk="The away team watched a double sunset. The poets among them will not stop talking about it.",
        hazard=("A rock tide lifted the landing field a metre and dropped it again. The warp coils shook loose.", "DS1"),
        find=("Tidal heat had cooked the rock into crystal. The team brought back an armful.", "+EN300"),
        survey=("The survey found the quiet point between the tides, and a torpedo casing someone dropped there.", "+PT1")),
    dict(  # 15: captured moons and frozen wanderers
        info=("No life signs.", "A captured moon,", "ice over rock.", "Survey value: ice."),
        greet=[("Science Officer", "This was someone's moon once, Captain. The star stole it."),
               ("Sensors", "Ice over rock, and geysers at the south pole."),
               ("Helm", "Small and cold. It spins a little wrong, like it knows it does not belong here.")],
        poor="The ice is plain water. Nothing to burn.",
        rich="The geysers carry fuel up from below. We can catch it from orbit.",
        back="Back at the stolen moon. The geysers are still going.",
        returned="The captured moon. It still spins a little wrong.",
        phaser="We hit a geyser. It geysered harder.",
        walk="The away team watched a geyser climb into space. They are talking of nothing else.",
        hazard=("A geyser went off under the shuttle and spun it; the crew's shields held the hull together.", "H50"),
        find=("The team bottled geyser fuel and brought it up.", "+EN250"),
        survey=("The survey traced the moon's old orbit and found a probe left by whoever charted it first.", "+PO1")),
]

# Worlds with plain life, one ecology per script code.
ECOLOGIES = [
    dict(  # a jungle world
        info=("Life signs: vegetable.", "Dense jungle over most", "of the land masses.", "No intelligence found."),
        greet=[("Science Officer", "One green blanket of jungle, Captain. Something down there is photosynthesising at us."),
               ("Sensors", "Oxygen at thirty per cent. A spark down there would make a very big fire."),
               ("Medical Officer", "Pollen counts off my scale. I am issuing tissues in advance.")],
        poor="All that growth, and it uses every erg of sunlight itself. Nothing left over for us.",
        rich="The jungle lays down oils that burn beautifully. The crystals can feed on them.",
        back="Back over the jungle. It has grown since this morning. Possibly over the landing site.",
        returned="The jungle world. It has grown over our last landing site entirely.",
        phaser="A stretch of jungle is on fire. The science officer is not speaking to you.",
        walk="The away team came back covered in pollen and sneezing in harmony. Samples logged.",
        hazard=("A carnivorous vine tried to eat the shuttle. The shuttle won, narrowly.", "H60"),
        find=("The botanists found a fern whose sap makes a fine coolant. The engineers mended a system with it.", "FS0"),
        survey=("The survey catalogued eleven thousand new plants and one resin that seals hull cracks.", "FS0")),
    dict(  # grazing herds on open plains
        info=("Life signs: animal.", "Vast herds graze the", "temperate plains.", "No intelligence found."),
        greet=[("Science Officer", "Herds of six-legged grazers cover the plains. From orbit they spell nothing. We checked."),
               ("Sensors", "Forty million large animals, all facing the same way."),
               ("Medical Officer", "Nothing down there is harmful to us, unless it steps on us.")],
        poor="Good grazing, no fuel. The grass keeps its energy to itself.",
        rich="The peat under the plains is ancient and rich. We can draw on it.",
        back="Back over the plains. The herds have moved about a kilometre. All of them.",
        returned="The grazers' world. The herds are calving; there are more of them now.",
        phaser="The herds scattered in a panic. You have frightened forty million animals, Captain.",
        walk="The away team was gently trampled by a herd of very friendly grazers. No injuries, except pride.",
        hazard=("A stampede went straight over the shuttle and dented everything on top.", "DS2"),
        find=("The grazers' dung burns hotter than coal. The engineers, holding their noses, topped up the tanks.", "+EN300"),
        survey=("The survey counted the herds and found their salt lick is rich in fuel salts.", "+EN250")),
    dict(  # predators
        info=("Life signs: animal.", "Large predators detected.", "Landing parties should", "stay close together."),
        greet=[("Science Officer", "Something large is hunting something slightly less large. Nature, Captain, red in tooth and claw."),
               ("Sensors", "Life signs moving in packs. Fast packs."),
               ("Tactical", "I count more teeth down there than on any world we have charted.")],
        poor="Nothing here for the crystals. The predators eat all the energy this world has.",
        rich="Hot springs all over the hunting grounds. We can draw on them from orbit, safely.",
        back="Back over the hunting grounds. Something down there remembered the shuttle.",
        returned="The predators' world. The packs have grown. So have the teeth.",
        phaser="The predators below have stopped hunting and are looking up. All of them. At us.",
        walk="The away team lost a boot to something with too many teeth. They are back, minus the boot.",
        hazard=("A pack of hunters chased the shuttle into the air and chewed on the warp coils.", "DS1"),
        find=("Bones of an old kill were wrapped round a fallen probe. The team took the probe back.", "+PO1"),
        survey=("The survey found the predators avoid one valley. In it: a spring of heavy water we could use.", "+EN250")),
    dict(  # a fungal world with spores
        info=("Life signs: fungal.", "The whole crust is one", "spore-bearing colony.", "Quarantine advised."),
        greet=[("Science Officer", "The planet is coated in a single enormous fungus, the size of a continent and mildly curious."),
               ("Medical Officer", "Spore count critical. Nobody beams down without a suit and a very good reason."),
               ("Sensors", "The fungus is sending electrical pulses through its roots. To itself, I think.")],
        poor="The fungus keeps everything it has. Not a spare erg anywhere.",
        rich="The fungus stores energy in tubers the size of houses. We can take a little.",
        back="Back over the fungus. It has grown a ring round the place we landed.",
        returned="The fungus world. The ring round our landing site is now a circle of mushrooms. Tall ones.",
        phaser="The fungus has released a cloud of spores the size of a small moon. It may be sulking.",
        walk="The away team is back. Everyone is fine, although they all now prefer damp, dark corners.",
        hazard=("Spores got into the ventilation. The scanners are sneezing, if scanners can sneeze.", "DS2"),
        find=("The fungus secretes a resin that seals hull cracks beautifully. We took as much as we could.", "FALL"),
        survey=("The survey found the fungus keeps a store of pure energy in its roots. It let us have some.", "+EN300")),
]


# ---- The ruins of peoples long gone -------------------------------------------------

RUINS = [
    dict(what="Ruins of a city, Captain. Towers, streets, a harbour, and nobody. A beacon still transmits on an old band.",
         info=("Life signs: none living.", "Ruined cities, long empty.", "A beacon still transmits."),
         voice="City Beacon",
         hello="Automated greeting. This city welcomes visitors. Our people have gone to the stars. Please wipe your feet.",
         gift=("The beacon opens a vault of sensor crystals, still humming after ten thousand years.", "^SN"),
         take="Unauthorised removal detected. The city's defences are old, but they remember how.",
         bye="Goodbye, visitor. The city will keep the lights on. Someone may come back.",
         back="Visitor detected again. Hello again. It has been a very short eternity.",
         known="Welcome back, friend of the city. The streets are swept. We swept them for you.",
         unknown="Visitor detected. Identity: unknown. Please state your purpose and wipe your feet.",
         phaser="Damage detected. Defences waking. This was a mistake, visitor.",
         walk="The away team walked through empty halls. Their footsteps were the first in ages.",
         hazard=("A trap door, a long fall and a short sharp lesson in archaeology. All hands recovered.", "H80"),
         find=("A maintenance robot still at work mended the shuttle, and then a ship's system, and then asked us to leave.", "FS0"),
         survey=("The survey maps the city's power grid. One substation still holds a charge, and now we do.", "+EN300")),
    dict(what="An archive world, Captain: vaults under the ice caps, and something in them still reading.",
         info=("Life signs: none living.", "Vast archive vaults", "under the ice caps."),
         voice="Archive",
         hello="Archive active. You are the first reader in eleven thousand years. Please do not bend the pages.",
         gift=("The archive downloads a repair manual for every ship it ever met. Your engineers weep with joy.", "FALL"),
         take="Theft of knowledge detected. Knowledge bites back.",
         bye="Reading session closed. Please return your books. All of them.",
         back="Reader detected again. You forgot your place in the book.",
         known="Returning reader recognised. Your shelf is waiting.",
         unknown="Unknown reader. Please present your card. You do not have a card. Please apply.",
         phaser="Fire in the stacks! Fire in the stacks! Suppression measures engaged.",
         walk="The away team browsed the shelves for an hour. Nobody can read the script; everybody enjoyed it.",
         hazard=("The archive's fire suppression flooded the shuttle bay with foam. The tubes are clogged.", "DS5"),
         find=("In a reading room: a crate of old probes, catalogued, shelved and never borrowed.", "+PO2"),
         survey=("The survey sounds the ice caps: vault under vault, and one of them full of frozen fuel.", "+EN300")),
    dict(what="A tomb world, Captain. Tombs from pole to pole, and energy readings from deep below them.",
         info=("Life signs: none living.", "Tombs cover the surface.", "Energy readings from below."),
         voice="Tomb Guardian",
         hello="Guardian active. The honoured dead rest here. State your business. Keep it short; they are resting.",
         gift=("The guardian accepts your respect and releases the tomb's stored power to your ship, once, as a gift.", "+EN1500"),
         take="Grave robbers. There have been others. The guardian keeps their bones as a warning.",
         bye="Go quietly. The dead prefer it.",
         back="You return. The dead noticed. They do not mind, yet.",
         known="Welcome back, respectful one. The dead remember you kindly.",
         unknown="An unknown ship. The guardian is watching. The guardian is always watching.",
         phaser="You fire upon the dead? The dead fire back.",
         walk="The away team read names on the tombs for an hour. None of the names meant anything. It felt important anyway.",
         hazard=("A tomb door slammed on the team's heels. The guardian calls it a reminder.", "H80"),
         find=("At the foot of the largest tomb: an offering bowl of torpedo casings, left for travellers.", "+PT2"),
         survey=("The survey traces the energy below the tombs to a buried reactor, still warm. We took a little.", "+EN250")),
    dict(what="A ship graveyard, Captain: the wrecks of an ancient fleet in a decaying orbit. One computer is still awake.",
         info=("Life signs: none living.", "Wrecks of an ancient fleet", "in a decaying orbit."),
         voice="Fleet Computer",
         hello="Fleet computer online. Fleet status: wrecked. Crew status: absent. Mood: philosophical.",
         gift=("The fleet computer transfers its last working torpedoes to you. It says they were only gathering dust.", "+PT4"),
         take="Salvagers. The fleet has a protocol for salvagers. It is mostly mines.",
         bye="Goodbye. Keep your ship in one piece. It is harder than it looks.",
         back="You again. Did you forget to salvage something? Do not answer that.",
         known="Welcome back, friend. I have been counting the wrecks. Still all here.",
         unknown="Unidentified vessel. You are not on the fleet register. Nobody is, any more.",
         phaser="Hostile fire. Activating the last working turret. It has been waiting for this.",
         walk="The away team floated through the flagship's bridge. The captain's chair is still there. Nobody sat in it.",
         hazard=("A wreck shifted in its orbit and clipped the shuttle.", "H80"),
         find=("In a cargo hold: a probe, still in its crate, still with its warranty.", "+PO1"),
         survey=("The survey charts every wreck. One still has a charged power core; the engineers drained it.", "+EN300")),
]


def ruin(script, r):
    s = Section(section_name(3, script, 0))
    s.info(*r["info"])
    v = "$" + r["voice"] + "$"
    answers = [
        "Answer the voice: we come in peace, to learn.*MLearn",
        "%38Ask what the old ones left behind.*MTake",
        "Run a full survey of the surface.*MSurvey",
        "Leave them to their silence.*MBye",
    ]
    s.messages("", ["%W3$Science Officer$" + r["what"]])
    s.responses("", answers)
    s.responses("Hail", answers)
    s.messages("Learn", [
        "%W1%39" + v + r["hello"] + "*RTrust",
        "%W1%32" + v + "All we had is already yours, friend. Go well.*R",
    ])
    gift, code = r["gift"]
    s.responses("Trust", ["Show your respect for the old ones.*MGift", "Thank them and go.*MBye"])
    s.messages("Gift", ["%W1%39" + v + gift + act("SFA", "SFB", code, "R")])
    s.messages("Take", ["%W1" + v + r["take"] + "*H100*DS0*CFA*R"])
    s.messages("Bye", ["%W1" + v + r["bye"] + "*R"])
    s.messages("Back", ["%W2" + v + r["back"] + "*R"])
    s.messages("Returned", ["%W2%31" + v + r["known"] + "*R", "%W2%38" + v + r["unknown"] + "*R"])
    s.messages("Phaser", [v + r["phaser"] + "*H150*CFA*R"])
    hazard, hcode = r["hazard"]
    find, fcode = r["find"]
    s.beams([
        "$Landing Party$" + r["walk"] + "*R",
        "%04$Landing Party$" + hazard + "*" + hcode + "*R",
        "%40$Landing Party$" + find + act("SFC", fcode, "R"),
    ])
    crew(s, script, r["info"], *r["survey"])
    return s


# ---- Inhabited worlds ---------------------------------------------------------------

def people(script, h, p):
    """One people, section "10 ss hh"; `p` is their row of PEOPLES, `h` their help factor."""
    s = Section(section_name(2, script, h))
    c = "$" + p["voice"] + "$"
    permit = PERMIT[h]
    s.info(*p["info"])
    s.messages("", ["%W2" + c + p["greet"][0] + "*R", "%W3" + c + p["greet"][1] + "*R"])
    s.responses("", [
        "We ask leave to draw energy from your world.*MPermit",
        p["ask"][0] + "*MAsk",
        p["trade"][0] + "*MTrade",
        "%46We come to offer a treaty.*MTreaty",
        "Have you seen any warships out here?*MRumour",
        "Farewell.*MBye",
    ])
    s.responses("Hail", [
        "Request leave to draw energy.*MPermit",
        p["ask"][0] + "*MAsk",
        "Have you seen any warships out here?*MRumour",
    ])
    s.messages("Permit", [
        "%W2%38" + c + p["permit"] + " (Energy permit: %s.)*A%d*R" % (days(permit), permit),
        "%W2%31" + c + p["permit_friend"] + " (Energy permit: %s.)*A%d*R" % (days(permit + 1), permit + 1),
    ])
    # The thread: what they ask of a stranger, what they give a friend, and after that.
    deal, cost = p["deal"]
    gift, gift_code = p["gift"]
    s.messages("Ask", [
        "%W2%38" + c + p["ask"][1] + "*RDeal",
        "%W2%31%39" + c + gift + act("SFB", gift_code, "R"),
        "%W2%32" + c + p["after"] + "*R",
    ])
    s.responses("Deal", [p["ask"][2] + "*MDeal", p.get("decline", "Not today.") + "*MBye"])
    s.messages("Deal", ["%W2%38" + c + deal + "*" + cost + "*SFA*R"])
    trade, price, goods = p["trade"][1:4]
    s.messages("Trade", [
        "%W1%42" + c + trade + "*" + price + "*" + goods + "*SFE*R",
        "%W1%35" + c + p["trade"][4] + "*R",
    ])
    s.messages("Treaty", [
        "%W3%46%31" + c + p["treaty"][0] + "*TREATY*R",
        "%W2%46%38" + c + p["treaty"][1] + "*R",
    ])
    s.messages("Rumour", ["%W2" + c + p["rumour"] + "*R", "%W2%15" + c + p["badguy"] + "*R"])
    s.messages("Bye", ["%W1" + c + p["bye"] + "*R"])
    s.messages("Back", ["%W1" + c + p["back"] + "*R"])
    s.messages("Returned", [
        "%W2%45" + c + p["returned"][0] + " (Energy permit: %s.)*A%d*R" % (days(permit + 2), permit + 2),
        "%W2%46%31" + c + p["returned"][1] + "*R",
        "%W2%46%38" + c + p["returned"][2] + "*R",
    ])
    anger, hit = p["phaser"]
    s.messages("Phaser", [c + anger + "*H%d*CFA*R%s" % (hit - 30 * h, "Phaser")])
    s.responses("Phaser", [
        "We apologise. Take 500 units of energy for the damage.*-EN500*MForgiven",
        "%45This ends our treaty.*NOTREATY*MBye",
        "Leave orbit in silence.*MBye",
    ])
    s.messages("Forgiven", ["%W2" + c + p["forgiven"] + "*R"])
    walk, find, find_code = p["beam"]
    s.beams([
        "$Landing Party$" + walk + "*R",
        "%40$Landing Party$" + find + act("SFC", find_code, "R"),
    ])
    return s


# One people per inhabited section, in the order of the sections (script code, then help
# factor), "10 00 11" left out: it is Terra's. Generous peoples stand at the higher help
# factors. Each row: their voice, the Info lines, two greetings, the thread (what they
# ask of a stranger and how it is paid, the gift to a friend, what they say after), their
# trade (caption, text, price, goods, sold out), words on energy, treaty, rumours, parting,
# a visit within a day, later visits (treaty partner, friend, stranger), their anger at
# phaser fire and its hit, their forgiveness, and a landing party's walk and find.
PEOPLES = [
    dict(  # 10 00 00: market hawkers
        voice="Market Crier", info=("Inhabited.", "A people of street", "markets and loud voices.", "Haggling is expected."),
        greet=["Welcome, welcome, %RK %NM! The %AN market greets you. This greeting is free. The next one costs extra.",
               "Attention, vessel: today only, everything at half price! Yesterday too. Tomorrow, amazingly, also."],
        ask=("What would it take to be welcome here?",
             "Welcome? A stall-holder's licence. Five hundred units of energy, and we say your name nicely.",
             "Pay for the licence."),
        deal=("Licence paid! You are a stall-holder now. Do not let it go to your head.", "-EN500"),
        gift=("Stall-holders get the stall-holders' price: a case of photon casings, for nothing. Do not tell the others.", "+PT3"),
        after="You have your licence and your casings. What more could anyone want? Do not answer; we might sell it.",
        trade=("Trade a probe for energy.", "One probe, barely used? Eight hundred units of energy, and that is robbery. Ours.",
               "-PO1", "+EN800", "No more probes, thank you. Our last one is still sulking in the storeroom."),
        permit="Draw energy? For a friend of the market, certainly. For a stranger, briefly.",
        permit_friend="Stall-holders draw at the stall-holders' rate: longer.",
        treaty=("A treaty with a licensed stall-holder? Sign here, here and here. Mind the small print; it is very small.",
                "Treaties are for stall-holders. Buy a licence first. Everyone buys a licence first."),
        rumour="Rumours cost extra. But for you: %ZL ships were seen nearby, buying nothing. Terrible customers.",
        badguy="The %BG came through a market three systems over. Bought nothing. Took the market.",
        bye="Farewell! Tell your friends about us. Tell your enemies too; they also have money.",
        back="Back already? You forgot something. Everyone forgets something. We sell reminders.",
        returned=("Our treaty partner returns! Draw long, friend.", "The stall-holder returns! Your stall is as you left it. Dusty.",
                  "Oh, it is you again. Still no licence, still full price."),
        phaser=("You shot our warehouse! That goes on your bill, with interest and a very rude note.", 150),
        forgiven="Apology accepted, and invoiced. Business as usual!",
        beam=("The away team was sold three hats each. They did not want hats. They are now wearing hats.",
              "A merchant paid the away team in probe casings to carry a parcel up to orbit. Nobody asked what was in it.", "+PO1")),
    dict(  # 10 00 01: scrap dealers
        voice="Scrapyard", info=("Inhabited.", "Scavengers of wrecks", "and dealers in scrap.", "Mind the sharp edges."),
        greet=["Nice hull you have there, %RK. Shame if bits of it fell off. We would buy them.",
               "Welcome to the yard. Everything here was somebody's ship once. Some of them are still complaining."],
        ask=("How does a ship win your trust?",
             "Bring us a wreck. No? Then give us a day of your time hauling one in from our outer orbit.",
             "Haul the wreck in."),
        deal=("The wreck is in, and you did not even scratch it. Much. You are good people to have about the yard.", "-TI1"),
        gift=("A gift from the yard: we rebuilt every burnt-out part you have from the wrecks. Fits perfectly. Mostly.", "FALL"),
        after="Everything that fit you, you have. The rest would not fit anyone.",
        trade=("Sell them two class 1 torpedoes.", "Two torpedoes? We will give you a spare probe and a thousand units of energy from a dead ship's crystals.",
               "-PT2", "+EN1000*+PO1", "No more torpedoes, thanks. The last two are holding up the roof."),
        permit="Draw a little. Our own tanks are full of other people's energy, and they want it back.",
        permit_friend="For a yard friend, the good tap. It leaks less.",
        treaty=("A treaty? Why not. Our lawyers are scrap too, but they still stamp things.",
                "We make treaties with people who have worked the yard, %RK. Come and get your hands dirty."),
        rumour="Bits of %ZL ships keep turning up in our nets. Someone out there is doing your job for you.",
        badguy="A wreck came in last month stripped to the frame. Nothing left to scrap. The %BG do not leave scrap.",
        bye="Off you go. Come back in pieces and we will pay you for them.",
        back="Back again? Something fall off? Bring it in.",
        returned=("Our partner! Tank up, the good tap is yours.", "Our yard friend. The coffee is still made from engine oil.",
                  "You again. Buying or selling? Neither? Then mind the magnets."),
        phaser=("You shot our crane! Do you know how hard it is to find a crane out here? We made it from three other cranes!", 160),
        forgiven="Fine. That will buy a new crane. Or half of one. We will find the other half.",
        beam=("The away team was given a tour of the yard. It took four hours and they saw one percent of it.",
              "In a heap of salvage the team found a full photon casing and the dealer let them keep it.", "+PT1")),
    dict(  # 10 00 10: merchant bankers
        voice="Concord Counting House",
        info=("Inhabited.", "A genteel people of", "bankers and ledgers.", "Credit is everything."),
        greet=["Good day, %RK %NM. The Counting House of the %AN has opened an account in your name. It is empty.",
               "Welcome. Please state your name, your ship and your credit rating. We already know the last one."],
        ask=("How does one open an account with the Counting House?",
             "A deposit, %RK. Eight hundred units of energy will do, held in trust and returned in kind.",
             "Make the deposit."),
        deal=("Deposit received and entered in the ledger. Your credit is now good, which makes you rare.", "-EN800"),
        gift=("The deposit has earned interest, %RK. We pay in kind: an improvement to your vorellium crystals.", "^EN"),
        after="Your account is closed with honour. There is no more interest to earn. We checked, twice.",
        trade=("Buy probes for energy.", "Two probes from the Concord's own stock, for six hundred units of energy. A fair price, entered in the ledger.",
               "-EN600", "+PO2", "The ledger shows no probes left to sell you. The ledger is never wrong."),
        permit="You may draw on our world's energy against your account, for a short time.",
        permit_friend="For an account in good standing, a longer draw.",
        treaty=("A treaty with an account holder in good standing? The Counting House would be honoured.",
                "The Counting House signs treaties only with account holders, %RK. It is a matter of ledgers."),
        rumour="The %ZL are bad for business. Three convoys lost this season. We note it in red ink.",
        badguy="Our insurers have stopped covering ships that meet the %BG. They pay out nothing. There is nothing left to pay for.",
        bye="Good day. Your custom is valued, in the precise sense of the word.",
        back="Welcome back, %RK. Your account is as you left it this morning.",
        returned=("Our treaty partner. Draw long, on the Concord.", "An account holder returns. Please, sit, have tea.",
                  "Welcome back. You still have no account, %RK. We mention it only out of politeness."),
        phaser=("You have fired on the Counting House. This will be entered in the ledger. In red.", 140),
        forgiven="Damages received. The entry has been corrected. We will speak of it no more, and remember it always.",
        beam=("The away team was shown the vaults. They were not allowed to touch anything. They did not even want to.",
              "A clerk of the Counting House gave the team a promissory note, payable in energy. The engineers cashed it.", "+EN400")),
    dict(  # 10 01 00: the registry
        voice="Planetary Registry", info=("Inhabited.", "A people of rules, forms", "and waiting rooms.", "Bring a pen."),
        greet=["Unregistered vessel detected. Please take a number. Your number is 7,000,412. Now serving: 3.",
               "Welcome to the %AN Registry. Please state the purpose of your visit in triplicate."],
        ask=("How does a ship get registered?",
             "Form 12-B, filled in by hand, in the Registry, in person. Allow one day.",
             "Fill in form 12-B."),
        deal=("Form 12-B received, stamped and filed. You are registered. Congratulations, or rather, Approved.", "-TI1"),
        gift=("Registered vessels are entitled to the Registry's maintenance voucher. Your damaged system has been seen to.", "FS0"),
        after="Your file is complete. There are no further forms. We are as surprised as you are.",
        trade=("Exchange torpedoes for a repair permit.", "One torpedo for the Registry's armoury and your ship goes to the head of the repair queue.",
               "-PT1", "FS0", "Your exchange was recorded. It may not be repeated. See form 9-C."),
        permit="Energy permit granted. Please do not extract more than stamped.",
        permit_friend="Registered vessels receive the extended permit.",
        treaty=("Your treaty application has been stamped, countersigned and laminated. Congratulations.",
                "Treaty applications require registration. Please first register. Then apply."),
        rumour="The Registry has logged sixteen %ZL warships this month. None of them filled in the forms.",
        badguy="A file came in from a system that is no longer there. The %BG are not registered. Nobody dares.",
        bye="Departure approved. Please fill in the exit survey. Just kidding. There is no survey. Yet.",
        back="Returning vessel. Your previous number has expired. Please take a new number.",
        returned=("Treaty partner recognised. Fast lane opened. Permit granted.", "Registered vessel recognised. Please proceed to the short queue.",
                  "Welcome back. Your file was lost in a reorganisation. You were never registered, it seems."),
        phaser=("Unauthorised weapons discharge! A fine has been issued. Your registration is suspended.", 130),
        forgiven="The fine is paid. The suspension will be reviewed. Please take a number.",
        beam=("The away team was kept in a waiting room for six hours. They were given a leaflet on waiting rooms.",
              "A clerk stamped the first officer by mistake, then gave the team a probe by way of apology. It says APPROVED.", "+PO1")),
    dict(  # 10 01 01: archivists
        voice="Keepers of the Record", info=("Inhabited.", "Archivists who keep", "the record of the stars.", "Speak clearly."),
        greet=["The Keepers greet you, %RK %NM. Your arrival has been recorded. Please try to be interesting.",
               "A ship of the Tarsenate. We have eleven shelves on your people. Mostly complaints about the paperwork."],
        ask=("May we read in your archive?",
             "Readers give before they take. Let us copy your ship's logs; it takes a day, and every word.",
             "Let them copy the logs."),
        deal=("Your logs are copied. Such spelling. Such battles. You are welcome among the readers.", "-TI1"),
        gift=("For a reader: the old charts of this region. Your sensors will know where to look.", "^SN"),
        after="You have read what we can share. The rest is for the Keepers alone, and it is mostly footnotes.",
        trade=("Offer them a probe for their record.", "A probe to chart the far shelf of the sky? In return, the Keepers' own repair scrolls for your ship.",
               "-PO1", "FS0", "The far shelf is charted, thanks to your probe. The record is complete, for now."),
        permit="You may draw energy. Quietly.",
        permit_friend="Readers may draw longer. Quietly.",
        treaty=("A treaty is a record that two peoples keep together. We will keep it carefully.",
                "The Keepers sign treaties only with readers. Be read first."),
        rumour="The record shows %ZL ships in this region for sixty years. Their logs are very dull. All shooting.",
        badguy="Three worlds have fallen silent in our record this year. The record has a word for what took them: %BG.",
        bye="Go well. We will write down that you did.",
        back="Back so soon? We have not finished writing down your last visit.",
        returned=("Our treaty partner. The record says: draw long.", "A reader returns. Your chair is still warm, in the record.",
                  "The record mentions you, briefly. Footnote forty."),
        phaser=("You fired on the archive! Shelves are burning! This will be in the record forever!", 120),
        forgiven="The apology is recorded, next to the fire. Both will be remembered.",
        beam=("The away team was shown the record of their own arrival, written in a very neat hand.",
              "A Keeper gave the team a data crystal with a wrecked ship's last logs, and the ship's last torpedo.", "+PT1")),
    dict(  # 10 01 10: the tribunal
        voice="Tribunal", info=("Inhabited.", "A people of courts,", "judges and appeals.", "Everything is a case."),
        greet=["The Tribunal of the %AN is in session. Your ship is the accused. The charge is arriving.",
               "Silence in orbit! The Tribunal will hear from %RK %NM, if the captain is brief."],
        ask=("What would the Tribunal ask of us?",
             "Testimony. Stand before the court and let our scanners question your ship. It will not be gentle.",
             "Stand before the court."),
        deal=("The court's scanners have questioned your ship thoroughly. Verdict: honest. Court adjourned.", "H120"),
        gift=("The Tribunal awards you costs: a full load of photon casings from the court's own armoury.", "+PT4"),
        after="The case is closed. There is nothing left to award. We looked.",
        trade=("Pay the court's fee for a ruling on repairs.", "For seven hundred units of energy the court rules that your damaged systems are to be repaired. Ruling carried out.",
               "-EN700", "FALL", "The matter is settled. The court does not hear a case twice."),
        permit="The court grants leave to draw energy, for a period.",
        permit_friend="The court extends its leave for a ship of good character.",
        treaty=("The treaty is heard, argued and upheld. Let it be so written.",
                "A treaty requires testimony. Testify first, %RK. Then we may hear you."),
        rumour="The %ZL are wanted by this court on four hundred counts. They have not answered the summons.",
        badguy="The Tribunal once tried the %BG in their absence. The court is not there any more. Nor is the planet.",
        bye="The ship is dismissed. Go, and sin no more. Well, less.",
        back="Back before the court so soon? The court notes it.",
        returned=("Our treaty partner. The court rules you may draw energy at length.", "A witness of good character returns. The court rises.",
                  "The accused returns. The court remembers you. Vaguely."),
        phaser=("Contempt of court! Fire upon the Tribunal? The sentence is immediate.", 170),
        forgiven="The court accepts your plea and your payment. Contempt is purged. Do not do it again.",
        beam=("The away team sat through a trial about a goat. The goat was acquitted.",
              "A grateful judge gave the team a probe seized from a smuggler. It is evidence no longer.", "+PO1")),
    dict(  # 10 01 11: shipwrights
        voice="Shipwrights' Guild", info=("Inhabited.", "Master shipwrights,", "proud of their craft.", "Docks open to all."),
        greet=["Now there is a ship that has been through something. Bring her in close, %RK; we want a look.",
               "The Shipwrights' Guild of the %AN welcomes you. Tell us what she needs. We can hear some of it from here."],
        ask=("Will the Guild look over the ship?",
             "The Guild looks over any ship that lets us. Hold steady for our inspectors; they bump things.",
             "Let the inspectors aboard."),
        deal=("Inspection done. Good bones. Bad habits. We like her, and we like you for flying her.", "-TI1"),
        gift=("The Guild's gift to a ship we like: a new photon bay, fitted, tested and signed by the master.", "^PT"),
        after="She is as good as the Guild can make her, %RK. Now go and scratch her somewhere interesting.",
        trade=("Trade torpedo casings for repairs.", "Three class 1 torpedoes for our armoury, and the Guild will put every system of yours right.",
               "-PT3", "FALL", "You have had the Guild's repairs already. Any more and she would not be your ship."),
        permit="Draw energy for as long as the yard can spare it.",
        permit_friend="For a ship the Guild likes, the yard can spare plenty.",
        treaty=("A treaty with the Guild. We will build you a ship one day, if this one ever wears out.",
                "The Guild signs with captains whose ships it knows. Let us inspect her first."),
        rumour="We patched up a freighter that met the %ZL. Holes in her you could fly through. We did.",
        badguy="A hull came in that the %BG had touched. It was not damaged. It was changed. We sealed it in a crater.",
        bye="Fly her well. She is better than you deserve, and so are most ships.",
        back="Back already? What did you break?",
        returned=("Our treaty partner. The yard is yours; draw long.", "Our favourite ship! Let us hear the engines. Mm. Lovely.",
                  "Welcome back. Still no inspection? She is asking for one, you know."),
        phaser=("You fired on the dock! You have hit a hull we spent a year on!", 120),
        forgiven="All right. The energy will pay for the welding. Do not do it again.",
        beam=("The away team toured the dry dock and came back talking about rivets.",
              "An apprentice gave the team a torpedo casing she made herself. It is very good.", "+PT1")),
    dict(  # 10 10 00: the war council
        voice="War Council", info=("Inhabited.", "A proud warrior people.", "They respect strength", "and despise cowards."),
        greet=["Who dares orbit the world of the %AN? Speak, little ship, before we decide you are lunch.",
               "Your ship is small. Your shields are thin. Your captain has an honest face. We will listen. Briefly."],
        ask=("We are %RK %NM, and we fear nothing.",
             "Ha! Bold words. Prove them: take one volley from our guns and we will call you friend.",
             "Fire away."),
        deal=("You still fly! You are worthy. The Council calls you friend.", "H250"),
        gift=("Friend! Our armourers have loaded your tubes with our own torpedoes. Use them on someone we dislike.", "+PT3"),
        after="You have our friendship and our torpedoes. What more? A song? We are writing it.",
        trade=("Offer them a torpedo duel.", "A duel! One of your torpedoes against our best shield. Ha! You win. Take our target drone as a probe.",
               "-PT1", "+PO1", "No more duels, friend. Our shield is still ringing."),
        permit="Take a little energy, stranger. Then go.",
        permit_friend="Friends of the Council may drink deep.",
        treaty=("A treaty with a warrior who took our fire? Gladly. We will sing of this for a week.",
                "A treaty? We sign treaties with warriors, not with tourists. Take our fire first."),
        rumour="The %ZL? We fought them last spring. We won. They say they won. We will fight them again to settle it.",
        badguy="We sent our finest ship against the %BG. It did not come back. Nothing came back. We do not sing of it.",
        bye="Go. Fight well. Die old.",
        back="You again? You must like our guns. They like you too.",
        returned=("Our sworn friend returns! Drink our energy, eat our... no, just the energy.", "The friend of the Council returns. Welcome, warrior.",
                  "The little ship comes back. Perhaps it has grown a spine."),
        phaser=("At last, a fight! Return fire!", 300),
        forgiven="A warrior who pays for his mistakes. Good. We will only laugh at you a little.",
        beam=("The away team was challenged to an arm-wrestling contest. The security chief won. Respect gained.",
              "The warriors gave our team a crate of old torpedoes as a trophy of friendship.", "+PT2")),
    dict(  # 10 10 01: the hunt
        voice="Huntmaster", info=("Inhabited.", "A people of hunters", "and long silences.", "Do not startle them."),
        greet=["We have watched you come for three days, %RK. You move like prey. Slow, loud, honest.",
               "The Huntmaster of the %AN speaks. You are in our hunting grounds. Tread softly, or be hunted."],
        ask=("Will you let us join the hunt?",
             "Join the hunt? A day in our forest, on foot, unarmed. Come back alive, and you are one of us.",
             "Send a party on the hunt."),
        deal=("Your party came back alive, scratched and grinning. You hunted well, for prey. You are one of us.", "-TI1"),
        gift=("A hunter's gift: we have tuned your sensors to see as we see. Nothing will hide from you now.", "^SN"),
        after="You hunt with us now. There is no more to give a hunter but the hunt.",
        trade=("Trade energy for their trophy furs.", "Furs? No. For your energy we give what hunters value: a tracking drone. You call it a probe.",
               "-EN400", "+PO1", "One drone to each hunter. You have yours."),
        permit="Take energy from the grounds, but quickly.",
        permit_friend="A hunter may stay as long as the hunt lasts.",
        treaty=("The hunt binds us. Let the treaty bind the rest.",
                "A treaty with prey? Join the hunt first, %RK."),
        rumour="We track %ZL ships as we track beasts. They are careless; they leave trails a child could follow.",
        badguy="Something hunts in the dark between the stars that even we do not track. The old ones call it the %BG.",
        bye="Go quietly.",
        back="You came back on your own trail. Careless.",
        returned=("Our sworn hunter. The grounds are yours; draw long.", "Hunter. You have come back to the grounds. Good.",
                  "The loud ship is back. The whole forest knows."),
        phaser=("You fire on our forest! The whole hunt turns on you now.", 180),
        forgiven="The debt is paid. The hunt turns away. For now.",
        beam=("The away team stood still in the forest for an hour, as told. They saw nothing. The hunters saw everything.",
              "The hunters gave the team a smoked cut of something large. And, under it, a spare power cell.", "+EN300")),
    dict(  # 10 10 10: veterans
        voice="Veterans' Hall", info=("Inhabited.", "Old soldiers of a", "long-finished war.", "Stories on request."),
        greet=["Another young captain. We were young once. We were also idiots. Welcome, %RK %NM.",
               "The Veterans' Hall of the %AN hails you. Mind the old mines on your way in. We lost the map."],
        ask=("Tell us about your war.",
             "Our war? Sit with us a day and hear it all. Nobody listens any more.",
             "Sit and listen a day."),
        deal=("A whole day, and you did not fall asleep once. Well, once. You are welcome in the Hall.", "-TI1"),
        gift=("For someone who listened: our old shield generators. They still work. They were always better than yours.", "^SH"),
        after="You have heard all our stories. Twice. Go make some of your own.",
        trade=("Swap probes for their old torpedoes.", "A probe to find our lost mines, and we will give you two of our old torpedoes. They still go bang.",
               "-PO1", "+PT2", "You found the mines. We have no more torpedoes to spare; the rest are in the museum."),
        permit="Draw some energy. We have more than we need, now the war is over.",
        permit_friend="For a friend of the Hall, a longer draw, and a chair.",
        treaty=("A treaty. We signed one at the end of our war. This one we will keep.",
                "A treaty? Sit with us first, young one. We want to know who we are signing with."),
        rumour="The %ZL fight the way we fought: badly, and bravely. It is the bravery that wins, in the end. Mostly.",
        badguy="In our war we had an enemy we never saw. Ships just stopped answering. The young ones call it the %BG now.",
        bye="Go on, then. Come back with a good story.",
        back="Back already? You missed the end of the story.",
        returned=("Our treaty partner. Tank up, and sit a while.", "The good listener is back. Pull up a chair.",
                  "Oh, the young captain. Still in a hurry."),
        phaser=("Incoming! Just like old times! To your stations, you old fools!", 200),
        forgiven="We have been shot at by better. Paid and forgotten. Almost.",
        beam=("The away team spent the afternoon at the Hall. They know all the songs now. All of them.",
              "An old gunner gave the team a torpedo from his mantelpiece. He says it has been waiting long enough.", "+PT1")),
    dict(  # 10 10 11: shield-wardens
        voice="Shield-Wardens", info=("Inhabited.", "Guardians who shelter", "ships in trouble.", "Safe harbour."),
        greet=["You are under our shield now, %RK. Rest. Nothing will touch you here that we do not allow.",
               "The Shield-Wardens of the %AN see you. Your ship is tired. So are you."],
        ask=("What do the Wardens ask of those they shelter?",
             "Only that they stand a watch with us. Lend us your shields against the sky for a day.",
             "Stand the watch."),
        deal=("Your watch is stood. The sky was quiet. You are a Warden now, in all but name.", "-TI1"),
        gift=("A Warden's gift: your shield generators, rebuilt to our measure. Stand many watches with them.", "^SH"),
        after="You are sheltered and shielded. There is nothing more a Warden can give but the shelter.",
        trade=("Give them torpedoes for their watch.", "Two torpedoes for our watch-towers, and we fill your tanks from the shield reserve.",
               "-PT2", "+EN1200", "The towers are armed, thanks to you. The reserve has been shared once; it must refill."),
        permit="Draw energy under our shield.",
        permit_friend="A Warden draws as long as the watch lasts.",
        treaty=("A treaty of shelter. Wherever you are, you are under our shield.",
                "Stand a watch with us first. Then we will speak of treaties."),
        rumour="We sheltered a convoy from the %ZL last week. They did not dare come close. They rarely do.",
        badguy="Our shield has never failed. But we have seen what the %BG do to worlds without one, and we are afraid.",
        bye="Go safely.",
        back="You came back under the shield. Good. It is safer here.",
        returned=("Our treaty partner. Rest, and draw long.", "A fellow Warden. Welcome back under the shield.",
                  "Welcome back, traveller. The shield is still open to you."),
        phaser=("You fire on the shield? It holds. Of course it holds. But we will not forget.", 150),
        forgiven="Forgiven. The shield is open again. That is what it is for.",
        beam=("The away team walked under the shield's glow. It hums in the teeth.",
              "A Warden gave the team a charged cell from the shield reserve.", "+EN400")),
    dict(  # 10 11 00: the quiet ones
        voice="The Quiet Ones", info=("Inhabited.", "A contemplative people", "who answer questions", "with better questions."),
        greet=["Welcome, traveller. Is a ship that never lands truly arriving? Do sit down. Metaphorically.",
               "We have been expecting you, %RK %NM. We are always expecting someone. It saves time."],
        ask=("Teach us your wisdom.",
             "Then answer: what is broken the moment you say its name?",
             "Silence."),
        decline="We must think on it.",
        deal=("Yes. You see clearly. Now sit with it. Silence is not free; it costs a little time.", "-TI1"),
        gift=("The answer was yours; this is ours. We have mended your ship as we mend ourselves: slowly, completely.", "FALL"),
        after="You know the answer already. There is only the question left, and it will wait for you.",
        trade=("Offer them a probe to listen to the stars.", "A probe, to listen to the stars for us? In return, hear this: a stillness that restores. Your ship is calmer.",
               "-PO1", "FS0", "The probe is listening still. One is enough to hear everything."),
        permit="Energy flows to those who ask. Take a little.",
        permit_friend="Energy flows to those who understand it. Take a little more.",
        treaty=("A treaty is a promise to keep listening. We will listen, if you will.",
                "A treaty? Come back when you know why you ask."),
        rumour="The %ZL are loud. Loud things are rarely strong. Remember that.",
        badguy="There is a silence growing among the stars, and it is not a wise one. Some call it the %BG.",
        bye="Go well. Leaving is only arriving somewhere else.",
        back="You have returned before you left. That is either wisdom or bad navigation.",
        returned=("Our friend returns. Rest here a while, and draw.", "You have found your way back. Good.",
                  "You have returned. Have you found your answer yet?"),
        phaser=("You fired upon us. We forgive you. Our shield generators, however, do not.", 200),
        forgiven="Shame is the beginning of wisdom. Begin again.",
        beam=("The away team sat in silence with the %AN for an hour. They came back calm and unbearable.",
              "The sages laid hands on our damaged equipment. It now works, and hums a little tune.", "FS0")),
    dict(  # 10 11 01: star-singers
        voice="Choir of the Spheres", info=("Inhabited.", "Star-singers who hear", "music in orbits.", "Hum along."),
        greet=["Your ship's engines are a little flat, %RK. Otherwise, a lovely voice. Welcome.",
               "The Choir of the %AN sings you in. Listen: that is your orbit. It is in B minor."],
        ask=("Will you teach us your song?",
             "Sing with us. Lend your engines to the chorus for a day; it will rattle you, but you will learn.",
             "Join the chorus."),
        deal=("Beautiful! A little flat in places, but beautiful. You are one of the Choir.", "H100"),
        gift=("For a singer of the Choir: your probes retuned to hear the stars sing. A new one too.", "+PO2"),
        after="You know the song. Sing it wherever you go.",
        trade=("Trade energy for a tuning of the engines.", "Six hundred units of energy to hum through, and we will tune your warp coils until they purr.",
               "-EN600", "FS1", "Your engines are tuned. Any more and they would sing without you."),
        permit="Draw energy in time with the music.",
        permit_friend="A singer may draw for a whole symphony.",
        treaty=("A treaty, in four parts, with a coda. We will sing it every year.",
                "A treaty? Sing with us first. We sign nothing out of tune."),
        rumour="The %ZL engines are terribly out of tune. You can hear them coming for a light-year.",
        badguy="There is a place in the sky where the music stops. The Choir does not sing there. It is where the %BG have been.",
        bye="Go in harmony.",
        back="Back in the chorus? You missed your cue.",
        returned=("Our treaty partner! The Choir sings you in; draw long.", "Our singer returns. Take your place.",
                  "Ah, the flat engines. Welcome back."),
        phaser=("A discord! You have shot the Choir! Hold the note... and return fire!", 170),
        forgiven="A little dissonance makes the harmony sweeter. Forgiven.",
        beam=("The away team was taught to hum in seven tones. They will not stop.",
              "A singer gave the team a crystal that rings at the pitch of your energy crystals. It feeds them.", "+EN300")),
    dict(  # 10 11 10: gardeners
        voice="Keepers of the Garden", info=("Inhabited.", "Gardeners of a whole", "world, and healers.", "Walk on the paths."),
        greet=["Welcome to the Garden, %RK %NM. Please do not land on the roses.",
               "The Garden of the %AN opens to you. Everything here grows. Even visitors."],
        ask=("Can the Garden help a tired crew?",
             "Help is grown, not given. Plant a seed with us: a day's work in the soil, and the Garden knows you.",
             "Work a day in the Garden."),
        deal=("Your crew has dirt under their nails and smiles on their faces. The Garden knows you now.", "-TI1"),
        gift=("The Garden's gift: sap that seals and mends. Every system on your ship has been tended.", "FALL"),
        after="You have had the Garden's gift. Come back when it needs tending again. It always does.",
        trade=("Trade energy for their healing sap.", "Our sap for your energy: five hundred units, and your most damaged system is mended like a graft.",
               "-EN500", "FS0", "The sap is gone for this season. It will grow back. Slowly."),
        permit="Draw energy from the roots. Gently.",
        permit_friend="A friend of the Garden may draw from the deep roots.",
        treaty=("A treaty, planted. Let it grow.",
                "A treaty grows from a seed. Plant one with us first."),
        rumour="The %ZL burned a garden world near here. We are growing it back.",
        badguy="The %BG took a garden world two systems away. Not burned it: taken it. Nothing grows where it was.",
        bye="Go, and grow.",
        back="Back already? The seed has not sprouted yet.",
        returned=("Our treaty partner. Draw from the deep roots.", "A friend of the Garden. Look how it has grown since you left.",
                  "Welcome back. Please keep to the paths this time."),
        phaser=("You burned a garden! Years of growing!", 140),
        forgiven="Ash feeds the soil. Forgiven, in time.",
        beam=("The away team walked the Garden paths and came back with flowers behind their ears.",
              "A gardener gave the team a pot of sealing sap. The engineers mended a system with it.", "FS0")),
    dict(  # 10 11 11: the healers of the dream
        voice="Dreamers", info=("Inhabited.", "A people who dream", "the future, and heal.", "Sleep is sacred."),
        greet=["We dreamed of your ship, %RK. It was bigger in the dream. It is nice to see it anyway.",
               "The %AN have dreamed you would come. Welcome. Please do not wake the children."],
        ask=("What did you dream of us?",
             "We dreamed you slept here one night and woke stronger. Sleep here, a day. The dream will do the rest.",
             "Sleep a day in orbit."),
        deal=("You slept, and we dreamed for you. You are part of the dream now.", "-TI1"),
        gift=("The dream has shown us your vorellium crystals, larger. Now they are. Dreams are practical here.", "^EN"),
        after="We have dreamed all your dreams. The rest you must dream yourself.",
        trade=("Trade a probe for a dream-reading.", "Send a probe into the dream. What it brings back mends what is broken on your ship.",
               "-PO1", "FALL", "The dream has been read. It does not say more twice."),
        permit="Draw energy while we sleep. We sleep lightly.",
        permit_friend="A dreamer draws as long as the night lasts.",
        treaty=("We dreamed of this treaty. It was a good dream. Sign.",
                "We have not dreamed of a treaty with you yet. Sleep here, first."),
        rumour="We dream of %ZL ships, burning. Not all of the dreams are bad.",
        badguy="We dream of the %BG. A dark that eats the stars. In the dream, one ship stands against it. It is yours.",
        bye="Sleep well, when you can.",
        back="You are back. We dreamed you would be. We were right again. It gets tiring.",
        returned=("Our treaty partner. Draw through a long dream.", "The dreamer returns. Welcome home, in a way.",
                  "Welcome back. We dreamed you would still be in a hurry."),
        phaser=("A nightmare! You have woken the whole world!", 120),
        forgiven="Nightmares pass. Forgiven.",
        beam=("The away team slept a whole afternoon on the Dreamers' lawns. They woke happier.",
              "A dreamer gave the team a stone from the dream. It holds a full charge.", "+EN500")),
]


def terra():
    """Planet 3 of Terra, home: its section is its own, so it speaks as home from the first word."""
    s = Section(section_name(2, 0, 3))
    c = "$Haldrane Command$"
    r = "*REarth"
    s.info("Inhabited.", "Home of the Terrans", "and seat of Haldrane", "Command.")
    home = [
        "Request fuel and repairs.*MEarthDock",
        "Report on the mission.*MEarthReport",
        "Ask for more time.*MEarthTime",
        "%46Ask the Council for the Home Accord.*MEarthTreaty",
        "Just passing through.*MEarthBye",
    ]
    s.responses("Earth", home)
    s.responses("Hail", home)
    s.messages("Earth", [
        "%W2" + c + "Welcome home, %RK %NM. Command acknowledges your orbit. Please do not park on the lawn." + r,
        "%W3" + c + "Terra Control to starship: you are cleared for standard orbit. Your mother called. Twice." + r,
    ])
    s.messages("EarthBack", ["%W1" + c + "Back so soon? Did you leave the engines running?" + r])
    s.messages("EarthReturned", [
        "%W2" + c + "Welcome back to Terra, %RK. The coffee is still terrible." + r,
        "%W2%15" + c + "Welcome back, %RK. A word: your ship has grown strong. Strong ships draw the eye of the %BG. Be careful." + r,
    ])
    s.messages("EarthDock", ["%W2" + c + "Fuel lines attached and repair crews aboard. It takes a day; try to bring her back in one piece next time.*-TI1*A9*FALL" + r])
    s.messages("EarthReport", [
        "%W2%51" + c + "Not a scratch on the ship? Either you are very good or you have been hiding. Carry on." + r,
        "%W2%47" + c + "We see damage on your hull. The admiral sighed. Loudly. Request repairs if you need them." + r,
        "%W2%49" + c + "A system destroyed outright? The admiral has stopped sighing and started drafting letters." + r,
    ])
    s.messages("EarthTime", [
        "%W3%38" + c + "The Council grants you two more days. Use them well; they were hard to find.*SFA*+TI2" + r,
        "%W3%31" + c + "More time? You had your extension, %RK. The Council is out of days." + r,
    ])
    s.messages("EarthTreaty", ["%W2%46" + c + "The Council has drawn up the Home Accord. It says, in forty pages, that we are on your side.*TREATY" + r])
    s.messages("EarthBye", ["%W1" + c + "Good hunting, %RK. Watch out for the %ZL, and write home." + r])
    s.messages("Phaser", [c + "You fired on your own homeworld?! Report to the admiral at once. And stop doing that.*-TI3*H50*RPhaser"])
    s.responses("Phaser", ["It was a test of the planetary shields.*MEarthBye", "Sorry, wrong button.*MEarthBye"])
    s.beams([
        "$Shore Leave$The crew enjoyed a day of shore leave. Morale is high and so is the bar bill." + r,
        "%05$Shore Leave$The away team visited the fleet museum and were mistaken for an exhibit." + r,
    ])
    return s


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = os.path.join(here, "..", "data", "MESSAGE.TXT")
    sections = [world(k, 0, k // 4, k % 4, w) for k, w in enumerate(LIFELESS)]
    sections += [world(len(LIFELESS) + k, 1, k, 0, e) for k, e in enumerate(ECOLOGIES)]
    homes = iter(PEOPLES)
    for script in range(4):
        for h in range(4):
            sections.append(terra() if (script, h) == (0, 3) else people(script, h, next(homes)))
    sections += [ruin(k, r) for k, r in enumerate(RUINS)]
    head = "; What the planets say. Written by tools/make_message.py; see there for the format.\n"
    with open(out, "w", newline="\r\n") as f:
        f.write(head + "\n".join(sec.text() for sec in sections))


if __name__ == "__main__":
    main()

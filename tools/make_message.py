#!/usr/bin/env python3
"""Writes data/MESSAGE.TXT, what the people of the planets say, from the sets below.

Not run by the build: the script is kept in the repository, and this is how it was
made. Run it again (python3 tools/make_message.py) after changing a text.

A planet reads the section named by its life code, script code and help factor
("10 01 11"). Lifeless worlds share one section; worlds with plain life ("01 ss 00")
and the silent ruins of dead peoples ("11 ss 00") have one ecology or ruin per
script code; inhabited worlds ("10 ss hh") have one people's manner per script code
(traders, clerks, warriors, sages) and the help factor says how generous they are.

Format reminders: leading "%NN" conditions ("%W" + digit waits), "$caption$", the
text, then "*"-separated codes, then "^XX" gifts. No value may exceed 254 characters.
"""

import os

LIMIT = 254


class Section:
    def __init__(self, name):
        self.name = name
        self.lines = []

    def put(self, key, value):
        if len(value) > LIMIT:
            raise SystemExit("[%s] %s is %d characters long" % (self.name, key, len(value)))
        self.lines.append("%s=%s" % (key, value))

    def info(self, *lines):
        self.put("Info", "_".join(lines))

    def messages(self, prefix, texts):
        self.put("Messages" + prefix, str(len(texts)))
        for i, t in enumerate(texts, 1):
            self.put("Message%s%d" % (prefix, i), t)

    def beams(self, prefix, texts):
        self.put("Beam%sMessages" % prefix, str(len(texts)))
        for i, t in enumerate(texts, 1):
            self.put("Beam%s%d" % (prefix, i), t)

    def responses(self, prefix, texts):
        self.put("Responses" + prefix, str(len(texts)))
        for i, t in enumerate(texts, 1):
            self.put("Response%s%d" % (prefix, i), t)

    def text(self):
        return "[%s]\n" % self.name + "\n".join(self.lines) + "\n"


def bits(v):
    return format(v, "02b")


def section_name(life, script, help_factor):
    return "%s %s %s" % (bits(life), bits(script), bits(help_factor))


# ---- Worlds without life ---------------------------------------------------------

def lifeless():
    s = Section(section_name(0, 0, 0))
    s.info("No life signs detected.", "Surface: rock, dust and", "more rock.", "Survey value: geological.")
    s.messages("", [
        "%W3$Science Officer$Long range sensors confirm it, Captain: nobody lives here. Not even a lichen with ambitions.",
        "%W2$Science Officer$Surface scan complete. I have catalogued four thousand rocks. They are all rock-coloured.",
        "%04%W4$Helm$Orbit is stable, Captain. Stable and, if I may say so, quiet. Very, very quiet.",
    ])
    s.messages("Back", ["%W2$Science Officer$Still no one home, Captain. I checked twice. Then I checked the checking."])
    s.messages("Returned", ["%W2$Science Officer$The planet has not changed since our last visit. I suspect it never will."])
    s.messages("Phaser", [
        "$Tactical$Direct hit on an uninhabited rock. The rock has been informed of our superiority.",
        "%05$Tactical$We have carved a very large crater. The science officer has asked to name it after you.",
    ])
    s.beams("", [
        "$Landing Party$The away team reports dust, more dust, and a rock that looks a little like the first officer.",
        "%04$Landing Party$The away team found a pocket of vorellium ore and brought back what they could carry.*+EN250",
        "%03$Landing Party$A sinkhole swallowed the shuttle's landing gear. The engineers are not amused.*DS7",
        "%03$Landing Party$Buried under the regolith: a crate of old probe casings, still sealed. Salvaged!*+PO1",
    ])
    return s


# ---- Worlds with plain life ------------------------------------------------------

ECOLOGIES = [
    # script code 0: a jungle world
    dict(info=("Life signs: vegetable.", "Dense jungle over most", "of the land masses.", "No intelligence found."),
         hello="The planet is one green blanket of jungle. Something down there is photosynthesising at us.",
         beam=["$Landing Party$The away team came back covered in pollen and sneezing in harmony. Samples logged.",
               "%05$Landing Party$A carnivorous vine tried to eat the shuttle. The shuttle won, narrowly.*H60",
               "%04$Landing Party$The botanists found a fern whose sap makes a fine coolant. The engineers are thrilled.*FS0"],
         phaser="A stretch of jungle is on fire. The science officer is not speaking to you."),
    # script code 1: grazing herds on open plains
    dict(info=("Life signs: animal.", "Vast herds graze the", "temperate plains.", "No intelligence found."),
         hello="Herds of six-legged grazers cover the plains. From orbit they spell nothing. We checked.",
         beam=["$Landing Party$The away team was gently trampled by a herd of very friendly grazers. No injuries, except pride.",
               "%05$Landing Party$One grazer followed the team back to the shuttle. We had to say no. It was hard.",
               "%04$Landing Party$The grazers' dung burns hotter than coal. The engineers, holding their noses, topped up the tanks.*+EN300"],
         phaser="The herds scattered in a panic. You have frightened several million animals, Captain. Well done."),
    # script code 2: predators
    dict(info=("Life signs: animal.", "Large predators detected.", "Landing parties should", "stay close together."),
         hello="Sensors show something large hunting something slightly less large. Nature, Captain, red in tooth and claw.",
         beam=["$Landing Party$The away team lost a boot to something with too many teeth. They are back, minus the boot.",
               "%05$Landing Party$A pack of hunters chased the shuttle into orbit and chewed on the landing struts.*DS1",
               "%05$Landing Party$Something big leapt at the shuttle as it lifted off. The shields took the blow.*H120"],
         phaser="The predators below have stopped hunting and are looking up. All of them. At us."),
    # script code 3: fungal world with spores
    dict(info=("Life signs: fungal.", "The whole crust is one", "spore-bearing colony.", "Quarantine advised."),
         hello="The planet is coated in a single enormous fungus. It appears to be the size of a continent and mildly curious.",
         beam=["$Medical Officer$The away team is back. Everyone is fine, although they all now prefer damp, dark corners.",
               "%05$Medical Officer$Spores got into the ventilation. The scanners are sneezing, if scanners can sneeze.*DS2",
               "%04$Landing Party$The fungus secretes a resin that seals hull cracks beautifully. We took as much as we could.*FALL"],
         phaser="The fungus has released a cloud of spores the size of a small moon. It may be sulking."),
]


def plain_life(script):
    e = ECOLOGIES[script]
    s = Section(section_name(1, script, 0))
    s.info(*e["info"])
    s.messages("", ["%W3$Science Officer$" + e["hello"]])
    s.messages("Back", ["%W2$Science Officer$Nothing has changed since we left. The life down there did not notice we had gone."])
    s.messages("Returned", ["%W2$Science Officer$Life goes on down there, Captain, exactly as it did. Still no one to talk to."])
    s.messages("Phaser", ["$Science Officer$" + e["phaser"]])
    s.beams("", e["beam"])
    return s


# ---- The ruins of peoples long gone -----------------------------------------------

RUINS = [
    dict(what="Ruins of a city", info=("Life signs: none living.", "Ruined cities, long empty.", "A beacon still transmits."),
         voice="City Beacon",
         hail="Automated greeting. This city welcomes visitors. Our people have gone to the stars. Please wipe your feet.",
         gift="The beacon opens a vault of sensor crystals, still humming after ten thousand years.*SFA^SN"),
    dict(what="An archive world", info=("Life signs: none living.", "Vast archive vaults", "under the ice caps."),
         voice="Archive",
         hail="Archive active. You are the first reader in eleven thousand years. Please do not bend the pages.",
         gift="The archive downloads a star chart and a repair manual. The engineers weep with joy.*SFA*FS0*FS0"),
    dict(what="A tomb world", info=("Life signs: none living.", "Tombs cover the surface.", "Energy readings from below."),
         voice="Tomb Guardian",
         hail="Guardian active. The honoured dead rest here. State your business. Keep it short; they are resting.",
         gift="The guardian accepts your respect and releases the tomb's stored power to your ship.*SFA*+EN1500"),
    dict(what="A ship graveyard", info=("Life signs: none living.", "Wrecks of an ancient fleet", "in a decaying orbit."),
         voice="Fleet Computer",
         hail="Fleet computer online. Fleet status: wrecked. Crew status: absent. Mood: philosophical.",
         gift="The fleet computer transfers its last working torpedoes to you. It says they were only gathering dust.*SFA*+PT4"),
]


def ruins(script):
    r = RUINS[script]
    s = Section(section_name(3, script, 0))
    s.info(*r["info"])
    v = "$" + r["voice"] + "$"
    s.messages("", ["%W3$Science Officer$" + r["what"] + ", Captain. Whoever lived here is gone. Something of them is still listening, though."])
    s.messages("Back", ["%W2" + v + "Visitor detected again. Hello again. It has been a very short eternity."])
    s.messages("Returned", [
        "%W2%31" + v + "Welcome back, friend of the old ones.*RFriend",
        "%W2%38" + v + "Visitor detected. Identity: unknown. Please state your purpose.*RHail",
    ])
    s.messages("Phaser", [v + "Damage detected. Defences waking. This was a mistake, visitor.*H150*CFA"])
    s.messages("Hail", ["%W1" + v + r["hail"]])
    s.responses("Hail", [
        "We come in peace, to learn.*MLearn",
        "%38We seek whatever the old ones left behind.*MTake",
        "Sorry, wrong planet.*MBye",
    ])
    s.messages("Learn", ["%W1" + v + r["gift"]])
    s.messages("Take", ["%W1" + v + "Greed detected. Defence protocol engaged. Please hold still.*H100*DS0"])
    s.messages("Bye", ["%W1" + v + "Understood. Goodbye. We will wait for the next visitor. We are very good at waiting."])
    s.messages("Friend", ["%W1" + v + "All we had is already yours. Go well."])
    s.responses("Friend", ["Thank you. Goodbye.*MBye"])
    s.responses("Learn", ["Thank you, old ones.*MBye"])
    s.responses("Take", ["We are sorry. We will leave.*MBye"])
    s.beams("", [
        "$Landing Party$The away team walked through empty halls. Their footsteps were the first in ages.",
        "%04$Landing Party$A maintenance robot still at work mended the shuttle and then politely asked it to leave.*FS0",
        "%03$Landing Party$A trap door, a long fall and a short sharp lesson in archaeology. All hands recovered.*H80",
    ])
    return s


# ---- Inhabited worlds -------------------------------------------------------------

# Days of energy extraction each help factor grants, and how far the people trust a stranger.
PERMIT = [1, 2, 4, 7]


def traders(s, h, home=False):
    p = PERMIT[h]
    c = "$%s$" % ["Trade Beacon", "Trade Beacon", "Concord Sales Desk", "Concord Grand Bazaar"][h]
    s.info("Inhabited.", "A mercantile people,", "they will sell anything.", "Haggling is expected.")
    s.messages("", [
        "%W2" + c + "Welcome, welcome, %RK %NM! The %AN Concord greets you. This greeting is free. The next one costs extra.",
        "%W3" + c + "Attention, vessel: today only, vorellium at half price! Yesterday too. Tomorrow, amazingly, also.",
        "%05%W1" + c + "Our scanners say your hull is a disgrace, %RK. We say it as friends who sell hull polish.",
    ])
    s.responses("", [
        "Show us your wares.*MWares",
        "We only want to refuel.*MFuel",
        "%46We come to talk treaties, not prices.*MTreaty",
        "Goodbye.*MBye",
    ])
    s.messages("Wares", ["%W1" + c + "Feast your sensors! Photon casings, barely dropped. Probes, hardly lost. All yours, for a little energy."])
    s.responses("Wares", [
        "Trade 1000 units of energy for torpedoes.*-EN1000*+PT%d*SFA*MThanks" % (2 + h),
        "Trade a probe for energy.*-PO1*+EN%d*SFA*MThanks" % (600 + 300 * h),
        "%10%02Do you sell engine parts?*MEngines",
        "Nothing today, thank you.*MBye",
    ])
    s.messages("Engines", ["%W1" + c + "Engine parts! We have one left, very rare, only slightly haunted. For you, a gift, because we like your face.^EN"])
    s.responses("Engines", ["Thank you! Goodbye.*MBye"])
    s.messages("Thanks", ["%W1" + c + "A pleasure doing business, %RK! Come back soon. Bring energy. Or money. Or friends with money."])
    s.responses("Thanks", ["Show us more.*MWares", "%46And a treaty?*MTreaty", "Goodbye.*MBye"])
    s.messages("Fuel", ["%W1" + c + "Refuelling is allowed for %d day%s, free of charge, because our accountants are on holiday.*A%d" % (p, "" if p == 1 else "s", p)])
    s.responses("Fuel", ["Thank you.*MBye", "And what do you sell?*MWares"])
    if h >= 2:
        s.messages("Treaty", ["%W2" + c + "A treaty? With customers as fine as you? Sign here, here and here. Mind the small print; it is very small.*TREATY"])
    else:
        s.messages("Treaty", [
            "%W2%31" + c + "You have bought from us, so you are family. Family gets a treaty. Sign here.*TREATY",
            "%W2%38" + c + "Treaties are for valued customers. You have not bought anything yet, %RK.",
        ])
    s.responses("Treaty", ["Show us your wares.*MWares", "Goodbye.*MBye"])
    s.messages("Bye", ["%W1" + c + "Farewell! Tell your friends about us. Tell your enemies too; they also have money."])
    s.messages("Back", ["%W1" + c + "Back already? You forgot something. Everyone forgets something. We sell reminders."])
    s.responses("Back", ["Show us your wares.*MWares", "We need energy.*MFuel", "Goodbye.*MBye"])
    s.messages("Returned", [
        "%W2%45" + c + "Our treaty partner returns! Refuel all you like, friend.*A%d" % (p + 2),
        "%W2%46" + c + "Oh, it is you again. Still no treaty, still no discount.",
    ])
    s.responses("Returned", ["Show us your wares.*MWares", "%46About that treaty.*MTreaty", "Goodbye.*MBye"])
    s.messages("Phaser", ["$Concord Complaints$You shot our warehouse! That goes on your bill, with interest and a very rude note.*H%d" % (150 - 30 * h)])
    s.responses("Phaser", [
        "We apologise. Take 500 units of energy as damages.*-EN500*MForgiven",
        "%45Your prices were the real crime.*NOTREATY*MBye",
        "Put it on our tab.*MBye",
    ])
    s.messages("Forgiven", ["%W1" + c + "Apology accepted, and invoiced. Business as usual!"])
    s.responses("Forgiven", ["Show us your wares.*MWares", "Goodbye.*MBye"])
    hail = [
        "Request permission to refuel.*MFuel",
        "What are you selling?*MWares",
        "%46Propose a treaty.*MTreaty",
        "Ask about enemy ships.*MRumour",
    ]
    if home:
        # Flag G marks the home planet: its people answer a hail as Command does.
        hail = ["%44" + h for h in hail] + [
            "%37Request fuel and repairs.*MEarthDock",
            "%37%46Sign the Home Accord.*MEarthTreaty",
            "%37Report on the mission.*MEarthReport",
        ]
    s.responses("Hail", hail)
    s.messages("Rumour", ["%W1" + c + "Rumours cost extra. But for you: %ZL ships were seen nearby, buying nothing. Terrible customers."])
    s.responses("Rumour", ["Thank you.*MBye"])
    s.beams("", [
        "$Landing Party$The away team was sold three hats each. They did not want hats. They are now wearing hats.",
        "%05$Landing Party$The away team came back with a bargain: a crate of probe casings at a price too good to be true.*+PO1*-EN200",
        "%04$Landing Party$A merchant bought our shuttle's spare parts, and then sold them back to us. We are not sure who won.*-EN100",
    ])


def clerks(s, h):
    p = PERMIT[h]
    c = "$Planetary Registry$"
    s.info("Inhabited.", "A people of rules, forms", "and waiting rooms.", "Bring a pen.")
    s.messages("", [
        "%W3" + c + "Unregistered vessel detected. Please take a number. Your number is 7,000,412. Now serving: 3.",
        "%W2" + c + "Welcome to the %AN Registry. Please state the purpose of your visit in triplicate.",
    ])
    s.responses("", [
        "We apply for a refuelling permit.*MPermit",
        "%46We apply for a treaty.*MTreaty",
        "We apply to leave.*MBye",
    ])
    if h >= 1:
        s.messages("Permit", ["%W2" + c + "Permit granted for %d day%s. Please do not extract more than stamped.*A%d*SFA" % (p, "" if p == 1 else "s", p)])
    else:
        s.messages("Permit", [
            "%W2%31" + c + "Your form 12-B is on file. Permit granted for one day. Do not enjoy it.*A1",
            "%W2%38" + c + "Permit application received. Please first file form 12-B, which you cannot get here.*SFA",
        ])
    s.responses("Permit", ["Thank you.*MBye", "%46We would also like a treaty.*MTreaty"])
    if h >= 2:
        s.messages("Treaty", ["%W3" + c + "Your treaty application has been stamped, countersigned and laminated. Congratulations.*TREATY"])
    else:
        s.messages("Treaty", [
            "%W3%31" + c + "Application complete. Treaty approved. The committee will now take a nap.*TREATY",
            "%W3%38" + c + "Treaty application incomplete. Please first apply for an application form.*SFA",
        ])
    s.responses("Treaty", ["Thank you.*MBye", "We need energy as well.*MPermit"])
    s.messages("Bye", ["%W1" + c + "Departure approved. Please fill in the exit survey. Just kidding. There is no survey. Yet."])
    s.messages("Back", ["%W1" + c + "Returning vessel. Your previous number has expired. Please take a new number."])
    s.responses("Back", ["We apply for a refuelling permit.*MPermit", "We apply to leave.*MBye"])
    s.messages("Returned", [
        "%W2%45" + c + "Treaty partner recognised. Fast lane opened. Permit granted.*A%d" % (p + 1),
        "%W2%46" + c + "Welcome back. Your file was lost in a reorganisation. Please start again.*CFA",
    ])
    s.responses("Returned", ["We apply for a refuelling permit.*MPermit", "%46We apply for a treaty.*MTreaty", "We apply to leave.*MBye"])
    s.messages("Phaser", ["$Planetary Registry$Unauthorised weapons discharge! A fine has been issued and deducted from your energy.*-EN%d*CFA" % (800 - 150 * h)])
    s.responses("Phaser", ["We wish to appeal.*MAppeal", "%45We no longer respect your treaty.*NOTREATY*MBye", "We apply to leave.*MBye"])
    s.messages("Appeal", ["%W4" + c + "Appeal received. It will be heard in four hundred years. In the meantime, please be patient."])
    s.responses("Hail", ["Request a refuelling permit.*MPermit", "%46Request a treaty.*MTreaty", "Ask about the registry.*MAbout"])
    s.messages("About", ["%W1" + c + "The registry was founded to register the founding of the registry. It is our finest achievement."])
    s.responses("About", ["Fascinating. Goodbye.*MBye", "Then we need a permit.*MPermit"])
    s.beams("", [
        "$Landing Party$The away team was kept in a waiting room for six hours. They were given a leaflet on waiting rooms.",
        "%05$Landing Party$A clerk stamped the first officer by mistake. The ink does not come off. It says APPROVED.",
        "%04$Landing Party$The registry's repair office filed our damaged system under Urgent. It was fixed at once.*FS0",
    ])


def warriors(s, h):
    p = PERMIT[h]
    c = "$War Council$"
    s.info("Inhabited.", "A proud warrior people.", "They respect strength", "and despise cowards.")
    s.messages("", [
        "%W2" + c + "Who dares orbit the world of the %AN? Speak, little ship, before we decide you are lunch.",
        "%W3" + c + "Your ship is small. Your shields are thin. Your captain has an honest face. We will listen. Briefly.",
    ])
    s.responses("", [
        "We are %RK %NM, and we fear nothing.*MBrave",
        "We come in peace.*MPeace",
        "Sorry, we were just leaving.*MCoward",
    ])
    s.messages("Brave", ["%W1" + c + "Ha! Bold words. Prove them: survive one volley from our guns and we will call you friend.*RTest"])
    s.responses("Test", ["Fire away.*H%d*SFA*MHonour" % (250 - 40 * h), "On second thought, no.*MCoward"])
    s.messages("Honour", ["%W1" + c + "You still fly! You are worthy. Take what energy you need, for %d day%s.*A%d" % (p, "" if p == 1 else "s", p)])
    s.responses("Honour", ["%46Then let us swear a treaty.*MTreaty", "We thank the %AN.*MBye"])
    s.messages("Treaty", [
        "%W2%31" + c + "A treaty with a warrior who took our fire? Gladly. We will sing of this for a week.*TREATY",
        "%W2%38" + c + "A treaty? We sign treaties with warriors, not with tourists.",
    ])
    s.responses("Treaty", ["We will prove ourselves.*MBrave", "Farewell.*MBye"])
    s.messages("Peace", ["%W1" + c + "Peace is for the weak. But the weak are often polite. Do not stay long."])
    s.responses("Peace", ["We ask only for energy.*MBrave", "Farewell.*MBye"])
    s.messages("Coward", ["%W1" + c + "Run, little ship! Our children will laugh at you. Loudly. With songs.*H%d" % (60 - 10 * h)])
    s.messages("Bye", ["%W1" + c + "Go. Fight well. Die old."])
    s.messages("Back", ["%W1" + c + "You again? You must like our guns. They like you too."])
    s.responses("Back", ["We want the test.*MBrave", "Farewell.*MBye"])
    s.messages("Returned", [
        "%W2%45" + c + "Our sworn friend returns! Drink our energy, eat our... no, just the energy.*A%d" % (p + 2),
        "%W2%46" + c + "The little ship comes back. Perhaps it has grown a spine.",
    ])
    s.responses("Returned", ["We have. Test us.*MBrave", "We come in peace.*MPeace"])
    s.messages("Phaser", ["$War Council$At last, a fight! Return fire!*H%d*DS0" % (300 - 40 * h)])
    s.responses("Phaser", [
        "That was a salute, in our culture.*MSalute",
        "%45This ends our treaty.*NOTREATY*MBye",
        "Again? Gladly.*H200*MHonour",
    ])
    s.messages("Salute", ["%W1" + c + "A salute! We salute back. Hold still.*H100*SFA"])
    s.responses("Hail", ["We challenge you to test us.*MBrave", "We come in peace.*MPeace", "%45Greetings, sworn friends.*MFriends"])
    s.messages("Friends", ["%W1" + c + "Friend! Our armourers will see to your ship.*FS0*+PT%d" % (1 + h)])
    s.responses("Friends", ["Thank you, friends.*MBye"])
    s.beams("", [
        "$Landing Party$The away team was challenged to an arm-wrestling contest. The security chief won. Respect gained.",
        "%05$Landing Party$The away team insulted a general's moustache by accident. They left quickly, under fire.*H90",
        "%04$Landing Party$The warriors gave our team a crate of old torpedoes as a trophy of friendship.*+PT2",
    ])


def sages(s, h):
    p = PERMIT[h]
    c = "$The Quiet Ones$"
    s.info("Inhabited.", "A contemplative people", "who answer questions", "with better questions.")
    s.messages("", [
        "%W3" + c + "Welcome, traveller. Is a ship that never lands truly arriving? Do sit down. Metaphorically.",
        "%W4" + c + "We have been expecting you, %RK %NM. We are always expecting someone. It saves time.",
    ])
    s.responses("", [
        "Teach us your wisdom.*MRiddle",
        "We need energy.*MEnergy",
        "%47Our ship is damaged.*MHeal",
        "We must go.*MBye",
    ])
    s.messages("Riddle", ["%W2" + c + "Then answer: what grows lighter the more of it you carry?*RRiddle"])
    s.responses("Riddle", ["A burden shared.*SFA*MWise", "An empty cargo hold.*MWrong", "Our captain's sense of humour.*MWrong"])
    gifts = ["*A%d" % p, "*A%d*+PO1" % p, "*A%d^SN" % p, "*A%d^EN" % p]
    s.messages("Wise", ["%W2" + c + "Yes. You see clearly. Take this, and take energy as long as you need it." + gifts[h]])
    s.responses("Wise", ["%46Will you join us in a treaty?*MTreaty", "Thank you, wise ones.*MBye"])
    s.messages("Wrong", ["%W2" + c + "An answer. Not the answer. But an answer. Think on it, and return."])
    s.responses("Wrong", ["Ask us again.*MRiddle", "We must go.*MBye"])
    s.messages("Energy", [
        "%W2%31" + c + "Energy flows to those who understand it. You do. Take it freely.*A%d" % p,
        "%W2%38" + c + "Energy? First, wisdom. The river does not pour itself into a closed jar.",
    ])
    s.responses("Energy", ["Then teach us.*MRiddle", "We must go.*MBye"])
    s.messages("Heal", ["%W3" + c + "Your ship is wounded. We can mend what is broken, if you are patient.*FS0*-TI%d" % (2 - min(h, 2))])
    s.responses("Heal", ["Thank you.*MBye", "Teach us your wisdom.*MRiddle"])
    if h >= 1:
        s.messages("Treaty", ["%W3" + c + "A treaty is a promise to keep listening. We will listen, if you will.*TREATY"])
    else:
        s.messages("Treaty", ["%W3" + c + "A treaty? Come back when you know why you ask."])
    s.responses("Treaty", ["We will listen.*MBye"])
    s.messages("Bye", ["%W1" + c + "Go well. Leaving is only arriving somewhere else."])
    s.messages("Back", ["%W2" + c + "You have returned before you left. That is either wisdom or bad navigation."])
    s.responses("Back", ["Teach us your wisdom.*MRiddle", "We need energy.*MEnergy", "We must go.*MBye"])
    s.messages("Returned", [
        "%W3%45" + c + "Our friend returns. The ship is older, the captain wiser. Rest here.*A%d*FS0" % (p + 1),
        "%W3%46" + c + "You have returned. Have you found your answer yet?",
    ])
    s.responses("Returned", ["Teach us your wisdom.*MRiddle", "%46We seek a treaty.*MTreaty", "We must go.*MBye"])
    s.messages("Phaser", ["$The Quiet Ones$You fired upon us. We forgive you. Our shield generators, however, do not.*H%d*CFA" % (200 - 30 * h)])
    s.responses("Phaser", ["We are ashamed.*MForgive", "%45We break our treaty.*NOTREATY*MBye"])
    s.messages("Forgive", ["%W2" + c + "Shame is the beginning of wisdom. Begin again."])
    s.responses("Forgive", ["Teach us your wisdom.*MRiddle", "We must go.*MBye"])
    s.responses("Hail", ["Teach us your wisdom.*MRiddle", "We need energy.*MEnergy", "%47Our ship is damaged.*MHeal"])
    s.beams("", [
        "$Landing Party$The away team sat in silence with the %AN for an hour. They came back calm and unbearable.",
        "%05$Landing Party$The sages asked the away team what colour the wind is. Three crewmen have not stopped thinking.",
        "%04$Landing Party$The sages laid hands on our damaged equipment. It now works, and hums a little tune.*FS0",
    ])


PEOPLES = [traders, clerks, warriors, sages]


def inhabited(script, help_factor):
    s = Section(section_name(2, script, help_factor))
    if script == 0 and help_factor == 3:
        traders(s, help_factor, home=True)
        earth(s)
    else:
        PEOPLES[script](s, help_factor)
    return s


def earth(s):
    """Planet 3 of Terra: home. Its people are the ship's own."""
    c = "$Haldrane Command$"
    s.messages("Earth", [
        "%W2" + c + "Welcome home, %RK %NM. Command acknowledges your orbit. Please do not park on the lawn.*SFG",
        "%W3" + c + "Terra Control to starship: you are cleared for standard orbit. Your mother called. Twice.*SFG",
    ])
    s.responses("Earth", [
        "Request fuel and repairs.*MEarthDock",
        "Report on the mission.*MEarthReport",
        "Ask for more time.*MEarthTime",
        "%46Ask the Council for the Home Accord.*MEarthTreaty",
        "Just passing through.*MEarthBye",
    ])
    s.messages("EarthDock", ["%W2" + c + "Fuel lines attached and repair crews on their way. Try to bring it back in one piece next time.*A9*FALL"])
    s.responses("EarthDock", ["Thank you, Command.*MEarthBye"])
    s.messages("EarthReport", [
        "%W2%51" + c + "Not a scratch on the ship? Either you are very good or you have been hiding. Carry on.",
        "%W2%47" + c + "We see damage on your hull. The admiral sighed. Loudly. We will patch you up.*FS0",
    ])
    s.responses("EarthReport", ["Request fuel and repairs.*MEarthDock", "Back to the mission.*MEarthBye"])
    s.messages("EarthTime", [
        "%W3%38" + c + "The Council grants you two more days. Use them well; they were hard to find.*+TI2*SFA",
        "%W3%31" + c + "More time? You had your extension, %RK. The Council is out of days.",
    ])
    s.responses("EarthTime", ["Understood.*MEarthBye"])
    s.messages("EarthBye", ["%W1" + c + "Good hunting, %RK. Watch out for the %ZL, and write home."])
    s.messages("EarthBack", ["%W1" + c + "Back so soon? Did you leave the engines running?*SFG"])
    s.responses("EarthBack", ["Request fuel and repairs.*MEarthDock", "Just passing through.*MEarthBye"])
    s.messages("EarthReturned", ["%W2" + c + "Welcome back to Terra, %RK. The coffee is still terrible.*SFG"])
    s.messages("EarthTreaty", ["%W2" + c + "The Council has drawn up the Home Accord. It says, in forty pages, that we are on your side.*TREATY"])
    s.responses("EarthTreaty", ["Thank you, Command.*MEarthBye"])
    s.responses("EarthReturned", ["Request fuel and repairs.*MEarthDock", "Report on the mission.*MEarthReport", "Ask for more time.*MEarthTime"])
    s.messages("EarthPhaser", ["$Haldrane Command$You fired on your own homeworld?! Report to the admiral at once. And stop doing that.*-TI3*H50"])
    s.responses("EarthPhaser", ["It was a test of the planetary shields.*MEarthBye", "Sorry, wrong button.*MEarthBye"])
    s.beams("Earth", [
        "$Shore Leave$The crew enjoyed a day of shore leave. Morale is high and so is the bar bill.",
        "%05$Shore Leave$The away team visited the fleet museum and were mistaken for an exhibit.",
    ])


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = os.path.join(here, "..", "data", "MESSAGE.TXT")
    sections = [lifeless()]
    sections += [plain_life(s) for s in range(4)]
    sections += [inhabited(s, h) for s in range(4) for h in range(4)]
    sections += [ruins(s) for s in range(4)]
    head = "; What the planets say. Written by tools/make_message.py; see there for the format.\n"
    with open(out, "w", newline="\r\n") as f:
        f.write(head + "\n".join(sec.text() for sec in sections))


if __name__ == "__main__":
    main()

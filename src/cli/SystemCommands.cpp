// Console commands of a visit to a solar system: what the view and the control panel
// show, the planet displays, orbiting, energy, the planets' people, notes and the
// way out. Each does what the panel's button does; the message timer's ticks are
// given by hand with `tick`.
#include <cmath>
#include <ostream>

#include "cli/Console.h"
#include "core/Text.h"
#include "displays/NumberText.h"
#include "planets/MessageScript.h"
#include "planets/ScriptCheck.h"
#include "planets/SolarControl.h"
#include "planets/SolarSetup.h"

namespace qv {
namespace {

// Indexed by the model's Display, in the order of the "display" command's buttons 0..3. A negative
// Display has no name here, which is why PrintLines tests for it first.
const char* kDisplayNames[4] = {"System Overview", "Planet Info (Life)", "Energy Availability", "Orbital View"};

// Prints the error itself, so a caller that gets false has only to stop.
bool InSystem(Console& c, Game& g) {
    if (g.views.solar.PanelOpen) return true;
    c.Error("the ship is not in a solar system");
    return false;
}

// Turns an argument into a planet number of the current system. An empty result means the error
// line is already printed. With five planets "5" passes, while "0", "6", "2.5" and "x" are
// refused; with no planets every number is.
std::optional<int> PlanetArg(Console& c, Game& g, const std::string& text) {
    const auto n = ParseNumber(text);
    const int count = g.st.CurrentSystem.PlanetCount;
    // The test for an empty result must stay first, since the others read the number. The floor
    // test makes the later cast to int exact.
    if (!n || *n != std::floor(*n) || *n < 1 || *n > count) {
        c.Error("a planet is a number 1.." + std::to_string(count) + ": " + text);
        return std::nullopt;
    }
    return static_cast<int>(*n);
}

void PrintLines(Console& c, Game& g) {
    const SolarModel& m = g.views.solar;
    if (m.Display >= 0) c.Out() << "[display " << kDisplayNames[m.Display] << "]\n";
    // Empty lines are skipped but the others keep their own index, so a gap in the printed numbers
    // shows where a blank line stands.
    if (m.LinesVisible)
        for (int i = 0; i <= 10; ++i)
            if (!m.Lines[i].empty()) c.Out() << "[line " << i << "] " << m.Lines[i] << "\n";
}

void PrintSystem(Console& c, Game& g) {
    const SolarModel& m = g.views.solar;
    const SolarSystem& sys = g.st.CurrentSystem;
    // The clamp keeps the index within the eight star types: a StarType of 9 would print the name
    // of type 7.
    c.Out() << "[Solar System View] " << TrimBlanks(sys.Name) << ", star "
            << g.tables.StarTypes[std::clamp<int>(sys.StarType, 0, 7)] << "\n";
    // Planets count from 1, in Planets and Angles alike, and at most ten are printed whatever
    // PlanetCount says.
    for (int p = 1; p <= std::min<int>(sys.PlanetCount, 10); ++p) {
        const Planet& pl = sys.Planets[p];
        // Classes above 0 become letters by their ASCII code: 1 gives 64 + 1 = 65, "A", and 13
        // gives 77, "M". Zero or less is printed as destroyed.
        c.Out() << "[planet " << p << "] " << PlanetName(g, p) << ": class "
                << (pl.Class > 0 ? std::string(1, static_cast<char>(64 + pl.Class)) : std::string("destroyed"))
                << ", orbit " << pl.Orbit << ", size " << pl.Size << ", angle " << Fixed(m.Angles[p], 2) << "\n";
    }
    PrintLines(c, g);
    if (m.OrbitPanel) c.Out() << "[orbit] " << m.OrbitCaption << "\n";
    if (m.MessagePanel) c.Out() << "[" << m.MessageCaption << "] " << m.Message << "\n";
    std::string buttons;
    // Collects the names of the enabled buttons in the order of the calls below, with a blank
    // between them but none in front: Orbit and Hail alone give "Orbit Hail".
    auto add = [&buttons](bool on, const char* name) {
        if (on) buttons += std::string(buttons.empty() ? "" : " ") + name;
    };
    add(m.Orbit, "Orbit");
    add(m.Leave, "Leave");
    add(m.Hail, "Hail");
    add(m.Beam, "Beam");
    add(m.Energy, "Energy");
    add(m.Phaser, "Phaser");
    add(m.Photon, "Photon");
    add(m.RespondButton, "Respond");
    c.Out() << "[buttons] " << buttons << "\n";
}

void Inspect(Console& c, Game& g, const std::vector<std::string>& a) {
    if (a.empty() || a.size() > 2) return c.Error("usage: inspect N [info|energy|view]");
    // The display stays at planet info when no second word is given, and also for "info", which
    // the last test lets through unchanged.
    int display = kPlanetInfo;
    if (a.size() == 2) {
        if (a[1] == "energy")
            display = kEnergyInfo;
        else if (a[1] == "view")
            display = kOrbitalView;
        else if (a[1] != "info")
            return c.Error("a planet display is info, energy or view: " + a[1]);
    }
    const auto n = PlanetArg(c, g, a[0]);
    if (!n) return;
    // Both arguments have been checked by now, so a bad one leaves the display and the chosen
    // planet as they were.
    PressDisplay(g, display);
    ScrollToPlanet(g, *n);
    PrintLines(c, g);
}

void Orbit(Console& c, Game& g, const std::vector<std::string>& a) {
    if (a.size() != 1) return c.Error("usage: orbit N");
    const auto n = PlanetArg(c, g, a[0]);
    if (!n) return;
    // Any display below kPlanetInfo is changed to planet info before scrolling; a planet display
    // that is already showing stays.
    if (g.views.solar.Display < kPlanetInfo) PressDisplay(g, kPlanetInfo);
    ScrollToPlanet(g, *n);
    // OrbitPlanet is given no planet number, so the scroll to the wanted planet has to come before
    // it.
    OrbitPlanet(g);
}

void Energy(Console& c, Game& g, const std::vector<std::string>& a) {
    if (a.size() != 1) return c.Error("usage: energy DAYS");
    const auto days = ParseNumber(a[0]);
    if (!days || *days < 0) return c.Error("days are a number 0 or more: " + a[0]);
    // The orbit and the button are tested before EnergyStart, so a refusal here comes before any
    // offer is made.
    if (g.views.solar.OrbitPlanet == 0) return c.Error("not orbiting a planet");
    if (!g.views.solar.Energy) return c.Error("the Energy button is disabled");
    const auto offer = EnergyStart(g);
    if (!offer) return;
    // The limit is shown in hundredths of a day: 3.14159 becomes 314.159, then 314, then 3.14.
    const std::string longest = Trim(RoundEven(offer->longest * 100.0) / 100);
    c.Out() << "[number] " << OneLine(offer->message) << " [0.." << longest << " days]\n";
    // The comparison uses the unrounded limit with a small margin. A limit of 2.99996 is shown as
    // 3, and "3" still passes because it is below 3.00006.
    if (*days > offer->longest + 1e-4) return c.Error("at most " + longest + " days can be chosen");
    // The stay is rounded to hundredths like the limit, so 1.237 days become 1.24.
    EnergyStay(g, *offer, RoundEven(*days * 100) / 100);
}

void Respond(Console& c, Game& g, const std::vector<std::string>& a) {
    if (a.size() > 1) return c.Error("usage: respond [N]");
    if (g.views.solar.OrbitPlanet == 0) return c.Error("not orbiting a planet");
    if (a.size() == 1) {
        const auto n = ParseNumber(a[0]);
        if (!n || *n < 0 || *n != std::floor(*n)) return c.Error("an option is a number: " + a[0]);
        // The number is queued before RespondToPlanet runs, so that it is there when the response
        // is asked for. Without N nothing is queued.
        c.Shell().QueueResponse(static_cast<int>(*n));
    }
    RespondToPlanet(g);
}

// The message timer's ticks, one second each.
void Tick(Console& c, Game& g, const std::vector<std::string>& a) {
    int n = 1;
    if (a.size() == 1) {
        const auto v = ParseNumber(a[0]);
        if (!v || *v < 1 || *v > 1000 || *v != std::floor(*v)) return c.Error("ticks are a number 1..1000: " + a[0]);
        n = static_cast<int>(*v);
    } else if (a.size() > 1) {
        return c.Error("usage: tick [N]");
    }
    // The panel is tested again before each tick, so the remaining ticks are dropped once the
    // solar system has been left.
    for (int i = 0; i < n && g.views.solar.PanelOpen; ++i) PlanetMessageTick(g);
}

// The message script checked whole: the program's own, or FILE, against the
// sections the program's solar systems name.
void ScriptCheck(Console& c, Game& g, const std::vector<std::string>& a) {
    // The empty test comes first because a[0] is read right after it.
    if (a.empty() || a[0] != "check" || a.size() > 2) return c.Error("usage: script check [FILE]");
    const std::string path = a.size() == 2 ? a[1] : MessageFilePath(g);
    // CheckMessageFile returns one text per fault; an empty list is what counts as a good script.
    const std::vector<std::string> faults = CheckMessageFile(path, ScriptSectionsOf(SolarFilePath(g)));
    for (const std::string& f : faults) c.Out() << f << "\n";
    if (faults.empty()) c.Out() << "script ok\n";
}

}  // namespace

void AddSystemCommands(Console& c, Game& g) {
    Console* con = &c;
    Game* game = &g;
    // Wraps a command body so that it runs only inside a solar system. The body is copied into the
    // handler, which is called after this function has returned, and its type is left open because
    // every lambda has its own.
    auto in = [con, game](auto body) {
        return [con, game, body](const std::vector<std::string>& a) {
            if (InSystem(*con, *game)) body(*con, *game, a);
        };
    };
    c.Add("system", "system               what the solar system view and its control panel show",
          in([](Console& c2, Game& g2, const auto&) { PrintSystem(c2, g2); }));
    c.Add("display", "display N            press display button N (0 overview, 1 life, 2 energy, 3 orbital view)",
          in([](Console& c2, Game& g2, const auto& a) {
              // A wrong number of arguments is turned into an empty result, so it shares the usage
              // line with text that is no number.
              const auto n = a.size() == 1 ? ParseNumber(a[0]) : std::nullopt;
              if (!n || *n < 0 || *n > 3 || *n != std::floor(*n)) return c2.Error("usage: display 0..3");
              PressDisplay(g2, static_cast<int>(*n));
              PrintLines(c2, g2);
          }));
    c.Add("inspect", "inspect N [info|energy|view]  show planet N in a planet display",
          in([](Console& c2, Game& g2, const auto& a) { Inspect(c2, g2, a); }));
    c.Add("orbit", "orbit N              orbit planet N",
          in([](Console& c2, Game& g2, const auto& a) { Orbit(c2, g2, a); }));
    c.Add("leave", "leave                leave orbit", in([](Console&, Game& g2, const auto&) { LeaveOrbit(g2); }));
    c.Add("energy", "energy DAYS          stay in orbit DAYS days drawing the planet's energy",
          in([](Console& c2, Game& g2, const auto& a) { Energy(c2, g2, a); }));
    c.Add("hail", "hail [N]             hail the planet (N: the response to send)",
          in([](Console& c2, Game& g2, const auto& a) {
              if (a.size() == 1)
                  if (auto n = ParseNumber(a[0])) c2.Shell().QueueResponse(static_cast<int>(*n));
              if (!g2.views.solar.Hail) return c2.Error("the Hail button is disabled");
              HailPlanet(g2);
          }));
    c.Add("beam", "beam                 beam a landing party down", in([](Console& c2, Game& g2, const auto&) {
              // BeamDown is called directly rather than through the button, so the button's
              // enabled state has to be tested here; "phaser" and "photon" do the same.
              if (!g2.views.solar.Beam) return c2.Error("the Beam button is disabled");
              BeamDown(g2);
          }));
    c.Add("respond", "respond [N]          answer the planet: list the responses, or send response N",
          in([](Console& c2, Game& g2, const auto& a) { Respond(c2, g2, a); }));
    c.Add("tick", "tick [N]             N seconds of the planet message timer",
          in([](Console& c2, Game& g2, const auto& a) { Tick(c2, g2, a); }));
    c.Add("phaser", "phaser               fire phasers at the orbited planet",
          in([](Console& c2, Game& g2, const auto&) {
              if (!g2.views.solar.Phaser) return c2.Error("the Phaser button is disabled");
              PhaserPlanet(g2);
          }));
    c.Add("photon", "photon               destroy the orbited planet with class 1 torpedoes",
          in([](Console& c2, Game& g2, const auto&) {
              if (!g2.views.solar.Photon) return c2.Error("the Photon button is disabled");
              PhotonPlanet(g2);
          }));
    c.Add("notes", "notes TEXT           replace the system's notes (notes alone prints them)",
          in([](Console& c2, Game& g2, const auto& a) {
              const std::string old = NotesText(g2);
              if (a.empty()) {
                  // Printing goes through NotesDone too, with the text handed back unchanged.
                  NotesDone(g2, old);
                  c2.Out() << "[notes] " << old << "\n";
                  return;
              }
              std::string text;
              // The words are joined again with single blanks, so the arguments "trade" and "here"
              // become "trade here". The result replaces the old notes and is not added to them.
              for (const auto& w : a) text += (text.empty() ? "" : " ") + w;
              NotesDone(g2, text);
          }));
    // Registered without the wrapper, since checking a script needs no solar system around the
    // ship.
    c.Add("script", "script check [FILE]  check the planets' message script (the program's own, or FILE)",
          [con, game](const std::vector<std::string>& a) { ScriptCheck(*con, *game, a); });
    c.Add("exit", "exit                 leave the solar system",
          in([](Console&, Game& g2, const auto&) { ExitSolarSystem(g2); }));
}

}  // namespace qv

/*
 * Carries a ship's visit to a star system from arrival to departure, keeping the panel's state in
 * g.views.solar. Entering leads to the view's activation, which copies the master record into
 * CurrentSystem, opens the panel and ends the turn once the panel has closed. In between, the
 * display, orbit, energy and weapon handlers change the state and ask for repaints. Displays read
 * mostly from the copy, but leaving an orbit overwrites that copy with the master, so a lasting
 * change must reach the master first. Slot, QuadRow and QuadCol say which master record that is,
 * and must be set before it is looked up.
 */
#include "planets/SolarControl.h"

#include <cmath>
#include <numbers>

#include "core/Errors.h"
#include "core/Messages.h"
#include "core/Panel.h"
#include "core/Queries.h"
#include "core/Sound.h"
#include "core/Text.h"
#include "core/Windows.h"
#include "displays/Gauges.h"
#include "displays/Reports.h"
#include "displays/SystemButtons.h"
#include "planets/MessageScript.h"
#include "planets/SolarSetup.h"
#include "systems/NumberEntry.h"
#include "systems/PassTime.h"
#include "systems/Shields.h"

namespace qv {
namespace {

SolarModel& Model(Game& g) {
    return g.views.solar;
}

// Time stamps are hundredths of a day still left in the mission, so a later moment has a smaller
// stamp: 12.5 days left gives 1250. Elapsed time is therefore the old stamp minus the present one.
// A stamp of 0 is read as "not yet".
int Stamp(const GameState& st) {
    return static_cast<int>(RoundEvenInt(100.0 * st.DaysLeft));
}

// ".30": a fixed two-decimal number without the zero before the point.
std::string Dot2(double v) {
    std::string s = Fixed(v, 2);
    // Only a leading "0." is shortened, so 0.3 becomes ".30" while 1.5 stays "1.50".
    if (s.rfind("0.", 0) == 0) s.erase(0, 1);
    return s;
}

void ClearLines(SolarModel& m) {
    for (std::string& l : m.Lines) l.clear();
}

void DisablePlanetCommands(SolarModel& m) {
    m.Hail = m.Beam = m.Energy = m.Phaser = m.Photon = false;
}

void RefreshGeneral(Game& g) {
    RefreshGeneralReport(g);
}

void Repaint(Game& g) {
    g.ui.RepaintWindow(frmSSControl);
    g.ui.RepaintWindow(frmSolarSystem);
}

void ShowOverview(Game& g) {
    SolarModel& m = Model(g);
    const SolarSystem& sys = g.st.CurrentSystem;
    m.Lines[0] = TrimBlanks(sys.Name) + " Overview";
    m.Lines[2] = "Number of Planets:" + Str(static_cast<long long>(sys.PlanetCount));
    m.Lines[4] = "Star Type:";
    m.Lines[5] = "   " + g.tables.StarTypes[std::clamp<int>(sys.StarType, 0, 7)];
    // The class letter is not stored with the system: it is drawn anew on each call, which also
    // uses up one random number.
    m.Lines[6] = std::string("Star Class: ") + static_cast<char>('A' + Int(g.rng.Next() * 7));
    m.Lines[8] = "Last Visit:";
    const SolarSystem& master = VisitedSystem(g);
    // Days left count down, so the age is the stamp minus the present: a stamp of 1250 with 10
    // days left reads "2.500 days ago".
    m.Lines[9] =
        master.Visited == 0 ? "   <none>" : "   " + Fixed(master.Visited / 100.0 - g.st.DaysLeft, 3) + " days ago";
}

void ShowLifeInfo(Game& g, const Planet& p, int n) {
    SolarModel& m = Model(g);
    std::string info = ReadScript(g, "Info", n);
    if (info == "ERR" || TrimBlanks(info).empty()) info = "No records of this world._Survey it yourself.";
    int line = 2;
    size_t at = 0;
    while (line <= 6) {
        const size_t bar = info.find('_', at);
        m.Lines[line++] =
            TrimBlanks(std::string_view(info).substr(at, bar == std::string::npos ? std::string::npos : bar - at));
        // No further underscore means the piece just stored was the last one.
        if (bar == std::string::npos) break;
        at = bar + 1;
    }
    m.Lines[7] = "Number of Moons:" + Str(static_cast<long long>(p.Moons));
    const int cls = std::clamp<int>(p.Class, 0, 14);
    // Adding 64 turns class 1 into A and class 14 into N, the top of the clamped range.
    m.Lines[8] = std::string("Planet Class: ") + static_cast<char>(64 + cls);
    m.Lines[9] = g.tables.PlanetDescriptions[0][cls];
    m.Lines[10] = g.tables.PlanetDescriptions[1][cls];
}

// Planets with life code 2 can shorten the refuelling time by their help factor. The floor of 1
// keeps callers from dividing by zero, and other planets leave the rate unchanged.
float HelpDivisor(const Planet& p) {
    return LifeCode(p.Code) == 2 ? static_cast<float>(std::max(1, HelpFactor(p.Code))) : 1.0f;
}

void ShowEnergyInfo(Game& g, const Planet& p, int n) {
    SolarModel& m = Model(g);
    const int level = EnergyLevel(p.Code);
    m.Lines[2] = "Planet's Energy Status:";
    // From a distance the player gets only a hint, with level 1 counted among the poor prospects.
    // The exact rate needs an orbit: a table rate of 0.6 with a divisor of 2 is shown as ".30".
    if (n != m.OrbitPlanet) {
        if (level >= 2) {
            m.Lines[3] = "   Probable Refuel Site";
            m.Lines[5] = "You may want to orbit";
            m.Lines[6] = "this planet to check";
            m.Lines[7] = "its energy possiblites.";
        } else {
            m.Lines[3] = "   Little or No Energy";
            m.Lines[4] = "   Possibilites";
        }
    } else if (level == 0) {
        m.Lines[3] = "   No Energy Available";
    } else {
        m.Lines[3] = "   Refueling Available ";
        m.Lines[4] = "   at " + Dot2(g.tables.EnergyRates[level] / HelpDivisor(p)) + " days per 100 units";
    }
}

// Leaves the orbited planet: its stamp and flags go back to the master record.
void EndOrbit(Game& g) {
    // Needs a planet in orbit, since OrbitPlanet indexes the records below. It is cleared only
    // after the stamp and flags have been written back.
    SolarModel& m = Model(g);
    SolarSystem& master = VisitedSystem(g);
    m.ScrollEnabled = true;
    m.EnergyPermit = 0;
    Planet& p = master.Planets[m.OrbitPlanet];
    // The value -1000 marks a planet destroyed by PhotonPlanet and must outlive the end of the
    // orbit, so it is not replaced by a time.
    if (p.OrbitStamp != -1000) p.OrbitStamp = Stamp(g.st);
    p.Flags = g.st.CurrentSystem.Planets[m.OrbitPlanet].Flags;
    // The whole copy is replaced here, so the flags must already be in the master. Anything else
    // changed only in CurrentSystem is lost.
    g.st.CurrentSystem = master;
    m.OrbitPlanet = 0;
    m.OrbitPanel = false;
    m.OrbitCaption.clear();
    PrintOutput(g, "Leaving Orbit");
    PassTime(g, 0.01f);
    RefreshGeneral(g);
    ResetMessagePanel(g);
    DisablePlanetCommands(m);
    // These two settings matter in the orbital view, where ShowPlanet is not called to work them
    // out.
    m.Orbit = m.PlanetPanel;
    m.Leave = false;
    if (m.Display != kOrbitalView) ShowPlanet(g);
}

// Steps the ship off the star onto an empty neighbouring sector.
void MoveOffStar(Game& g) {
    GameState& st = g.st;
    auto onMap = [](int r, int c) { return r >= 1 && r <= 8 && c >= 1 && c <= 8; };
    // Does no bounds check of its own, so the target must be known to lie on the 8 by 8 map before
    // this is called.
    auto freeAt = [&](int a, int b) { return st.SectorMap[st.SectorRow + a][st.SectorCol + b] == kEmpty; };
    bool anyFree = false;
    for (int a = -1; a <= 1; ++a)
        for (int b = -1; b <= 1; ++b)
            if ((a || b) && onMap(st.SectorRow + a, st.SectorCol + b) && freeAt(a, b)) anyFree = true;
    // With every neighbour taken the ship stays where it is rather than search forever.
    if (!anyFree) return;
    int a = 0, b = 0;
    do {
        // Each draw gives a step of -1, 0 or 1, and the loop repeats until the pair is a real move
        // onto an empty sector.
        a = static_cast<int>(Int(g.rng.Next() * 3 - 1));
        b = static_cast<int>(Int(g.rng.Next() * 3 - 1));
        // A step over the edge is turned round: from row 1, a step of -1 becomes 1. This keeps the
        // map lookups below in range.
        if (!onMap(st.SectorRow + a, 1)) a = -a;
        if (!onMap(1, st.SectorCol + b)) b = -b;
        // A blocked diagonal first gives up its row step, then its column step. With (1, 1) and
        // (0, 1) both taken, the step shrinks to (0, 0) and the loop draws again.
        if (!freeAt(a, b)) {
            if (a != 0)
                a = 0;
            else
                b = 0;
            if (!freeAt(a, b)) {
                if (a != 0)
                    a = 0;
                else
                    b = 0;
            }
        }
    } while ((a == 0 && b == 0) || !freeAt(a, b));
    st.SectorRow = static_cast<int16_t>(st.SectorRow + a);
    st.SectorCol = static_cast<int16_t>(st.SectorCol + b);
    // The map shows the ship at once: with the short range scanners out no scan
    // would put it there, and an enemy could move onto the ship.
    st.SectorMap[st.SectorRow][st.SectorCol] = kShip;
}

}  // namespace

// The system entered, wherever the ship may have been moved to meanwhile.
SolarSystem& VisitedSystem(Game& g) {
    const SolarModel& m = Model(g);
    // Returns a reference into the master table, so writes through it last beyond the visit. The
    // clamps keep the indexes in range even when no visit is set, but slot 0 then lands on slot 1.
    return g.st.SolarSystems[std::clamp(m.Slot, 1, 4)][std::clamp(m.QuadRow, 1, 8)][std::clamp(m.QuadCol, 1, 8)];
}

std::string PlanetName(const Game& g, int planet) {
    return TrimBlanks(g.st.CurrentSystem.Name) + " " + g.tables.RomanNumerals[std::clamp(planet, 1, 12)];
}

void EnterSolarSystem(Game& g) {
    GameState& st = g.st;
    const int slot = SystemAt(st, st.SectorRow, st.SectorCol);
    if (slot == 0) return;
    PrintOutput(g, "Entering Solar System: " + TrimBlanks(st.SolarSystems[slot][st.QuadRow][st.QuadCol].Name));
    // A window that activates later (the real program's view) clears the mark and
    // runs the activation itself; otherwise it runs here and now.
    Model(g).ActivationDue = true;
    g.ui.ShowWindow(frmSolarSystem, false);
    if (Model(g).ActivationDue) ActivateSolarView(g);
}

void ActivateSolarView(Game& g) {
    SolarModel& m = Model(g);
    m.ActivationDue = false;
    GameState& st = g.st;
    // A return inside the guarded body leaves only that body, so this flag tells the code after it
    // whether a system was really there.
    bool found = false;
    Guarded(g, "SOLARSYS : Activate", [&](std::string&) {
        const int slot = SystemAt(st, st.SectorRow, st.SectorCol);
        if (slot == 0) return;
        found = true;
        g.ui.HideWindow(frmSRS);
        // Slot and quadrant have to be stored before VisitedSystem is called below, because it
        // finds the master record through them.
        m.Slot = slot;
        m.QuadRow = st.QuadRow;
        m.QuadCol = st.QuadCol;
        st.CurrentSystem = VisitedSystem(g);
        for (int p = 1; p <= 10; ++p) m.Angles[p] = g.rng.Next() * 2 * std::numbers::pi;
        g.ui.RepaintWindow(frmSolarSystem);
        // Visited stays 0 until an exit stamps it, so the counts of systems and inhabited systems
        // go up on the first visit. A system counts as inhabited once however many of its planets
        // have life code 2.
        if (st.CurrentSystem.Visited == 0) {
            ++st.SystemsVisited;
            bool inhabited = false;
            for (int p = 1; p <= std::min<int>(st.CurrentSystem.PlanetCount, 10); ++p)
                inhabited = inhabited || LifeCode(st.CurrentSystem.Planets[p].Code) == 2;
            if (inhabited) ++st.InhabitedFound;
        }
        PassTime(g, 0.02f);
        RefreshGeneral(g);
    });
    if (!found) return;
    // While this is set, ExitSolarSystem leaves the closing of the view to this function, so that
    // the view is not closed and the turn not ended twice.
    m.WaitingOnPanel = true;
    ActivateSolarPanel(g);
    // The panel may already have closed during its activation, when the system has no planets.
    // Showing it then would reopen a finished visit.
    if (m.PanelOpen) g.ui.ShowWindow(frmSSControl, true);
    m.WaitingOnPanel = false;
    // If the window call returns with the panel still open, the view stays up. WaitingOnPanel is
    // off by then, so the later exit closes the view itself.
    if (!m.PanelOpen) SolarViewClosed(g);
}

void ActivateSolarPanel(Game& g) {
    SolarModel& m = Model(g);
    // The value 3 skips a single activation and is used up here.
    if (g.st.SkipActivate == 3) {
        g.st.SkipActivate = 0;
        return;
    }
    // An activation of a panel already in use must not reset the planet, orbit and display the
    // player has chosen.
    if (m.PanelOpen && m.Display >= 0) return;
    m.PanelOpen = true;
    m.PlanetMax = g.st.CurrentSystem.PlanetCount;
    m.Planet = 1;
    m.ScrollEnabled = true;
    m.NotesOpen = false;
    m.OrbitPanel = false;
    m.MessagePrefix.clear();
    m.ResponsePrefix.clear();
    m.Responses.clear();
    m.Display = -1;
    PressDisplay(g, kOverview);
    if (g.st.CurrentSystem.PlanetCount == 0) {
        MessageBox(g, kMsgNoPlanets, "There are no planets in this system.");
        // An empty system is left at once unless this message's flag is -1, in which case the
        // panel stays open on the overview.
        if (g.st.MessageFlags[kMsgNoPlanets] != -1) {
            ExitSolarSystem(g);
            return;
        }
    }
    m.OrbitPlanet = 0;
    m.EnergyPermit = 0;
    ResetMessagePanel(g);
    m.LampTimer = g.st.DebugMode != 0;
    Repaint(g);
}

void SolarViewClosed(Game& g) {
    SolarModel& m = Model(g);
    // From here on VisitedSystem no longer points to the visited system, so the visit stamp and
    // other master writes must be done before this call.
    m.Slot = 0;
    m.PanelOpen = false;
    m.MessageTimer = false;
    m.LampTimer = false;
    g.ui.HideWindow(frmSolarSystem);
    // A mission that ended during the visit leaves the screen to its final report.
    if (!g.st.GameInProgress) return;
    g.ui.ShowWindow(frmSRS, false);
    EndTheTurn(g);
    // The ship stands beside the star now, whatever the repaint options say.
    g.ui.RepaintWindow(frmSRS);
}

void ForgetSolarVisit(Game& g) {
    SolarModel& m = Model(g);
    // This one flag is carried over the reset, so it keeps its value beyond a single visit.
    const bool told = m.ScriptRefusalTold;
    m = SolarModel{};
    m.ScriptRefusalTold = told;
    g.ui.HideWindow(frmSSControl);
    g.ui.HideWindow(frmSolarSystem);
}

void PressDisplay(Game& g, int display, bool down) {
    SolarModel& m = Model(g);
    if (!down) {
        // A button going up clears the display only if it is still the current one. A late release
        // of the old button thus cannot wipe the new choice.
        if (m.Display == display) m.Display = -1;
        return;
    }
    if (display < 0 || display > 3) return;
    if (display != kOverview && g.st.CurrentSystem.PlanetCount == 0) return;
    m.Display = display;
    ClearLines(m);
    m.LinesVisible = display != kOrbitalView;
    m.PlanetPanel = false;
    m.DrawingBox = false;
    m.Orbit = m.Leave = false;
    // In orbit the planet's commands keep their state: a look at another display
    // does not cost the player the hail or the beam-down not yet used.
    if (m.OrbitPlanet == 0) DisablePlanetCommands(m);
    if (display == kOverview) {
        ShowOverview(g);
    } else {
        // ShowPlanet returns early while this is false, so it has to be set before the call, as
        // does Display, which picks the text.
        m.PlanetPanel = true;
        m.DrawingBox = display == kOrbitalView;
        ShowPlanet(g);
    }
    Repaint(g);
}

void ScrollToPlanet(Game& g, int planet) {
    SolarModel& m = Model(g);
    // With scrolling locked by an orbit, a request for another planet is turned back to the
    // orbited one.
    if (!m.ScrollEnabled && planet != m.OrbitPlanet) planet = m.OrbitPlanet;
    // The upper bound is at least 1 because std::clamp needs its low limit not to exceed its high
    // one, and PlanetMax is 0 in an empty system.
    m.Planet = std::clamp(planet, 1, std::max(1, m.PlanetMax));
    ShowPlanet(g);
    Repaint(g);
}

void ShowPlanet(Game& g) {
    SolarModel& m = Model(g);
    // In orbit the scroll bar stays on the orbited planet.
    if (m.OrbitPlanet != 0 && m.Planet != m.OrbitPlanet) m.Planet = m.OrbitPlanet;
    if (!m.PlanetPanel) return;
    const int n = std::clamp(m.Planet, 1, 10);
    // Orbit and Leave are opposites: the planet shown can be either entered or left.
    m.Orbit = n != m.OrbitPlanet;
    m.Leave = n == m.OrbitPlanet;
    ClearLines(m);
    const Planet& p = g.st.CurrentSystem.Planets[n];
    // A planet with life code 2 gives energy only by permit, so the button goes off here while
    // none is held.
    if (LifeCode(p.Code) == 2 && m.EnergyPermit == 0) m.Energy = false;
    if (m.Display == kPlanetInfo || m.Display == kEnergyInfo) m.Lines[0] = PlanetName(g, n) + " Information";
    if (m.Display == kPlanetInfo) ShowLifeInfo(g, p, n);
    if (m.Display == kEnergyInfo) ShowEnergyInfo(g, p, n);
    g.ui.RepaintWindow(frmSSControl);
}

void OrbitPlanet(Game& g) {
    SolarModel& m = Model(g);
    GameState& st = g.st;
    // This covers both the overview and the -1 that stands for no display.
    if (m.Display < kPlanetInfo || !m.PlanetPanel) {
        MessageBox(g, kMsgAlways,
                   JoinLines({"No planet selected.", "Choose one of the planet specific",
                              "display buttons to choose a planet."}));
        return;
    }
    const int n = std::clamp(m.Planet, 1, 10);
    if (st.CurrentSystem.Planets[n].Class == 0) {
        MessageBox(g, kMsgAlways, "This planet has been destroyed.");
        return;
    }
    if (n == m.OrbitPlanet) {
        MessageBox(g, kMsgAlways, "Already orbiting that planet!");
        return;
    }
    m.ScrollEnabled = false;
    SolarSystem& master = VisitedSystem(g);
    // Going straight from one orbit to another skips EndOrbit, so the old planet's stamp and flags
    // are saved here before the copy is refreshed.
    if (m.OrbitPlanet != 0) {
        master.Planets[m.OrbitPlanet].OrbitStamp = Stamp(st);
        master.Planets[m.OrbitPlanet].Flags = st.CurrentSystem.Planets[m.OrbitPlanet].Flags;
        st.CurrentSystem = master;
    }
    m.OrbitPlanet = n;
    m.EnergyPermit = 0;
    m.OrbitPanel = true;
    m.OrbitCaption = "Orbiting " + PlanetName(g, n);
    PrintOutput(g, "Entering Orbit: " + PlanetName(g, n));
    const Planet& p = st.CurrentSystem.Planets[n];
    // The stamp is still 0 only before the planet's first orbit has ended, which keeps later
    // returns from counting the same world again.
    if (p.Class > 8 && LifeCode(p.Code) > 0 && p.OrbitStamp == 0) {
        MessageBox(g, kMsgHabitablePlanet,
                   JoinLines({"This is a habitable planet, Captain.", "I will enter it in our database."}));
        ++st.HabitablePlanetsFound;
    }
    PassTime(g, 0.01f);
    RefreshGeneral(g);
    if (p.OrbitStamp == 0)
        m.MessagePrefix.clear();
    else
        m.MessagePrefix = p.OrbitStamp - 100.0 * st.DaysLeft < 100 ? "Back" : "Returned";
    // The third planet of this system gets its own prefix on top, such as "EarthBack" or plain
    // "Earth".
    if (EqualsNoCase(TrimBlanks(st.CurrentSystem.Name), "Terra") && n == 3) m.MessagePrefix = "Earth" + m.MessagePrefix;
    m.ResponsePrefix.clear();
    m.Hail = m.Beam = m.Energy = m.Phaser = m.Photon = true;
    // The orbital view is not redrawn, but its buttons follow the orbit all the same.
    m.Orbit = false;
    m.Leave = true;
    if (LifeCode(p.Code) == 2 && m.EnergyPermit == 0) m.Energy = false;
    if (m.Display != kOrbitalView) ShowPlanet(g);
    m.LampTimer = st.DebugMode != 0;
    Repaint(g);
}

void LeaveOrbit(Game& g) {
    if (Model(g).OrbitPlanet == 0) {
        MessageBox(g, kMsgAlways, "Not orbiting a planet!");
        return;
    }
    EndOrbit(g);
    Repaint(g);
}

std::optional<EnergyOffer> EnergyStart(Game& g) {
    SolarModel& m = Model(g);
    GameState& st = g.st;
    if (m.OrbitPlanet == 0) return std::nullopt;
    const Planet& p = st.CurrentSystem.Planets[m.OrbitPlanet];
    const int level = EnergyLevel(p.Code);
    if (level == 0 || st.Energy == st.MaxEnergy) {
        MessageBox(g, kMsgAlways,
                   level == 0 ? "You cannot extract any energy from this planet."
                              : "You have as much energy as you can hold.");
        m.Energy = false;
        g.ui.RepaintWindow(frmSSControl);
        return std::nullopt;
    }
    EnergyOffer offer;
    const float rate = g.tables.EnergyRates[level] / HelpDivisor(p);
    offer.pace = rate;
    // The rate is in days per 100 units, so units times rate comes out in hundredths of a day.
    // With 500 units of room at 0.3, 150 plus the 1.49 of rounding is cut to 151, or 1.51 days.
    // Shields count as energy already held.
    offer.longest =
        static_cast<float>(Int(0.99 + static_cast<double>(st.MaxEnergy - st.Energy - st.Shields) * rate + 0.5) / 100.0);
    // Only a permit shorter than the time needed to fill up limits the stay, and only then does
    // EnergyStay charge the stay against it.
    if (m.EnergyPermit > 0 && offer.longest > m.EnergyPermit) {
        offer.longest = static_cast<float>(m.EnergyPermit);
        offer.againstPermit = true;
    }
    offer.message =
        JoinLines({"How long do you want to stay?", Dot2(rate) + " days per 100 units of energy.",
                   "You have " + Trim(static_cast<long long>(st.Energy + st.Shields)) + " total units of energy."});
    return offer;
}

void EnergyStay(Game& g, const EnergyOffer& offer, double days) {
    SolarModel& m = Model(g);
    GameState& st = g.st;
    if (days <= 0 || offer.pace <= 0) return;
    // The stay is capped first, then rounded to hundredths of a day, so the time passed and the
    // energy gained rest on the same figure.
    days = RoundEven(std::min<double>(days, offer.longest) * 100) / 100;
    if (offer.againstPermit) {
        // The permit is kept in whole days, so the remainder is rounded: 3 days less 1.4 leaves 2.
        // At 0 the button goes off as well.
        m.EnergyPermit = static_cast<int>(RoundEvenInt(m.EnergyPermit - days));
        if (m.EnergyPermit <= 0) {
            m.EnergyPermit = 0;
            m.Energy = false;
        }
    }
    PrintOutput(g, "Stayed for " + Trim(days) + " days.");
    // At a pace of 0.3, a stay of 1.5 days adds 500 units.
    long long energy = RoundEvenInt(st.Energy + days / offer.pace * 100);
    // MaxEnergy covers ship and shields together, so the gain stops at what the shields leave. The
    // next line keeps a stay from ever lowering the energy already there.
    energy = std::min<long long>(energy, static_cast<long long>(st.MaxEnergy) - st.Shields);
    st.Energy = static_cast<int32_t>(std::max<long long>(energy, st.Energy));
    PassTime(g, static_cast<float>(days));
    RefreshGeneral(g);
    RefreshStarbaseReport(g);
    UpdateGauges(g);
    UpdateSystemButtons(g);
    g.ui.RepaintWindow(frmSSControl);
}

void PhaserPlanet(Game& g) {
    SolarModel& m = Model(g);
    GameState& st = g.st;
    if (m.OrbitPlanet == 0) return;
    // The shot costs 500, and the reserve set in the options must remain afterwards: with a
    // reserve of 200, at least 700 is needed.
    if (st.Energy < 500 + g.opt.SheEnergyReserve) {
        MessageBox(g, kMsgAlways, "You do not have enough energy to fire phasers.");
        return;
    }
    if (MessageQuery(g, kMsgAlways, "Are you sure you wish to fire phasers this planet?", 36) == kNo) return;
    st.Energy -= 500;
    PlaySound(g, "PHASER.WAV");
    for (int i = 0; i < 18; ++i) RefreshView(g);
    const std::string phaser = m.MessagePrefix + "Phaser";
    // After "Back" the script is searched for "MessagesBackPhaser". If it has no entries there,
    // the plain "Phaser" messages are used, so the prefix still changes after the shot.
    m.MessagePrefix = ScriptCount(g, "Messages" + phaser) > 0 ? phaser : "Phaser";
    ResetMessagePanel(g);
    UpdateGauges(g);
}

void PhotonPlanet(Game& g) {
    SolarModel& m = Model(g);
    GameState& st = g.st;
    // The number is kept locally because EndOrbit sets OrbitPlanet to 0 while it is still needed
    // below.
    const int n = m.OrbitPlanet;
    if (n == 0) return;
    // The planet's size is also the number of torpedoes it takes, and of the launches shown.
    const int size = st.CurrentSystem.Planets[n].Size;
    if (st.Torpedoes < size) {
        MessageBox(g, kMsgAlways, "You don't have enough Class 1 torpedos to destroy this planet.");
        m.Photon = false;
        g.ui.RepaintWindow(frmSSControl);
        return;
    }
    if (MessageQuery(g, kMsgAlways, "Are you sure you wish to DESTROY this planet?", 52) == kNo) return;
    st.Torpedoes = static_cast<int16_t>(st.Torpedoes - size);
    for (int t = 0; t < size; ++t) {
        PlaySound(g, "TORPEDO.WAV");
        for (int i = 0; i < 10; ++i) RefreshView(g);
    }
    SolarSystem& master = VisitedSystem(g);
    Planet& p = master.Planets[n];
    p.Orbit = p.Size = p.Moons = 0;
    p.Code = 0;
    p.OrbitStamp = -1000;
    // What remains is either class 4 or class 0. OrbitPlanet refuses class 0 as destroyed.
    p.Class = g.rng.Next() > 0.6f ? 4 : 0;
    // The orbit ends with the planet: what its people set is gone with them.
    st.CurrentSystem.Planets[n] = p;
    m.OrbitPanel = false;
    PassTime(g, 0.05f);
    PrintOutput(g, "We destroyed " + PlanetName(g, n) + "!");
    PlaySound(g, "SBDESTRD.WAV");
    g.ui.RepaintWindow(frmSolarSystem);
    EndOrbit(g);
    // Destroying a planet does not lower PlanetCount, so this is true for a system that had just
    // the one.
    if (st.CurrentSystem.PlanetCount <= 1) {
        m.Planet = 1;
        MessageBox(g, kMsgAlways, "There are no more planets in this system.");
        ExitSolarSystem(g);
        return;
    }
    // The selection moves to the next planet, or back one from the last: 3 of 5 gives 4, and 5 of
    // 5 also gives 4. The count is at least 2 here, so it cannot reach 0.
    m.Planet = n < m.PlanetMax ? n + 1 : n - 1;
    ShowPlanet(g);
    Repaint(g);
}

void SolarShields(Game& g) {
    ShieldControl(g, 0);
}

std::string NotesText(Game& g) {
    Model(g).NotesOpen = true;
    return VisitedSystem(g).Notes;
}

void NotesDone(Game& g, const std::string& text) {
    SolarModel& m = Model(g);
    m.NotesOpen = false;
    // The text is cut to the limit first and trimmed afterwards, so blanks at the front use up
    // part of the limit.
    const std::string kept = TrimBlanks(std::string_view(text).substr(0, kNotesMax));
    // Both records get the text: the master keeps it after the visit and refreshes the copy when
    // an orbit ends.
    VisitedSystem(g).Notes = kept;
    g.st.CurrentSystem.Notes = kept;
    g.st.UnsavedChanges = kTrue;
}

void ExitSolarSystem(Game& g) {
    SolarModel& m = Model(g);
    Guarded(g, "SSControl : cmdExit_Click", [&](std::string&) {
        m.ScrollEnabled = true;
        m.Display = -1;
        m.MessageNumber = 0;
        m.DrawingBox = false;
        // The orbit ends before the visit is stamped, because leaving it lets time pass and the
        // stamp should include that.
        if (m.OrbitPlanet != 0) EndOrbit(g);
        m.OrbitPlanet = 0;
        m.EnergyPermit = 0;
        m.Planet = 1;
        m.OrbitPanel = false;
        m.PlanetPanel = false;
        VisitedSystem(g).Visited = Stamp(g.st);
        ResetMessagePanel(g);
        MoveOffStar(g);
    });
    // The closing steps stand outside the guarded body, apart from the work on orbit, stamp and
    // ship.
    m.MessageTimer = false;
    m.LampTimer = false;
    m.NotesOpen = false;
    m.PanelOpen = false;
    g.ui.HideWindow(frmSSControl);
    if (!m.WaitingOnPanel) SolarViewClosed(g);
}

// Red falls as the bit rises while green and blue grow: bit 0 gives 254, 1, 2 and bit 7 gives 127,
// 255, 255.
std::array<int, 3> FlagLampColour(int bit) {
    const double p = std::pow(2.0, bit);
    auto c = [](double v) { return static_cast<int>(std::clamp<long long>(RoundEvenInt(v), 0, 255)); };
    return {c(255 - p), c(2 * p - 1), c(std::pow(2.0, bit - 7) * 255)};
}

void FlagLampTick(Game& g) {
    SolarModel& m = Model(g);
    // The timer is only stopped here. A new orbit or panel activation sets it again when DebugMode
    // is on.
    if (m.OrbitPlanet == 0 || g.st.DebugMode == 0) m.LampTimer = false;
    g.ui.RepaintWindow(frmSSControl);
}

void EnergyPressed(Game& g) {
    const std::optional<EnergyOffer> offer = EnergyStart(g);
    if (!offer) return;
    const double days = GetNumber(g, offer->message, "", "days", 1, 0, offer->longest, 0.01);
    // EnergyStay turns away 0 or fewer days, so the answer needs no check here.
    EnergyStay(g, *offer, days);
}

}  // namespace qv

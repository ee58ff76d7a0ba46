#include "tactical/StarbaseEvents.h"

#include <string>
#include <vector>

#include "core/Messages.h"
#include "core/Panel.h"
#include "core/Queries.h"
#include "core/Sound.h"
#include "core/Text.h"
#include "core/Windows.h"
#include "displays/Displays.h"
#include "systems/BattleOdds.h"
#include "systems/PassTime.h"
#include "systems/Shields.h"
#include "systems/StarbaseInfo.h"
#include "tactical/Quadrant.h"
#include "tactical/ScanCycle.h"
#include "tactical/ScanView.h"
#include "views/ScanModel.h"

namespace qv {
namespace {

std::string S(long long n) {
    return Str(n);
}

bool MessageOn(const Game& g, int number) {
    return g.st.MessageFlags[number] != -1;
}

using Lines = std::vector<std::string>;

// Lines of a message box, each followed by the line break.
std::string EachLineBroken(const Lines& lines) {
    std::string text;
    for (const auto& l : lines) text += l + kNewLine;
    return text;
}

// Lines of a message box, line breaks between them.
std::string Joined(const Lines& lines) {
    std::string text;
    for (size_t i = 0; i < lines.size(); ++i) text += (i == 0 ? "" : kNewLine) + lines[i];
    return text;
}

void PrintLines(Game& g, const Lines& lines) {
    for (const auto& l : lines) PrintOutput(g, l);
}

// Printed line by line and shown in one box.
void PrintAndShow(Game& g, const Lines& lines) {
    PrintLines(g, lines);
    MessageBox(g, kMsgAlways, Joined(lines));
}

// The fleet command's news: always in the log, and in a box unless the player
// switched "Allowed More Time" off.
void FleetCommandNews(Game& g, const Lines& lines, const std::string& boxText) {
    PrintLines(g, lines);
    if (MessageOn(g, kMsgMoreTime)) MessageBox(g, kMsgMoreTime, boxText);
}

int16_t& QuadrantValue(GameState& st) {
    return st.Galaxy[st.QuadRow][st.QuadCol];
}

bool EnemyBaseExists(const GameState& st) {
    return st.EnemyBase[kEnemyBaseEnergy] >= 0;
}

// Extra days from the fleet command: the elapsed time runs backwards.
void AllowMoreTime(Game& g) {
    const int days = static_cast<int>(Int(g.rng.Next() * 5 + 3));
    PassTime(g, static_cast<float>(-days));
}

// The fleet command hears the news on a channel of its own choosing.
std::string CommandChannel(Game& g) {
    return "Haldrane Command on channel" + S(Int(g.rng.Next() * 5) + 1);
}

// Somewhere free for the ship beside the sector it stood on: one column to the right
// (to the left from the last column), else the nearest free neighbour.
void StepAside(GameState& st, int row, int col) {
    const int first = col < 8 ? 1 : -1;
    const int tries[][2] = {{0, first}, {0, -first}, {-1, 0}, {1, 0}, {-1, 1}, {1, 1}, {-1, -1}, {1, -1}};
    for (const auto& t : tries) {
        const int r = row + t[0], c = col + t[1];
        if (OnMap(r, c) && st.SectorMap[r][c] == kEmpty) {
            st.SectorRow = static_cast<int16_t>(r);
            st.SectorCol = static_cast<int16_t>(c);
            st.SectorMap[r][c] = kShip;
            return;
        }
    }
}

void Recaptured(Game& g) {
    GameState& st = g.st;
    PlaySound(g, "LOSEZSB.WAV");
    st.EnemyBase[kEnemyBaseCaptured] = 0;
    const std::string n = st.EnemyName;
    PrintAndShow(g, {"Message from " + n + " Starbase:", "WE'RE LOSING POWER!  CAPTAIN, WE'LL HAVE TO",
                     "ABANDON SHIP IMMEDIATELY.", "", "The " + n + " Starbase has been recaptured by the " + n + "s!"});
    g.ui.RedrawGalaxy();
    st.EnemyBaseAnnounced = kTrue;
    if (st.Docked && EnemyBaseHere(st) && st.QuadStarbase == 0) {
        st.Docked = kFalse;
        StepAside(st, static_cast<int>(st.EnemyBase[kEnemyBaseSectorRow]),
                  static_cast<int>(st.EnemyBase[kEnemyBaseSectorCol]));
        st.AttackPending = 1;
        SRS(g);
    }
}

void AnnounceDisabled(Game& g) {
    GameState& st = g.st;
    const std::string n = st.EnemyName;
    PrintAndShow(g, {"The " + n + " Starbase is disabled.", "Clear the quadrant of " + n + "s to",
                     "capture the " + n + " Starbase!"});
    g.ui.RedrawGalaxy();
    st.EnemyBaseAnnounced = kTrue;
}

void Captured(Game& g) {
    GameState& st = g.st;
    const std::string n = st.EnemyName;
    PlaySound(g, "CAPZSB.WAV");
    st.EnemyBase[kEnemyBaseCaptured] = -1;
    PrintAndShow(g, {"The " + n + " Starbase has been captured.", "Extra crew members have transported to the base."});
    RepaintStatusLine(g);
    ++st.EnemyBasesCaptured;
    st.EnemyBaseAnnounced = kFalse;
    if (st.DockedEnemies > 0) {
        // They do not count as kills.
        PrintAndShow(g, {"The " + n + "s docked at the starbase committed", "suicide to avoid being captured."});
        st.DockedEnemies = 0;
    }
    SRS(g);
    if (!st.GameInProgress) return;
    PlaySound(g, "MESSAGE.WAV");
    const Lines lines = {CommandChannel(g), "WE RECOGNIZE YOUR VICTORY, CORSAVEL",
                         "THE CAPTURING OF THE " + Upper(n) + " STARBASE WILL",
                         "ALLOW YOU MORE TIME TO COMPLETE YOUR MISSION"};
    FleetCommandNews(g, lines, Joined(lines));
    AllowMoreTime(g);
    RepaintGauges(g);
    g.ui.RedrawGalaxy();
}

std::string QuadrantText(int row, int col) {
    return "in quadrant" + S(row) + " ," + S(col) + " :";
}

}  // namespace

// The condition follows the danger: enemies make it red whatever else holds, low
// energy makes it yellow, a starbase makes it docked. Each alarm sounds once when
// its condition is entered, and a starbase that was calling for help thanks the
// ship once the quadrant is no longer red.
void UpdateCondition(Game& g) {
    GameState& st = g.st;
    if (st.Condition != "*RED*") st.RedAlarmSounded = 0;
    if (st.Condition != "YELLOW") st.YellowAlarmSounded = 0;
    // A ship no longer docked shows no "DOCKED" condition.
    if (st.Condition != "DOCKED" || !st.Docked) st.Condition = "GREEN";
    if (st.MaxEnergy * 0.1 > static_cast<double>(st.Energy) + st.Shields) st.Condition = "YELLOW";
    if (st.Docked) st.Condition = "DOCKED";
    bool enemies = OnMap(st.QuadRow, st.QuadCol) && st.CloakedShips[st.QuadRow][st.QuadCol] > 0;
    for (int s = 1; s <= 10; ++s)
        if (st.QuadEnemyStrength[s] > 0) enemies = true;
    if (EnemyBaseHere(st) && st.EnemyBase[kEnemyBaseCaptured] == 0 && st.EnemyBase[kEnemyBaseEnergy] >= 0)
        enemies = true;
    if (enemies) st.Condition = "*RED*";

    const bool computerMayLower = st.Shields > 0 && !st.ShieldsManual;
    if (st.Condition == "DOCKED") {
        st.ConditionColour = 9;
    } else if (st.Condition == "GREEN") {
        st.ConditionColour = 2;
        if (computerMayLower) DropShields(g);
    } else if (st.Condition == "*RED*") {
        st.ConditionColour = 4;
        if (!st.RedAlarmSounded) {
            RedAlert(g);
            st.RedAlarmSounded = -1;
        }
    } else {
        st.ConditionColour = 14;
        if (!st.YellowAlarmSounded) {
            PlaySound(g, "YELLOW.WAV");
            for (int i = 0; i < 19; ++i) RefreshView(g);
            st.YellowAlarmSounded = -1;
            if (computerMayLower) DropShields(g);
        }
    }
    RepaintGeneralReport(g);

    if (!OnMap(st.QuadRow, st.QuadCol)) return;
    const int b = StarbaseOf(QuadrantValue(st));
    if (b >= 1 && b <= 3 && st.Condition != "*RED*" && st.StarbaseDistress[b] != 0) {
        st.StarbaseDistress[b] = 0;
        ++st.StarbasesSaved;
        LogAndShow(g, kMsgSavedStarbase, "Starbase" + S(b) + " thanks you for saving them.");
    }
}

void CaptureEnemy(Game& g, int slot) {
    GameState& st = g.st;
    if (slot < 1 || slot > 10 || st.QuadEnemyCaptured[slot] == 1) return;
    st.QuadEnemyCaptured[slot] = 1;
    ++st.EnemiesCaptured;
    QuadrantValue(st) = static_cast<int16_t>(QuadrantValue(st) - 100);
    --st.EnemiesLeft;
    const int row = st.QuadEnemies[slot][1], col = st.QuadEnemies[slot][2];
    if (OnMap(row, col)) g.views.scan.Icon[row][col] = kIconCaptured;
}

void DestroyStarbase(Game& g) {
    GameState& st = g.st;
    const int b = st.QuadStarbase;
    if (b < 1 || b > 3) return;
    const int row = st.StarbaseSectors[b][1], col = st.StarbaseSectors[b][2];
    PlaySound(g, "SBDESTRD.WAV");
    if (OnMap(row, col)) {
        ExplosionDrawing(g, row, col);
        st.SectorMap[row][col] = kEmpty;
        g.views.scan.Icon[row][col] = kIconEmpty;
        if (st.SectorRow == row && st.SectorCol == col) {
            st.SectorMap[row][col] = kShip;
            g.views.scan.Icon[row][col] = kIconShip;
        }
    }
    st.StarbaseSectors[b][1] = st.StarbaseSectors[b][2] = 0;
    QuadrantValue(st) = static_cast<int16_t>(QuadrantValue(st) - b * 10);
    st.Docked = kFalse;
    const std::string text = "Starbase" + S(b) + " has been destroyed!";
    PrintOutput(g, text);
    MessageBox(g, kMsgAlways, text);
    st.StarbaseTable[b][kBaseQuadRow] = st.StarbaseTable[b][kBaseQuadCol] = 0;
    st.StarbaseTable[b][kBaseEnergy] = -1000;
    if (st.StarbaseDistress[b]) ++st.StarbasesNotSaved;
    st.QuadStarbase = 0;
    ++st.StarbasesLost;
    st.StarbaseDistress[b] = 0;
}

// The docked ships die with an enemy-held starbase; a captured one was ours, and the
// fleet command is sorry rather than glad. Either way the mission gets more days.
void DestroyEnemyBase(Game& g) {
    GameState& st = g.st;
    const int row = static_cast<int>(st.EnemyBase[kEnemyBaseSectorRow]),
              col = static_cast<int>(st.EnemyBase[kEnemyBaseSectorCol]);
    const bool captured = st.EnemyBase[kEnemyBaseCaptured] != 0;
    PlaySound(g, "SBDESTRD.WAV");
    if (OnMap(row, col) && EnemyBaseHere(st)) {
        ExplosionDrawing(g, row, col);
        st.SectorMap[row][col] = kEmpty;
        g.views.scan.Icon[row][col] = kIconEmpty;
        if (st.SectorRow == row && st.SectorCol == col) {  // docked there
            st.SectorMap[row][col] = kShip;
            g.views.scan.Icon[row][col] = kIconShip;
        }
    }
    st.EnemyBase[kEnemyBaseQuadRow] = st.EnemyBase[kEnemyBaseQuadCol] = st.EnemyBase[kEnemyBaseSectorRow] =
        st.EnemyBase[kEnemyBaseSectorCol] = 0;
    st.EnemyBase[kEnemyBaseEnergy] = -1000;

    const std::string n = st.EnemyName;
    const std::string first = n + " Starbase has been destroyed!";
    std::string box = first + kNewLine;
    PrintOutput(g, first);
    if (!captured) {
        const std::string second = "(Killing" + S(st.DockedEnemies) + " " + n + "s)";
        st.EnemiesLeft = static_cast<int16_t>(st.EnemiesLeft - st.DockedEnemies);
        PrintOutput(g, second);
        box += second + kNewLine;
    }
    PrintOutput(g, "");
    MessageBox(g, kMsgAlways, box);
    st.DockedEnemies = 0;
    st.Docked = kFalse;
    st.EnemyBaseDestroyed = kTrue;
    EnemyBaseFallNews(g, captured);
}

void EnemyBaseFallNews(Game& g, bool captured) {
    const std::string n = g.st.EnemyName;
    PlaySound(g, "MESSAGE.WAV");
    const std::string upper = Upper(n);
    Lines lines = {CommandChannel(g), ""};
    if (captured)
        lines.insert(lines.end(), {"WE AKNOLEDGE YOUR LOSS, CORSAVEL, ", "BUT THE DEATH OF THE " + upper + " STARBASE",
                                   "MAY WORK OUT TO YOUR ADVANTAGE.  YOU", "HAVE MORE TIME TO COMPLETE YOUR MISSION."});
    else
        lines.insert(lines.end(), {"WE CONGRATULATE YOU, CORSAVEL, ", "ON THE DEATH OF THE " + upper + " STARBASE.",
                                   "THIS WILL ALLOW YOU MORE TIME TO", "COMPLETE YOUR MISSION."});
    FleetCommandNews(g, lines, EachLineBroken(lines));
    AllowMoreTime(g);
    RepaintGauges(g);
}

// A crippled enemy starbase: taken back by its own side when enough of them come
// back, announced as disabled while its defenders remain, and captured by the ship
// once the quadrant is clear of them.
void CheckEnemyBase(Game& g) {
    GameState& st = g.st;
    if (!EnemyBaseExists(st) || st.EnemyBaseMaxStrength <= 0) return;
    if (st.EnemyBase[kEnemyBaseEnergy] >= st.EnemyBaseMaxStrength / 4.0) return;
    const int qr = static_cast<int>(st.EnemyBase[kEnemyBaseQuadRow]),
              qc = static_cast<int>(st.EnemyBase[kEnemyBaseQuadCol]);
    if (!OnMap(qr, qc)) return;
    const double f = static_cast<double>(st.EnemyBase[kEnemyBaseEnergy]) / st.EnemyBaseMaxStrength;
    const int v = st.Galaxy[qr][qc];
    const bool shipThere = EnemyBaseHere(st);
    if (st.EnemyBase[kEnemyBaseCaptured] != 0) {
        // Only enemy ships take a starbase back: its quadrant's starbase and solar
        // system digits are not crews.
        const int ships = EnemiesOf(v) * 100;
        if (ships > f * 10 + 2 && !(shipThere && v <= 599 + f * 2000)) Recaptured(g);
        return;
    }
    const bool defenders = v > 99;
    if (defenders || !shipThere) {
        if (shipThere && !st.EnemyBaseAnnounced) AnnounceDisabled(g);
        return;
    }
    Captured(g);
}

void StarbaseCallsForHelp(Game& g, int b, int row, int col) {
    GameState& st = g.st;
    if (b < 1 || b > 3 || !OnMap(row, col)) return;
    PlaySound(g, "MESSAGE.WAV");
    st.KnownGalaxy[row][col] = st.Galaxy[row][col];
    g.ui.RedrawGalaxy();
    PrintOutput(g, "");
    PrintAndShow(g, {"Starbase" + S(b) + " on secured channel", QuadrantText(row, col),
                     "WE ARE IN NEED OF YOUR ASSISTANCE, CORSAVEL",
                     "PLEASE RENDEZVOUS WITH US IN QUADRANT" + S(row) + " ," + S(col)});
    PrintOutput(g, "");
    st.StarbaseDistress[b] = -1;
}

void StarbaseFalls(Game& g, int b, int row, int col) {
    GameState& st = g.st;
    if (b < 1 || b > 3 || !OnMap(row, col)) return;
    st.Galaxy[row][col] = static_cast<int16_t>(st.Galaxy[row][col] - b * 10);
    PlaySound(g, "MESSAGE.WAV");
    st.KnownGalaxy[row][col] = st.Galaxy[row][col];
    g.ui.RedrawGalaxy();
    PrintAndShow(g, {"Starbase" + S(b) + " on priority 1 channel", QuadrantText(row, col),
                     "WE .. UNDER ..TACK BY EN..MY FOR.. IN ..", "AREA .. CA..OT HOLD OUT .. LONGER, NEED......",
                     "*** COMMUNICATION TERMINATED ***"});
    PrintOutput(g, "");
    if (st.StarbaseDistress[b]) ++st.StarbasesNotSaved;
    st.StarbaseTable[b][kBaseQuadRow] = st.StarbaseTable[b][kBaseQuadCol] = 0;
    ++st.StarbasesLost;
    st.StarbaseDistress[b] = 0;
}

// A besieged starbase destroyed one of its attackers; with the last one gone it has
// saved itself, which the ship cannot claim.
void StarbaseRelief(Game& g, int b, int row, int col) {
    GameState& st = g.st;
    if (b < 1 || b > 3 || !OnMap(row, col)) return;
    PlaySound(g, "MESSAGE.WAV");
    st.KnownGalaxy[row][col] = st.Galaxy[row][col];
    g.ui.RedrawGalaxy();
    const bool attackersLeft = st.Galaxy[row][col] > 99;
    PrintOutput(g, "");
    PrintAndShow(g, {"Starbase" + S(b) + " on secured channel", QuadrantText(row, col), "ENEMY VESSEL DESTROYED",
                     attackersLeft ? "WE ARE STILL WAITING FOR YOUR HELP, CORSAVEL "
                                   : "WE HAVE STAVED OFF THE ATTACK, CORSAVEL "});
    if (!attackersLeft) {
        ++st.StarbasesNotSaved;
        st.StarbaseDistress[b] = 0;
    }
}

}  // namespace qv

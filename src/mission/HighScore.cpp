/*
 * Decides whether a mission qualifies for the high-score list, turns its figures into a short code
 * and writes the posting to a text file. The figures are packed into two 24-bit numbers, each
 * written as five base-32 characters with a colon between them; decoding takes the same steps
 * backwards. Both directions share the alphabet, the bit layout, the multiplier and the check sum,
 * so a change to one of these must be made on both sides and makes codes already given out
 * unreadable.
 */
#include "mission/HighScore.h"

#include <ctime>

#include "core/Constants.h"
#include "core/Messages.h"
#include "core/Sound.h"
#include "core/Text.h"
#include "persist/SafeFile.h"
#include "persist/UserFolders.h"

namespace qv {
namespace {

// A character's position is its digit value, so the 32 characters must stay distinct and in this
// order.
constexpr char kAlphabet[] = "7KQ3WXM9RD2TFZH8VNBC4JYG6LPS5AEU";
constexpr int kDigits = 5;
constexpr uint32_t kMask24 = 0xFFFFFF;
constexpr uint32_t kScramble = 40503;

const char* const kTitle = "Quarvesk for Windows 95";
const char* const kSendTo = "Please e-mail this file to the Quarvesk high score keeper at scores@quarvesk.example";
const char* const kPostal[] = {"Quarvesk High Score Keeper", "14 Orrery Lane", "Brightwater BW1 9QV"};

// The sum is cut to 16 values to fit four bits. Minute 30, hour 14, day 5, month 6, skill 8,
// length 2, one ship destroyed, type 0, completed and name byte 200 add up to 267, which leaves
// 11.
int CheckOf(const HighScoreInputs& in) {
    return (in.Minute + in.Hour + in.Day + in.Month + in.Skill + in.Length + in.AssimilatorsDestroyed + in.MissionType +
            (in.Completed ? 1 : 0) + in.NameByte) %
           16;
}

std::string Encode(uint32_t n) {
    std::string s(kDigits, ' ');
    for (int i = kDigits - 1; i >= 0; --i) {
        s[i] = kAlphabet[n % 32];
        n /= 32;
    }
    return s;
}

// The number is meaningful only when the result is true, since a bad character can leave it half
// built. Five characters carry 25 bits, hence the final test that the value fits in 24.
bool Decode(const std::string& s, uint32_t& n) {
    if (s.size() != kDigits) return false;
    n = 0;
    for (char c : s) {
        const char* at = nullptr;
        for (const char* p = kAlphabet; *p; ++p)
            if (*p == c) at = p;
        if (!at) return false;
        n = n * 32 + static_cast<uint32_t>(at - kAlphabet);
    }
    return n <= kMask24;
}

HighScoreInputs FromMission(const GameState& st, bool completed, const std::string& name) {
    HighScoreInputs in;
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    in.Minute = local.tm_min;
    in.Hour = local.tm_hour;
    in.Day = local.tm_mday;
    // The C library counts months from 0, while the code stores 1 to 12.
    in.Month = local.tm_mon + 1;
    in.Skill = st.SkillLevel;
    in.Length = st.GameLength;
    in.AssimilatorsDestroyed = st.AssimilatorsDestroyed;
    in.MissionType = st.MissionType;
    in.Completed = completed;
    in.NameByte = NameByteOf(name);
    return in;
}

}  // namespace

int NameByteOf(const std::string& name) {
    unsigned sum = static_cast<unsigned>(name.size());
    // Bytes are read as unsigned so that accented letters add a positive amount. "Al" gives 2 + 65
    // + 108 = 175.
    for (unsigned char c : name) sum += c;
    return static_cast<int>(sum % 256);
}

std::string HighScoreCode(const HighScoreInputs& raw) {
    HighScoreInputs in = raw;
    auto clamp = [](int v, int lo, int hi) { return v < lo ? lo : v > hi ? hi : v; };
    // Each value is forced into the width of its bit field, as an oversized one would spill into
    // its neighbour: 20 ships destroyed are stored as 15. This comes before the check sum, because
    // the decoder can only add up the stored values.
    in.Minute = clamp(in.Minute, 0, 59);
    in.Hour = clamp(in.Hour, 0, 23);
    in.Day = clamp(in.Day, 1, 31);
    in.Month = clamp(in.Month, 1, 12);
    in.Skill = clamp(in.Skill, 0, 31);
    in.Length = clamp(in.Length, 0, 15);
    in.AssimilatorsDestroyed = clamp(in.AssimilatorsDestroyed, 0, 15);
    in.MissionType = clamp(in.MissionType, 0, 3);
    in.NameByte &= 0xFF;
    // Fields lie side by side from the lowest bit up: minute 6 bits, hour 5, day 5, month 4, check
    // 4. Minute 30 and hour 14 give 30 + 14 * 64 = 926 in the lowest eleven bits.
    const uint32_t first =
        static_cast<uint32_t>(in.Minute | in.Hour << 6 | in.Day << 11 | in.Month << 16 | CheckOf(in) << 20);
    uint32_t second = static_cast<uint32_t>(in.Skill | in.Length << 5 | in.AssimilatorsDestroyed << 9 |
                                            in.MissionType << 13 | (in.Completed ? 1 : 0) << 15 | in.NameByte << 16);
    // The mask comes from the first number, which is written unmasked so that the decoder can
    // rebuild it; applying the same XOR again restores the second number.
    second ^= (first * kScramble) & kMask24;
    return Encode(first) + ":" + Encode(second);
}

// Gives nothing when the colon is missing, a half has the wrong length or an unknown character, a
// number exceeds 24 bits, or the check sum does not match the decoded fields.
std::optional<HighScoreInputs> DecodeHighScore(const std::string& code) {
    const auto colon = code.find(':');
    uint32_t first = 0, second = 0;
    if (colon == std::string::npos || !Decode(code.substr(0, colon), first) || !Decode(code.substr(colon + 1), second))
        return std::nullopt;
    second ^= (first * kScramble) & kMask24;
    HighScoreInputs in;
    in.Minute = static_cast<int>(first & 63);
    in.Hour = static_cast<int>(first >> 6 & 31);
    in.Day = static_cast<int>(first >> 11 & 31);
    in.Month = static_cast<int>(first >> 16 & 15);
    const int check = static_cast<int>(first >> 20 & 15);
    in.Skill = static_cast<int>(second & 31);
    in.Length = static_cast<int>(second >> 5 & 15);
    in.AssimilatorsDestroyed = static_cast<int>(second >> 9 & 15);
    in.MissionType = static_cast<int>(second >> 13 & 3);
    in.Completed = (second >> 15 & 1) != 0;
    in.NameByte = static_cast<int>(second >> 16 & 255);
    if (check != CheckOf(in)) return std::nullopt;
    return in;
}

bool QualifiesForHighScore(const GameState& st) {
    return !st.DebugMode && st.AssimilatorsDestroyed > 0 && st.MissionType != 3;
}

HighScorePosting PostHighScore(Game& g, bool completed) {
    HighScorePosting posting;
    GameState& st = g.st;
    if (!QualifiesForHighScore(st)) return posting;
    posting.Qualified = true;
    PlaySound(g, "CHEER.WAV");
    // The dialog starts with the player's name filled in and writes the edited text back.
    // Cancelling it or leaving it empty ends the posting with Qualified set but no new code made.
    std::string name = st.PlayerName;
    if (!g.ui.AskText(kTitle, "Please enter your name, you have qualified for the High Score Posting!", name) ||
        name.empty())
        return posting;  // the name is recorded as "CANCELLED": nothing is posted
    std::string comment = "No comment";
    // Cancelling leaves the comment empty; the default text is used only if the player accepts it.
    if (!g.ui.AskText(kTitle, "Any comments to add?", comment)) comment = "";
    // Stored before the file is written, so the caller can still log the code if the write fails.
    posting.Code = HighScoreCode(FromMission(st, completed, name));

    const std::string lines[] = {
        "You have qualified for the " + st.GameTitle + " for Windows 95 High Score Posting.",
        kSendTo,
        "",
        "The name that will be displayed on the list is: " + name,
        "Your High Score Code is: " + posting.Code,
        "Comments: " + comment,
    };
    std::string file;
    for (const auto& l : lines) file += l + "\n";
    const std::string folder = DesktopFolder(g.ui.DesktopFolder());
    const std::string path = InFolder(folder, "HISCORE.TXT");
    const std::string& nl = kNewLine;
    // ReplaceFile returns an error text, and an empty one means the file was written.
    if (std::string err = ReplaceFile(path, file); !err.empty()) {
        MessageBox(g, kMsgAlways,
                   "The high score file HISCORE.TXT could not be written in " + folder + ":" + nl + err + nl + nl +
                       "The posting is lost; your High Score Code stays in the output log.");
        return posting;
    }
    std::string text;
    // Stops before the sixth line, so the comment goes into the file but not into the message.
    for (int i = 0; i < 5; ++i) text += lines[i] + nl;
    text += nl;
    text += "This information has been placed in a file on your desktop called HISCORE.TXT" + nl +
            "This file may be e-mailed or printed and snail mailed to:";
    for (const char* l : kPostal) text += nl + "\t" + l;
    g.ui.ShowMessage(kMsgAlways, text, kButtonsOK, true, false);
    return posting;
}

}  // namespace qv

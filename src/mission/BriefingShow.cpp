#include "mission/BriefingShow.h"

#include "core/Text.h"

namespace qv {
namespace {

constexpr double kSpeed = 0.33;

BriefingAction Finish(BriefingShowState& s) {
    s = BriefingShowState{};
    return {BriefingStep::Finish, 0, 0};
}

}  // namespace

BriefingAction BriefingTick(BriefingShowState& s, const std::vector<std::string>& lines, bool stop) {
    if (stop) return Finish(s);
    if (s.Pause > 0) {
        --s.Pause;
        return {};
    }
    if (!s.SetUp) {
        s = BriefingShowState{};
        s.SetUp = true;
    }
    if (s.FindNext) {
        if (s.Index >= lines.size()) return Finish(s);
        if (lines[s.Index].empty()) {
            s.Pause = static_cast<int>(RoundEven(20 * kSpeed));
            ++s.Index;
            if (s.Index >= lines.size()) return Finish(s);
            return {};
        }
        s.FindNext = false;
    }
    s.Brightness = static_cast<int>(RoundEven(s.Brightness + s.Direction * 10 / kSpeed));
    if (s.Brightness >= 0 && s.Brightness <= 255) return {BriefingStep::Draw, s.Brightness, s.Index};
    // The fade has run out: rest, then turn round.
    s.Pause = static_cast<int>(RoundEven((s.Direction * 10 + 20) * kSpeed));
    if (s.Direction > 0 && lines[s.Index].find(kNewLine) != std::string::npos) s.Pause += 20;
    s.Direction = -s.Direction;
    if (s.Brightness >= 0) return {};
    // Faded out: erase it and go on to the next line (the next tick finishes the
    // show when none is left).
    BriefingAction erase{BriefingStep::Erase, 0, s.Index};
    ++s.Index;
    s.Brightness = 0;
    s.FindNext = true;
    return erase;
}

}  // namespace qv

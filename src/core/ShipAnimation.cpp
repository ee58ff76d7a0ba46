/*
 * Counts a folder's ship pictures and steps through them as a small state machine, one tick at a
 * time. CountShipFrames gives the picture count that ShipAnimationTick needs on every call, while
 * the frame and interval live in the caller's state between ticks. RunShipAnimation drives the
 * same ticks in a bare loop, with no timer.
 */
#include "core/ShipAnimation.h"

#include <cctype>
#include <filesystem>
#include <system_error>

#include "core/Constants.h"
#include "core/Messages.h"

namespace qv {
namespace {

// "ship??.bmp": four letters, any two characters, then the extension.
bool IsShipFrameName(const std::string& name) {
    if (name.size() != 10) return false;
    const std::string stem = name.substr(0, 4), ext = name.substr(6);
    auto lower = [](std::string s) {
        for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return s;
    };
    return lower(stem) == "ship" && lower(ext) == ".bmp";
}

}  // namespace

int CountShipFrames(const std::string& picturesFolder) {
    namespace fs = std::filesystem;
    std::error_code ec;
    int n = 0;
    for (fs::directory_iterator it(picturesFolder, ec), end; !ec && it != end; it.increment(ec))
        if (IsShipFrameName(it->path().filename().string())) ++n;
    return n;
}

std::string ShipFramePath(const std::string& picturesFolder, int i) {
    std::string digits = std::to_string(i);
    if (digits.size() < 2) digits = "0" + digits;
    return InFolder(picturesFolder, "SHIP" + digits + ".BMP");
}

// With 3 pictures, ticks 1 to 3 show them, tick 4 only lengthens the interval to hold the last
// one, and tick 5 finishes. With 0 pictures the second tick finishes.
ShipAnimationStep ShipAnimationTick(ShipAnimationState& s, int frames) {
    ShipAnimationStep step;
    ++s.Frame;
    if (s.Frame <= frames) {
        step.Show = s.Frame;
        step.Hide = s.Frame == 1 ? frames : s.Frame - 1;
        // A single picture would otherwise be hidden by the tick that shows it.
        if (step.Hide == step.Show) step.Hide = 0;
    } else if (s.Frame == frames + 1) {
        s.Interval = kShipHoldMs;
    } else {
        s.Frame = 0;
        s.Interval = kShipFrameMs;
        step.Finished = true;
    }
    step.NextInterval = s.Interval;
    return step;
}

void ShipDebrisMessage(Game& g) {
    MessageBox(g, kMsgAlways, kShipDebrisText);
}

void RunShipAnimation(Game& g) {
    ShipAnimationState s;
    const int frames = CountShipFrames(g.st.PicturesFolder);
    while (!ShipAnimationTick(s, frames).Finished) {
    }
    ShipDebrisMessage(g);
}

}  // namespace qv

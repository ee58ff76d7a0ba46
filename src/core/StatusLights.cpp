/*
 * Keeps each status light as a pair of colours in the view model, with no separate on flag.
 */
#include "core/StatusLights.h"

#include "core/Constants.h"

namespace qv {
namespace {

bool IsGreenLight(int n) { return n == 4 || n == 5; }

int32_t OnColour(int n) { return IsGreenLight(n) ? RGB(0, 192, 0) : RGB(255, 0, 0); }
int32_t OffColour(int n) { return IsGreenLight(n) ? RGB(0, 64, 0) : RGB(128, 0, 0); }

}  // namespace

void SetStatusLight(Game& g, int n, bool on) {
    if (n < 1 || n > 6) return;
    StatusLight& light = g.views.status.Lights[n];
    light.Back = on ? OnColour(n) : OffColour(n);
    light.Caption = on ? RGB(255, 255, 255) : RGB(192, 192, 192);
}

bool StatusLightOn(const Game& g, int n) {
    if (n < 1 || n > 6) return false;
    // The background colour is the only record of the state, so this must compare with the same
    // OnColour that SetStatusLight stores.
    return g.views.status.Lights[n].Back == OnColour(n);
}

}  // namespace qv

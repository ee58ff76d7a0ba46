// What the shield window works with while it is open. Mode 1 is the question
// before battle; `Decided` tells whether Accept or Cancel was pressed, so a front
// end that shows no window gives the old level back.
#pragma once

namespace qv {

struct ShieldWindowState {
    int Mode = 0;
    bool Open = false;
    bool Decided = false;
};

}  // namespace qv

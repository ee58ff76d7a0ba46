// A window that redraws itself from the game state when the rules ask.
#pragma once

namespace qv::ui {

class Refreshable {
public:
    virtual ~Refreshable() = default;
    virtual void Refresh() = 0;
};

}  // namespace qv::ui

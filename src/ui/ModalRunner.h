// A window that is not a dialog but can still be shown modally: the call returns
// when the window has finished what it shows.
#pragma once

namespace qv::ui {

class ModalRunner {
public:
    virtual ~ModalRunner() = default;
    virtual void RunModal() = 0;
};

}  // namespace qv::ui

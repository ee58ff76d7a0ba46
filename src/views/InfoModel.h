// What the information strip shows: the text of its starbase label, which the
// starbase reports fill and file work borrows ("SAVING...") and gives back.
#pragma once

#include <string>

namespace qv {

struct InfoModel {
    std::string StarbaseLabel;
};

}  // namespace qv

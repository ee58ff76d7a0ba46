#include "tactical/ScanCycle.h"

#include "core/Panel.h"
#include "tactical/Quadrant.h"

namespace qv {

void SRS(Game& g) {
    if (g.st.NeedTactical) MakeTactical(g);
    RefreshView(g);
}

}  // namespace qv

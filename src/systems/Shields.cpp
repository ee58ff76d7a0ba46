#include "systems/Shields.h"

#include "core/Windows.h"

namespace qv {

// The shield computer is not fitted yet: the shields stay where the player set them.
void AutoShields(Game&, int) {}

void OpenShieldControl(Game& g, int) { g.ui.ShowWindow(frmSHE, true); }

}  // namespace qv

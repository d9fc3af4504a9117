// The new-release banner's slot, which rotates once per start.
#include "base/shell_core.h"

namespace shell {

void ShellCore::CheckPromoNum() {
    LastShownPromo = LastShownPromo < PromoRange ? LastShownPromo + 1 : 1;
    sharedobj3.set("LastShownPromo", LastShownPromo);
    MainStorage();
}

} // namespace shell

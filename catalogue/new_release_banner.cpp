// The new-release banner: four placed clips shown and hidden together, from the second start on.
#include "catalogue/new_release_banner.h"

#include "base/display_helpers.h"

namespace shell {

namespace {
constexpr const char* kBannerParts[] = {"OuterFrame", "newReleaseButton", "OutMc", "NewDummy"};
}

void NewReleaseBanner::captionInLanguage() {
    labelChild(host_.placed("newReleaseButton"), "txt1", s_.languge);
}

void NewReleaseBanner::showParts(bool shown) {
    for (const char* part : kBannerParts) {
        showObject(host_.placed(part), shown);
    }
}

void NewReleaseBanner::outertrue() {
    if (s_.SessionNumber < 1) {
        return;
    }
    captionInLanguage();
    showParts(true);
}

void NewReleaseBanner::outerfalse() {
    showParts(false);
    s_.nextvar = true;
    // The caption follows the language even while the banner is hidden.
    captionInLanguage();
}

void NewReleaseBanner::promouter() {
    if (s_.ssst < 1 || s_.ssst > 290) {
        return; // the renumbered ids and the starter levels never bring it back
    }
    if (host_.runningLevelPage() != "cong") {
        return;
    }
    const platform::Array* ids = s_.promoARR.asArray();
    for (std::size_t i = 1; ids != nullptr && i < ids->size(); ++i) {
        const Value id = ids->get(i);
        if (id.isNumber() && id.asNumber() == s_.ssst) {
            outertrue();
        }
    }
}

} // namespace shell

// The new-release banner: four placed clips shown and hidden together, from the second start on.
#include "catalogue/level_ids.h"
#include "shell/main_screen.h"

namespace shell {

namespace {
constexpr const char* kBannerParts[] = {"OuterFrame", "newReleaseButton", "OutMc", "NewDummy"};
}

void MainScreen::outertrue() {
    if (SessionNumber < 1) {
        return;
    }
    if (auto button = placedClip("newReleaseButton")) {
        if (auto caption = button->child<platform::Clip>("txt1")) {
            caption->gotoAndStop(languge);
        }
    }
    for (const char* part : kBannerParts) {
        if (auto clip = placedClip(part)) {
            clip->setVisible(true);
        }
    }
}

void MainScreen::outerfalse() {
    for (const char* part : kBannerParts) {
        if (auto clip = placedClip(part)) {
            clip->setVisible(false);
        }
    }
    nextvar = true;
    // The caption follows the language even while the banner is hidden.
    if (auto button = placedClip("newReleaseButton")) {
        if (auto caption = button->child<platform::Clip>("txt1")) {
            caption->gotoAndStop(languge);
        }
    }
}

void MainScreen::promouter() {
    if (!levelLoaded() || ssst < 1 || ssst > 290) {
        return; // the renumbered ids and the starter levels never bring it back
    }
    // The score page, as each family shows it: the game clip, or the page clip of its container.
    std::string page;
    if (ssst <= 101) {
        if (MainRefMc.engine != nullptr) {
            page = MainRefMc.engine->gameMc().currentLabel();
        }
    } else if (MainRefMc.module != nullptr) {
        if (ssst <= 239) {
            if (contract::GameContainer* container = MainRefMc.module->gamecontainer()) {
                page = container->gameMc().currentLabel();
            }
        } else if (contract::GameClip* game = MainRefMc.module->gameMc()) {
            page = game->currentLabel();
        }
    }
    if (page != "cong") {
        return;
    }
    const platform::Array* ids = promoARR.asArray();
    for (std::size_t i = 1; ids != nullptr && i < ids->size(); ++i) {
        const Value id = ids->get(i);
        if (id.isNumber() && id.asNumber() == ssst) {
            outertrue();
        }
    }
}

} // namespace shell

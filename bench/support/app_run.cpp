/*
 * Starts the whole app in a temporary folder of its own and clicks through to the home page, all
 * inside the constructor. The first step to fail leaves its text in error_, and the clicks after
 * it are skipped.
 */
#include "bench/support/app_run.h"

#include "app/game.h"

#include <cstdlib>

namespace benchsupport {

AppRun::AppRun() {
    std::string pattern = (std::filesystem::temp_directory_path() / "game-bench-XXXXXX").string();
    // mkdtemp replaces the X's in place, so from here on pattern holds the path of the folder it
    // made. On failure harness_ stays null and harness() must not be called.
    if (::mkdtemp(pattern.data()) == nullptr) {
        error_ = "no temporary folder";
        return;
    }
    folder_ = pattern;
    harness_ = std::make_unique<app::Harness>(app::createGame, app::CoreOptions{pattern, {}});
    if (!harness_->core().problems().empty()) {
        error_ = "the app did not start";
        return;
    }
    error_ = harness_->set("adverts.interstitial.fills", "false");
    harness_->wait(6700); // the logo and the start-up chain
    if (error_.empty()) {
        error_ = harness_->click("MainScreen.languagePanel.l3");
    }
    if (error_.empty()) {
        error_ = harness_->click("MainScreen.Titlecontinue5");
    }
    harness_->wait(500);
    const app::Answer label = harness_->query("label:MainScreen");
    if (error_.empty() && (!label.ok() || *label.value != "gameselection")) {
        error_ = "the home page did not show";
    }
}

AppRun::~AppRun() {
    // The app goes down first, so its storage is not deleted while it still runs.
    harness_.reset();
    if (!folder_.empty()) {
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }
}

} // namespace benchsupport

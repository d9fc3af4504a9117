/*
 * Loads the fixture level into the fake shell and plays it by pointer input on the stage. A
 * successful open has to come first, because game, label and the inputs all go through the root it
 * creates; startNewGame then starts from the title page.
 */
#include "bench/support/fixture_run.h"

#include "engine/packaged_level.h"
#include "platform/runtime/scroll_bar.h"
#include "stage_press.h"

namespace benchsupport {

using platform::Value;

FixtureRun::~FixtureRun() {
    // The root is null when open was never called or its art did not load. Otherwise its display
    // leaves the stage while the root still exists.
    if (root) {
        stage.removeChild(root->display());
        root.reset();
    }
}

std::string FixtureRun::open(fixture::Bundle bundle) {
    auto space = std::make_shared<platform::ClassSpace>("fixture99");
    const engine::PackagedLevelSource source = fixture::packaged(bundle, fixture::kLevelId);
    if (const auto error = engine::loadLevelArt(*space, source.engineArt, source.levelArt, "GameMc_99")) {
        return "the fixture's art did not load: " + error->text();
    }
    space->add<platform::ScrollBar>("InvScrollBar");
    // A record the shell already has is kept; only a level without one gets an empty record.
    if (!shell.records.count(fixture::kLevelId)) {
        shell.records[fixture::kLevelId] = Value::record();
    }
    root = std::make_unique<engine::LevelRoot>(fixture::level(bundle), space, "GameMc_99", sound);
    // The lambda holds its own share of the class space, which therefore lives as long as the
    // shell can ask for classes.
    shell.classes = [space](const std::string& name) { return space->create(name); };
    stage.addChild(root->display());
    root->setWalkThrough_url_no(fixture::kLevelId);
    root->getAccess(shell, Value::record(), shell.language);
    return label() == "start" ? "" : "the fixture did not open on its title page";
}

bool FixtureRun::click(const std::string& path) {
    return fixture::pressCentre(stage, game().child(path));
}

bool FixtureRun::pick(const std::string& path) {
    const bool pressed = click(path);
    // The clock moves on even when the press missed, so the result tells only whether the press
    // landed.
    clock.advance(2500);
    return pressed;
}

bool FixtureRun::drag(int slot, const std::string& path) {
    const auto s = game().slot(slot);
    const auto o = game().child(path);
    // Without the slot or the target nothing is sent. True means that the drag was made, not that
    // the level accepted the drop.
    if (!s || !o) {
        return false;
    }
    const platform::Point to = fixture::centreOf(*o);
    fixture::dragCentreTo(stage, *s, to.x, to.y);
    return true;
}

std::string FixtureRun::startNewGame() {
    if (!click("playbtn") || label() != "inst") {
        return "the title page's play button did not show the instructions";
    }
    if (!click("backbtn")) {
        return "the instructions have no way on";
    }
    // The room's label is read only after the clock has moved on from the press.
    clock.advance(10);
    if (label() != "main1") {
        return "the first room did not show";
    }
    if (!click("taskpanel.btclose")) {
        return "the first task panel did not show";
    }
    return "";
}

} // namespace benchsupport

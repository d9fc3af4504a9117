/*
 * Plays the fixture level from outside, taking the part of the shell for loading and leaving and
 * the part of the player for input. A level must be open before the other helpers are used, since
 * they reach the game through the root that open creates and leave destroys. The shell outlives
 * the root, so records stored on leaving are there for the next open.
 */
#include "harness.h"

#include "platform/runtime/scroll_bar.h"
#include "stage_press.h"

#include <gtest/gtest.h>

namespace fixture {

using platform::Value;

void Harness::open(Bundle b) {
    bundle = b;
    auto space = std::make_shared<platform::ClassSpace>("fixture99");
    const engine::PackagedLevelSource source = packaged(b, kLevelId);
    const auto error = engine::loadLevelArt(*space, source.engineArt, source.levelArt, "GameMc_99");
    EXPECT_FALSE(error.has_value()) << (error ? error->text() : "");
    space->add<platform::ScrollBar>("InvScrollBar");
    // Only a first opening gets the empty record; a later one finds what leave or background
    // stored.
    if (!shell.records.count(kLevelId)) {
        shell.records[kLevelId] = Value::record();
    }
    engine::LevelDefinition definition = level(b);
    // The change has to come before the definition is moved into the root.
    if (tweak) {
        tweak(definition);
    }
    root = std::make_unique<engine::LevelRoot>(std::move(definition), space, "GameMc_99", sound);
    if (!shell.classes) {
        // The shell's class lookup finds the running level's classes.
        shell.classes = [space](const std::string& name) { return space->create(name); };
    }
    stage.addChild(root->display());
    root->setWalkThrough_url_no(kLevelId);
    root->getAccess(shell, Value::record(), shell.language);
}

// The record is read from the game, and the display is taken off the stage, while the root still
// exists; the reset comes last.
void Harness::leave() {
    shell.MainMenu();
    game().leaving();
    shell.storeData1(game().sharedobjData());
    game().clearClock();
    stage.removeChild(root->display());
    root.reset();
}

void Harness::background() {
    const std::string l = label();
    // These four pages skip the pause steps, but the record is stored from them as well.
    if (l != "start" && l != "inst" && l != "game" && l != "cong") {
        game().setPausevar(true);
        game().removel();
        game().clearClock();
    }
    shell.storeData1(game().sharedobjData());
}

void Harness::foreground() {
    const std::string l = label();
    if (l != "start" && l != "inst" && l != "game" && l != "cong") {
        game().startClock();
        game().reattachInput();
        game().soundreset();
    }
}

bool Harness::click(const std::string& path) {
    return pressCentre(stage, find(path));
}

void Harness::drag(int k, const std::string& path) {
    auto o = find(path);
    ASSERT_TRUE(o) << path;
    const platform::Point at = centreOf(*o);
    dragTo(k, at.x, at.y);
}

void Harness::dragTo(int k, double x, double y) {
    auto s = game().slot(k);
    ASSERT_TRUE(s);
    dragCentreTo(stage, *s, x, y);
}

// A failed ASSERT ends this helper but not the test that called it.
void Harness::startNewGame() {
    ASSERT_TRUE(click("playbtn"));
    ASSERT_EQ(label(), "inst");
    ASSERT_TRUE(click("backbtn"));
    wait(10);
    ASSERT_EQ(label(), "main1");
    ASSERT_TRUE(click("taskpanel.btclose"));
}

void Harness::pick(const std::string& path) {
    ASSERT_TRUE(click(path)) << path;
    wait(2500);
}

std::vector<int> Harness::held() {
    return game().inventory().invFrameHint();
}

// Reads the list from the record, not from the live inventory, so a test can compare it with held.
std::vector<int> Harness::savedHeld() {
    std::vector<int> out;
    const Value list = record().get("invFrameHint");
    for (std::size_t i = 0; i < list.size(); ++i) {
        out.push_back(list.at(i).asInt());
    }
    return out;
}

int Harness::sounds(const std::string& line) {
    int n = 0;
    for (const auto& l : recorder.log()) {
        // Counts a match at position 0 only, so "play glSound" also counts a line that starts with
        // "play glSound1".
        n += l.rfind(line, 0) == 0 ? 1 : 0;
    }
    return n;
}

} // namespace fixture

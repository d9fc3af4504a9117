// What the shipped art says to a player: captions in a player's words, never the art's inner names,
// and in every room view, close-up and inner view one readable text per thing (a hotspot's caption
// never drawn across the clip it stands over) that says what the thing is, never what to do with it.
#include "app/harness/fonts.h"
#include "art_checks.h"
#include "engine/api/kit.h"
#include "engine/packaged_level.h"
#include "levels/packaged_levels.h"
#include "platform/runtime/class_space.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <nlohmann/json.hpp>
#include <set>
#include <variant>

namespace {

namespace fs = std::filesystem;

fs::path resources() {
    return fs::path(GAME_SOURCE_DIR) / "resources";
}

std::string listed(const std::vector<arttest::Finding>& findings) {
    std::string out;
    for (const auto& f : findings) {
        out += f.where + ": " + f.what + "\n";
    }
    return out;
}

platform::ClassSpace levelSpace(const levels::PackagedLevel& shipped, const engine::LevelDefinition& level) {
    platform::ClassSpace space(engine::moduleName(shipped.id));
    const auto error =
        engine::loadLevelArt(space, resources() / "engine", resources() / engine::moduleName(shipped.id),
                             engine::gameClassName(level.settings));
    EXPECT_FALSE(error.has_value()) << error->text();
    return space;
}

// The classes that the art files of a folder give.
std::set<std::string> classesIn(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& file : fs::directory_iterator(folder)) {
        if (file.path().extension() != ".json") {
            continue; // the level's texts and sounds
        }
        std::ifstream in(file.path());
        const auto art = nlohmann::json::parse(in, nullptr, false);
        if (art.is_object() && art.contains("classes") && art["classes"].is_object()) {
            for (const auto& [name, value] : art["classes"].items()) {
                names.insert(name);
            }
        }
    }
    return names;
}

TEST(ArtCaptions, NoShippedCaptionIsAnInnerNameOfTheArt) {
    std::string found;
    for (const char* module : {"shell", "commonui", "demo"}) {
        platform::ClassSpace space(module);
        const auto error = space.loadArtFolder(resources() / module);
        ASSERT_FALSE(error.has_value()) << error->text();
        found += listed(arttest::artCaptionsThatAreNames(space, arttest::innerNames(space)));
    }
    // A level's own art against its names and those of the engine parts it is built of; each class
    // of the engine once, in the first level that keeps the engine's art of it.
    std::set<std::string> engineClasses = classesIn(resources() / "engine");
    for (const auto& shipped : levels::packagedLevels()) {
        const std::string module = engine::moduleName(shipped.id);
        const platform::ClassSpace space = levelSpace(shipped, shipped.definition());
        const arttest::InnerNames names = arttest::innerNames(space);
        const std::set<std::string> own = classesIn(resources() / module);
        std::set<std::string> kept;
        std::set_difference(engineClasses.begin(), engineClasses.end(), own.begin(), own.end(),
                            std::inserter(kept, kept.end()));
        found += listed(arttest::artCaptionsThatAreNames(space, names, &kept));
        for (const auto& name : kept) {
            engineClasses.erase(name);
        }
        for (const auto& f : arttest::artCaptionsThatAreNames(space, names, &own)) {
            found += module + ":" + f.where + ": " + f.what + "\n";
        }
    }
    EXPECT_TRUE(found.empty()) << found;
}

// What every view of the game clip shares (the bars, the strip, the panels, the notes and the
// level's controls, placed from the set-up frame on) and the panels that the level's clips open over
// a view: code shows and hides them, so a view's own art is checked without them (a walk through the
// views checks them as shown).
std::set<std::string> overlays(const platform::ClassArt& game, const engine::LevelDefinition& level) {
    std::set<std::string> names;
    const auto setUp = std::find_if(game.labels.begin(), game.labels.end(),
                                    [](const auto& label) { return label.second == "game"; });
    for (const platform::ChildArt& child : game.children) {
        if (setUp != game.labels.end() && child.from <= setUp->first) {
            names.insert(child.name);
        }
    }
    for (const engine::kit::Instance& row : level.kit) {
        if (const auto* panel = std::get_if<engine::kit::PagedPanel>(&row)) {
            names.insert(panel->at.path);
        } else if (const auto* dialog = std::get_if<engine::kit::AskDialog>(&row)) {
            names.insert(dialog->at.path);
        }
    }
    return names;
}

TEST(ArtCaptions, EveryViewShowsEachTextWhole) {
    app::Fonts fonts;
    if (!fonts.available()) {
        GTEST_SKIP() << "no font to measure text with";
    }
    std::string found;
    for (const auto& shipped : levels::packagedLevels()) {
        const std::string module = engine::moduleName(shipped.id);
        const engine::LevelDefinition level = shipped.definition();
        const platform::ClassSpace space = levelSpace(shipped, level);
        const std::string gameClass = engine::gameClassName(level.settings);
        const platform::ClassArt* art = space.art(gameClass);
        const auto game = space.create(gameClass);
        ASSERT_TRUE(art != nullptr && game != nullptr) << gameClass;
        const std::set<std::string> hidden = overlays(*art, level);
        std::set<std::string> views;
        for (const auto& [frame, label] : art->labels) {
            if (label.rfind("main", 0) == 0 || label.rfind("zoom", 0) == 0 || label.rfind("iner", 0) == 0) {
                views.insert(label);
            }
        }
        for (const auto& [frame, label] : art->labels) {
            if (views.count(label) == 0) {
                continue;
            }
            game->gotoAndStop(frame);
            for (const auto& child : game->children()) {
                if (hidden.count(child->name()) != 0) {
                    child->setVisible(false);
                }
            }
            for (const auto& f : arttest::crossedTexts(fonts, *game)) {
                found += module + " " + label + ": " + f.where + ": " + f.what + "\n";
            }
            for (const auto& f : arttest::silentHotspots(fonts, *game, views)) {
                found += module + " " + label + ": " + f.where + ": " + f.what + "\n";
            }
            for (const auto& f : arttest::smallCodes(fonts, *game)) {
                found += module + " " + label + ": " + f.where + ": " + f.what + "\n";
            }
            for (const auto& f : arttest::shownInstructions(*game)) {
                found += module + " " + label + ": " + f.where + ": " + f.what + "\n";
            }
        }
    }
    EXPECT_TRUE(found.empty()) << found;
}

// Every code a level's art shows, on any frame, is also written large where it shows; the panels that
// hints and messages open, its puzzle-hint panels and the engine's own art aside.
TEST(ArtCaptions, EveryCodeInALevelsArtIsWrittenLarge) {
    std::string found;
    const std::set<std::string> engineClasses = classesIn(resources() / "engine");
    for (const auto& shipped : levels::packagedLevels()) {
        const std::string module = engine::moduleName(shipped.id);
        const engine::LevelDefinition level = shipped.definition();
        const platform::ClassSpace space = levelSpace(shipped, level);
        const platform::ClassArt* game = space.art(engine::gameClassName(level.settings));
        ASSERT_NE(game, nullptr);
        std::set<std::string> panels = overlays(*game, level);
        for (const auto& panel : level.hints.panels) {
            panels.insert("hint" + std::to_string(panel.number));
        }
        std::set<std::string> skip = engineClasses;
        for (const platform::ChildArt& child : game->children) {
            if (panels.count(child.name) != 0) {
                skip.insert(child.className);
            }
        }
        for (const auto& f : arttest::artCodesDrawnSmall(space, skip)) {
            found += module + ":" + f.where + ": " + f.what + "\n";
        }
    }
    EXPECT_TRUE(found.empty()) << found;
}

// The checks themselves, on small trees and words.
TEST(ArtCaptions, InnerNamesAreToldFromAPlayersWords) {
    platform::ClassSpace space("fixture");
    ASSERT_FALSE(space.loadArt(R"({ "module": "fixture", "classes": {
        "Symbol9_27": { "frames": 2, "labels": { "main2": 2 } },
        "Room": { "children": [ { "name": "zoom18", "class": "Symbol9_27", "look": { "caption": "to main2" } },
                                { "name": "bg", "class": "Symbol9_27" }, { "name": "txt", "class": "Symbol9_27" },
                                { "name": "mpan", "class": "Symbol9_27" }, { "name": "mc", "class": "Symbol9_27" },
                                { "name": "box", "class": "Symbol9_27" }, { "name": "sack", "class": "Symbol9_27" },
                                { "name": "tree", "class": "Symbol9_27" }, { "name": "snail", "class": "Symbol9_27" },
                                { "name": "bricks", "class": "Symbol9_27" },
                                { "name": "btnClose", "class": "Symbol9_27", "visible": false,
                                  "look": { "caption": "zoom18" } },
                                { "name": "door", "class": "Symbol9_27", "look": { "caption": "the door" } },
                                { "name": "bg", "class": "Clip", "look": { "caption": "the hall" } } ] } } })",
                               "fixture.json"));
    const arttest::InnerNames names = arttest::innerNames(space);
    const std::vector<std::pair<std::string, bool>> cases = {
        {"zoom18", true},
        {"to main2", true},
        {"Symbol9_27", true},
        {"Symbol 8", true},
        {"close-up zoom3", true},
        {"press S1 S4 S5", true},
        {"btnClose", true},
        {"zoom 3", true},
        {"item_2", true},
        {"door", false},
        {"the exit door", false},
        {"a four-dial lock: 2 9 4 6", false},
        {"Coins", false},
        {"WhatsApp", false},
        {"Schlüssel", false},
        {"a symbol of 3 rings", false},
        {"", false},
        {"close-up 8", true},
        {"Key 17", true},
        {"inner view 2", true},
        {"the dust reads 8 3 7 2", false},
        {"first dial: 4", false},
        {"the zoom: 3 4", false},
        {"close-up 12: the lock", true},
        {"open: clue 6: 2 3 6 9", true},
        {"Skip: 10 coins", false},
        {"bg", true},
        {"txt", true},
        {"mpan", true},
        {"mc", true},
        {"box", false},
        {"sack", false},
        {"tree", false},
        {"snail", false},
        {"bricks", false},
    };
    for (const auto& [caption, isName] : cases) {
        EXPECT_EQ(arttest::innerNameIn(caption, names).has_value(), isName) << caption;
    }
    // In the art, and of a tree only what shows.
    EXPECT_EQ(listed(arttest::artCaptionsThatAreNames(space, names)),
              "Room.zoom18: \"to main2\" reads as the art's name main2\n"
              "Room.btnClose: \"zoom18\" reads as the art's name zoom18\n");
    EXPECT_EQ(listed(arttest::shownCaptionsThatAreNames(*space.create("Room"), names)),
              "Room.zoom18: \"to main2\" reads as the art's name main2\n");
}

TEST(ArtCaptions, CaptionsThatTellWhatToDoAreToldFromOnesThatDescribe) {
    const std::vector<std::pair<std::string, bool>> cases = {
        {"Stone: tie a rope", true},
        {"Fire pit: needs wood", true},
        {"door: break it", true},
        {"tape: cut a piece off", true},
        {"Dig here with a shovel", true},
        {"an anchor goes here", true},
        {"a net to cut", true},
        {"Plant pot: a seed, then water", true},
        {"press", true},
        {"Press the stone", true},
        {"call the eagle", true},
        {"sand to dig", true},
        {"the exit door", false},
        {"a round stone", false},
        {"open: Hammer", false},
        {"the iron lock: 4 7 6 9", false},
        {"a pressed flower", false},
        {"the cut net", false},
        {"a settee", false},
        {"a dig spot", false},
        {"a callbox", false},
        {"take Arrow", false},
        {"back", false},
        {"", false},
    };
    for (const auto& [caption, tells] : cases) {
        EXPECT_EQ(arttest::instructionIn(caption).has_value(), tells) << caption;
    }
}

// A fixture art space and the fonts a player's texts are measured with: tests that measure text skip
// where no font is installed.
class ArtCaptionsMeasured : public ::testing::Test {
protected:
    void SetUp() override {
        if (!fonts.available()) {
            GTEST_SKIP() << "no font to measure text with";
        }
    }
    app::Fonts fonts;
    platform::ClassSpace space{"fixture"};
};

TEST_F(ArtCaptionsMeasured, ACodeDrawnOnlyInSmallLettersIsFound) {
    ASSERT_FALSE(space.loadArt(R"({ "module": "fixture", "classes": {
        "Card": { "size": [500, 160], "look": { "fill": "#f0e8c8" } },
        "View": { "size": [1160, 720], "look": { "caption": "a note reads 4 3 2" }, "children": [
            { "name": "card", "class": "Card", "x": 300, "y": 200, "look": { "caption": "the dust reads 8 3 7 2" } },
            { "name": "big", "class": "TextField", "x": 320, "y": 420, "text": "4 3 2", "textSize": 48 },
            { "name": "small", "class": "TextField", "x": 320, "y": 500, "text": "the clock: 10 2 5 9" },
            { "name": "time", "class": "TextField", "x": 320, "y": 560, "text": "00:02 zoom3 4", "textSize": 12 } ] } } })",
                               "fixture.json"));
    // The title's code is also drawn large; the card's and the small field's are not; a time, a
    // numbered name and a lone number are no code.
    // In the art, frame by frame: a code written large on its own frame passes, one on another
    // frame does not, nor does a copy's code unless the copy is too small to hold it.
    ASSERT_FALSE(space.loadArt(R"({ "module": "fixture", "classes": {
        "Lock": { "frames": 3, "size": [600, 420], "captions": { "2": "open: 3 4 2 5", "3": "open: 9 9 1" },
                  "children": [ { "name": "code", "class": "TextField", "frames": [2, 2], "text": "3 4 2 5",
                                  "textSize": 40 } ] },
        "Copy": { "size": [200, 150], "look": { "caption": "the lock: 3 4 2 5" } },
        "Tiny": { "size": [80, 30], "look": { "caption": "the lock: 3 4 2 5" } } } })",
                               "fixture.json"));
    EXPECT_EQ(listed(arttest::artCodesDrawnSmall(space, {"View"})),
              "Copy: the code 3 4 2 5 in \"the lock: 3 4 2 5\" has no large text\n"
              "Lock frame 3: the code 9 9 1 in \"open: 9 9 1\" has no large text\n");
    EXPECT_EQ(listed(arttest::smallCodes(fonts, *space.create("View"))),
              "View.card: the code 8 3 7 2 in \"the dust reads 8 3 7 2\" is drawn at 22 px only\n"
              "View.small: the code 10 2 5 9 in \"the clock: 10 2 5 9\" is drawn at 20 px only\n");
}

// A clue reads when it is drawn large, in the play area and not under another thing; a drawn clue when
// it shows on its frame, in the play area and large enough to see.
TEST_F(ArtCaptionsMeasured, AClueAPlayerCannotReadInItsViewIsFound) {
    ASSERT_FALSE(space.loadArt(R"({ "module": "fixture", "classes": {
        "Card": { "size": [500, 160], "look": { "fill": "#f0e8c8" } },
        "Door": { "frames": 2, "stop": true, "size": [200, 360], "look": { "fill": "#805030" } },
        "View": { "size": [1160, 720], "children": [
            { "name": "note", "class": "TextField", "x": 320, "y": 300, "text": "the note reads\n4 3 2", "textSize": 40 },
            { "name": "small", "class": "TextField", "x": 320, "y": 400, "text": "7 7 1" },
            { "name": "title", "class": "TextField", "x": 320, "y": 10, "text": "5 5 5", "textSize": 40 },
            { "name": "under", "class": "TextField", "x": 600, "y": 500, "text": "8 8 8", "textSize": 40 },
            { "name": "card", "class": "Card", "x": 560, "y": 480 },
            { "name": "gone", "class": "TextField", "x": 20, "y": 600, "visible": false, "text": "9 9 9", "textSize": 40 },
            { "name": "door", "class": "Door", "x": 900, "y": 200 },
            { "name": "chip", "class": "Clip", "x": 60, "y": 200, "size": [20, 20], "look": { "fill": "#805030" } },
            { "name": "mark", "class": "Clip", "x": 60, "y": 300, "size": [80, 80] } ] } } })",
                               "fixture.json"));
    const auto view = space.create("View");
    const platform::Rect playArea{0, 72, 1160, 648};
    const std::vector<std::pair<arttest::ShownClue, std::string>> cases = {
        {{"4 3 2", "", 0}, ""},
        {{"7 7 1", "", 0},
         "\"7 7 1\" shows nowhere large in the play area; View.small is drawn at 20 px only"},
        {{"5 5 5", "", 0},
         "\"5 5 5\" shows nowhere large in the play area; View.title lies outside the play area"},
        {{"8 8 8", "", 0},
         "\"8 8 8\" shows nowhere large in the play area; View.under is hidden by what is drawn over it"},
        {{"9 9 9", "", 0}, "\"9 9 9\" shows nowhere large in the play area"},
        {{"", "door", 0}, ""},
        {{"", "door", 2}, "door is not on frame 2"},
        {{"", "chip", 0}, "chip is only 20 px high"},
        {{"", "mark", 0}, "mark draws nothing"},
        {{"", "key", 0}, "no key"},
    };
    for (const auto& [clue, why] : cases) {
        EXPECT_EQ(arttest::clueShown(fonts, *view, playArea, clue), why) << clue.text << clue.instance;
    }
}

// What a player presses or picks up is drawn: a box with only a caption or a fill is found, a bare hit
// area over a drawing and a clip whose part is drawn are not.
TEST(ArtCaptions, APressableBoxWithNoDrawingIsFound) {
    platform::ClassSpace space("fixture");
    ASSERT_FALSE(space.loadArt(R"({ "module": "fixture", "classes": {
        "Room": { "children": [
            { "name": "box", "class": "Clip", "look": { "fill": "#806040", "caption": "a box" } },
            { "name": "spot", "class": "Clip", "size": [50, 50] },
            { "name": "lock", "class": "Lock" },
            { "name": "wall", "class": "Clip", "look": { "caption": "the wall" } },
            { "name": "gone", "class": "Clip", "visible": false, "look": { "caption": "a key" } } ] },
        "Lock": { "size": [100, 100], "look": { "caption": "a lock" },
                  "children": [ { "name": "face", "class": "Clip", "size": [40, 40] } ] } } })",
                               "fixture.json"));
    const auto room = space.create("Room");
    room->child("lock.face")->setDrawing("lock.svg");
    const auto pressable = [](const platform::DisplayObject& o) { return o.name() != "wall"; };
    EXPECT_EQ(listed(arttest::undrawnThings(*room, pressable)),
              "Room.box: \"a box\" is a box with no drawing\n");
}

TEST_F(ArtCaptionsMeasured, ATextDrawnAcrossAnotherThingIsFound) {
    // A captioned lock with two dials and a hotspot over it, a captioned hotspot further off, and a
    // panel drawn at `panelX` (none when negative).
    const auto view = [this](const std::string& said, int panelX) {
        const std::string panel = panelX < 0 ? ""
                                             : R"(, { "name": "panel", "class": "Panel", "x": )" +
                                                   std::to_string(panelX) + R"(, "y": 50 })";
        const std::string art = R"({ "module": "fixture", "classes": {
            "Dial": { "size": [12, 12], "look": { "fill": "#d0d0d0" } },
            "Lock": { "size": [120, 84], "look": { "fill": "#506070", "caption": "a panel of dials" },
                      "children": [ { "name": "n1", "class": "Dial", "x": 10, "y": 36 },
                                    { "name": "n2", "class": "Dial", "x": 30, "y": 36 } ] },
            "Spot": { "size": [140, 120], "look": { "outline": "#ffff00" } },
            "Panel": { "size": [400, 300], "look": { "fill": "#303030" } },
            "View": { "size": [1160, 720], "children": [
                { "name": "lock", "class": "Lock", "x": 50, "y": 338 },
                { "name": "spot", "class": "Spot", "x": 40, "y": 320, "look": { "caption": ")" +
                                said + R"(" } },
                { "name": "far", "class": "Spot", "x": 600, "y": 100, "look": { "caption": "the far shelf" } })" +
                                panel + "] } } }";
        EXPECT_FALSE(space.loadArt(art, "fixture.json"));
        return listed(arttest::crossedTexts(fonts, *space.create("View")));
    };
    EXPECT_NE(view("four dials", -1)
                  .find("View.spot: \"four dials\" runs across the edge of the box of View.lock.n1"),
              std::string::npos);
    // One caption for the hotspot and the lock under it; a panel hides what it covers whole.
    EXPECT_EQ(view("", -1), "");
    EXPECT_EQ(listed(arttest::silentHotspots(fonts, *space.create("View"), {"spot", "far"})), "");
    EXPECT_EQ(view("", 500), "");
    // Under the panel the far hotspot says nothing a player can read.
    EXPECT_NE(listed(arttest::silentHotspots(fonts, *space.create("View"), {"spot", "far"}))
                  .find("View.far: opens"),
              std::string::npos);
    EXPECT_NE(view("", 660).find("View.far: \"the far shelf\" is cut by the box of View.panel"),
              std::string::npos);
}

} // namespace

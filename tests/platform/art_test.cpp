/*
 * Checks the way from an art file to live clips. JSON from a text, a file or a folder becomes
 * class descriptions, a ClassSpace holds them together with C++ classes of the same names, and
 * create turns a name into a clip with its children, frames and captions; a ClassLookup does so
 * across several spaces. Loading into a space gives nothing on success and otherwise an error with
 * the file and the path of the wrong entry. Drawings need one more step, findDrawings, which runs
 * on parsed art before it is added to a space.
 */
#include "platform/core/json_text.h"
#include "platform/core/json_tree.h"
#include "platform/runtime/class_space.h"
#include "platform/runtime/language.h"
#include "platform/runtime/stage.h"
#include "platform/runtime/text_field.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

using platform::ClassLookup;
using platform::ClassSpace;
using platform::Clip;

namespace {

// GAME_SOURCE_DIR is defined by the build and the file is read when the test runs, so the source
// tree has to be in place.
const std::string kDemoArt = std::string(GAME_SOURCE_DIR) + "/resources/demo/demo.json";

// Behaviour on top of the demo art: a dial steps one face per press, wrapping.
class DemoDial : public Clip {
public:
    // Sets no frame count of its own, so the faces have to come from the art entry of the same
    // name. With four faces, currentFrame() % totalFrames() + 1 takes 3 to 4 and 4 back to 1.
    DemoDial() {
        // The dial enters frame 1 again when it wraps, which is where this action belongs. One
        // press must still make one step after that: with a second handler the fifth press in the
        // test below would end on 3 and not on 2.
        frameAction(1, [this] {
            on(platform::Pointer::Down, "step", [this] { gotoAndStop(currentFrame() % totalFrames() + 1); });
        });
    }
};

TEST(Art, DemoModuleBuildsItsClassesWithChildrenOverTheirSpans) {
    auto space = std::make_shared<ClassSpace>("demo");
    ASSERT_EQ(space->loadArt(std::filesystem::path(kDemoArt)), std::nullopt);
    // Ties the C++ class to a name the art already uses. Instances then have the frames of the art
    // and the type DemoDial, which child<DemoDial> relies on below.
    space->add<DemoDial>("DemoDial");
    platform::Scheduler clock;
    // The stage is given the scheduler, so the scheduler is declared first and is destroyed after
    // the stage.
    platform::Stage stage(clock);

    auto screen = space->create("DemoScreen");
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->className(), "DemoScreen");
    EXPECT_EQ(screen->totalFrames(), 3);
    EXPECT_FALSE(screen->isPlaying());
    // The first frame's children exist as soon as the instance does.
    ASSERT_NE(screen->child("playbtn"), nullptr);
    EXPECT_EQ(screen->child("playbtn")->x(), 560);
    EXPECT_EQ(screen->child("playbtn")->size(), (platform::Size{160, 56}));
    EXPECT_EQ(screen->child<Clip>("title")->caption(), "Escape demo");
    stage.addChild(screen);

    // Kept across the change of frame, so that the pointer comparison below tells the same child
    // from a new one with equal contents.
    const auto hud = screen->child("hud");
    screen->gotoAndStop("game");
    EXPECT_EQ(screen->child("playbtn"), nullptr);
    EXPECT_EQ(screen->child("hud"), hud); // placed over every frame
    EXPECT_EQ(screen->child<platform::TextField>("hud.txtCoins")->text(), "50");

    // Children without a position flow left to right inside their parent.
    const auto zoom1 = screen->child("main1.zoom1");
    const auto zoom2 = screen->child("main1.zoom2");
    ASSERT_NE(zoom2, nullptr);
    EXPECT_EQ(zoom1->x(), 8);
    // The x of zoom1, the 120 it takes up and a gap of 8 give 136.
    EXPECT_EQ(zoom2->x(), 8 + 120 + 8);
    EXPECT_EQ(zoom2->y(), zoom1->y());
    EXPECT_FALSE(screen->child("main1.lock.f")->visible());

    // The C++ class adds the behaviour.
    const auto dial = screen->child<DemoDial>("main1.lock.N2");
    ASSERT_NE(dial, nullptr);
    // Taken once, since stepping does not move the dial. One unit inside its corner is enough to
    // hit it through its nested parents. The step happens on the press, and the release ends that
    // press before the next begins.
    const platform::Rect at = dial->bounds();
    for (int press = 0; press < 5; ++press) {
        stage.pointerDown(at.x + 1, at.y + 1);
        stage.pointerUp(at.x + 1, at.y + 1);
    }
    EXPECT_EQ(dial->currentFrame(), 2); // 1 -> 2 -> 3 -> 4 -> 1 -> 2
}

TEST(Art, LocalisedClipsHaveOneFramePerKeyAndFallBackToEnglish) {
    ClassSpace space("t");
    ASSERT_EQ(space.loadArt(R"({"module": "t", "classes": {
        "Full": {"localised": "full", "captions": {"english": "Play", "french": "Jouer"}},
        "Short": {"localised": "short"}}})",
                            "t.json"),
              std::nullopt);
    auto full = space.create("Full");
    // One frame for each entry of kLanguageKeys, in that order and counted from 1. The 25 is
    // written out here, so a language added to the list has to be counted here too.
    EXPECT_EQ(full->totalFrames(), 25);
    EXPECT_FALSE(full->isPlaying());
    for (std::size_t i = 0; i < platform::kLanguageKeys.size(); ++i) {
        EXPECT_EQ(full->frameOf(platform::kLanguageKeys[i]), static_cast<int>(i) + 1);
    }
    full->gotoAndStop("french");
    EXPECT_EQ(full->caption(), "Jouer");
    // korean has a frame but no caption in this class, so the english text stands in while the
    // label stays korean.
    full->gotoAndStop("korean");
    EXPECT_EQ(full->caption(), "Play");
    full->gotoAndStop("chineses"); // a short key is no label of a full clip: nothing happens
    EXPECT_EQ(full->currentLabel(), "korean");

    // The short set has labels of its own: shortLanguageKey turns Chinesetraditional into
    // chineseT, and that is the label the clip then reports.
    auto shortKeys = space.create("Short");
    shortKeys->gotoAndStop(platform::shortLanguageKey("Chinesetraditional"));
    EXPECT_EQ(shortKeys->currentLabel(), "chineseT");
}

TEST(Art, LoadingReportsTheFileAndTheWrongEntry) {
    struct Case {
        const char* json;
        const char* entry;
    };
    // An entry is the path from the root, with children counted from 0. The path goes as deep as
    // the error can be pinned down: a range that runs backwards, [2, 1], names frames as a whole,
    // but an unknown label inside a range names frames[0]. Of two labels on one frame the second
    // is named. A class that contains itself through another is reported at the class, and text
    // that is not complete JSON as (file).
    const Case cases[] = {
        {R"({"module": "m", "classes": {"A": {"frames": 0}}})", "classes.A.frames"},
        {R"({"module": "m", "classes": {"A": {"frames": 2, "labels": {"x": 3}}}})", "classes.A.labels.x"},
        {R"({"module": "m", "classes": {"A": {"labels": {"x": 1, "y": 1}}}})", "classes.A.labels.y"},
        {R"({"module": "m", "classes": {"A": {"children": [{"name": "b"}]}}})",
         "classes.A.children[0].class"},
        {R"({"module": "m", "classes": {"A": {"children": [{"class": "Nope"}]}}})",
         "classes.A.children[0].class"},
        {R"({"module": "m", "classes": {"A": {"frames": 2, "children": [{"class": "Clip", "frames": [2, 1]}]}}})",
         "classes.A.children[0].frames"},
        {R"({"module": "m", "classes": {"A": {"children": [{"class": "Clip", "frames": ["main9", 1]}]}}})",
         "classes.A.children[0].frames[0]"},
        {R"({"module": "m", "classes": {"A": {"look": {"fill": "red"}}}})", "classes.A.look.fill"},
        {R"({"module": "m", "classes": {"A": {"colour": 1}}})", "classes.A.colour"},
        {R"({"module": "m", "classes": {"A": {"size": [10]}}})", "classes.A.size"},
        {R"({"module": "m", "classes": {"A": {"children": [{"class": "B"}]}, "B": {"children": [{"class": "A"}]}}})",
         "classes.A"},
        {R"({"module": "m", "classes": {"A": {"localised": "full", "frames": 3}}})", "classes.A.localised"},
        {R"({"module": "m", "classes": {"A": {"children": [{"class": "Clip", "text": "x"}]}}})",
         "classes.A.children[0].text"},
        {R"({"module": "m", "classes": {"A": {"children": [{"class": "Clip", "textColour": "#ffffff"}]}}})",
         "classes.A.children[0].textColour"},
        {R"({"module": "m", "classes": {"A": {"children": [{"class": "TextField", "textColour": "white"}]}}})",
         "classes.A.children[0].textColour"},
        {R"({"module": "m", "classes": {"A": {"children": [{"class": "Clip", "textSize": 30}]}}})",
         "classes.A.children[0].textSize"},
        {R"({"module": "m", "classes": {"A": {"children": [{"class": "TextField", "textSize": 0}]}}})",
         "classes.A.children[0].textSize"},
        {R"({"module": "m", "classes": {"A": {"children": [{"class": "TextField", "textSize": "big"}]}}})",
         "classes.A.children[0].textSize"},
        {R"({"module": "m", "classes": {"A": {"captions": {"99999999999": "x"}}}})",
         "classes.A.captions.99999999999"},
        {R"({"module": "m", "classes": {"A": {"drawing": "Door.svg"}}})", "classes.A.drawing"},
        {R"({"module": "m", "classes": {"A": {"drawings": {"open": "door"}}}})", "classes.A.drawings.open"},
        {R"({"module": "m", "classes": {"A": {"frames": 2, "drawings": {"2": 7}}}})", "classes.A.drawings.2"},
        {R"({"module": "m", "classes": {"A": {"captionAs": "below"}}})", "classes.A.captionAs"},
        {R"({"module": "m", "classes": {"A": {"children": [{"class": "Clip", "drawing": ""}]}}})",
         "classes.A.children[0].drawing"},
        {R"({"classes": {}})", "module"},
        {R"({"module": "m", "classes": [)", "(file)"},
    };
    for (const Case& k : cases) {
        // A new space for each case, so that has("A") below cannot be answered by an earlier one.
        ClassSpace space("m");
        const auto error = space.loadArt(k.json, "m/art.json");
        ASSERT_TRUE(error.has_value()) << k.json;
        EXPECT_EQ(error->file, "m/art.json");
        EXPECT_EQ(error->entry, k.entry) << error->text();
        EXPECT_FALSE(space.has("A")); // nothing of a bad file is taken
        // The same error from the same text read as a tree.
        if (const auto tree = platform::JsonTree::parse(k.json, platform::kJsonTextMaxDepth)) {
            // Not reached for the last case, whose text breaks off and gives no tree. For the
            // others both ways of reading must agree on the whole message, not just on the entry.
            const platform::ArtResult fromTree = platform::artFromTree(tree->root(), "m/art.json");
            ASSERT_FALSE(fromTree.ok()) << k.json;
            EXPECT_EQ(fromTree.error->text(), error->text());
        }
    }
    // A file that cannot be read is reported in the same form, under the path as it was given.
    ClassSpace space("m");
    const auto missing = space.loadArt(std::filesystem::path("/nonexistent/art.json"));
    ASSERT_TRUE(missing.has_value());
    EXPECT_EQ(missing->file, "/nonexistent/art.json");
}

TEST(Art, ATextFieldTakesItsTextColourAndSizeFromTheFile) {
    ClassSpace space("m");
    ASSERT_FALSE(space.loadArt(R"({"module": "m", "classes": {"A": {"children": [
        {"name": "light", "class": "TextField", "text": "7", "textColour": "#f0e8d0"},
        {"name": "big", "class": "TextField", "text": "4 3 2", "textSize": 32},
        {"name": "plain", "class": "TextField"}]}}})",
                               "m/art.json"));
    const auto a = space.create("A");
    ASSERT_TRUE(a);
    const double own = platform::TextField::Style{}.fontSize;
    // The six hex digits become one number with red in the top byte, 0xf0e8d0.
    EXPECT_EQ(a->child<platform::TextField>("light")->style().colour, 0xf0e8d0u);
    // Colour and size are independent: light sets only the colour and keeps the default size, big
    // sets only the size and keeps the default black.
    EXPECT_EQ(a->child<platform::TextField>("light")->style().fontSize, own);
    EXPECT_EQ(a->child<platform::TextField>("big")->style().fontSize, 32);
    EXPECT_EQ(a->child<platform::TextField>("big")->style().colour, 0x000000u);
    EXPECT_EQ(a->child<platform::TextField>("plain")->style().colour, 0x000000u);
}

TEST(Art, LookupSearchesSpacesInOrderAndGivesNothingForUnknownClasses) {
    auto common = std::make_shared<ClassSpace>("commonui");
    auto level = std::make_shared<ClassSpace>("level1");
    ASSERT_EQ(common->loadArt(R"({"module": "commonui", "classes": {"Hand_Mc": {"frames": 2}}})", "c.json"),
              std::nullopt);
    ASSERT_EQ(level->loadArt(R"({"module": "level1", "classes": {"Hand_Mc": {"frames": 5}, "Only": {}}})",
                             "l.json"),
              std::nullopt);
    ClassLookup lookup;
    lookup.add(level);
    // addFirst puts common ahead of level although it comes second, so Hand_Mc has 2 frames. Once
    // common is removed below, the level's own Hand_Mc with 5 frames is found instead.
    lookup.addFirst(common);
    EXPECT_EQ(lookup.create("Hand_Mc")->totalFrames(), 2);
    EXPECT_NE(lookup.create("Only"), nullptr);
    EXPECT_EQ(lookup.create("Missing"), nullptr);
    auto a = lookup.create("Only");
    EXPECT_NE(a, lookup.create("Only")); // a new instance each time
    lookup.remove(*common);
    EXPECT_EQ(lookup.create("Hand_Mc")->totalFrames(), 5);

    // A class registered with C++ only is a one-frame clip of that class.
    level->add("Scripted", [] { return std::make_shared<Clip>(); });
    EXPECT_EQ(lookup.create("Scripted")->className(), "Scripted");
    // A factory that returns no object makes create return null, just as an unknown name does, so
    // callers have one case to test for.
    level->add("Broken", [] { return nullptr; });
    EXPECT_EQ(lookup.create("Broken"), nullptr);
}

} // namespace

TEST(Art, AFolderIsOneModuleWhoseFilesMayNameEachOthersClasses) {
    // What an earlier run left is cleared first, since a stray json file in the folder would be
    // read as part of the module.
    const auto dir = std::filesystem::path(testing::TempDir()) / "art_folder";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    // The stream is a temporary and closes at the end of the statement, so the file is complete
    // before the folder is read.
    auto write = [&](const char* name, const char* text) { std::ofstream(dir / name) << text; };
    write(
        "a.json",
        R"({ "module": "m", "classes": { "Page": { "children": [ { "name": "b", "class": "Button" } ] } } })");
    // Button is defined in another file than the Page that uses it, so child classes can be
    // checked only once the files of the folder are all read.
    write("b.json", R"({ "module": "m", "classes": { "Button": { "size": [10, 10] } } })");
    platform::ClassSpace space("m");
    ASSERT_FALSE(space.loadArtFolder(dir).has_value());
    auto page = space.create("Page");
    ASSERT_NE(page, nullptr);
    EXPECT_NE(page->child("b"), nullptr);

    struct Case {
        const char* file;
        const char* text;
        const char* entry;
    };
    // Each case adds one bad c.json to the two good files. Button already exists in b.json, and
    // the error must name c.json as the second to define it. That needs the files taken in a fixed
    // order, which directory iteration by itself does not promise.
    const Case cases[] = {
        {"c.json", R"({ "module": "m", "classes": { "Button": {} } })", "classes.Button"},
        {"c.json", R"({ "module": "other", "classes": {} })", "module"},
        {"c.json",
         R"({ "module": "m", "classes": { "Bad": { "children": [ { "name": "x", "class": "Nope" } ] } } })",
         "classes.Bad.children[0].class"},
    };
    for (const Case& c : cases) {
        write(c.file, c.text);
        const auto error = platform::loadArtFolder(dir).error;
        ASSERT_TRUE(error.has_value()) << c.text;
        EXPECT_EQ(error->entry, c.entry);
        EXPECT_EQ(std::filesystem::path(error->file).filename(), c.file);
        // Brings the folder back to its two good files, so that the next error can come only from
        // the next case.
        std::filesystem::remove(dir / c.file);
    }
}

TEST(Art, DrawingsAreTheSvgFilesOfTheirFoldersByName) {
    namespace fs = std::filesystem;
    const auto dir = fs::path(testing::TempDir()) / "art_drawings";
    fs::remove_all(dir);
    const fs::path own = dir / "Game7";
    const fs::path shared = dir / "engine";
    // An ofstream creates no folders and fails silently, so these must exist before svg runs. The
    // literal "drawings" used below has to match kDrawingsFolder for the same reason.
    for (const fs::path& folder : {own, shared}) {
        fs::create_directories(folder / platform::kDrawingsFolder);
    }
    const auto svg = [](const fs::path& file) { std::ofstream(file) << "<svg/>"; };
    svg(own / "drawings" / "door-open.svg");
    svg(own / "drawings" / "key.svg"); // the level's own key goes before the shared one
    svg(shared / "drawings" / "key.svg");
    svg(shared / "drawings" / "door.svg");
    // Door has one drawing for the whole class and another for the label open, which is frame 3.
    // In Room the drawing and captionAs are set on the children themselves, as both are plain
    // Clips, and box sets neither to show the defaults.
    platform::ArtResult art = platform::parseArt(R"({ "module": "Game7", "classes": {
        "Door": { "frames": 3, "labels": { "open": 3 }, "drawing": "door", "drawings": { "open": "door-open" },
                  "captionAs": "none" },
        "Room": { "children": [ { "name": "door", "class": "Door" },
                                { "name": "key", "class": "Clip", "drawing": "key", "captionAs": "text" },
                                { "name": "box", "class": "Clip" } ] } } })",
                                                 "Game7/art.json");
    ASSERT_TRUE(art.ok()) << art.error->text();
    // Looks up the drawing names in the folders, in the order given, and puts the files found into
    // the art. It has to run before addArt, because the clips made below hand out full paths and
    // not names.
    ASSERT_FALSE(platform::findDrawings(art.art, {own, shared}).has_value());

    ClassSpace space("Game7");
    for (auto& [name, c] : art.art.classes) {
        space.addArt(c);
    }
    const auto room = space.create("Room");
    const auto door = room->child<Clip>("door");
    ASSERT_NE(door, nullptr);
    EXPECT_EQ(door->drawing(), (shared / "drawings" / "door.svg").string());
    EXPECT_EQ(door->captionAs(), platform::CaptionAs::None);
    // open is frame 3 and has a drawing of its own. Frame 2, visited next, has none and goes back
    // to the drawing of the class, so a frame's drawing must not stick when the clip moves on.
    door->gotoAndStop("open");
    EXPECT_EQ(door->drawing(), (own / "drawings" / "door-open.svg").string());
    door->gotoAndStop(2);
    EXPECT_EQ(door->drawing(), (shared / "drawings" / "door.svg").string());
    EXPECT_EQ(room->child("key")->drawing(), (own / "drawings" / "key.svg").string());
    EXPECT_EQ(room->child("key")->captionAs(), platform::CaptionAs::Text);
    EXPECT_EQ(room->child("box")->drawing(), "");
    EXPECT_EQ(room->child("box")->captionAs(), platform::CaptionAs::Label);

    // Changes the parsed art only and not the clips already made. Neither folder holds lamp.svg,
    // and the error names the drawing by its frame number, the key it has in this map.
    art.art.classes["Door"].drawings[2] = platform::Drawing{"lamp", ""};
    const auto unknown = platform::findDrawings(art.art, {own, shared});
    ASSERT_TRUE(unknown.has_value());
    EXPECT_EQ(unknown->entry, "classes.Door.drawings.2");
}

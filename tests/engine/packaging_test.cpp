// A level's art over the engine's shared art, and the packaged module made of them.
#include "engine/packaged_level.h"
#include "fixture_level.h"
#include "platform/runtime/sound.h"

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Gives each test a scratch folder of its own with an engine and a level folder in it, and removes
// it afterwards. Tests write their files first and then load, with the level's art laid over the
// engine's.
class ArtFolders : public ::testing::Test {
protected:
    ArtFolders() {
        // mkdtemp replaces the six X in place with a unique ending, so it needs a writable buffer
        // and not a constant string.
        std::string pattern = (fs::temp_directory_path() / "level-art-XXXXXX").string();
        root_ = mkdtemp(pattern.data());
        fs::create_directories(root_ / "engine");
        fs::create_directories(root_ / "level");
    }
    ~ArtFolders() override {
        // With the error code a failed removal throws no filesystem error. An exception leaving a
        // destructor would end the whole test program.
        std::error_code ec;
        fs::remove_all(root_, ec);
    }
    // The temporary stream is closed at the end of the statement, so the text is on file before a
    // load reads it. An older file of the same name is overwritten. Folders are not created: a
    // missing one makes the write fail without a word.
    void write(const std::string& file, const std::string& text) { std::ofstream(root_ / file) << text; }
    std::optional<platform::ArtError> load(platform::ClassSpace& space) {
        // An empty result means success. The game class is fixed here, so a test that needs a game
        // clip has to define GameMc_5.
        return engine::loadLevelArt(space, root_ / "engine", root_ / "level", "GameMc_5");
    }
    fs::path root_;
};

TEST_F(ArtFolders, TheLevelUsesAndReplacesSharedClasses) {
    write("engine/engine.json", R"({"module": "engine", "classes": {
        "Button": {"look": {"caption": "shared"}}, "Panel": {"children": [{"name": "b", "class": "Button"}]}}})");
    write("engine/more.json", R"({"module": "engine", "classes": {"Strip": {"frames": 3}}})");
    write("level/level.json", R"({"module": "level", "classes": {
        "Button": {"look": {"caption": "own"}}, "GameMc_5": {"children": [{"name": "p", "class": "Panel"}]}}})");
    platform::ClassSpace space("Game5");
    ASSERT_FALSE(load(space).has_value());
    EXPECT_EQ(space.art("Button")->look.caption, "own");
    EXPECT_EQ(space.art("Strip")->frames, 3);
    // Creating the clip crosses both folders: the level's GameMc_5 holds the shared Panel, whose
    // child is a Button, a class the level has replaced.
    auto game = space.create("GameMc_5");
    ASSERT_TRUE(game);
    EXPECT_TRUE(game->child("p"));
}

TEST_F(ArtFolders, TheSharedGamePartsSitOnTheLevelsGameClipUnlessItPlacesItsOwn) {
    write("engine/engine.json", R"({"module": "engine", "classes": {"Button": {},
        "GameMc": {"children": [{"name": "playbtn", "class": "Button", "frames": ["start", "start"]},
                                {"name": "task", "class": "Button", "frames": ["game", "game"], "x": 5}]}}})");
    write("engine/hints.json", R"({"module": "engine", "classes": {
        "GameMc": {"children": [{"name": "hintGlow", "class": "Button", "frames": ["game", "game"]}]}}})");
    write("level/level.json", R"({"module": "level", "classes": {"GameMc_5": {"frames": 2,
        "labels": {"start": 1, "game": 2}, "children": [{"name": "task", "class": "Button", "x": 9},
                                                       {"name": "room", "class": "Button"}]}}})");
    platform::ClassSpace space("Game5");
    ASSERT_FALSE(load(space).has_value());
    // The shared GameMc only lends its children to the level's game clip and does not remain as a
    // class of its own.
    EXPECT_FALSE(space.has("GameMc"));
    const platform::ClassArt* game = space.art("GameMc_5");
    ASSERT_NE(game, nullptr);
    // The level brings task and room, the shared files playbtn, task and hintGlow. The two tasks
    // become one, which leaves four. The level's room comes first and the shared parts follow.
    ASSERT_EQ(game->children.size(), 4U);
    EXPECT_EQ(game->children[0].name, "room");
    EXPECT_EQ(game->children[1].name, "playbtn");
    // The shared part names its frames by label. "start" is frame 1 in the level's own labels, so
    // the same part fits levels with other frame numbers.
    EXPECT_EQ(game->children[1].to, 1);
    // The level's own task replaces the shared one where the shared one stands: over the playbtn.
    EXPECT_EQ(game->children[2].name, "task");
    EXPECT_EQ(game->children[2].position.x, 9);
    EXPECT_EQ(game->children[3].name, "hintGlow") << "every shared file adds its parts";
}

TEST_F(ArtFolders, ErrorsNameTheFileAndAddNothing) {
    const struct {
        const char* engine;
        const char* level;
        const char* file;
        const char* entry;
    } cases[] = {
        // a class twice in one folder
        {R"({"module": "e", "classes": {"A": {}}})", R"({"module": "l", "classes": {"A": {}}})", "", ""},
        // a child of a level class naming a class nobody has
        {R"({"module": "e", "classes": {"A": {}}})",
         R"({"module": "l", "classes": {"G": {"children": [{"name": "x", "class": "Nope"}]}}})",
         "level/level.json", "classes.G.children[0].class"},
        // a shared class's child whose class is missing
        {R"({"module": "e", "classes": {"A": {"children": [{"name": "x", "class": "Nope"}]}}})",
         R"({"module": "l", "classes": {"G": {}}})", "engine/engine.json", "classes.A.children[0].class"},
        {R"({"module": "e", "classes": {}})", "not json", "level/level.json", "(file)"},
    };
    for (const auto& c : cases) {
        write("engine/engine.json", c.engine);
        write("level/level.json", c.level);
        // An empty file name marks the duplicate case. A second copy of the text puts class A
        // twice into the level folder; the A in the engine folder is no error, as a level may
        // replace a shared class.
        if (std::string(c.file).empty()) {
            write("level/level2.json", c.level);
        } else {
            // The scratch folder lasts for all the cases, so the copy from the first one must go,
            // or it would be loaded with the later ones. Removing a file that is not there is no
            // error.
            fs::remove(root_ / "level/level2.json");
        }
        platform::ClassSpace space("Game5");
        const auto error = load(space);
        ASSERT_TRUE(error.has_value()) << c.level;
        if (std::string(c.file).empty()) {
            EXPECT_EQ(error->entry, "classes.A");
            // The message has to name the file level.json; the name "level2.json" does not contain
            // that text.
            EXPECT_NE(error->message.find("level.json"), std::string::npos) << error->text();
        } else {
            EXPECT_EQ(error->file, (root_ / c.file).string());
            EXPECT_EQ(error->entry, c.entry);
        }
        // Loading is all or nothing: the sound classes of the engine folder are not left behind
        // when the level's file fails.
        EXPECT_TRUE(space.classNames().empty());
    }
}

TEST_F(ArtFolders, AnEmptyLevelFolderIsAnError) {
    platform::ClassSpace space("Game5");
    const auto error = load(space);
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->entry, "(folder)");
}

// The item names beside the art: the default list at 0 and each language key at its number.
TEST_F(ArtFolders, ItemNamesAreReadByLanguageKeyIntoTheTablesByNumber) {
    // The write helper creates no folders, so the one for the item names has to exist first.
    fs::create_directories(root_ / "level/text");
    write(
        std::string("level/") + engine::kItemNamesFile,
        R"({"itemNames": {"german": ["", "Schlüssel"], "default": ["", "Key \t"], "indonesia": ["", "Kunci"]}})");
    engine::LevelDefinition level;
    level.itemNames = {{"", "Old"}};
    ASSERT_FALSE(engine::readItemNames(root_ / "level", level).has_value());
    // The 26 tables take the numbers 0 to 25: the default list at 0, german at 5 and indonesia at
    // 25. The old list is replaced.
    ASSERT_EQ(level.itemNames.size(), 26U);
    // In the raw string the \t is two characters, a JSON escape; reading turns it into the single
    // tab expected here. The empty first name is kept, so the other names keep their indexes.
    EXPECT_EQ(level.itemNames[0], (std::vector<std::string>{"", "Key \t"}));
    EXPECT_EQ(level.itemNames[5], (std::vector<std::string>{"", "Schlüssel"}));
    EXPECT_EQ(level.itemNames[25], (std::vector<std::string>{"", "Kunci"}));
    EXPECT_TRUE(level.itemNames[1].empty()) << "a key the file leaves out has no table";
}

TEST_F(ArtFolders, AFolderWithoutItemNamesKeepsTheDefinitionsAndABadFileChangesNothing) {
    engine::LevelDefinition level;
    level.itemNames = {{"", "Key"}};
    // The file is optional: with no text folder at all the call reports no error and leaves the
    // names alone.
    ASSERT_FALSE(engine::readItemNames(root_ / "level", level).has_value());
    EXPECT_EQ(level.itemNames, (std::vector<std::vector<std::string>>{{"", "Key"}}));

    fs::create_directories(root_ / "level/text");
    const struct {
        const char* text;
        const char* entry;
    } cases[] = {
        {"not json", "itemNames"},
        {R"({"names": {}})", "itemNames"},
        {R"({"itemNames": {"klingon": ["", "Key"]}})", "itemNames.klingon"},
        {R"({"itemNames": {"default": "Key"}})", "itemNames.default"},
        {R"({"itemNames": {"default": ["", 7]}})", "itemNames.default"},
    };
    // One level object goes through all the cases, and its names are compared after each. A reader
    // that stored lists before it had checked the whole file could leave it changed.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        write(std::string("level/") + engine::kItemNamesFile, c.text);
        const auto error = engine::readItemNames(root_ / "level", level);
        ASSERT_TRUE(error.has_value());
        EXPECT_EQ(error->file, (root_ / "level" / engine::kItemNamesFile).string());
        EXPECT_EQ(error->entry, c.entry);
        EXPECT_EQ(level.itemNames, (std::vector<std::vector<std::string>>{{"", "Key"}}));
    }
}

TEST(PackagedLevel, TheModuleIsRegisteredByIdAndItsRootCarriesTheLevel) {
    platform::ModuleRegistry registry;
    platform::SilentSound silent;
    platform::Sound sound(silent);
    engine::registerPackagedLevel(registry, fixture::packaged(fixture::Bundle::Down, 7), sound);
    // The 7 passed to the fixture makes the module's name "Game7". It is separate from the level's
    // own id, which the root reports further down.
    ASSERT_TRUE(registry.contains("Game7"));
    auto module = registry.create("Game7");
    auto root = std::dynamic_pointer_cast<engine::PackagedRoot>(module->createRoot());
    ASSERT_TRUE(root);
    EXPECT_FALSE(dynamic_cast<engine::PackagedLevelModule&>(*module).artError().has_value());
    EXPECT_EQ(root->WalkThrough_url_no(), fixture::kLevelId);
    EXPECT_EQ(root->gameMc().clip()->name(), "gameMc");
    EXPECT_TRUE(root->gameMc().clip()->child("playbtn"));
}

// The fixture level, its art read from the scratch level folder over the engine's shared art.
class PackagedFixture : public ArtFolders {
protected:
    // Builds a root through a packaged module, as a game would, but with art from the scratch
    // folder. The module is local and gone on return, so the tests work with the root alone.
    std::shared_ptr<platform::DisplayObject> createRoot(const std::string& gameClass = {}) {
        engine::PackagedLevelSource source = fixture::packaged(fixture::Bundle::Down, 7);
        source.levelArt = root_ / "level";
        // The definition is a function, so the class name is captured by value and the function
        // keeps its own copy.
        source.definition = [gameClass] {
            engine::LevelDefinition level = fixture::level(fixture::Bundle::Down);
            level.settings.gameClass = gameClass;
            return level;
        };
        engine::PackagedLevelModule module(std::move(source), sound_);
        return module.createRoot();
    }
    static std::string fixtureArt() {
        // A file that cannot be opened gives an empty string here, not an error.
        std::ifstream in(fs::path(GAME_SOURCE_DIR) / "tests/engine/fixture/fixture99.json");
        return {std::istreambuf_iterator<char>(in), {}};
    }
    // Members are built in the order of declaration, so silent_ must stand before sound_, which is
    // made from it.
    platform::SilentSound silent_;
    platform::Sound sound_{silent_};
};

TEST_F(PackagedFixture, ALevelNamingItsOwnGameClassGetsItsGameClipFromThatClass) {
    std::string art = fixtureArt();
    // The quotes belong to the search text, so only the complete JSON name matches and not a
    // longer name that contains it.
    const std::string byId = "\"" + engine::gameClassName(fixture::kLevelId) + "\"";
    // Stops the test if the name is missing, since replace would throw for a position of npos.
    ASSERT_NE(art.find(byId), std::string::npos);
    art.replace(art.find(byId), byId.size(), "\"Hall\"");
    write("level/level.json", art);
    auto root = std::dynamic_pointer_cast<engine::PackagedRoot>(createRoot("Hall"));
    ASSERT_TRUE(root);
    EXPECT_TRUE(root->level().problems().empty());
    EXPECT_TRUE(root->gameMc().clip()->child("playbtn"));
}

TEST_F(PackagedFixture, ALevelWhoseArtCannotBeReadOrFailsItsCheckDoesNotStartAndSaysWhy) {
    const struct {
        const char* art; // the fixture's own when null
        const char* reason;
        const char* itemNames; // the level folder's item names file, when there is one
    } cases[] = {
        {"not json", "the art cannot be read: ", nullptr},
        // readable art whose game clip has none of the labels and instances the definition names
        {R"({"module": "level", "classes": {"GameMc_99": {"frames": 5,
             "labels": {"start": 1, "inst": 2, "game": 3, "final": 4, "cong": 5}}}})",
         "the definition check failed: level 99: ", nullptr},
        {nullptr, "the texts cannot be read: ", "[]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reason);
        // The last case takes the fixture's own art, so that the item names are the only thing
        // that can fail.
        write("level/level.json", c.art ? c.art : fixtureArt());
        if (c.itemNames) {
            fs::create_directories(root_ / "level/text");
            write(std::string("level/") + engine::kItemNamesFile, c.itemNames);
        } else {
            fs::remove(root_ / "level" / engine::kItemNamesFile);
        }
        try {
            (void)createRoot();
            // Reached only if no exception came. The failure is recorded without leaving the loop,
            // so the other cases still run.
            ADD_FAILURE() << "the level started";
        } catch (const std::exception& e) {
            // With the start position 0, rfind can match only at the beginning, so this checks
            // that the message starts with the reason and leaves the rest open.
            EXPECT_EQ(std::string(e.what()).rfind(c.reason, 0), 0U) << e.what();
        }
    }
}

} // namespace

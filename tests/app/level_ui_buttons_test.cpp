// The buttons every shipped level frames its game with, pressed by the names a level's script uses:
// the walkthrough button opens the shell's walkthrough panel on a web address, and each menu button
// leaves for the home page through the shell. Each control says what it is, and none shows twice.
#include "app/harness/stage_renderer.h"
#include "app/harness/text_look.h"
#include "level_run.h"
#include "levels/packaged_levels.h"
#include "platform/runtime/text_field.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace {

using apptest::LevelRun;

struct MenuButton {
    bool onTitlePage; // else on the game pages
    std::string press;
};

struct Row {
    int id;
    std::string walkthrough;
    std::vector<MenuButton> menus;
};

const std::vector<Row>& rows() {
    static const std::vector<Row> table = {
        {1, "walkthrough", {{true, "Symbol7copy6_8.MainMeneumc"}, {false, "Symbol7copy4_142"}}},
        {3, "walkthrough", {}},
        {4, "Symbol1copy23_109", {{false, "Symbol7copy10_2.MainMeneumc"}}},
        {5, "Symbol1copy12_227", {{false, "Symbol7copy3_18.MainMeneumc"}}},
        {6, "Symbol1copy10_129", {}},
        {7, "Symbol1copy13_189", {}},
        {8, "Symbol1copy60_98", {}},
        {9, "Symbol1copy12_112", {}},
        {10, "Symbol1copy12_99", {{true, "Symbol7copy12_13.MainMeneumc"}}},
        {11, "Symbol1copy12_111", {{true, "Symbol7copy23_8.MainMeneumc"}}},
        {12, "Symbol1copy14_161", {}},
        {13, "Symbol1copy15_148", {{true, "Symbol7copy2_10.MainMeneumc"}}},
        {14, "Symbol1copy2_195", {}},
        {15, "Symbol1copy12_156", {}},
        {291, "Symbol1copy12_96", {{false, "Symbol7copy11_21.MainMeneumc"}}},
        {292, "Symbol1copy12_58", {}},
        {293, "Symbol1copy10_54", {}},
    };
    return table;
}

// The level hosted on the game page, on its title page.
::testing::AssertionResult open(LevelRun& run, int id) {
    shell::MainScreen* main = run.shell();
    main->gotoAndStop("gameselection");
    main->ssst = id;
    main->gotoAndStop("game page");
    for (int waited = 0; waited < 30000 && run.game() == nullptr; waited += 100) {
        APP_STEP(run.play("wait 100\n"));
    }
    return run.play("expect label:G start\n");
}

// Title page, instructions when the level has them, and the first game page.
::testing::AssertionResult newGame(LevelRun& run) {
    APP_STEP(run.play("click G.playbtn\nwait 100\n"));
    if (run.view() == "inst") {
        APP_STEP(run.play("click G.backbtn\n"));
    }
    return run.play("wait 1000\n");
}

// The captions of the filled things that show below `object`, with how often each shows.
void countFaces(const platform::DisplayObject& object, std::map<std::string, int>& faces) {
    for (const auto& child : object.children()) {
        if (!child->visible()) {
            continue;
        }
        if (child->look().fill && !child->caption().empty()) {
            ++faces[child->caption()];
        }
        countFaces(*child, faces);
    }
}

// No two buttons of the title page read the same: one of them would be a leftover.
::testing::AssertionResult facesDiffer(LevelRun& run) {
    std::map<std::string, int> faces;
    countFaces(*run.game(), faces);
    for (const auto& [caption, count] : faces) {
        if (count > 1) {
            return ::testing::AssertionFailure()
                   << count << " buttons read \"" << caption << "\" on " << run.view();
        }
    }
    return ::testing::AssertionSuccess();
}

// Every visible object in drawing order, with its own rectangle on the stage.
void inDrawingOrder(const platform::DisplayObject& object,
                    std::vector<std::pair<const platform::DisplayObject*, platform::Rect>>& out) {
    for (const auto& child : object.children()) {
        if (child->visible()) {
            const platform::Point at = child->localToGlobal({0, 0});
            out.emplace_back(child.get(),
                             platform::Rect{at.x, at.y, child->size().width, child->size().height});
            inDrawingOrder(*child, out);
        }
    }
}

// Each text along the top of the game page (the clock, the level number, the coins) reads against the
// fill it is drawn over.
::testing::AssertionResult topTextsRead(LevelRun& run) {
    std::vector<std::pair<const platform::DisplayObject*, platform::Rect>> drawn;
    inDrawingOrder(*run.game(), drawn);
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        const auto* field = dynamic_cast<const platform::TextField*>(drawn[i].first);
        const platform::Rect& at = drawn[i].second;
        if (field == nullptr || field->text().empty() || at.y >= 100) {
            continue;
        }
        std::uint32_t under = app::StageRenderer::kBackground;
        for (std::size_t j = i; j-- > 0;) {
            const platform::Rect& r = drawn[j].second;
            if (drawn[j].first->look().fill && r.contains({at.x, at.y}) &&
                r.contains({at.x + at.width, at.y + at.height})) {
                under = *drawn[j].first->look().fill;
                break;
            }
        }
        if (app::contrastRatio(field->style().colour, under) < app::kMinTextContrast) {
            return ::testing::AssertionFailure() << app::pathOf(*field) << " \"" << field->text()
                                                 << "\" does not stand out from what lies behind it";
        }
    }
    return ::testing::AssertionSuccess();
}

// The game page's controls say what they are: each sound button what it switches and whether it is
// on, the progress bar and the coin counter their names; the task panel's state is a plain caption,
// not a face to press.
::testing::AssertionResult controlsSayWhatTheyAre(LevelRun& run) {
    engine::GameMc& game = *run.game();
    for (const auto& [button, word] : {std::pair{"btnMute", "Effects"}, std::pair{"btnSound", "Music"}}) {
        const auto face = game.child<platform::Clip>(button);
        if (!face) {
            return ::testing::AssertionFailure() << "no " << button;
        }
        const std::string caption = face->caption();
        const std::string state = face->currentFrame() == 1 ? " on" : " off";
        if (!caption.starts_with(word) || !caption.ends_with(state)) {
            return ::testing::AssertionFailure() << button << " reads \"" << caption << "\"";
        }
    }
    for (const auto& [path, word] : {std::pair{"prog", "Progress"}, std::pair{"Nearnbtn1", "Coins"}}) {
        const auto counter = game.child(path);
        if (!counter || counter->caption() != word) {
            return ::testing::AssertionFailure() << path << " does not read \"" << word << "\"";
        }
    }
    const auto state = game.child("taskpanel.mpan.Tbtn");
    if (!state || state->look().fill || state->look().outline || state->handCursor() ||
        state->caption().empty()) {
        return ::testing::AssertionFailure() << "the task panel's state looks like a button";
    }
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult leaves(LevelRun& run, const std::string& press) {
    APP_STEP(run.play("click G." + press + "\nwait 3000\nexpect label:MainScreen gameselection\n"));
    if (run.game() != nullptr) {
        return ::testing::AssertionFailure() << "the level is still hosted";
    }
    return ::testing::AssertionSuccess();
}

TEST(LevelUiButtons, EachLevelsWalkthroughButtonOpensThePanelAndItsMenuButtonsLeave) {
    std::vector<int> tabled;
    for (const Row& row : rows()) {
        tabled.push_back(row.id);
    }
    for (const auto& level : levels::packagedLevels()) {
        EXPECT_NE(std::find(tabled.begin(), tabled.end(), level.id), tabled.end())
            << "level " << level.id << " has no row";
    }
    apptest::ScratchFolder folder;
    LevelRun run(folder.path() + "/data");
    ASSERT_TRUE(run.play(apptest::kToTheGameSelection));
    for (const Row& row : rows()) {
        SCOPED_TRACE("level " + std::to_string(row.id));
        for (const MenuButton& menu : row.menus) {
            if (menu.onTitlePage) {
                ASSERT_TRUE(open(run, row.id));
                EXPECT_TRUE(leaves(run, menu.press)) << menu.press;
            }
        }
        ASSERT_TRUE(open(run, row.id));
        EXPECT_TRUE(facesDiffer(run));
        ASSERT_TRUE(newGame(run));
        EXPECT_TRUE(controlsSayWhatTheyAre(run));
        EXPECT_TRUE(topTextsRead(run));
        if (row.walkthrough != "walkthrough") {
            const auto shared = run.game()->child("walkthrough");
            EXPECT_FALSE(shared && shared->visible()) << "a second walkthrough button";
        }
        ASSERT_TRUE(run.play("down G." + row.walkthrough +
                             "\nwait 100\n"
                             "expect visible:MainScreen.mcWalkthrough true\n"));
        const std::string address = run.answer("field:arrWalkthroughUrl")[row.id].get<std::string>();
        EXPECT_TRUE(address.starts_with("https://") || address.starts_with("http://")) << address;
        ASSERT_TRUE(run.play("click MainScreen.mcWalkthrough.btnClose\n"
                             "expect visible:MainScreen.mcWalkthrough false\n"));
        const auto inGame = std::find_if(row.menus.begin(), row.menus.end(),
                                         [](const MenuButton& m) { return !m.onTitlePage; });
        if (inGame != row.menus.end()) {
            EXPECT_TRUE(leaves(run, inGame->press)) << inGame->press;
        } else {
            run.shell()->MainMenu();
            ASSERT_TRUE(run.play("wait 3000\nexpect label:MainScreen gameselection\n"));
        }
    }
}

} // namespace

// A downloaded level module of one id family (FIXTURE_FAMILY), small and signed like a real one. It
// follows its family's hosting contract and tells the test executable, which exports the hook, every
// step the shell takes on it, so a test can read the hand-over order from one call log. The hook is
// weak: the game's own executable has none, and opens the module all the same.
//   1 engine (downloaded ids 16..101)   2 sub-game   3 container   4 common-UI   5 renumbered
#include "contract/common_ui.h"
#include "contract/hosted_level.h"
#include "contract/level_module.h"
#include "platform/runtime/class_space.h"
#include "platform/runtime/clip.h"
#include "platform/runtime/text_field.h"
#include "platform/services/module.h"

#include <string>

extern "C" [[gnu::weak]] void shell_test_module_call(const char* line);

namespace {

void log(const std::string& line) {
    // An undefined weak function has a null address, so this test must come before the call.
    if (shell_test_module_call != nullptr) {
        shell_test_module_call(line.c_str());
    }
}

// A clip with one frame per language key the tests use, labelled by it.
[[maybe_unused]] std::shared_ptr<platform::Clip> localised(const std::string& name) {
    auto clip = std::make_shared<platform::Clip>();
    clip->setName(name);
    // Frames count from 1: "english" is frame 1 and "Chinesesimplified" frame 4. The spellings are
    // the labels themselves and have to stay as they are.
    const char* keys[] = {"english", "french", "chineses", "Chinesesimplified"};
    clip->setTotalFrames(4);
    for (int i = 0; i < 4; ++i) {
        clip->setLabel(keys[i], i + 1);
    }
    clip->stop();
    return clip;
}

[[maybe_unused]] std::shared_ptr<platform::Clip> button(const std::string& name, int frames = 1,
                                                        double x = 0) {
    auto clip = std::make_shared<platform::Clip>();
    clip->setName(name);
    clip->setTotalFrames(frames);
    clip->setX(x);
    clip->setSize({80, 40});
    clip->setLook({0x808080, std::nullopt, name});
    clip->stop();
    return clip;
}

// A button whose own frames are the language keys, as the level-complete pages' captioned buttons.
[[maybe_unused]] std::shared_ptr<platform::Clip> localisedButton(const std::string& name, double x,
                                                                 double y) {
    auto clip = localised(name);
    clip->setPosition(x, y);
    clip->setSize({80, 40});
    return clip;
}

// Which helpers are called depends on FIXTURE_FAMILY, hence the maybe_unused marks: the engine
// family, for one, needs no text field from here.
[[maybe_unused]] std::shared_ptr<platform::TextField> text(const std::string& name) {
    auto field = std::make_shared<platform::TextField>();
    field->setName(name);
    return field;
}

// The level-complete page the container, common-UI and renumbered families bring (`mcGameCong`):
// four more-games tiles of twelve frames, and the members the shell labels and wires.
[[maybe_unused]] std::shared_ptr<platform::Clip> congPage() {
    auto page = std::make_shared<platform::Clip>();
    page->setName("mcGameCong");
    page->setTotalFrames(3);
    page->stop();
    page->setPosition(50, 50);
    // Tiles m1 to m4 stand at x 100, 200, 300 and 400.
    for (int i = 1; i <= 4; ++i) {
        auto tile = button("m" + std::to_string(i), 12, 100.0 * i);
        tile->setY(100);
        page->addChild(tile);
    }
    // Lays out the names from x 0 in steps of 100 at one height. Captioned members carry the
    // language frames themselves; the others are plain one-frame buttons.
    const auto row = [&page](std::initializer_list<const char*> names, double y, bool captioned) {
        double x = 0;
        for (const char* name : names) {
            // The inner lambda is called on the spot, and only for a plain button, because its y
            // has to be set after it is made. Both branches yield a clip for addChild.
            page->addChild(captioned ? localisedButton(name, x, y) : [&] {
                auto b = button(name, 1, x);
                b->setY(y);
                return b;
            }());
            x += 100;
        }
    };
#if FIXTURE_FAMILY == 3
    // Each family has its own member names, so the three branches differ in what the shell can
    // find by name. A name missing here is missing for every test of that family.
    for (const char* field : {"leveltxt", "txtCoins"}) {
        page->addChild(text(field));
    }
    auto next = button("next_level", 1, 0);
    next->setY(200);
    // The caption is a child with the language frames, while the button around it keeps its single
    // frame.
    next->addChild(localised("txt"));
    page->addChild(next);
    row({"CongHome", "CongRetry", "CongRate"}, 300, true);
    row({"earnbtn1", "sharebtn", "supportbtn"}, 400, false);
    row({"txt1", "txt2", "achivetxt2"}, 500, true);
#elif FIXTURE_FAMILY == 4
    for (const char* field : {"leveltxt", "score1", "txtCoins"}) {
        page->addChild(text(field));
    }
    // This family's page has no language frames: all seven buttons are plain, from x 0 to 600.
    row({"mcNext1", "playagnbtn2", "CongRate", "earnbtn1", "moreg", "sharebtn", "supportbtn"}, 300, false);
#else
    // In effect the page of family 5. Families 1 and 2 compile this branch too but never call
    // congPage.
    for (const char* field : {"levelNo", "TtxtCoins1"}) {
        page->addChild(text(field));
    }
    auto next = button("mcNext", 1, 0);
    next->setY(200);
    next->addChild(localised("txt1"));
    page->addChild(next);
    auto share = button("sharebtn", 1, 100);
    share->setY(200);
    // Both mcNext and sharebtn hold a child called txt1, so the name is unique only within its
    // button.
    share->addChild(localised("txt1"));
    page->addChild(share);
    row({"mccs", "earnbtn1", "star"}, 300, false);
    row({"Home_btn", "commentMc", "playagnbtn1", "contactbtn"}, 400, true);
    row({"txt1", "txt2", "txt3", "txt4", "achivetxt2"}, 500, true);
#endif
    return page;
}

// Pages of a level's game or page clip; each page shown is logged.
std::shared_ptr<platform::Clip> pages(const std::string& name) {
    auto clip = std::make_shared<platform::Clip>();
    clip->setName(name);
#if FIXTURE_FAMILY == 1 || FIXTURE_FAMILY == 4
    // These families have "start" as frame 1, where the others have "empty".
    const char* labels[] = {"start", "inst", "game", "cong", "add", "empty"};
#else
    // A container-hosted page clip rests on "empty" until the shell sends it to "start".
    const char* labels[] = {"empty", "start", "inst", "game", "cong", "add"};
#endif
    clip->setTotalFrames(6);
    for (int i = 0; i < 6; ++i) {
        clip->setLabel(labels[i], i + 1);
        // The action copies its label, since it runs long after this loop and its local array are
        // gone. Reaching "cong" logs "page cong".
        clip->frameAction(labels[i], [page = std::string(labels[i])] { log("page " + page); });
    }
    clip->setSize({1280, 720});
    return clip;
}

// What every fixture game clip shares: its record, clock and input switches, logged. As a container
// its page clip is a game clip of its own, whose steps are logged with "page." in front.
class FixtureGame : public contract::GameContainer {
public:
    // The own clip is what gets shown or hidden, the page clip is what changes pages. A container
    // passes two different clips, a plain game passes the same one twice.
    FixtureGame(std::shared_ptr<platform::Clip> own, std::shared_ptr<platform::Clip> page,
                bool container = false, std::string tag = "")
        : own_(std::move(own)), page_(std::move(page)), tag_(std::move(tag)) {
        if (container) {
            // The inner game takes the page clip for both roles and is no container itself, so the
            // nesting ends after one level. It reads page_ because the parameter has already been
            // moved from.
            pageGame_ = std::make_unique<FixtureGame>(page_, page_, false, "page.");
        }
    }

    // Not owned, and null until getAccess. The roots set it on their outer game only, so the page
    // game of a container keeps null here.
    contract::ShellHandle* shell = nullptr;
    // Starts as an empty record, so there is something to read before any hand-over.
    platform::Value record = platform::Value::record();

    std::shared_ptr<platform::Clip> clip() override { return own_; }
    // Asks the page clip, because a container's own box has no page labels.
    std::string currentLabel() const override { return page_->currentLabel(); }
    platform::Value sharedobjData() const override { return record; }
    // Replaces the record with an empty one and passes that to the shell to store. Without a shell
    // the change stays in this object.
    void sharedobjClear() override {
        log(tag_ + "clear");
        record = platform::Value::record();
        if (shell != nullptr) {
            shell->storeData1(record);
        }
    }
    void clearClock() override { log(tag_ + "clearClock"); }
    void startClock() override { log(tag_ + "startClock"); }
    // The pause flag is kept but not logged, so pausing leaves no line in the call log.
    bool pausevar() const override { return paused_; }
    void setPausevar(bool paused) override { paused_ = paused; }
    void removel() override { log(tag_ + "removel"); }
    void reattachInput() override { log(tag_ + "reattachInput"); }
    void soundreset() override { log(tag_ + "soundreset"); }
    // Logs nothing itself; the line comes from the frame action that pages set on the label.
    void gotoPage(const std::string& label) override { page_->gotoAndStop(label); }
    std::string scoreText() const override { return "1000"; }
    void showPopupLanguage(const std::string& key) override { log("showPopupLanguage " + key); }
    void updateCoins() override {}
    void skipcoinfun(int) override {}
    void GlowVisFalseFun() override { log(tag_ + "GlowVisFalseFun"); }
    bool mcHintContainerVisible() const override { return false; }
    void tutorial_fun() override {}
    void setVisible(bool visible) override { own_->setVisible(visible); }
    // A container answers with its page game, whose lines start with "page.", as in "page.resets".
    // A plain game answers with itself, and its lines have no prefix.
    contract::GameClip& gameMc() override {
        return pageGame_ ? static_cast<contract::GameClip&>(*pageGame_) : *this;
    }
    void resets() override { log(tag_ + "resets"); }
    void gamesound() override { log(tag_ + "gamesound"); }
    void unsetSharedobjData() override {
        log(tag_ + "unsetSharedobjData");
        // Leaves a default Value rather than the empty record that sharedobjClear leaves, so the
        // two states can be told apart.
        record = platform::Value();
    }
    void starFun1() override { log(tag_ + "starFun1"); }

private:
    std::shared_ptr<platform::Clip> own_;
    std::shared_ptr<platform::Clip> page_;
    std::string tag_;
    std::unique_ptr<FixtureGame> pageGame_;
    bool paused_ = false;
};

#if FIXTURE_FAMILY == 1

// The root of an engine level: one gameMc clip directly under it and no container. It talks to the
// shell through ShellHandle, unlike the root of the other families.
class Root : public platform::Clip, public contract::LevelRoot {
public:
    Root() {
        setName("Game" + std::to_string(FIXTURE_LEVEL_ID));
        auto clip = pages("gameMc");
        clip->stop();
        // The way home a real level's pages have, in a corner of its own.
        auto home = button("homebtn", 1, 1180);
        // With x 1180 and a size of 80 by 40 the button ends at 1260 by 700, inside the 1280 by
        // 720 page.
        home->setY(660);
        // The handler is registered before game_ exists but reads it only on a click. A click
        // before getAccess finds no shell and does nothing.
        home->on(platform::Pointer::Click, "home", [this] {
            if (game_->shell != nullptr) {
                game_->shell->MainMenu();
            }
        });
        clip->addChild(home);
        addChild(clip);
        game_ = std::make_unique<FixtureGame>(clip, clip);
    }
    void getAccess(contract::ShellHandle& shell, platform::Value, const std::string& key) override {
        log("getAccess " + key);
        // Stored before responseFun, so whatever the shell does with the level during that call
        // already finds it set.
        game_->shell = &shell;
        shell.responseFun();
        // Looked up by the current id_, so an id set after this call does not change the record
        // already taken.
        const platform::Value record = shell.levelRecord(id_);
        // Anything that is not a record becomes an empty one, so the game holds a record after
        // every getAccess.
        game_->record = record.isRecord() ? record : platform::Value::record();
    }
    int WalkThrough_url_no() const override { return id_; }
    void setWalkThrough_url_no(int id) override {
        log("setWalkThrough_url_no " + std::to_string(id));
        id_ = id;
    }
    contract::GameClip& gameMc() override { return *game_; }
    std::shared_ptr<platform::Clip> display() override {
        // shared_from_this needs an object already owned by a shared_ptr. createRoot provides
        // that; the constructor must not call this.
        return std::static_pointer_cast<platform::Clip>(shared_from_this());
    }

private:
    std::unique_ptr<FixtureGame> game_;
    // Stays 1 until the shell sets it, whatever FIXTURE_LEVEL_ID is; only the clip's name comes
    // from that constant.
    int id_ = 1;
};

#else

// The root of families 2 to 5. Family 4 puts gameMc directly under it, while the others wrap the
// page in a gamecontainer box. Both arrangements are driven through the same FixtureGame.
class Root : public platform::Clip, public contract::ModuleLevelRoot {
public:
    Root() {
        setName("Game" + std::to_string(FIXTURE_LEVEL_ID));
#if FIXTURE_FAMILY == 4
        auto game = pages("gameMc");
        // Each holder has a child p1 with the language frames, so a caption is reached through its
        // button.
        for (const char* holder : {"playbtn1", "btnLoad"}) {
            auto b = button(holder);
            b->addChild(localised("p1"));
            game->addChild(b);
        }
        auto popup = button("sharedPopup");
        for (const char* clip : {"lang1", "btnPlay", "btnContinue"}) {
            popup->addChild(localised(clip));
        }
        game->addChild(popup);
        // Here the level-complete page is a child of the game clip; in the container families it
        // sits beside the page clip, in the box.
        game->addChild(congPage());
        game->stop();
        addChild(game);
        game_ = std::make_unique<FixtureGame>(game, game);
#else
        // The box holds the page clip, the title page with its level number and, except for family
        // 2, the level-complete page.
        auto box = std::make_shared<platform::Clip>();
        box->setName("gamecontainer");
        auto page = pages("gameMc");
        auto coins = std::make_shared<platform::TextField>();
        coins->setName("txtCoins");
        page->addChild(coins);
        page->stop();
        // Olvikbtn and btnSound have two frames, the buttons after them one. They stand at x 100
        // to 400.
        page->addChild(button("Olvikbtn", 2, 100));
        page->addChild(button("btnSound", 2, 200));
        page->addChild(button("btnPlay", 1, 300));
        page->addChild(button("earnCoin_mc", 1, 400));
        box->addChild(page);
        auto title = std::make_shared<platform::Clip>();
        title->setName("titilepage");
        auto number = std::make_shared<platform::TextField>();
        number->setName("levno");
        title->addChild(number);
        box->addChild(title);
#if FIXTURE_FAMILY != 2
        box->addChild(congPage());
#endif
        addChild(box);
        // The box is the clip shown or hidden, the page the one that changes frames; true creates
        // the inner page game.
        game_ = std::make_unique<FixtureGame>(box, page, true);
#endif
    }
    void getAccess(contract::ModuleShellHandle& shell, platform::Value, const std::string& key,
                   std::optional<int> id) override {
        // A missing id is logged as "-", so a test can tell it from any number. Unlike the engine
        // root, this one neither calls responseFun nor reads a record, and the game keeps its
        // empty one.
        log("getAccess " + key + " " + (id ? std::to_string(*id) : std::string("-")));
        game_->shell = &shell;
    }
    int WalkThrough_url_no() const override {
        return id_;
    }
    void setWalkThrough_url_no(int id) override {
        log("setWalkThrough_url_no " + std::to_string(id));
        id_ = id;
    }
#if FIXTURE_FAMILY == 4
    // Exactly one of gameMc and gamecontainer is non-null. Family 4 gives the game clip and the
    // other module families the container, so a caller has to check before using either.
    contract::GameClip* gameMc() override {
        return game_.get();
    }
    contract::GameContainer* gamecontainer() override {
        return nullptr;
    }
#else
    contract::GameClip* gameMc() override {
        return nullptr;
    }
    contract::GameContainer* gamecontainer() override {
        return game_.get();
    }
#endif
    void setObjCommon(std::shared_ptr<contract::CommonUi> singleton) override {
        // Logs only whether an object was passed and keeps no reference to it.
        log(std::string("setObjCommon ") + (singleton ? "singleton" : "none"));
    }
    void setIsMobilePlatform(bool on) override {
        // The bool is logged as a digit, so true reads "setIsMobilePlatform 1".
        log("setIsMobilePlatform " + std::to_string(on));
    }
    void removeAll() override {
        // Only the log line is made: the clips stay in place until the root itself is released.
        log("removeAll");
    }
    void renewRecordHolder() override {
        log("renewRecordHolder");
        // Gives the game a new empty record without telling the shell, where sharedobjClear would
        // also have it stored.
        game_->record = platform::Value::record();
    }
    std::shared_ptr<platform::Clip> display() override {
        return std::static_pointer_cast<platform::Clip>(shared_from_this());
    }

private:
    std::unique_ptr<FixtureGame> game_;
    int id_ = 1;
};

#endif

class Definition : public platform::ModuleDefinition {
public:
    // Nothing to register, as the root builds its clips directly.
    void registerClasses(platform::ClassSpace&) override {}
    // Every call makes a new root with its own game, record and id, so nothing carries over from
    // an earlier one. make_shared is what lets display use shared_from_this.
    std::shared_ptr<platform::DisplayObject> createRoot() override { return std::make_shared<Root>(); }
};

} // namespace

GAME_MODULE_ENTRY_POINT(Definition)

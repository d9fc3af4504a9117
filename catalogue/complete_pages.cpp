// Level-complete pages per id family: the shell's own page over the game clip (engine family) or on
// the page clip (sub-game family), and the pages the container, common-UI and renumbered families
// bring (`mcGameCong`), which the shell places, labels and wires. The starter levels end on their own
// score page. Also the four more-games tiles that move on by one game at every completion, the
// rate-us offer and the social popup of the completion.
#include "catalogue/display_helpers.h"
#include "catalogue/level_families.h"
#include "platform/runtime/text_field.h"
#include "shell/main_screen.h"

#include <cmath>

namespace shell {

namespace {

constexpr int kTileGames = 12;
constexpr int kMoreTileCode = 65;
constexpr platform::Millis kWireDelay = 5;
constexpr int kLowestDivisor = 140;
constexpr int kHighestDivisor = 150;

std::string storeAddressAt(const Value& games, int frame, const char* key) {
    return games.at(static_cast<std::size_t>(frame)).get(key).asString();
}

} // namespace

void MainScreen::label(const std::shared_ptr<platform::DisplayObject>& in, std::string_view path,
                       const std::string& key) {
    labelChild(in, path, key);
}

void MainScreen::pressOn(const std::shared_ptr<platform::DisplayObject>& in, std::string_view path,
                         std::string key, void (MainScreen::*handler)()) {
    if (const auto button = in ? in->child(path) : nullptr) {
        button->on(platform::Pointer::Down, std::move(key), [this, handler] { (this->*handler)(); });
    }
}

void MainScreen::More_object() {
    stopAllSounds();
    congSoundFun();
    outerfalse();
    showObject(placedClip("earnbtn1"), false);
    if (levelLoaded()) {
        levelPage();
    }
    mrate();
}

void MainScreen::levelPage() {
    const LevelFamily family = levelFamily(ssst);
    const int id = ssst;
    contract::ModuleLevelRoot* module = MainRefMc.module;
    contract::GameContainer* container = module != nullptr ? module->gamecontainer() : nullptr;
    switch (family) {
    case LevelFamily::Engine: {
        const auto game =
            !isStarterLevel(id) && MainRefMc.engine != nullptr ? MainRefMc.engine->gameMc().clip() : nullptr;
        if (!game) {
            return;
        }
        More = makeKeptClip("MoreGames");
        game->addChild(More);
        game->setPointerInput(true);
        More->setVisible(true);
        More->gotoAndStop(2);
        commore1();
        moreTiles(*More, &MainScreen::morefun);
        game->moveToTop(More);
        moreWatchers(*game);
        pressOn(More, "sharebtn1", "shareGameFun", &MainScreen::shareGameFun);
        label(More, "sharebtn1.txt1", languge);
        return;
    }
    case LevelFamily::SubGame: {
        const auto page = container != nullptr ? container->gameMc().clip() : nullptr;
        if (!page) {
            return;
        }
        More1 = makeKeptClip("MoreGames1");
        page->addChild(More1);
        More1->setPosition(0, 0);
        container->gameMc().clearClock();
        More1->gotoAndStop(1);
        label(More1, "achivetxt2", dummyLang);
        moreTiles(*More1, &MainScreen::morefunCat2);
        page->moveToTop(More1);
        commMoreCat2();
        pressOn(More1, "sharebtn", "shareGameFun", &MainScreen::shareGameFun);
        pressOn(More1, "supportbtn", "contactfn", &MainScreen::contactfn);
        showObject(More1->child("next_level"), true);
        label(More1, "next_level.txt", dummyLang);
        pressOn(More1, "next_level", "onclickNextFun", &MainScreen::onclickNextFun);
        return;
    }
    case LevelFamily::Container: {
        const auto page =
            container != nullptr ? container->clip()->child<platform::Clip>("mcGameCong") : nullptr;
        if (!page) {
            return;
        }
        page->setPosition(0, 0);
        page->gotoAndStop(1);
        moreTiles(*page, &MainScreen::morefun);
        pressOn(page, "sharebtn", "shareGameFun", &MainScreen::shareGameFun);
        commMoreCat3();
        // The next button's caption ends on the short key.
        label(page, "next_level.txt", dummyLang);
        pressOn(page, "next_level", "onclickNextFun", &MainScreen::onclickNextFun);
        pressOn(page, "supportbtn", "contactfn", &MainScreen::contactfn);
        return;
    }
    case LevelFamily::CommonUi: {
        contract::GameClip* game = module != nullptr ? module->gameMc() : nullptr;
        const auto page = game != nullptr ? game->clip()->child<platform::Clip>("mcGameCong") : nullptr;
        if (!page) {
            return;
        }
        page->gotoAndStop(2);
        moreTiles(*page, &MainScreen::Cmorefun);
        showObject(page->child("moreg"), false);
        pressOn(page, "sharebtn", "shareGameFun", &MainScreen::shareGameFun);
        setText(page, "leveltxt", std::to_string(id));
        pressOn(page, "mcNext1", "onclickNextFun", &MainScreen::onclickNextFun);
        pressOn(page, "playagnbtn2", "Cplayagnfn", &MainScreen::Cplayagnfn);
        // The family's score is drawn, not timed.
        std::uniform_int_distribution<int> divisor(kLowestDivisor, kHighestDivisor);
        const double score = std::round(1000000.0 / divisor(scoreDraw_));
        setText(page, "score1", std::to_string(static_cast<int>(score)));
        pressOn(page, "earnbtn1", "onEarnFun1", &MainScreen::onEarnFun1);
        setText(page, "txtCoins", std::to_string(totalCoins));
        pressOn(page, "CongRate", "Ratingfun1", &MainScreen::Ratingfun1);
        pressOn(page, "moreg", "moregamelisten", &MainScreen::moregamelisten);
        pressOn(page, "supportbtn", "contactfn", &MainScreen::contactfn);
        return;
    }
    case LevelFamily::Renumbered: {
        const auto page =
            container != nullptr ? container->clip()->child<platform::Clip>("mcGameCong") : nullptr;
        if (!page) {
            return;
        }
        page->setPosition(0, 0);
        page->gotoAndStop(3);
        moreTiles(*page, &MainScreen::Cmorefun);
        label(page, "achivetxt2", dummyLang);
        setText(page, "TtxtCoins1", std::to_string(totalCoins));
        pressOn(page, "sharebtn", "shareGameFun", &MainScreen::shareGameFun);
        showObject(page->child("mccs"), false);
        if (id == kLastLevelId) {
            showObject(page->child("mcNext"), false);
            showObject(page->child("mccs"), true);
            pressOn(page, "mccs", "moregamelisten", &MainScreen::moregamelisten);
        }
        setText(page, "levelNo", shownLevelNumber(id));
        pressOn(page, "Home_btn", "PonclickHomeFun", &MainScreen::PonclickHomeFun);
        pressOn(page, "commentMc", "Ratingfun11", &MainScreen::Ratingfun1);
        pressOn(page, "earnbtn1", "onEarnFun1", &MainScreen::onEarnFun1);
        for (const char* caption : {"Home_btn", "commentMc", "playagnbtn1"}) {
            label(page, caption, languge);
        }
        pressOn(page, "mcNext", "onclickNextFun", &MainScreen::onclickNextFun);
        for (const char* caption : {"mcNext.txt1", "txt1", "txt2", "txt3", "txt4"}) {
            label(page, caption, dummyLang);
        }
        showObject(page->child("star"), true);
        container->starFun1();
        label(page, "sharebtn.txt1", languge);
        label(page, "contactbtn", languge);
        pressOn(page, "contactbtn", "contactfn", &MainScreen::contactfn);
        return;
    }
    case LevelFamily::None:
        return;
    }
}

void MainScreen::moreTiles(platform::Clip& page, void (MainScreen::*handler)(platform::Clip&)) {
    std::int32_t* const frames[] = {&morframe1, &morframe2, &morframe3, &morframe4};
    for (int i = 0; i < 4; ++i) {
        const std::string name = "m" + std::to_string(i + 1);
        if (const auto tile = page.child<platform::Clip>(name)) {
            tile->on(platform::Pointer::Down, "moreTile",
                     [this, handler, raw = tile.get()] { (this->*handler)(*raw); });
            tile->gotoAndStop(*frames[i]);
        }
        *frames[i] = *frames[i] % kTileGames + 1;
        sharedobj3.set("morframe" + std::to_string(i + 1), *frames[i]);
    }
}

void MainScreen::commore1() {
    if (!More) {
        return;
    }
    More->after(kWireDelay, [this, page = More.get()] {
        if (!More || More.get() != page) {
            return;
        }
        contract::GameClip* game = MainRefMc.engine != nullptr ? &MainRefMc.engine->gameMc() : nullptr;
        label(More, "achivetxt2", languge);
        wireMorePage(game != nullptr ? game->scoreText() : "");
    });
}

void MainScreen::commore() {
    if (!More) {
        return;
    }
    More->after(kWireDelay, [this, page = More.get()] {
        if (!More || More.get() != page || MainRefMc.module == nullptr ||
            MainRefMc.module->gamecontainer() == nullptr) {
            return;
        }
        contract::GameClip& pageClip = MainRefMc.module->gamecontainer()->gameMc();
        pageClip.clearClock();
        wireMorePage(pageClip.scoreText());
    });
}

void MainScreen::wireMorePage(const std::string& score) {
    pressOn(More, "txt3", "rtttt", &MainScreen::rtttt);
    label(More, "next_level.txt", languge);
    pressOn(More, "next_level", "onclickNextFun", &MainScreen::onclickNextFun);
    setText(More, "score", score);
    setText(More, "leveltxt", std::to_string(ssst));
    label(More, "playagnbtn", languge);
    pressOn(More, "playagnbtn", "playagnfn", &MainScreen::playagnfn);
    label(More, "contactbtn", languge);
    pressOn(More, "contactbtn", "contactfn", &MainScreen::contactfn);
    label(More, "MainMeneumc", languge);
    pressOn(More, "MainMeneumc", "ff", &MainScreen::ff);
    pressOn(More, "mcEarn", "earnc", &MainScreen::earnc);
    setText(More, "mcEarn.coinTxt", std::to_string(totalCoins));
    for (const char* caption : {"txt1", "txt2", "txt3", "txt4"}) {
        label(More, caption, languge);
    }
    showObject(More->child("next_level"), true);
}

void MainScreen::commMoreCat2() {
    contract::GameContainer* container =
        MainRefMc.module != nullptr ? MainRefMc.module->gamecontainer() : nullptr;
    if (!More1 || container == nullptr) {
        return;
    }
    for (const char* caption : {"CongHome", "CongRetry", "CongRate", "txt1", "txt2"}) {
        label(More1, caption, dummyLang);
    }
    setText(More1, "leveltxt", std::to_string(ssst));
    pressOn(More1, "CongHome", "onclickHomeFun", &MainScreen::onclickHomeFun);
    pressOn(More1, "CongRetry", "onclickRetryFun", &MainScreen::onclickRetryFun);
    pressOn(More1, "CongRate", "onclickRateFun", &MainScreen::onclickRateFun);
    pressOn(More1, "earnbtn1", "onEarnFun1", &MainScreen::onEarnFun1);
    setText(More1, "txtCoins", std::to_string(totalCoins));
    setText(More1, "Congscore", container->gameMc().scoreText());
}

void MainScreen::commMoreCat3() {
    contract::GameContainer* container =
        MainRefMc.module != nullptr ? MainRefMc.module->gamecontainer() : nullptr;
    const auto page = container != nullptr ? container->clip()->child<platform::Clip>("mcGameCong") : nullptr;
    if (!page) {
        return;
    }
    for (const char* caption :
         {"CongHome", "CongRetry", "CongRate", "achivetxt2", "next_level.txt", "txt1", "txt2"}) {
        label(page, caption, languge);
    }
    setText(page, "leveltxt", std::to_string(ssst));
    pressOn(page, "CongHome", "HonclickHomeFun", &MainScreen::HonclickHomeFun);
    pressOn(page, "CongRetry", "HonclickRetryFun", &MainScreen::HonclickRetryFun);
    pressOn(page, "CongRate", "onclickRateFun", &MainScreen::onclickRateFun);
    pressOn(page, "earnbtn1", "onEarnFun1", &MainScreen::onEarnFun1);
    setText(page, "txtCoins", std::to_string(totalCoins));
}

void MainScreen::moreWatchers(platform::Clip&) {
    // Per frame of the stage, owned by the page: the watch ends with the page, and the page ends
    // when the level is back on its start page or leaves the display with its level.
    if (!More) {
        return;
    }
    moreWatch_ = env_.scheduler.onFrame([this] { EnterFun(); }, More.get());
}

void MainScreen::EnterFun() {
    const LevelFamily family = levelFamily(ssst);
    contract::GameClip* game =
        levelLoaded() && MainRefMc.engine != nullptr ? &MainRefMc.engine->gameMc() : nullptr;
    if (family == LevelFamily::Engine && game != nullptr && game->currentLabel() == "start") {
        func();
    }
}

void MainScreen::func() {
    if (!levelLoaded() || levelFamily(ssst) != LevelFamily::Engine || MainRefMc.engine == nullptr) {
        return;
    }
    env_.scheduler.cancel(moreWatch_);
    moreWatch_ = 0;
    if (More) {
        const auto page = More;
        More.reset();
        page->removeFromParent();
    }
}

void MainScreen::earnstore() {
    if (!levelLoaded()) {
        return;
    }
    contract::GameContainer* container =
        MainRefMc.module != nullptr ? MainRefMc.module->gamecontainer() : nullptr;
    const auto game = MainRefMc.engine != nullptr ? MainRefMc.engine->gameMc().clip()
                      : container != nullptr      ? container->gameMc().clip()
                                                  : nullptr;
    if (!game) {
        return;
    }
    More = makeKeptClip("MoreGames");
    game->addChild(More);
    More->gotoAndStop(nextvar ? 2 : 1);
    if (MainRefMc.engine != nullptr) {
        commore1();
    } else {
        commore();
    }
    moreWatchers(*game);
}

// --- Buttons ----------------------------------------------------------------------------------------

void MainScreen::morefun(platform::Clip& tile) {
    ClickSoundFun();
    morefunCat2(tile);
}

void MainScreen::morefunCat2(platform::Clip& tile) {
    _morestr1 = storeAddressAt(moreArr, tile.currentFrame(), "storeURL");
    promoval = kMoreTileCode;
    promopos = true;
    promoyesfun();
}

void MainScreen::Cmorefun(platform::Clip& tile) {
    ClickSoundFun();
    _morestr1 = storeAddressAt(moreArr, tile.currentFrame(), "storeURL");
    logMoreGameCongEvent(storeAddressAt(CmoreArr1, tile.currentFrame(), "name"));
    promoval = kMoreTileCode;
    promopos = true;
    promoyesfun();
}

void MainScreen::onclickNextFun() {
    nextFin = true;
    MainMenu();
    ClickSoundFun();
}

void MainScreen::moregamelisten() {
    More_var = true;
    Fframe = kMoreGamesPage;
    MainMenu();
    ClickSoundFun();
}

void MainScreen::ff() {
    MainMenu();
    ClickSoundFun();
}

void MainScreen::PonclickHomeFun() {
    MainMenu();
    outerfalse();
    ClickSoundFun();
}

void MainScreen::HonclickHomeFun() {
    PonclickHomeFun();
}

void MainScreen::onclickHomeFun() {
    if (More1) {
        More1->removeFromParent();
        More1.reset();
    }
    PonclickHomeFun();
}

void MainScreen::playagnfn() {
    ClickSoundFun();
    contract::GameContainer* container =
        MainRefMc.module != nullptr ? MainRefMc.module->gamecontainer() : nullptr;
    contract::GameClip* game = MainRefMc.engine != nullptr ? &MainRefMc.engine->gameMc()
                               : container != nullptr      ? &container->gameMc()
                                                           : nullptr;
    if (!levelLoaded() || game == nullptr) {
        return;
    }
    outerfalse();
    game->sharedobjData().erase("saved");
    game->sharedobjClear();
    game->gotoPage("start");
    if (MainRefMc.engine != nullptr) {
        stopAllSounds();
        game->soundreset();
    } else {
        container->soundreset();
    }
}

void MainScreen::Cplayagnfn() {
    ClickSoundFun();
    outerfalse();
    contract::ModuleLevelRoot* root = MainRefMc.module;
    contract::GameClip* game = root != nullptr ? root->gameMc() : nullptr;
    if (!levelLoaded() || game == nullptr) {
        return;
    }
    root->removeAll();
    game->clearClock();
    root->renewRecordHolder();
    game->gotoPage("empty");
    label(game->clip(), "playbtn1.p1", dummyLang);
    label(game->clip(), "btnLoad.p1", dummyLang);
}

void MainScreen::onclickRetryFun() {
    if (More1) {
        More1->removeFromParent();
        More1.reset();
    }
    HonclickRetryFun();
    if (contract::GameContainer* container =
            MainRefMc.module != nullptr ? MainRefMc.module->gamecontainer() : nullptr) {
        if (const auto olvik = container->gameMc().clip()->child<platform::Clip>("Olvikbtn")) {
            olvik->gotoAndStop(1);
        }
    }
}

void MainScreen::HonclickRetryFun() {
    outerfalse();
    ClickSoundFun();
    contract::GameContainer* container =
        MainRefMc.module != nullptr ? MainRefMc.module->gamecontainer() : nullptr;
    if (!levelLoaded() || container == nullptr) {
        return;
    }
    container->resets();
    container->sharedobjClear();
    container->clearClock();
    container->gameMc().gotoPage("start");
    setText(container->gameMc().clip(), "txtCoins", std::to_string(totalCoins));
}

void MainScreen::rtttt() {
    ClickSoundFun();
    Ratingfun1();
}

void MainScreen::onclickRateFun() {
    ClickSoundFun();
    shellHandle().rFun();
}

void MainScreen::earnc() {
    ClickSoundFun();
    outerfalse();
    shellHandle().earnCoins(0);
}

void MainScreen::onEarnFun1() {
    earnc();
}

} // namespace shell

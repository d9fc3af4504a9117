// The home page: its set-up on every visit, the level grid's pages and tiles, paging, the tile press
// that leads to the game page, and the small buttons around the grid.
#include "catalogue/display_helpers.h"
#include "catalogue/level_ids.h"
#include "catalogue/promo_links.h"
#include "platform/services/device.h"
#include "shell/main_screen.h"

#include <charconv>
#include <cmath>

namespace shell {

namespace {

void hide(const std::shared_ptr<platform::DisplayObject>& object) {
    if (object) {
        object->setVisible(false);
    }
}

void stopAt(const std::shared_ptr<platform::Clip>& clip, std::string_view label) {
    if (clip) {
        clip->gotoAndStop(label);
    }
}

// The integer a tile's instance name gives without its first letter ("L17" gives 17); anything
// that does not read as a number gives 0.
int idFromName(const std::string& name) {
    if (name.size() < 2) {
        return 0;
    }
    std::string_view digits = std::string_view(name).substr(1);
    while (!digits.empty() && digits.front() == ' ') {
        digits.remove_prefix(1);
    }
    while (!digits.empty() && digits.back() == ' ') {
        digits.remove_suffix(1);
    }
    double value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc() || end != digits.data() + digits.size() || !std::isfinite(value)) {
        return 0;
    }
    const double whole = std::trunc(value);
    return whole >= -2147483648.0 && whole <= 2147483647.0 ? static_cast<int>(whole) : 0;
}

bool listHoldsId(const Value& list, int id) {
    const platform::Array* array = list.asArray();
    if (array == nullptr) {
        return false;
    }
    for (std::size_t i = 0; i < array->size(); ++i) {
        const Value item = array->get(i);
        if (item.isNumber() && item.asNumber() == id) {
            return true;
        }
    }
    return false;
}

// Ids after whose completion a level may bring the new-release banner back; entry 0 is "".
Value bannerLevelIds() {
    Value ids = Value::array();
    ids.push("");
    for (int id = 5; id <= 290; id += 5) {
        if (id == 30 || id == 40 || id == 70 || id == 100 || id == 225) {
            continue;
        }
        ids.push(id);
        if (id == 95) {
            ids.push(101);
        }
    }
    return ids;
}

// Face frames of a level tile.
constexpr int kNewFace = 1;
constexpr int kEnteredFace = 2;
constexpr int kCompletedFace = 3;

} // namespace

void MainScreen::gameselectionPage() {
    outerfalse();
    if (!IEntered) {
        IEntered = true;
        sharedobj3.set("IEntered", true);
        MainStorage();
    }

    const auto page = placedClip("gameselection");
    const auto take = [&page](std::string_view name) {
        return page ? page->child<platform::Clip>(name) : nullptr;
    };
    mcgameSelect = take("mcgameSelect");
    TotalLevel = take("TotalLevel");
    prevBtn = take("prevBtn");
    nextBtn = take("nextBtn");
    moregames = take("moregames");
    news_btn = take("news_btn");
    sharebtn = take("sharebtn");
    settingmc = take("settingmc");
    earnbtn = take("earnbtn");
    mcGiftBox = take("mcGiftBox");
    GiftTimer = take("GiftTimer");
    coinTxt = page ? page->child<platform::TextField>("coinTxt") : nullptr;
    lightText(coinTxt);
    if (mcGiftBox) {
        lightText(mcGiftBox->child<platform::TextField>("Nxt_Reward_txt"));
    }

    privacy = makeKeptClip("privacyMc");
    privacy->setVisible(false);
    socialPopUps = makeKeptClip("socialMc");
    socialPopUps->setVisible(false);

    const auto titleContinue = placedClip("Titlecontinue5");
    hide(titleContinue);
    hide(placedClip("languagePanel"));
    const auto floatingCoins = placedClip("earnbtn1");
    hide(floatingCoins);
    stop();
    if (titleContinue) {
        titleContinue->setHandCursor(true);
        titleContinue->on(platform::Pointer::Click, "Titlecontinuefun15", [this] { Titlecontinuefun15(); });
    }

    if (!Entre_1) {
        Entre_1 = true;
        newGift = true;
        sharedobj3.set("newGift", true);
        MainStorage();
    }

    showUpdateReward();

    mcSkipPuzzleContainer = makeKeptClip("skip_mc");
    mcSkipPuzzleContainer->setVisible(false);
    setoverridefun();
    cloudHomePage();

    if (coinTxt) {
        coinTxt->setText(std::to_string(totalCoins));
    }
    if (mcEarnCoins) {
        hide(mcEarnCoins->child("pros1"));
    }

    RandomBonus = 0;
    BonusRewards = Value::array();
    BonusRewards.push("");
    for (int coins : {10, 15, 20, 10, 15, 20, 10}) {
        BonusRewards.push(coins);
    }
    InitDailyBonus();
    showWaitingGiftBox();

    hide(placedClip("mcSkipyes"));
    hide(placedClip("mcWalkthrough"));
    hide(placedClip("skipvideocontainer"));
    mcHint11PuzzleContainer = makeKeptClip("hintMc1");
    mcHint11PuzzleContainer->setVisible(false);
    mcHintPuzzleContainer = makeKeptClip("hintMc");
    mcHintPuzzleContainer->setVisible(false);

    // A spend panel that waited for coins is forgotten once the player is back here.
    isEnoughCoinAvaiable = isEnoughCoinAvaiable_Walkthrough = isEnoughCoinAvaiable_skipvideo = false;
    isHint1EnoughCoinAvaiable = isHintEnoughCoinAvaiable = false;
    Puzzdr = videoId1 = HpuzzNo = BZoomID = 0;
    hintCHeck = false;
    TIME = 5;

    if (floatingCoins) {
        if (const auto coins = floatingCoins->child<platform::TextField>("txtCoins")) {
            coins->setText(std::to_string(totalCoins));
        }
        floatingCoins->on(platform::Pointer::Down, "EarnFun1", [this] { EarnFun1(); });
    }
    if (earnbtn) {
        earnbtn->on(platform::Pointer::Down, "onEarnFun", [this] { onEarnFun(); });
    }

    promoARR = bannerLevelIds();
    bgSoundFun();
    LangChange();
    urlstr = "";
    claimrewArr = 0;
    Reward_ADS = false;
    Calc_total_levels();

    if (prevBtn) {
        prevBtn->on(platform::Pointer::Click, "prevFun", [this] { prevFun(); });
    }
    if (nextBtn) {
        nextBtn->on(platform::Pointer::Click, "nextFun", [this] { nextFun(); });
    }
    if (TotalLevel) {
        platform::Clip* grid = TotalLevel.get();
        for (int n = 1; n < kMoreGamesPage; ++n) {
            grid->frameAction(n, [this, n] { selectionPageSetUp(n); });
        }
        grid->frameAction(kMoreGamesPage, [this] { moreGamesPageSetUp(); });
        grid->gotoAndStop(Fframe);
        checkfun();
        grid->on(platform::Pointer::Click, "fun", [this](platform::PointerEvent& event) { fun(event); });
    }

    if (const auto serverButton = placedClip("serverbtn")) {
        serverButton->on(platform::Pointer::Click, "serverfun", [this] { serverfun(); });
        serverButton->gotoAndStop(serframe);
    }
    if (settingmc) {
        settingmc->setHandCursor(true);
        settingmc->on(platform::Pointer::Down, "settingmcfun", [this] { settingmcfun(); });
    }
    if (moregames) {
        moregames->on(platform::Pointer::Down, "moreTFun", [this] { moreTFun(); });
    }

    if (!FirstSelection) {
        FirstSelection = true;
        sharedobj3.set("FirstSelection", true);
    }
    Tlevels1 = Tlevels2 = Tlevels3 = Tlevels4 = Tlevels5 = 0;
    counttotalLevels();

    if (sharebtn) {
        sharebtn->on(platform::Pointer::Down, "shareGameFun", [this] { shareGameFun(); });
        stopAt(sharebtn->child<platform::Clip>("txt1"), languge);
    }
    if (news_btn) {
        news_btn->on(platform::Pointer::Down, "news_btnFun", [this] { news_btnFun(); });
        // Shown when a new game is announced and not yet taken up; the promotion code may show it
        // later too, and nothing hides it during the visit.
        if (!get_now && newGamelaunch == "YES") {
            if (const auto mark = news_btn->child("exm")) {
                mark->setVisible(true);
            }
        }
    }
}

void MainScreen::closeHomePanels() {
    for (const char* panel :
         {"settMC", "languagePanel", "Titlecontinue5", "news_panel", "promoyes", "rewardPanel1"}) {
        hide(placedClip(panel));
    }
}

void MainScreen::selectionPageSetUp(int page) {
    if (!TotalLevel) {
        return;
    }
    const Value completed = completion();
    for (int id : tilesOfPage(page)) {
        const auto tile = TotalLevel->child<platform::Clip>("L" + std::to_string(id));
        if (!tile) {
            continue;
        }
        // A press anywhere on the tile reaches the grid with the tile as its target.
        tile->setMouseChildren(false);
        if (const auto number = tile->child<platform::TextField>("Txt")) {
            lightText(number);
            number->setText(shownLevelNumber(id));
        }
        const auto face = tile->child<platform::Clip>("Mc");
        if (!face) {
            continue;
        }
        face->gotoAndStop(kNewFace);
        if (listHoldsId(isAllreadyEnter_level, id)) {
            face->gotoAndStop(kEnteredFace);
            face->setGlow(false);
        }
        if (completed.get("Game" + std::to_string(id)).asBool()) {
            face->gotoAndStop(kCompletedFace);
            face->setGlow(false);
        }
        if (const auto marker = face->child("GMC")) {
            marker->setVisible(id == ssnum);
        }
    }
}

void MainScreen::moreGamesPageSetUp() {
    if (!TotalLevel) {
        return;
    }
    // The three buttons promote fixed games of the maker; the middle one plays no click.
    struct CrossPromo {
        const char* name;
        int code;
        bool click;
    };
    for (const CrossPromo promo :
         {CrossPromo{"s", 72, true}, CrossPromo{"d", 255, false}, CrossPromo{"f", 256, true}}) {
        const auto button = TotalLevel->child<platform::Clip>(promo.name);
        if (!button) {
            continue;
        }
        stopAt(button->child<platform::Clip>("txt"), languge);
        button->setMouseChildren(false);
        button->on(platform::Pointer::Click, "olvikClick", [this, promo] {
            if (promo.click) {
                ClickSoundFun();
            }
            promoval = promo.code;
            promopos = true;
            promoyesfun();
        });
    }
    hide(mcgameSelect);
}

void MainScreen::fun(platform::PointerEvent& event) {
    ClickSoundFun();
    if (!event.target || event.target->name() == "TotalLevel") {
        return;
    }
    const int id = idFromName(event.target->name());
    ssst = id;
    if (id != 0) {
        ssnum = id;
        sharedobj3.set("ssnum", ssnum);
        MainStorage();
    }
    if (id > kLevelCount || id <= 0) {
        return;
    }
    // Other ids keep "": the game page chooses between the cached and the downloaded module.
    if (isPackagedLevel(id, offcount)) {
        urlstr = moduleFileName(id);
    }
    nextFrame();
}

void MainScreen::loadnext() {
    if (ssst != 0) {
        ssnum = ssst;
        sharedobj3.set("ssnum", ssnum);
        MainStorage();
    }
    if (ssst > kLevelCount) {
        // The player stays on the home page, whose grid was set up before `ssnum` moved on: the
        // marker follows it now (past the last level, no tile carries it).
        if (currentFrame() == kGameSelection && TotalLevel && TotalLevel->currentFrame() < kMoreGamesPage) {
            selectionPageSetUp(TotalLevel->currentFrame());
        }
        return;
    }
    if (isPackagedLevel(ssst, offcount)) {
        urlstr = moduleFileName(ssst);
    }
    gotoAndStop(kGamePage);
}

void MainScreen::nextFun() {
    ClickSoundFun();
    if (mcgameSelect) {
        mcgameSelect->setVisible(true);
    }
    if (TotalLevel) {
        TotalLevel->nextFrame();
        // In memory only: a restart opens at the page of the level opened last.
        Fframe = TotalLevel->currentFrame();
    }
    checkfun();
}

void MainScreen::prevFun() {
    ClickSoundFun();
    if (mcgameSelect) {
        mcgameSelect->setVisible(true);
    }
    if (TotalLevel) {
        TotalLevel->prevFrame();
        Fframe = TotalLevel->currentFrame();
    }
    checkfun();
}

void MainScreen::checkfun() {
    if (!TotalLevel) {
        return;
    }
    if (prevBtn) {
        prevBtn->setVisible(TotalLevel->currentFrame() != 1);
    }
    if (nextBtn) {
        nextBtn->setVisible(TotalLevel->currentFrame() != kMoreGamesPage);
    }
}

void MainScreen::setFframe() {
    if (const int page = selectionPageOf(ssst); page > 0) {
        Fframe = page;
        sharedobj3.set("Fframe", Fframe);
        std::int32_t* const groups[] = {&LevSelId1, &LevSelId2, &LevSelId3, &LevSelId4, &LevSelId5};
        const int group = pageGroupOf(page);
        *groups[group - 1] = page;
        sharedobj3.set("LevSelId" + std::to_string(group), page);
    }
    MyFrame = Fframe;
    sharedobj3.set("MyFrame", MyFrame);
    // The more-games page opens once; the record keeps the level's page for the next start.
    if (More_var) {
        More_var = false;
        Fframe = kMoreGamesPage;
    }
}

void MainScreen::counttotalLevels() {
    struct Group {
        int first;
        int last;
        std::int32_t* counter;
    };
    const Group groups[] = {{1, 101, &Tlevels1},
                            {102, 202, &Tlevels2},
                            {203, 239, &Tlevels3},
                            {240, 290, &Tlevels4},
                            {295, 324, &Tlevels5}};
    for (const Group& group : groups) {
        for (int id = group.first; id <= group.last; ++id) {
            if (levelCompleted(id)) {
                ++*group.counter;
            }
        }
    }
}

void MainScreen::moreTFun() {
    promoval = 16;
    promopos = true;
    promoyesfun();
}

void MainScreen::shareGameFun() {
    platform::ShareSheet* share = env_.services.share;
    if (share != nullptr && share->available()) {
        share->share("Download now", _urlStr);
    }
}

void MainScreen::onEarnFun() {
    earnCoins(JUST_EARN_COINS);
    ClickSoundFun();
}

void MainScreen::serverfun() {
    // For the rest of the run only; downloads from it are checked like any other.
    serverURL = env_.settings.text("serverTestURL");
}

void MainScreen::moregameFun1() {
    ClickSoundFun();
    outerfalse();
    earnCoins(JUST_EARN_COINS);
}

void MainScreen::moregamesvisibleFun() {
    openOutside(promoLinks().promoAddress(16));
    ClickSoundFun();
}

} // namespace shell

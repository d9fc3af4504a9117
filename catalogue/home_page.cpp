// The home page's visit, its grid pages and tiles, paging and the buttons around the grid.
#include "catalogue/home_page.h"

#include "base/display_helpers.h"
#include "base/level_ids.h"
#include "catalogue/promo_links.h"
#include "platform/services/device.h"

#include <charconv>
#include <cmath>

namespace shell {

namespace {

// The integer a tile's instance name gives without its first letter ("L17" gives 17); anything
// that does not read as a number gives 0.
int idFromName(const std::string& name) {
    // A single letter has no number after it and gives 0. The test also keeps substr(1) from
    // throwing on an empty name.
    if (name.size() < 2) {
        return 0;
    }
    // A view into `name`, not a copy. Spaces are trimmed by hand at both ends because from_chars
    // does not skip them.
    std::string_view digits = std::string_view(name).substr(1);
    while (!digits.empty() && digits.front() == ' ') {
        digits.remove_prefix(1);
    }
    while (!digits.empty() && digits.back() == ' ') {
        digits.remove_suffix(1);
    }
    double value = 0;
    // Read as a double, so "L17.9" gives 17 and "L1e2" gives 100. The whole rest must be used up,
    // which makes "L17x" give 0. from_chars also accepts "inf" and "nan", hence the isfinite test.
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc() || end != digits.data() + digits.size() || !std::isfinite(value)) {
        return 0;
    }
    const double whole = std::trunc(value);
    // The range is checked before the cast, because casting a double that does not fit an int is
    // undefined. "L3000000000" therefore gives 0, while "L-5" gives -5 and is left for the caller
    // to refuse.
    return whole >= -2147483648.0 && whole <= 2147483647.0 ? static_cast<int>(whole) : 0;
}

// A value that is not an array holds no id. Only numeric items are compared, so the text "17" does
// not match id 17.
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
    // Multiples of five from 5 to 290, less the five skipped below, with 101 put in after 95. The
    // list runs 20, 25, 35, 45 and later 90, 95, 101, 105, and has 54 ids after the first entry.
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

// Sets up a whole visit: the clips are looked up again, the state of the last visit is reset, and
// the buttons are wired. Much of the order matters, since several host calls and the grid's frame
// actions read state that is filled in just before them.
void HomePage::gameselectionPage() {
    host_.hideNewRelease();
    if (!s_.IEntered) {
        // Recorded once, on the first visit; later visits skip the write and the save.
        s_.IEntered = true;
        s_.sharedobj3.set("IEntered", true);
        s_.MainStorage();
    }

    const auto page = host_.placed("gameselection");
    // Gives null when the page or the child is missing, so the clips taken here are tested before
    // they are used below.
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

    privacy = hiddenClip("privacyMc");
    socialPopUps = hiddenClip("socialMc");

    const auto titleContinue = host_.placed("Titlecontinue5");
    showObject(titleContinue, false);
    showObject(host_.placed("languagePanel"), false);
    const auto floatingCoins = host_.placed("earnbtn1");
    showObject(floatingCoins, false);
    host_.stopMainScreen();
    if (titleContinue) {
        titleContinue->setHandCursor(true);
        titleContinue->on(platform::Pointer::Click, "Titlecontinuefun15",
                          [this] { host_.languageContinue(); });
    }

    if (!s_.Entre_1) {
        // The first visit alone turns the new gift on, and does so before the reward display is
        // updated below.
        s_.Entre_1 = true;
        s_.newGift = true;
        s_.sharedobj3.set("newGift", true);
        s_.MainStorage();
    }

    host_.showUpdateReward();

    mcSkipPuzzleContainer = hiddenClip("skip_mc");
    host_.accountButtons();
    host_.cloudHomePage();

    if (coinTxt) {
        coinTxt->setText(std::to_string(s_.totalCoins));
    }
    if (const auto earnPanel = host_.earnPanel()) {
        showObject(earnPanel->child("pros1"), false);
    }

    s_.RandomBonus = 0;
    s_.BonusRewards = Value::array();
    // The first entry is a placeholder, so the rewards count from 1: entry 1 is 10 coins, entry 3
    // is 20 and entry 7 is 10. The list has to be complete before the daily bonus is started.
    s_.BonusRewards.push("");
    for (int coins : {10, 15, 20, 10, 15, 20, 10}) {
        s_.BonusRewards.push(coins);
    }
    host_.initDailyBonus();
    host_.showWaitingGiftBox();

    showObject(host_.placed("mcSkipyes"), false);
    showObject(host_.placed("mcWalkthrough"), false);
    showObject(host_.placed("skipvideocontainer"), false);
    mcHint11PuzzleContainer = hiddenClip("hintMc1");
    mcHintPuzzleContainer = hiddenClip("hintMc");

    // A spend panel that waited for coins is forgotten once the player is back here.
    s_.isEnoughCoinAvaiable = s_.isEnoughCoinAvaiable_Walkthrough = s_.isEnoughCoinAvaiable_skipvideo = false;
    s_.isHint1EnoughCoinAvaiable = s_.isHintEnoughCoinAvaiable = false;
    s_.Puzzdr = s_.videoId1 = s_.HpuzzNo = s_.BZoomID = 0;
    s_.hintCHeck = false;
    s_.TIME = 5;

    if (floatingCoins) {
        if (const auto coins = floatingCoins->child<platform::TextField>("txtCoins")) {
            coins->setText(std::to_string(s_.totalCoins));
        }
        floatingCoins->on(platform::Pointer::Down, "EarnFun1", [this] { host_.earnFromFloatingCoins(); });
    }
    if (earnbtn) {
        earnbtn->on(platform::Pointer::Down, "onEarnFun", [this] { onEarnFun(); });
    }

    s_.promoARR = bannerLevelIds();
    host_.shellMusic();
    host_.relabel();
    s_.urlstr = "";
    s_.claimrewArr = 0;
    s_.Reward_ADS = false;
    host_.countCompletedLevels();

    if (prevBtn) {
        prevBtn->on(platform::Pointer::Click, "prevFun", [this] { prevFun(); });
    }
    if (nextBtn) {
        nextBtn->on(platform::Pointer::Click, "nextFun", [this] { nextFun(); });
    }
    if (TotalLevel) {
        platform::Clip* grid = TotalLevel.get();
        for (int n = 1; n < kMoreGamesPage; ++n) {
            // `n` is captured by value, so each frame keeps its own page number after the loop has
            // ended.
            grid->frameAction(n, [this, n] { selectionPageSetUp(n); });
        }
        grid->frameAction(kMoreGamesPage, [this] { moreGamesPageSetUp(); });
        // Comes after the frame actions are registered, so that the opening page can be set up by
        // its own action. checkfun follows because it reads the frame the grid has reached.
        grid->gotoAndStop(s_.Fframe);
        checkfun();
        // One listener on the grid serves all tiles; fun() tells them apart by the name of the
        // target.
        grid->on(platform::Pointer::Click, "fun", [this](platform::PointerEvent& event) { fun(event); });
    }

    if (const auto serverButton = host_.placed("serverbtn")) {
        serverButton->on(platform::Pointer::Click, "serverfun", [this] { serverfun(); });
        serverButton->gotoAndStop(s_.serframe);
    }
    if (settingmc) {
        settingmc->setHandCursor(true);
        settingmc->on(platform::Pointer::Down, "settingmcfun", [this] { host_.openSettings(); });
    }
    if (moregames) {
        moregames->on(platform::Pointer::Down, "moreTFun", [this] { moreTFun(); });
    }

    if (!s_.FirstSelection) {
        s_.FirstSelection = true;
        s_.sharedobj3.set("FirstSelection", true);
    }
    // counttotalLevels only adds, so the counters must start from zero. Otherwise 12 completed
    // levels would read 24 on the second visit.
    s_.Tlevels1 = s_.Tlevels2 = s_.Tlevels3 = s_.Tlevels4 = s_.Tlevels5 = 0;
    counttotalLevels();

    if (sharebtn) {
        sharebtn->on(platform::Pointer::Down, "shareGameFun", [this] { shareGameFun(); });
        labelChild(sharebtn, "txt1", s_.languge);
    }
    if (news_btn) {
        news_btn->on(platform::Pointer::Down, "news_btnFun", [this] { host_.openNews(); });
        // Shown when a new game is announced and not yet taken up; the promotion code may show it
        // later too, and nothing hides it during the visit.
        if (!s_.get_now && s_.newGamelaunch == "YES") {
            if (const auto mark = news_btn->child("exm")) {
                mark->setVisible(true);
            }
        }
    }
}

// Makes a new clip at each call and hides it before anyone can show it. Use made() to keep one
// that already exists.
std::shared_ptr<platform::Clip> HomePage::hiddenClip(std::string_view className) {
    auto panel = host_.makeClip(className);
    panel->setVisible(false);
    return panel;
}

// `panel` is the caller's own pointer: the first call fills it, and later calls return the same
// clip without looking at `className`.
std::shared_ptr<platform::Clip> HomePage::made(std::shared_ptr<platform::Clip>& panel,
                                               std::string_view className) {
    if (!panel) {
        panel = hiddenClip(className);
    }
    return panel;
}

void HomePage::closeHomePanels() {
    for (const char* panel :
         {"settMC", "languagePanel", "Titlecontinue5", "news_panel", "promoyes", "rewardPanel1"}) {
        // The panels are hidden, not removed, so they can be shown again with their handlers in
        // place.
        showObject(host_.placed(panel), false);
    }
}

// Draws the tiles of one grid page from the saved progress. It runs as the page's frame action and
// again from loadnext, so it sets faces and markers afresh instead of relying on how they were
// left.
void HomePage::selectionPageSetUp(int page) {
    if (!TotalLevel) {
        return;
    }
    const Value completed = s_.completion();
    for (int id : tilesOfPage(page)) {
        // The name is the link back to the level: for id 17 the tile is "L17", which fun() turns
        // into 17 again. An id without a tile on this page is passed over.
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
        // The faces are tried from weakest to strongest and the last match stays. A level both
        // entered and completed goes from frame 1 to 2 and ends on 3.
        if (listHoldsId(s_.isAllreadyEnter_level, id)) {
            face->gotoAndStop(kEnteredFace);
            face->setGlow(false);
        }
        if (completed.get("Game" + std::to_string(id)).asBool()) {
            face->gotoAndStop(kCompletedFace);
            face->setGlow(false);
        }
        if (const auto marker = face->child("GMC")) {
            // Set for both outcomes, so the marker also goes out on the tile that carried it
            // before.
            marker->setVisible(id == s_.ssnum);
        }
    }
}

void HomePage::moreGamesPageSetUp() {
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
         {CrossPromo{"s", kStorePageCodes[0], true}, CrossPromo{"d", kStorePageCodes[1], false},
          CrossPromo{"f", kStorePageCodes[2], true}}) {
        const auto button = TotalLevel->child<platform::Clip>(promo.name);
        if (!button) {
            continue;
        }
        labelChild(button, "txt", s_.languge);
        button->setMouseChildren(false);
        // `promo` is copied into the handler, since the loop variable is gone by the time the
        // button is pressed.
        button->on(platform::Pointer::Click, "olvikClick", [this, promo] {
            if (promo.click) {
                host_.clickSound();
            }
            s_.promoval = promo.code;
            s_.promopos = true;
            host_.confirmPromoLink();
        });
    }
    // The grid's heading clip is not wanted on this page; turnGridPage shows it again when the
    // player turns away.
    showObject(mcgameSelect, false);
}

void HomePage::fun(platform::PointerEvent& event) {
    host_.clickSound();
    // A press that lands between the tiles has the grid itself as its target and opens nothing,
    // although the click has already sounded.
    if (!event.target || event.target->name() == "TotalLevel") {
        return;
    }
    const int id = idFromName(event.target->name());
    // `ssst` takes the id even when it is 0, but the remembered `ssnum` is changed and saved only
    // for another value. "L17" sets both to 17, while a name without a number leaves `ssnum` as it
    // was.
    s_.ssst = id;
    if (id != 0) {
        s_.ssnum = id;
        s_.sharedobj3.set("ssnum", s_.ssnum);
        s_.MainStorage();
    }
    // Only ids from 1 to the level count go on to the game.
    if (id > kLevelCount || id <= 0) {
        return;
    }
    // Other ids keep "": the game page chooses between the cached and the downloaded module.
    if (isPackagedLevel(id, s_.offcount)) {
        s_.urlstr = moduleFileName(id);
    }
    host_.toNextPage();
}

// Opens the level that `ssst` already names; moving on to the next id must have happened before
// this call. An id of 0 does not overwrite the remembered level.
void HomePage::loadnext() {
    if (s_.ssst != 0) {
        s_.ssnum = s_.ssst;
        s_.sharedobj3.set("ssnum", s_.ssnum);
        s_.MainStorage();
    }
    if (s_.ssst > kLevelCount) {
        // The player stays on the home page, whose grid was set up before `ssnum` moved on: the
        // marker follows it now (past the last level, no tile carries it).
        if (host_.onHomePage() && TotalLevel && TotalLevel->currentFrame() < kMoreGamesPage) {
            // Redraws the visible page only. The more-games page is excluded because it carries
            // buttons instead of level tiles.
            selectionPageSetUp(TotalLevel->currentFrame());
        }
        return;
    }
    if (isPackagedLevel(s_.ssst, s_.offcount)) {
        s_.urlstr = moduleFileName(s_.ssst);
    }
    host_.toGamePage();
}

void HomePage::nextFun() {
    turnGridPage(true);
}

void HomePage::prevFun() {
    turnGridPage(false);
}

void HomePage::turnGridPage(bool forward) {
    host_.clickSound();
    // Shown before the frame turns, because the set-up of the more-games page hides it again.
    // After the turn this would undo that.
    showObject(mcgameSelect, true);
    if (TotalLevel) {
        // The page is read back from the grid instead of being counted here, so `Fframe` matches
        // what is shown even when the grid cannot turn further.
        forward ? TotalLevel->nextFrame() : TotalLevel->prevFrame();
        // In memory only: a restart opens at the page of the level opened last.
        s_.Fframe = TotalLevel->currentFrame();
    }
    checkfun();
}

void HomePage::checkfun() {
    if (!TotalLevel) {
        return;
    }
    if (prevBtn) {
        // There is no way back from the first page and, below, none forward from the more-games
        // page.
        prevBtn->setVisible(TotalLevel->currentFrame() != 1);
    }
    if (nextBtn) {
        nextBtn->setVisible(TotalLevel->currentFrame() != kMoreGamesPage);
    }
}

void HomePage::setFframe() {
    // An id that belongs to no grid page leaves the remembered pages unchanged.
    if (const int page = selectionPageOf(s_.ssst); page > 0) {
        s_.Fframe = page;
        s_.sharedobj3.set("Fframe", s_.Fframe);
        // Groups count from 1 and the array from 0. A page in group 2 is written through the
        // second pointer to `LevSelId2` and stored under that same name, so pageGroupOf must stay
        // within 1 to 5.
        std::int32_t* const groups[] = {&s_.LevSelId1, &s_.LevSelId2, &s_.LevSelId3, &s_.LevSelId4,
                                        &s_.LevSelId5};
        const int group = pageGroupOf(page);
        *groups[group - 1] = page;
        s_.sharedobj3.set("LevSelId" + std::to_string(group), page);
    }
    // Copied before the more-games page can replace `Fframe` below, so `MyFrame` keeps the level's
    // page.
    s_.MyFrame = s_.Fframe;
    s_.sharedobj3.set("MyFrame", s_.MyFrame);
    // The more-games page opens once; the record keeps the level's page for the next start.
    if (s_.More_var) {
        s_.More_var = false;
        s_.Fframe = kMoreGamesPage;
    }
}

void HomePage::counttotalLevels() {
    struct Group {
        int first;
        int last;
        std::int32_t* counter;
    };
    // Both ends of a range are counted. Ids 291 to 294 lie between the last two groups and are
    // counted nowhere; the second group is the sub-game family and the fifth the renumbered one.
    const Group groups[] = {{1, 101, &s_.Tlevels1},
                            {102, 202, &s_.Tlevels2},
                            {203, 239, &s_.Tlevels3},
                            {240, 290, &s_.Tlevels4},
                            {295, 324, &s_.Tlevels5}};
    for (const Group& group : groups) {
        for (int id = group.first; id <= group.last; ++id) {
            if (s_.levelCompleted(id)) {
                // Raises the state's own counter through the pointer; the caller has to clear it
                // beforehand.
                ++*group.counter;
            }
        }
    }
}

void HomePage::moreTFun() {
    // confirmPromoLink takes no argument, so the chosen page has to be in the state before it is
    // called.
    s_.promoval = kDeveloperPageCode;
    s_.promopos = true;
    host_.confirmPromoLink();
}

void HomePage::shareGameFun() {
    platform::ShareSheet* share = host_.shareSheet();
    // Without a share sheet, or where sharing is not available, the press has no effect.
    if (share != nullptr && share->available()) {
        share->share("Download now", s_._urlStr);
    }
}

void HomePage::onEarnFun() {
    host_.earnCoins();
    host_.clickSound();
}

void HomePage::serverfun() {
    // For the rest of the run only; downloads from it are checked like any other.
    s_.serverURL = host_.settingText("serverTestURL");
}

void HomePage::moregameFun1() {
    host_.clickSound();
    host_.hideNewRelease();
    host_.earnCoins();
}

void HomePage::moregamesvisibleFun() {
    // Opens the page at once, whereas moreTFun goes through confirmPromoLink for the same code.
    host_.openAddress(host_.promoAddress(kDeveloperPageCode));
    host_.clickSound();
}

} // namespace shell

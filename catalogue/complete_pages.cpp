// The level-complete pages and their buttons.
#include "catalogue/complete_pages.h"

#include "base/display_helpers.h"
#include "base/level_ids.h"
#include "catalogue/families/level_family_host.h"
#include "catalogue/promo_links.h"
#include "platform/runtime/text_field.h"

#include <cmath>

namespace shell {

namespace {

// The tile frames run from 1 to this number and then start again at 1.
constexpr int kTileGames = 12;
constexpr platform::Millis kWireDelay = 5;
constexpr int kLowestDivisor = 140;
constexpr int kHighestDivisor = 150;

// Reads the field named by key, which may be a name as well as an address. The frame is the index
// without any shift, so a tile on frame 1 reads entry 1, not entry 0.
std::string storeAddressAt(const Value& games, int frame, const char* key) {
    return games.at(static_cast<std::size_t>(frame)).get(key).asString();
}

} // namespace

// A missing parent or child is passed over silently, so the same wiring serves pages that lack
// some of the buttons. The listener keeps a plain this, so this object has to outlive the buttons
// it wires.
void LevelCompletePages::pressOn(const std::shared_ptr<platform::DisplayObject>& in, std::string_view path,
                                 std::string key, Action handler) {
    if (const auto button = in ? in->child(path) : nullptr) {
        button->on(platform::Pointer::Down, std::move(key), [this, handler] { (this->*handler)(); });
    }
}

contract::GameContainer* LevelCompletePages::levelContainer() {
    contract::ModuleLevelRoot* module = host_.moduleLevel();
    return module != nullptr ? module->gamecontainer() : nullptr;
}

contract::GameClip* LevelCompletePages::enginePageGame() {
    if (host_.engineLevel() != nullptr) {
        return &host_.engineLevel()->gameMc();
    }
    contract::GameContainer* container = levelContainer();
    return container != nullptr ? &container->gameMc() : nullptr;
}

void LevelCompletePages::dropSubGamePage() {
    if (More1) {
        More1->removeFromParent();
        More1.reset();
    }
}

void LevelCompletePages::More_object() {
    // Sounds stop before the congratulation starts, or it would be silenced with the rest.
    host_.stopAllSounds();
    host_.congratulationSound();
    host_.hideNewRelease();
    showObject(host_.placed("earnbtn1"), false);
    if (host_.levelLoaded()) {
        levelPage();
    }
    host_.offerRating();
}

// The family host chosen by the current level id calls back into this object, using the place,
// wire and tile methods to put its page together.
void LevelCompletePages::levelPage() {
    levelFamilyHost(s_.ssst).completePage(*this);
}

// Only places the page. Wiring and watching are separate calls that do nothing while More is null,
// so they have to follow this one.
std::shared_ptr<platform::Clip> LevelCompletePages::placeEnginePage(platform::Clip& game) {
    More = host_.makeClip("MoreGames");
    game.addChild(More);
    return More;
}

std::shared_ptr<platform::Clip> LevelCompletePages::placeSubGamePage(platform::Clip& page) {
    More1 = host_.makeClip("MoreGames1");
    page.addChild(More1);
    return More1;
}

// Divides a million by a whole number from 140 to 150, both included, so the score lies between
// 6667 (1000000 / 150 rounded) and 7143 (1000000 / 140 rounded).
int LevelCompletePages::drawScore() {
    std::uniform_int_distribution<int> divisor(kLowestDivisor, kHighestDivisor);
    return static_cast<int>(std::round(1000000.0 / divisor(scoreDraw_)));
}

void LevelCompletePages::moreTiles(platform::Clip& page, TileAction handler) {
    std::int32_t* const frames[] = {&s_.morframe1, &s_.morframe2, &s_.morframe3, &s_.morframe4};
    for (int i = 0; i < 4; ++i) {
        const std::string name = "m" + std::to_string(i + 1);
        if (const auto tile = page.child<platform::Clip>(name)) {
            // The tile's own listener holds the plain pointer; a shared one would let the tile
            // keep itself alive.
            tile->on(platform::Pointer::Down, "moreTile",
                     [this, handler, raw = tile.get()] { (this->*handler)(*raw); });
            nameFrames(*tile, [this](int frame) { return storeAddressAt(s_.CmoreArr1, frame, "name"); });
            // Shows the current frame; the counter moves on only afterwards, for the next
            // completion.
            tile->gotoAndStop(*frames[i]);
        }
        *frames[i] = *frames[i] % kTileGames + 1;
        // The counter has moved on even if the page has no such tile: 3 became 4, and 12 became 12
        // % 12 + 1 = 1. The stored value is the frame the next completion shows.
        s_.sharedobj3.set("morframe" + std::to_string(i + 1), *frames[i]);
    }
}

void LevelCompletePages::wireEnginePage() {
    if (!More) {
        return;
    }
    // More may be reset or replaced during the delay. The captured pointer is only compared with
    // the current page, never followed, so a stale call ends without wiring anything.
    More->after(kWireDelay, [this, page = More.get()] {
        if (!More || More.get() != page) {
            return;
        }
        // The level is looked up when the delay ends, not when the page was placed; without an
        // engine level the score stays blank.
        contract::GameClip* game = host_.engineLevel() != nullptr ? &host_.engineLevel()->gameMc() : nullptr;
        labelChild(More, "achivetxt2", s_.languge);
        wireMorePage(game != nullptr ? game->scoreText() : "");
    });
}

// The container families' counterpart of wireEnginePage. It also gives up when the container has
// gone during the delay, and it clears the level's clock before reading the score.
void LevelCompletePages::commore() {
    if (!More) {
        return;
    }
    More->after(kWireDelay, [this, page = More.get()] {
        contract::GameContainer* container = levelContainer();
        if (!More || More.get() != page || container == nullptr) {
            return;
        }
        contract::GameClip& pageClip = container->gameMc();
        pageClip.clearClock();
        wireMorePage(pageClip.scoreText());
    });
}

// More must not be null here, since the last line follows it directly; both callers check that
// first.
void LevelCompletePages::wireMorePage(const std::string& score) {
    pressOn(More, "txt3", "rtttt", &LevelCompletePages::rtttt);
    labelChild(More, "next_level.txt", s_.languge);
    pressOn(More, "next_level", "onclickNextFun", &LevelCompletePages::onclickNextFun);
    setText(More, "score", score);
    setText(More, "leveltxt", std::to_string(s_.ssst));
    labelChild(More, "playagnbtn", s_.languge);
    pressOn(More, "playagnbtn", "playagnfn", &LevelCompletePages::playagnfn);
    labelChild(More, "contactbtn", s_.languge);
    pressOn(More, "contactbtn", "contactfn", &LevelCompletePages::contactfn);
    labelChild(More, "MainMeneumc", s_.languge);
    pressOn(More, "MainMeneumc", "ff", &LevelCompletePages::ff);
    pressOn(More, "mcEarn", "earnc", &LevelCompletePages::earnc);
    setText(More, "mcEarn.coinTxt", std::to_string(s_.totalCoins));
    for (const char* caption : {"txt1", "txt2", "txt3", "txt4"}) {
        labelChild(More, caption, s_.languge);
    }
    showObject(More->child("next_level"), true);
}

void LevelCompletePages::watchEnginePage() {
    // Per frame of the stage, owned by the page: the watch ends with the page, and the page ends
    // when the level is back on its start page or leaves the display with its level.
    if (!More) {
        return;
    }
    // The id is kept so that func can end the watch before it takes the page away.
    moreWatch_ = host_.scheduler().onFrame([this] { EnterFun(); }, More.get());
}

void LevelCompletePages::EnterFun() {
    // Only an engine level's page goes with its return to the start page.
    contract::GameClip* game =
        host_.levelLoaded() && host_.engineLevel() != nullptr ? &host_.engineLevel()->gameMc() : nullptr;
    if (game != nullptr && game->currentLabel() == "start") {
        func();
    }
}

void LevelCompletePages::func() {
    if (!host_.levelLoaded() || host_.engineLevel() == nullptr) {
        return;
    }
    host_.scheduler().cancel(moreWatch_);
    moreWatch_ = 0;
    if (More) {
        // The local copy keeps the clip alive while More is already null, so code that runs during
        // the removal finds no page to act on.
        const auto page = More;
        More.reset();
        page->removeFromParent();
    }
}

void LevelCompletePages::earnstore() {
    if (!host_.levelLoaded()) {
        return;
    }
    contract::GameClip* pageGame = enginePageGame();
    const auto game = pageGame != nullptr ? pageGame->clip() : nullptr;
    if (!game) {
        return;
    }
    More = host_.makeClip("MoreGames");
    game->addChild(More);
    // Frame 2 of the page is shown when nextvar is set, frame 1 otherwise.
    More->gotoAndStop(s_.nextvar ? 2 : 1);
    // Without an engine level the game clip can only have come from the container, which is what
    // commore needs.
    if (host_.engineLevel() != nullptr) {
        wireEnginePage();
    } else {
        commore();
    }
    watchEnginePage();
}

// --- Buttons ----------------------------------------------------------------------------------------

void LevelCompletePages::morefun(platform::Clip& tile) {
    host_.clickSound();
    morefunCat2(tile);
}

void LevelCompletePages::morefunCat2(platform::Clip& tile) {
    // The link and its code are put in the shared state first, because the confirm works from
    // them.
    s_._morestr1 = storeAddressAt(s_.moreArr, tile.currentFrame(), "storeURL");
    s_.promoval = kMoreGamesTileCode;
    s_.promopos = true;
    host_.confirmPromoLink();
}

void LevelCompletePages::Cmorefun(platform::Clip& tile) {
    host_.clickSound();
    // The logged name comes from CmoreArr1 and the address from moreArr, both by the tile's frame,
    // so the two lists have to keep the same order for name and address to match.
    host_.logMoreGameCongEvent(storeAddressAt(s_.CmoreArr1, tile.currentFrame(), "name"));
    morefunCat2(tile);
}

void LevelCompletePages::onclickNextFun() {
    // Set before the level is left, because the flag is acted on once the home page is back.
    s_.nextFin = true;
    host_.leaveLevel();
    host_.clickSound();
}

void LevelCompletePages::moregamelisten() {
    // As with nextFin, the target page is chosen before leaving the level.
    s_.More_var = true;
    s_.Fframe = kMoreGamesPage;
    host_.leaveLevel();
    host_.clickSound();
}

void LevelCompletePages::ff() {
    host_.leaveLevel();
    host_.clickSound();
}

void LevelCompletePages::PonclickHomeFun() {
    host_.leaveLevel();
    host_.hideNewRelease();
    host_.clickSound();
}

void LevelCompletePages::HonclickHomeFun() {
    PonclickHomeFun();
}

void LevelCompletePages::onclickHomeFun() {
    // The page comes off while the level that carries it is still in place.
    dropSubGamePage();
    PonclickHomeFun();
}

void LevelCompletePages::playagnfn() {
    host_.clickSound();
    contract::GameContainer* container = levelContainer();
    contract::GameClip* game = enginePageGame();
    // With no level loaded or no game clip, the button only makes its click sound.
    if (!host_.levelLoaded() || game == nullptr) {
        return;
    }
    host_.hideNewRelease();
    game->sharedobjData().erase("saved");
    game->sharedobjClear();
    // For an engine level, the return to "start" is also what EnterFun waits for: it takes the
    // page away on a later frame.
    game->gotoPage("start");
    if (host_.engineLevel() != nullptr) {
        host_.stopAllSounds();
        game->soundreset();
    } else {
        // The container is not null here: without an engine level, game was found through it.
        container->soundreset();
    }
}

void LevelCompletePages::Cplayagnfn() {
    host_.clickSound();
    host_.hideNewRelease();
    contract::ModuleLevelRoot* root = host_.moduleLevel();
    contract::GameClip* game = root != nullptr ? root->gameMc() : nullptr;
    if (!host_.levelLoaded() || game == nullptr) {
        return;
    }
    // The level is emptied, its clock cleared and its record holder renewed before the page
    // changes. The labels come last, so that they go to the buttons of the page then showing.
    root->removeAll();
    game->clearClock();
    root->renewRecordHolder();
    game->gotoPage("empty");
    labelChild(game->clip(), "playbtn1.p1", s_.dummyLang);
    labelChild(game->clip(), "btnLoad.p1", s_.dummyLang);
}

void LevelCompletePages::onclickRetryFun() {
    dropSubGamePage();
    HonclickRetryFun();
    if (contract::GameContainer* container = levelContainer()) {
        // Looked up after the restart, so the button set to frame 1 is the one on the page the
        // level has returned to.
        if (const auto olvik = container->gameMc().clip()->child<platform::Clip>("Olvikbtn")) {
            olvik->gotoAndStop(1);
        }
    }
}

void LevelCompletePages::HonclickRetryFun() {
    host_.hideNewRelease();
    host_.clickSound();
    contract::GameContainer* container = levelContainer();
    if (!host_.levelLoaded() || container == nullptr) {
        return;
    }
    container->resets();
    container->sharedobjClear();
    container->clearClock();
    container->gameMc().gotoPage("start");
    // Written after the page change, so that the total lands in the start page's field.
    setText(container->gameMc().clip(), "txtCoins", std::to_string(s_.totalCoins));
}

void LevelCompletePages::rtttt() {
    host_.clickSound();
    Ratingfun1();
}

void LevelCompletePages::onclickRateFun() {
    host_.clickSound();
    host_.rateFromLevel();
}

void LevelCompletePages::earnc() {
    host_.clickSound();
    host_.hideNewRelease();
    host_.earnCoinsFromLevel();
}

void LevelCompletePages::onEarnFun1() {
    earnc();
}

// Only lets go of the pages; the display is left to the level that is going. A wiring call still
// waiting then finds More null and stops.
void LevelCompletePages::levelLeft() {
    More.reset();
    More1.reset();
}

} // namespace shell

// The shell's spend panels and the return after earning. Every change of the wallet or of a payment
// list is saved before the level hears of it; a spend callback goes only to the level that asked.
#include "economy/coin_economy.h"

#include "base/backdrop.h"
#include "base/display_helpers.h"
#include "economy/panel_parts.h"

#include <initializer_list>
#include <utility>

namespace shell {

namespace coins {

// Price bands by level, each upper bound inclusive: level 5 costs 10, levels 6 and 25 cost 20,
// level 26 and above cost 25.
int skipPrice(int levelId) {
    return levelId <= 5 ? 10 : levelId <= 25 ? 20 : 25;
}

int skipVideoPrice(int levelId) {
    return levelId <= 5 ? 10 : 20;
}

// Levels 290 to 294, both ends included. walkthroughOwned counts these as owned, so their panel
// opens on the owned page, which has no paying button.
bool walkthroughFree(int levelId) {
    return levelId >= 290 && levelId <= 294;
}

int walkthroughPrice(int levelId) {
    return walkthroughFree(levelId) ? 0 : kWalkthroughPrice;
}

// The decimal digits of both numbers joined with nothing between: level 12 with number 3 gives
// "123". The lists in the save file hold keys of this form, so a changed format would no longer
// match what players have already paid for.
std::string paymentKey(int levelId, int number) {
    return std::to_string(levelId) + std::to_string(number);
}

namespace {

// Lists from older saves may hold the keys as numbers.
std::string asKey(const platform::Value& v) {
    // A stored integer 123 becomes "123", the same text paymentKey builds, so both forms compare
    // equal. A value of another type becomes an empty key, which no paymentKey result can equal.
    if (v.isString()) {
        return v.asString();
    }
    return v.isInt() ? std::to_string(v.asInt()) : std::string();
}

} // namespace

// Unset positions are skipped before they are read, so a list with gaps can be searched.
bool listHolds(const platform::Value& list, const std::string& key) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list.isSetAt(i) && asKey(list.at(i)) == key) {
            return true;
        }
    }
    return false;
}

// Returns true when the list changed, which tells deductCoins whether the list has to be put in
// the store again. A value that is not a list is replaced by an empty one first, so whatever it
// held is dropped.
bool addOnce(platform::Value& list, const std::string& key) {
    if (!list.isArray()) {
        list = platform::Value::array();
    }
    if (listHolds(list, key)) {
        return false;
    }
    list.push(key);
    return true;
}

bool isWebAddress(std::string_view address) {
    const auto startsWith = [&](std::string_view scheme) {
        if (address.size() <= scheme.size()) {
            return false;
        }
        for (std::size_t i = 0; i < scheme.size(); ++i) {
            const char c = address[i];
            if ((c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c) != scheme[i]) {
                return false;
            }
        }
        return true;
    };
    return startsWith("http://") || startsWith("https://");
}

} // namespace coins

namespace {

// Frame numbers of the charge panels: enough coins, too few coins, already bought. The third is
// used by the video and walkthrough panels alone, whose press handlers read the current frame to
// tell a purchase from a reopening.
constexpr int kPayable = 1;
constexpr int kShort = 2;
constexpr int kOwned = 3;

// Ownership entries may be numbers or text, so level 12 matches both 12 and "12". An unset or
// other kind of value is not a match.
bool sameId(const platform::Value& v, int id) {
    return (v.isNumber() && v.asNumber() == id) || (v.isString() && v.asString() == std::to_string(id));
}

// Turns an id into a list index. A negative id would become a huge unsigned number, so it is
// brought to 0.
std::size_t slot(int id) {
    return static_cast<std::size_t>(id < 0 ? 0 : id);
}

// Shown again too: a video that failed to show hid it.
void playVideoSpinner(const std::shared_ptr<platform::DisplayObject>& panel) {
    if (const auto spinner = clipIn(panel, coins::kVideoSpinner)) {
        spinner->setVisible(true);
        spinner->gotoAndPlay(2);
    }
}

// The control pressed on a panel: the child of the panel that holds the event's target.
std::string pressedControl(const platform::PointerEvent& event) {
    // Climbs from the object that was hit to the direct child of the listening panel, so a press
    // on a label inside btnConfirm still reports "btnConfirm". A press on the panel itself finds
    // no such child and gives an empty name, which the press handlers ignore.
    for (platform::DisplayObject* o = event.target.get(); o != nullptr; o = o->parent()) {
        if (o->parent() == event.currentTarget) {
            return o->name();
        }
    }
    return {};
}

} // namespace

// --- Shared steps ----------------------------------------------------------------------------------

CoinEconomy::Pending CoinEconomy::keep(contract::SpendCallback callback) {
    // The identity of the level is stored beside its callback, so tell can later refuse to call
    // back into a level that has since been replaced.
    return {std::move(callback), host_.levelIdentity()};
}

// The request is taken out of its slot before the callback runs. The callback may ask for another
// spend, which stores a new request in the same slot, and clearing the slot afterwards would wipe
// that one. It also means one request cannot be answered twice.
void CoinEconomy::answer(Pending& pending, bool paid) {
    Pending taken = std::exchange(pending, {});
    tell(taken, paid);
}

// Calls back without clearing the request, which is what lets a closed skip panel be reopened
// later. Nothing is called when the callback is empty, when no level was present at the time of
// asking, or when the level has changed since.
void CoinEconomy::tell(const Pending& pending, bool paid) {
    if (pending.callback && pending.level != nullptr && pending.level == host_.levelIdentity()) {
        pending.callback(paid);
    }
}

// Takes the whole price or nothing: a negative price or a short wallet returns false with no
// change and no save. On success the wallet is saved before returning, so a caller can answer the
// level straight away. The counted flag decides whether the price goes into the spent-coins count;
// hints and skips count, videos and walkthroughs do not.
bool CoinEconomy::charge(int price, bool counted) {
    if (price < 0 || s_.totalCoins < price) {
        return false;
    }
    if (counted) {
        host_.countSpent(price);
    }
    s_.totalCoins = coinsAdded(s_.totalCoins, -price);
    save();
    return true;
}

// Puts the wallet in the store and then calls MainStorage. Code that also changes a flag or a
// payment list sets that key first, so that it is in the store by the time of this call.
void CoinEconomy::save() {
    s_.sharedobj3.set("tcoin", s_.totalCoins);
    s_.MainStorage();
}

// With no holder on the page the panel is not moved and gets no backdrop, but it is still made
// visible. A null panel is ignored.
void CoinEconomy::showInHolder(const std::shared_ptr<platform::Clip>& panel, std::string_view holder) {
    if (!panel) {
        return;
    }
    if (const auto layer = host_.placed(holder)) {
        layer->addChild(panel);
        // Laid out here, where the panel sits: a press beside it must not reach the page or the
        // level beneath, whose view the panel's answer is for.
        addBackdrop(*panel);
    }
    panel->setVisible(true);
}

// Does nothing for a panel that is not showing, so callers such as levelLeft can call it without
// checking first.
void CoinEconomy::hideFromHolder(const std::shared_ptr<platform::Clip>& panel) {
    if (showingOnPage(panel)) {
        takeOut(panel);
    }
}

void CoinEconomy::showCoinsOn(const std::shared_ptr<platform::DisplayObject>& in) {
    setText(in, "txtCoins", std::to_string(s_.totalCoins));
}

// Clearing the flag changes what the confirm button does next: the panel's press handler then
// leads to the earn-coins panel instead of trying the charge again.
void CoinEconomy::showShortPage(const std::shared_ptr<platform::Clip>& page, bool& enough) {
    enough = false;
    if (page) {
        page->gotoAndStop(kShort);
    }
    showCoinsOn(page);
}

void CoinEconomy::refreshLevelCoins() {
    // The running level is told about the new wallet only for ids 1 to 101.
    if (s_.ssst >= 1 && s_.ssst <= 101) {
        if (contract::GameClip* game = host_.levelGameClip()) {
            game->updateCoins();
        }
    }
}

void CoinEconomy::labels(const std::shared_ptr<platform::DisplayObject>& in,
                         std::initializer_list<const char*> names) {
    for (const char* name : names) {
        labelChild(in, name, s_.languge);
    }
}

void CoinEconomy::toggleBox(const std::shared_ptr<platform::DisplayObject>& in, bool& flag, const char* key) {
    const auto box = clipIn(in, "chk_box");
    // The picture on the box decides, not the stored flag: frame 2 is ticked, so a press there
    // unticks it and sets the flag to false. Without a box the flag itself is flipped.
    const bool ticked = box ? box->currentFrame() != 2 : !flag;
    if (box) {
        box->gotoAndStop(ticked ? 2 : 1);
    }
    flag = ticked;
    s_.sharedobj3.set(key, flag);
    save();
}

void CoinEconomy::armPresses(const std::shared_ptr<platform::DisplayObject>& on, const char* key,
                             void (CoinEconomy::*handler)(const std::string&)) {
    if (on) {
        // The listener holds a plain pointer to this object, so this object must outlive the
        // listeners it leaves on the panels.
        on->on(platform::Pointer::Down, key,
               [this, handler](platform::PointerEvent& event) { (this->*handler)(pressedControl(event)); });
    }
}

// --- Hint charge panel -----------------------------------------------------------------------------

void CoinEconomy::deductHint1PuzzleCoins(contract::SpendCallback callback, int hintNumber, int kind) {
    showObject(host_.placed("earnbtn1"), false);
    const auto panel = host_.hintPanel();
    if (panel) {
        panel->gotoAndStop(1);
    }
    showInHolder(panel, "HMc1");
    // The request and the hint's number and kind must be stored before the checks below, because
    // two of them go straight to Hint1deductCoins, which builds the payment key from those fields
    // and answers hint1_.
    hint1_ = keep(std::move(callback));
    s_.HpuzzNo = hintNumber;
    s_.BZoomID = kind;

    // A hint paid for once is free for good, whatever the wallet holds now.
    const platform::Value& list = kind == 0 ? s_.SarrShownHint : s_.ZSarrShownHint;
    if (coins::listHolds(list, coins::paymentKey(s_.ssst, hintNumber))) {
        Hint1deductCoins();
        return;
    }
    const auto inner = clipIn(panel, "mcHint11Puzzle");
    s_.isHint1EnoughCoinAvaiable = s_.totalCoins >= coins::kHintPrice;
    if (s_.isHint1EnoughCoinAvaiable) {
        // With the flag set and enough coins the hint is charged at once and the confirm page is
        // passed over. With too few coins the flag has no effect and the short page is shown.
        if (s_.dontshow_hintvar) {
            Hint1deductCoins();
            return;
        }
        if (inner) {
            inner->gotoAndStop(kPayable);
        }
    } else if (inner) {
        inner->gotoAndStop(kShort);
        labels(inner, {"txt1", "txt5", "txt6", "txt7", "txt8", "txt", "txt2", "btnConfirm_ADS"});
    }
    showCoinsOn(inner);
    armPresses(inner, "hint1Press", &CoinEconomy::hintPanelPress);
}

// While the player earns coins or waits for a video the request stays in hint1_, unanswered.
// Closing the panel answers it with false and so uses it up, unlike the skip panel, which keeps
// its request.
void CoinEconomy::hintPanelPress(const std::string& name) {
    const auto panel = host_.hintPanel();
    const auto inner = clipIn(panel, "mcHint11Puzzle");
    if (name == "btnConfirm") {
        host_.clickSound();
        s_.isHint1EnoughCoinAvaiable ? Hint1deductCoins()
                                     : earnCoins(ShellConstants::Hint1_PUZZLE_EARN_COINS);
    } else if (name == "btnConfirm_ADS") {
        playVideoSpinner(inner);
        host_.requestRewardedVideo();
    } else if (name == "btnClose") {
        host_.clickSound();
        // The earn button was hidden when the panel opened, and closing brings it back for levels
        // up to 101.
        if (s_.ssst <= 101) {
            showObject(host_.placed("earnbtn1"), true);
        }
        hideFromHolder(panel);
        answer(hint1_, false);
    } else if (name == "chk_box") {
        host_.clickSound();
        toggleBox(inner, s_.dontshow_hintvar, "dontshow_hintvar");
    }
}

// Settles the stored hint request: a hint already in the list is granted free, otherwise the price
// is taken. The wallet is compared again here because this is reached both directly and from the
// confirm button. A short wallet leaves the list, the flags and the request untouched and shows
// the short page.
void CoinEconomy::Hint1deductCoins() {
    const auto panel = host_.hintPanel();
    const auto inner = clipIn(panel, "mcHint11Puzzle");
    const bool kindZero = s_.BZoomID == 0;
    platform::Value& list = kindZero ? s_.SarrShownHint : s_.ZSarrShownHint;
    const char* listKey = kindZero ? "SarrShownHint" : "ZSarrShownHint";
    const std::string key = coins::paymentKey(s_.ssst, s_.HpuzzNo);
    const bool owned = coins::listHolds(list, key);
    if (!owned && s_.totalCoins < coins::kHintPrice) {
        showShortPage(inner, s_.isHint1EnoughCoinAvaiable);
        return;
    }

    // Set for a paid and an owned hint alike. From then on a request with enough coins is charged
    // without the confirm page, for the puzzle hint too since it reads the same dontshow_hintvar,
    // until a tick box clears the flag.
    s_.hintvar = s_.dontshow_hintvar = true;
    s_.sharedobj3.set("hintvar", true);
    s_.sharedobj3.set("dontshow_hintvar", true);
    save();

    if (owned) {
        hideFromHolder(panel);
        answer(hint1_, true);
        return;
    }
    // The key enters the list and the store before the charge, whose save then covers both the
    // payment and the reduced wallet. For level 7 and hint 2 the key is "72", and a later request
    // for that hint takes the owned branch above.
    coins::addOnce(list, key);
    s_.sharedobj3.set(listKey, list);
    charge(coins::kHintPrice, true);

    // A wallet emptied by a hint is marked for the rewarded interstitial, once per level.
    if (s_.totalCoins == 0 && host_.advertsSupported() &&
        !sameId(s_.arrRewInstEnabled.at(slot(s_.ssst)), s_.ssst) && host_.rewardedInterstitialLoaded()) {
        if (!s_.arrRewInstEnabled.isArray()) {
            s_.arrRewInstEnabled = platform::Value::array();
        }
        // A level is marked by storing its own id at the index of that id: level 12 puts 12 at
        // index 12. The sameId test above looks for exactly this, so the level is not marked
        // again.
        s_.arrRewInstEnabled.setAt(slot(s_.ssst), s_.ssst);
        s_.sharedobj3.set("arrRewInstEnabled", s_.arrRewInstEnabled);
    }

    showCoinsOn(inner);
    refreshLevelCoins();
    // The panel is gone and the wallet is settled before the level hears the answer, so its
    // callback runs with the page clear and the new balance in place.
    hideFromHolder(panel);
    showObject(host_.placed("earnbtn1"), false);
    answer(hint1_, true);
    host_.refreshCoinDisplays();
}

// Grants a hint with no charge and no panel. It goes through the same keep and answer pair as a
// paid hint, so the level hears of it in the same way.
void CoinEconomy::reduceHint(contract::SpendCallback callback) {
    hint1_ = keep(std::move(callback));
    showObject(host_.placed("earnbtn1"), false);
    answer(hint1_, true);
}

// --- Puzzle-hint charge panel ----------------------------------------------------------------------

void CoinEconomy::deductHintPuzzleCoins(contract::SpendCallback callback) {
    // Unlike the other hint panel, this one keeps no list of paid hints, so each request is
    // charged, even one for a hint bought before.
    const auto panel = host_.puzzleHintPanel();
    if (panel) {
        panel->gotoAndStop(2);
    }
    showInHolder(panel, "HMc");
    hint_ = keep(std::move(callback));
    const auto inner = clipIn(panel, "mcHintPuzzle");
    s_.isHintEnoughCoinAvaiable = s_.totalCoins >= coins::kHintPrice;
    if (s_.isHintEnoughCoinAvaiable) {
        if (s_.dontshow_hintvar) {
            // hint_ has to be filled by now, since the charge answers it at once.
            HintdeductCoins();
            return;
        }
        if (inner) {
            inner->gotoAndStop(kPayable);
        }
    } else if (inner) {
        inner->gotoAndStop(kShort);
        labels(inner, {"txt5", "txt6", "txt7", "txt8", "btnConfirm_ADS"});
    }
    showCoinsOn(inner);
    armPresses(inner, "hintPress", &CoinEconomy::puzzleHintPanelPress);
}

void CoinEconomy::puzzleHintPanelPress(const std::string& name) {
    const auto panel = host_.puzzleHintPanel();
    const auto inner = clipIn(panel, "mcHintPuzzle");
    if (name == "btnConfirm") {
        host_.clickSound();
        s_.isHintEnoughCoinAvaiable ? HintdeductCoins() : earnCoins(ShellConstants::HINT_PUZZLE_EARN_COINS);
    } else if (name == "btnConfirm_ADS") {
        playVideoSpinner(inner);
        host_.requestRewardedVideo();
    } else if (name == "btnClose") {
        host_.clickSound();
        hideFromHolder(panel);
        answer(hint_, false);
    } else if (name == "chk_box") {
        host_.clickSound();
        toggleBox(inner, s_.dontshow_hintvar, "dontshow_hintvar");
    }
}

void CoinEconomy::HintdeductCoins() {
    const auto panel = host_.puzzleHintPanel();
    const auto inner = clipIn(panel, "mcHintPuzzle");
    // A refused charge leaves hint_ waiting and the panel open on its short page, so the player
    // can still earn coins or close it.
    if (!charge(coins::kHintPrice, true)) {
        showShortPage(inner, s_.isHintEnoughCoinAvaiable);
        return;
    }
    showCoinsOn(inner);
    hideFromHolder(panel);
    answer(hint_, true);
    showObject(host_.placed("earnbtn1"), false);
    host_.refreshCoinDisplays();
}

// --- Skip dialog and skip charge panel -------------------------------------------------------------

void CoinEconomy::deductSkipPuzzleCoinsAsk(int puzzle) {
    s_.Puzzdr = puzzle;
    // The level is remembered so that a later yes counts only while the same level is running.
    skipDialogLevel_ = host_.levelIdentity();
    const auto dialog = host_.placed("mcSkipyes");
    if (!dialog) {
        return;
    }
    labels(dialog, {"txt"});
    dialog->setVisible(true);
    for (const char* button : {"yes_btn", "no_btn"}) {
        if (const auto control = dialog->child(button)) {
            control->on(platform::Pointer::Down, "skipDialog",
                        [this, name = std::string(button)] { skipDialogPress(name); });
        }
    }
}

void CoinEconomy::skipDialogPress(const std::string& name) {
    if (name != "yes_btn" && name != "no_btn") {
        return;
    }
    host_.clickSound();
    showObject(host_.placed("mcSkipyes"), false);
    // Yes passes the request to the level, which is expected to be the one the dialog was opened
    // for, and only for puzzles 1 to 5. No coins move in this dialog.
    if (name == "yes_btn" && s_.Puzzdr >= 1 && s_.Puzzdr <= 5 && skipDialogLevel_ != nullptr &&
        skipDialogLevel_ == host_.levelIdentity()) {
        if (contract::GameClip* game = host_.skipTarget()) {
            game->skipcoinfun(s_.Puzzdr);
        }
    }
}

// Opens the skip panel and stores the request; the charge waits for the confirm button. The price
// is worked out anew from the current level at each opening: at level 30 it is 25, so a wallet of
// 24 gets the short page and one of 25 the payable page.
void CoinEconomy::deductSkipPuzzleCoins(int puzzle, contract::SpendCallback callback) {
    const auto panel = host_.skipPanel();
    showInHolder(panel, "SkMc");
    if (panel) {
        panel->gotoAndStop(2);
    }
    s_.SpuzzNo = puzzle;
    skip_ = keep(std::move(callback));
    s_.REQUIRED_SKIP_PUZZLE_COINS = coins::skipPrice(s_.ssst);
    const auto inner = clipIn(panel, "mcSkipPuzzle");
    s_.isEnoughCoinAvaiable = s_.totalCoins >= s_.REQUIRED_SKIP_PUZZLE_COINS;
    if (inner) {
        if (s_.isEnoughCoinAvaiable) {
            inner->gotoAndStop(kPayable);
            labels(inner, {"txt1", "txt3"});
        } else {
            inner->gotoAndStop(kShort);
            labels(inner, {"txt1"});
        }
        setText(inner, "txt1.num", std::to_string(s_.REQUIRED_SKIP_PUZZLE_COINS));
    }
    armPresses(inner, "skipPress", &CoinEconomy::skipPanelPress);
    showCoinsOn(inner);
}

void CoinEconomy::skipPanelPress(const std::string& name) {
    const auto panel = host_.skipPanel();
    if (name == "btnConfirm") {
        s_.isEnoughCoinAvaiable ? deductCoins() : earnCoins(ShellConstants::SKIP_PUZZLE_EARN_COINS);
    } else if (name == "btnClose") {
        hideFromHolder(panel);
        // Told, and kept: a later return under the skip's code opens the panel again for it.
        tell(skip_, false);
    } else if (name == "chk_box") {
        toggleBox(clipIn(panel, "mcSkipPuzzle"), s_.dontshow_skipvar, "dontshow_skipvar");
    }
}

void CoinEconomy::deductCoins() {
    const auto panel = host_.skipPanel();
    const auto inner = clipIn(panel, "mcSkipPuzzle");
    const int price = s_.REQUIRED_SKIP_PUZZLE_COINS;
    // Checked before the list is touched, so a short wallet leaves no payment entry behind. After
    // that the key goes into the store first and the charge saves both together.
    if (s_.totalCoins < price) {
        showShortPage(inner, s_.isEnoughCoinAvaiable);
        return;
    }
    if (coins::addOnce(s_.SSKarrShownHint, coins::paymentKey(s_.ssst, s_.SpuzzNo))) {
        s_.sharedobj3.set("SSKarrShownHint", s_.SSKarrShownHint);
    }
    charge(price, true);
    showCoinsOn(inner);
    hideFromHolder(panel);
    // Answering empties skip_, so reopenSkipPanel finds no request once the skip is paid.
    answer(skip_, true);
}

void CoinEconomy::reopenSkipPanel() {
    // The stored request runs again only for the level that made it; a paid one was taken, so a
    // skipped puzzle is never sold twice.
    if (skip_.level == nullptr || skip_.level != host_.levelIdentity()) {
        drop(skip_);
        return;
    }
    // The request is lifted out first because deductSkipPuzzleCoins stores a new one in skip_.
    // That call also works out the price and the enough-coins flag again, so the earned coins show
    // up as a payable page.
    Pending kept = std::exchange(skip_, {});
    deductSkipPuzzleCoins(s_.SpuzzNo, std::move(kept.callback));
}

// --- Solution-video and walkthrough panels ---------------------------------------------------------

std::string CoinEconomy::videoAddress() const {
    return s_.arrskipvideoUrl.at(slot(s_.ssst)).at(slot(s_.videoId1)).asString();
}

std::string CoinEconomy::walkthroughAddress() const {
    return s_.arrWalkthroughUrl.at(slot(s_.ssst)).asString();
}

bool CoinEconomy::videoOwned() const {
    // A bought video is recorded as the level's id at row level, column video: video 2 of level 12
    // puts 12 at [12][2].
    return sameId(s_.arrPuzzleEnabled.at(slot(s_.ssst)).at(slot(s_.videoId1)), s_.ssst);
}

bool CoinEconomy::walkthroughOwned() const {
    return coins::walkthroughFree(s_.ssst) || sameId(s_.arrWalkthroughEnabled.at(slot(s_.ssst)), s_.ssst);
}

// Shared by the video and walkthrough panels. The enough flag is set from the wallet even when the
// item is owned or the panel is missing, since the press handlers rely on it. The price is written
// on the two unpaid pages only.
std::shared_ptr<platform::Clip> CoinEconomy::showPagePanel(const char* panelName, bool owned, int price,
                                                           bool& enough) {
    const auto panel = host_.placed(panelName);
    enough = s_.totalCoins >= price;
    if (panel) {
        if (owned) {
            panel->gotoAndStop(kOwned);
            labels(panel, {"txt1", "txt2"});
        } else {
            panel->gotoAndStop(enough ? kPayable : kShort);
            enough ? labels(panel, {"txt1", "txt2", "txt3"}) : labels(panel, {"txt1", "txt2"});
            setText(panel, "txt1.num", std::to_string(price));
        }
        panel->setVisible(true);
    }
    return panel;
}

void CoinEconomy::deductskipvideoCoins(int video) {
    // Set before the address is looked up, because videoAddress reads the video number from here.
    s_.videoId1 = video;
    s_.REQUIRED_SKIPVIDEO_COINS = coins::skipVideoPrice(s_.ssst);
    // Nothing is sold for a video the level has not given an address to.
    if (!coins::isWebAddress(videoAddress())) {
        return;
    }
    const auto panel = showPagePanel("skipvideocontainer", videoOwned(), s_.REQUIRED_SKIPVIDEO_COINS,
                                     s_.isEnoughCoinAvaiable_skipvideo);
    showCoinsOn(panel);
    host_.refreshCoinDisplays();
    armPresses(panel, "videoPress", &CoinEconomy::videoPanelPress);
}

void CoinEconomy::videoPanelPress(const std::string& name) {
    const auto panel = host_.placed("skipvideocontainer");
    // The frame check keeps the two confirm buttons apart: btnConfirm pays only off the owned
    // page, and btnConfirm2 opens the address free of charge only on it.
    if (name == "btnConfirm" && panel && panel->currentFrame() != kOwned) {
        if (s_.isEnoughCoinAvaiable_skipvideo) {
            payVideo();
        } else {
            // This panel is hidden while the player earns. checkYouHaveEnoughCoins opens it again
            // for the same video once the wallet covers the price.
            showObject(panel, false);
            earnCoins(ShellConstants::ENABLE_SKIPVIDEO_COINS);
        }
    } else if (name == "btnConfirm2" && panel && panel->currentFrame() == kOwned) {
        gotoskipvideoPage();
        showObject(panel, false);
    } else if (name == "btnClose") {
        showObject(panel, false);
    } else if (name == "chk_box") {
        toggleBox(panel, s_.dontshow_videovar, "dontshow_videovar");
    }
}

void CoinEconomy::payVideo() {
    payPagePanel("skipvideocontainer", s_.REQUIRED_SKIPVIDEO_COINS, s_.isEnoughCoinAvaiable_skipvideo,
                 &CoinEconomy::gotoskipvideoPage);
}

// Charges and then runs openPage, which both records the purchase and opens the address. It must
// not run after a refused charge, or the item would be marked as bought without payment.
void CoinEconomy::payPagePanel(const char* panelName, int price, bool& enough,
                               void (CoinEconomy::*openPage)()) {
    const auto panel = host_.placed(panelName);
    if (!charge(price, false)) {
        showShortPage(panel, enough);
        return;
    }
    showCoinsOn(panel);
    host_.refreshCoinDisplays();
    showObject(panel, false);
    (this->*openPage)();
    host_.refreshCoinDisplays();
}

// Reached after a payment and also from the owned page, where it sets the same mark again and
// takes no coins. The address is tested again just before it is handed to the host.
void CoinEconomy::gotoskipvideoPage() {
    if (!s_.arrPuzzleEnabled.isArray()) {
        s_.arrPuzzleEnabled = platform::Value::array();
    }
    platform::Value row = s_.arrPuzzleEnabled.at(slot(s_.ssst));
    if (!row.isArray()) {
        row = platform::Value::array();
        s_.arrPuzzleEnabled.setAt(slot(s_.ssst), row);
    }
    row.setAt(slot(s_.videoId1), s_.ssst);
    s_.sharedobj3.set("arrPuzzleEnabled", s_.arrPuzzleEnabled);
    save();
    if (const std::string address = videoAddress(); coins::isWebAddress(address)) {
        host_.openAddress(address);
    }
}

void CoinEconomy::deductWalkthroughCoins() {
    // Set to the full price on the free levels too. Those open on the owned page, where btnConfirm
    // is refused, so the price is not taken there.
    s_.REQUIRED_WALKTHROUGH_COINS = coins::kWalkthroughPrice;
    if (!coins::isWebAddress(walkthroughAddress())) {
        return;
    }
    const auto panel = showPagePanel("mcWalkthrough", walkthroughOwned(), s_.REQUIRED_WALKTHROUGH_COINS,
                                     s_.isEnoughCoinAvaiable_Walkthrough);
    armPresses(panel, "walkthroughPress", &CoinEconomy::walkthroughPanelPress);
    showCoinsOn(panel);
    host_.refreshCoinDisplays();
}

// Works like the video panel, except that this one is left in place when the earn-coins panel
// opens. Its tick box changes the same dontshow_videovar as the video panel's.
void CoinEconomy::walkthroughPanelPress(const std::string& name) {
    const auto panel = host_.placed("mcWalkthrough");
    if (name == "btnConfirm" && panel && panel->currentFrame() != kOwned) {
        host_.clickSound();
        s_.isEnoughCoinAvaiable_Walkthrough ? payWalkthrough()
                                            : earnCoins(ShellConstants::ENABLE_WALKTHROUGH_COINS);
    } else if (name == "btnConfirm2" && panel && panel->currentFrame() == kOwned) {
        host_.clickSound();
        gotoWalkthroughPage();
        showObject(panel, false);
    } else if (name == "btnClose") {
        host_.clickSound();
        showObject(panel, false);
    } else if (name == "chk_box") {
        host_.clickSound();
        toggleBox(panel, s_.dontshow_videovar, "dontshow_videovar");
    }
}

void CoinEconomy::payWalkthrough() {
    payPagePanel("mcWalkthrough", s_.REQUIRED_WALKTHROUGH_COINS, s_.isEnoughCoinAvaiable_Walkthrough,
                 &CoinEconomy::gotoWalkthroughPage);
}

void CoinEconomy::gotoWalkthroughPage() {
    if (!s_.arrWalkthroughEnabled.isArray()) {
        s_.arrWalkthroughEnabled = platform::Value::array();
    }
    s_.arrWalkthroughEnabled.setAt(slot(s_.ssst), s_.ssst);
    s_.sharedobj3.set("arrWalkthroughEnabled", s_.arrWalkthroughEnabled);
    save();
    if (const std::string address = walkthroughAddress(); coins::isWebAddress(address)) {
        host_.openAddress(address);
    }
}

// --- Wallet changes a level makes itself -----------------------------------------------------------

// The level takes the coins itself: no spent-coins count and no save, so the wallet reaches the file
// with the shell's next save.
bool CoinEconomy::spendCoins(int price) {
    if (price < 0 || s_.totalCoins < price) {
        return false;
    }
    s_.totalCoins -= price;
    return true;
}

// A fall in the wallet is counted as spending and a rise is not: from 100 to 70 counts 30, from
// 100 to 150 counts nothing, and -5 is stored as 0. The difference must be taken before the wallet
// is overwritten.
void CoinEconomy::setTotalCoins(int coins) {
    coins = std::max(coins, 0); // a wallet is never below 0 coins
    if (coins < s_.totalCoins) {
        host_.countSpent(s_.totalCoins - coins);
    }
    s_.totalCoins = coins;
    save();
}

// --- Earn-coins panel and the return after earning -------------------------------------------------

void CoinEconomy::earnCoins(int code) {
    const auto panel = host_.earnPanel();
    if (panel) {
        panel->gotoAndStop(2);
    }
    // The code remembers which purchase sent the player here. checkYouHaveEnoughCoins reads it
    // afterwards to decide which panel to bring back, so a caller must pass the code that matches
    // its own panel.
    s_.selectedState = code;
    showInHolder(panel, "EMc");
    labels(panel, {"vid", "txt2", "txt3", "txt4", "txt5", "txt6", "txt7", "txt8", "txt2a", "watchadtxt"});
    armPresses(panel, "earnPress", &CoinEconomy::earnPanelPress);
    showCoinsOn(panel);
    host_.refreshCoinDisplays();
    host_.earnPanelOpened();
}

void CoinEconomy::showCoinsPanel(bool shown) {
    const auto panel = host_.earnPanel();
    if (!panel) {
        return;
    }
    if (shown) {
        panel->gotoAndStop(2);
        showInHolder(panel, "EMc");
        return;
    }
    hideFromHolder(panel);
    // Taken off even when the panel was not showing. earnCoins adds it again at its next opening.
    panel->off(platform::Pointer::Down, "earnPress");
}

void CoinEconomy::earnPanelPress(const std::string& name) {
    if (name == "mcWatchVideo") {
        host_.clickSound();
        host_.requestRewardedVideo();
    } else if (name == "btnClose") {
        host_.clickSound();
        showCoinsPanel(false);
        // Runs after the earn panel is closed, because it may open the skip, video or walkthrough
        // panel again in its place.
        checkYouHaveEnoughCoins();
        host_.afterEarnPanelClosed();
        host_.refreshCoinDisplays();
        if (s_.ssst == 1) {
            if (contract::GameClip* game = host_.levelGameClip()) {
                game->tutorial_fun();
            }
        }
    }
}

void CoinEconomy::closeHintPanelAfterEarning(const std::shared_ptr<platform::Clip>& panel, Pending& pending) {
    // The request is dropped only together with a panel that is actually showing; otherwise it is
    // left as it was.
    if (showingOnPage(panel)) {
        hideFromHolder(panel);
        // Closed without an answer: the player asks again and is charged then.
        drop(pending);
    }
}

// Resumes whatever the player was short of coins for. It refreshes the coin texts, lets a visible
// hint panel correct the stored code, and then acts on that code. No coins are taken here: the
// skip, video and walkthrough panels are offered again for confirming, and the hint panels are
// closed.
void CoinEconomy::checkYouHaveEnoughCoins() {
    showCoinsOn(host_.earnPanel());
    host_.refreshCoinDisplays();
    const auto skipPanel = host_.skipPanel();
    const auto hintPanel = host_.hintPanel();
    const auto puzzlePanel = host_.puzzleHintPanel();
    if (showingOnPage(skipPanel)) {
        if (s_.totalCoins >= s_.REQUIRED_SKIP_PUZZLE_COINS) {
            showCoinsPanel(false);
        }
    } else if (showingOnPage(puzzlePanel) && s_.totalCoins >= coins::kHintPrice) {
        showCoinsPanel(false);
    }
    // A hint panel on the page overrides the code left by earnCoins. The puzzle-hint test comes
    // second, so it wins if both panels are showing.
    if (showingOnPage(hintPanel)) {
        s_.selectedState = ShellConstants::Hint1_PUZZLE_EARN_COINS;
    }
    if (showingOnPage(puzzlePanel)) {
        s_.selectedState = ShellConstants::HINT_PUZZLE_EARN_COINS;
    }
    showCoinsOn(clipIn(skipPanel, "mcSkipPuzzle"));
    showCoinsOn(clipIn(puzzlePanel, "mcHintPuzzle"));

    switch (s_.selectedState) {
    case ShellConstants::JUST_EARN_COINS:
        host_.refreshCoinDisplays();
        break;
    case ShellConstants::SKIP_PUZZLE_EARN_COINS:
        showCoinsOn(clipIn(skipPanel, "mcSkipPuzzle"));
        // At level 30 the skip costs 25: a wallet that grew from 20 to 30 closes the earn panel
        // and brings the skip panel back on its payable page, while one that reached 24 changes
        // nothing but the coin texts.
        if (s_.totalCoins >= s_.REQUIRED_SKIP_PUZZLE_COINS) {
            showCoinsPanel(false);
            reopenSkipPanel();
        }
        break;
    case ShellConstants::ENABLE_WALKTHROUGH_COINS:
        showCoinsOn(host_.placed("mcWalkthrough"));
        host_.refreshCoinDisplays();
        if (s_.totalCoins >= s_.REQUIRED_WALKTHROUGH_COINS) {
            showCoinsPanel(false);
            deductWalkthroughCoins();
        }
        break;
    case ShellConstants::HINT_PUZZLE_EARN_COINS:
        showCoinsOn(clipIn(puzzlePanel, "mcHintPuzzle"));
        if (s_.totalCoins >= coins::kHintPrice) {
            showCoinsPanel(false);
            closeHintPanelAfterEarning(puzzlePanel, hint_);
        }
        break;
    case ShellConstants::Hint1_PUZZLE_EARN_COINS:
        showCoinsOn(clipIn(hintPanel, "mcHint11Puzzle"));
        // The level's own coin display is brought up to date before the hint panel closes, since
        // the player returns to the level and has to ask for the hint again.
        if (s_.totalCoins >= coins::kHintPrice) {
            showCoinsPanel(false);
            refreshLevelCoins();
            closeHintPanelAfterEarning(hintPanel, hint1_);
        }
        break;
    case ShellConstants::ENABLE_SKIPVIDEO_COINS:
        showCoinsOn(host_.placed("skipvideocontainer"));
        host_.refreshCoinDisplays();
        // Here the earn panel closes whether or not the wallet is large enough. The video panel,
        // hidden when earning began, comes back only if the price is covered.
        showCoinsPanel(false);
        if (s_.totalCoins >= s_.REQUIRED_SKIPVIDEO_COINS) {
            deductskipvideoCoins(s_.videoId1);
        }
        break;
    default:
        break;
    }
}

void CoinEconomy::levelLeft() {
    // Closed without answers: the level that asked is going away.
    hideFromHolder(host_.hintPanel());
    hideFromHolder(host_.puzzleHintPanel());
    hideFromHolder(host_.skipPanel());
    for (const char* panel : {"mcSkipyes", "mcWalkthrough", "skipvideocontainer"}) {
        showObject(host_.placed(panel), false);
    }
    showCoinsPanel(false);
    // Without this reset, coins earned later could reopen a purchase that belonged to the level
    // being left.
    s_.selectedState = ShellConstants::JUST_EARN_COINS;
    drop(hint1_);
    drop(hint_);
    drop(skip_);
    // With no level stored, a late press on yes in the skip dialog is ignored.
    skipDialogLevel_ = nullptr;
}

} // namespace shell

// The shell handle. The shell always acts on its current level id: ids that a level passes are
// ignored. A level's changes to shell fields are not saved here (the wallet excepted, which is saved
// at every change); they reach the main save file with the shell's next save.
#include "shell/shell_handle.h"

#include "catalogue/complete_pages.h"
#include "catalogue/level_exit.h"
#include "catalogue/level_hosting.h"
#include "catalogue/new_release_banner.h"
#include "economy/coin_economy.h"
#include "platform/runtime/class_space.h"
#include "services/exit_panel.h"
#include "services/rate_us.h"
#include "services/social_popup.h"
#include "services/support_contact.h"
#include "shell/main_screen.h"
#include "shell/settings_panel.h"

#include <algorithm>
#include <utility>

namespace shell {

// Carries each call from a level to the part of the main screen that does the work: the running
// level, the coins, the settings, the complete pages, the exit and the popups. Nothing is kept
// here, so a getter reads the screen's field as it stands at that moment. Some setters write a
// plain field, while coin changes go through coins(). The url setters and RateusShortcut() are the
// ones with logic of their own: they build lists as needed or check the page first.
void ShellHandleImpl::responseFun() {
    main_.runningLevel().responseFun();
}

// This lookup does use the id it is given. An id without a record yields an empty Value, and
// find() adds no entry for it, so asking about a level never creates one.
platform::Value ShellHandleImpl::levelRecord(int levelId) {
    const auto found = main_.levelRecords.find(levelId);
    return found == main_.levelRecords.end() ? platform::Value() : found->second;
}

void ShellHandleImpl::storeData1(platform::Value record) {
    main_.storeData1(record);
}

// The id is handed on here, not replaced by the current one.
void ShellHandleImpl::shared_object(int levelId) {
    main_.shared_object(levelId);
}

void ShellHandleImpl::MainMenu() {
    main_.MainMenu();
}

void ShellHandleImpl::onclickNextFun() {
    main_.completePages().onclickNextFun();
}

// A flip, not a mute: a second call turns the effects back on, and each call saves.
void ShellHandleImpl::mutefun() {
    main_.settings().flipEffects();
}

void ShellHandleImpl::bgmutefun() {
    main_.settings().flipMusic();
}

void ShellHandleImpl::main_langfun() {
    main_.runningLevel().main_langfun();
}

void ShellHandleImpl::langfun() {
    main_.runningLevel().langfun();
}

// Coins: the level ids that levels pass are ignored; prices and keys use the current id.
void ShellHandleImpl::deductHint1PuzzleCoins(contract::SpendCallback callback, int, int hintNumber,
                                             int kind) {
    // The unnamed level id is dropped, and the callback moves from first place to last arguments'
    // lead: coins() takes it first, then the hint number and the kind.
    main_.coins().deductHint1PuzzleCoins(std::move(callback), hintNumber, kind);
}
void ShellHandleImpl::deductHintPuzzleCoins(int, int, contract::SpendCallback callback) {
    main_.coins().deductHintPuzzleCoins(std::move(callback));
}
// The first number is dropped and the second kept: a call with 7 and 3 passes on puzzle 3.
void ShellHandleImpl::deductSkipPuzzleCoins(int, int puzzle, contract::SpendCallback callback) {
    main_.coins().deductSkipPuzzleCoins(puzzle, std::move(callback));
}
void ShellHandleImpl::deductSkipPuzzleCoinsAsk(int, int skipNumber) {
    main_.coins().deductSkipPuzzleCoinsAsk(skipNumber);
}
// Here the kept number comes first, the other way round from the skip calls above: a call with 3
// and 7 passes on video 3.
void ShellHandleImpl::deductskipvideoCoins(int video, int) {
    main_.coins().deductskipvideoCoins(video);
}
void ShellHandleImpl::deductWalkthroughCoins(int) {
    main_.coins().deductWalkthroughCoins();
}
void ShellHandleImpl::earnCoins(int state) {
    main_.earnCoins(state);
}
// Only the callback goes on; all three numbers are dropped.
void ShellHandleImpl::reduceHint(contract::SpendCallback callback, int, int, int) {
    main_.coins().reduceHint(std::move(callback));
}

std::shared_ptr<platform::DisplayObject> ShellHandleImpl::getClass(const std::string& name) {
    return main_.getClass(name);
}

std::shared_ptr<platform::DisplayObject> ShellHandleImpl::sndAD(const std::string& className) {
    return main_.runningLevel().commonUiClass(className);
}

int ShellHandleImpl::ssst() const {
    return main_.ssst;
}
std::string ShellHandleImpl::languge() const {
    return main_.languge;
}
std::string ShellHandleImpl::str3() const {
    return main_.str3;
}
bool ShellHandleImpl::effectsoundoff() const {
    return main_.effectsoundoff;
}
bool ShellHandleImpl::bgsoundoff() const {
    return main_.bgsoundoff;
}
int ShellHandleImpl::totalCoins() const {
    return main_.totalCoins;
}
// Goes through coins() and not straight to the field that totalCoins() reads, because a direct
// write would bypass the wallet's save.
void ShellHandleImpl::setTotalCoins(int coins) {
    main_.coins().setTotalCoins(coins);
}
bool ShellHandleImpl::spendCoins(int price) {
    return main_.coins().spendCoins(price);
}
int ShellHandleImpl::requiredHintPuzzleCoins() const {
    return ShellConstants::REQUIRED_HINT_PUZZLE_COINS;
}
bool ShellHandleImpl::dontshow_hintvar() const {
    return main_.dontshow_hintvar;
}
bool ShellHandleImpl::hintvar() const {
    return main_.hintvar;
}
void ShellHandleImpl::setHintvar(bool value) {
    main_.hintvar = value;
}
platform::Value ShellHandleImpl::SarrShownHint() {
    return main_.SarrShownHint;
}
platform::Value ShellHandleImpl::ZSarrShownHint() {
    return main_.ZSarrShownHint;
}
platform::Value ShellHandleImpl::sharedobj3() {
    return main_.sharedobj3;
}
// A separate field from effectsoundoff, just as bgsoundon is separate from bgsoundoff. Setting one
// here does not move the other.
bool ShellHandleImpl::effctsound() const {
    return main_.effctsound;
}
void ShellHandleImpl::setEffctsound(bool on) {
    main_.effctsound = on;
}
bool ShellHandleImpl::bgsoundon() const {
    return main_.bgsoundon;
}
void ShellHandleImpl::setBgsoundon(bool on) {
    main_.bgsoundon = on;
}
int ShellHandleImpl::selectedGameId() const {
    return main_.selectedGameId;
}
int ShellHandleImpl::GameIDS() const {
    return main_.GameIDS;
}
int ShellHandleImpl::TotalHintCount() const {
    return main_.TotalHintCount;
}

void ShellHandleImpl::setWalkthroughUrl(int, const std::string& url) {
    // Written under the current id, which is the one the shell will offer.
    if (!main_.arrWalkthroughUrl.isArray()) {
        // Anything that is not a list, such as a value never set, is replaced by an empty list
        // before the url is written.
        main_.arrWalkthroughUrl = platform::Value::array();
    }
    // The clamp comes before the cast, since a negative id would turn into a huge index. With ssst
    // 12 the url goes to entry 12, with ssst -1 to entry 0.
    main_.arrWalkthroughUrl.setAt(static_cast<std::size_t>(std::max(main_.ssst, 0)), url);
}

void ShellHandleImpl::setSkipVideoUrl(int, int video, const std::string& url) {
    if (!main_.arrskipvideoUrl.isArray()) {
        main_.arrskipvideoUrl = platform::Value::array();
    }
    // The urls are filed by level, then by video: with ssst 4 and video 2, the list belongs to
    // entry 4 and the url is set at its entry 2. Negative numbers count as 0 in both places.
    const auto id = static_cast<std::size_t>(std::max(main_.ssst, 0));
    platform::Value videos = main_.arrskipvideoUrl.at(id);
    if (!videos.isArray()) {
        videos = platform::Value::array();
        main_.arrskipvideoUrl.setAt(id, videos);
    }
    videos.setAt(static_cast<std::size_t>(std::max(video, 0)), url);
}

// Looked up by name at each call, so the caller gets the clip that is on the page now.
std::shared_ptr<platform::DisplayObject> ShellHandleImpl::pauseMc() {
    return main_.placedClip("pauseMc");
}

std::shared_ptr<platform::DisplayObject> ShellHandleImpl::earnbtn1() {
    return main_.placedClip("earnbtn1");
}

void ShellHandleImpl::ClearShar() {
    main_.levelExit().ClearShar();
}

void ShellHandleImpl::quitFun() {
    main_.quitFun();
}

void ShellHandleImpl::quitFun2() {
    main_.exitPanel().quitFun2();
}

void ShellHandleImpl::Ratingfun1() {
    main_.rateUs().RateMe();
}

void ShellHandleImpl::shareGameFun() {
    main_.shareGameFun();
}

void ShellHandleImpl::postFun() {
    main_.socialPopup().postFun();
}
// The link number is dropped; every call leads to the same place.
void ShellHandleImpl::exlink(int) {
    main_.exlink();
}
void ShellHandleImpl::promouter() {
    main_.banner().promouter();
}
void ShellHandleImpl::earnstore() {
    main_.completePages().earnstore();
}

void ShellHandleImpl::contactfn() {
    main_.supportContact().contactfn();
}

// Takes the running level to its "cong" page. Nothing happens without a game clip or when it
// already shows that page, so a repeated call does not run removel() again. The removal comes
// before the page change.
void ShellHandleImpl::RateusShortcut() {
    contract::GameClip* game = main_.runningGameClip();
    if (game != nullptr && game->currentLabel() != "cong") {
        game->removel();
        game->gotoPage("cong");
    }
}

void ShellHandleImpl::UrateusFun() {
    main_.UrateusFun();
}

void ShellHandleImpl::Earnfun2() {
    main_.runningLevel().Earnfun2();
}

void ShellHandleImpl::coinPanel() {
    main_.levelExit().coinPanel();
}

// Opens the address the main screen holds in _urlStr, by the same route as openAddress().
void ShellHandleImpl::openStorePage() {
    main_.openOutside(main_._urlStr);
}
void ShellHandleImpl::openAddress(const std::string& address) {
    main_.openOutside(address);
}
void ShellHandleImpl::moregamesvisibleFun() {
    main_.moregamesvisibleFun();
}

} // namespace shell

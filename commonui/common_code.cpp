/*
 * Passes the common UI's requests on to the shell and decides what happens when there is none.
 * Some requests go through mobileShell(), others straight to rootAccess_ whatever the platform.
 * Off the phone the skip, video and hint requests are granted at once through their callback; on
 * the phone without a shell they stay unanswered.
 */
#include "commonui/common_code.h"

namespace commonui {

CommonCode::CommonCode(std::string fixedPageAddress, AddressOpener openAddress)
    : fixedPageAddress_(std::move(fixedPageAddress)), openAddress_(std::move(openAddress)) {}

void CommonCode::funHome() {
    if (auto* shell = mobileShell()) {
        shell->MainMenu();
    }
}

void CommonCode::funRateUs() {
    if (auto* shell = mobileShell()) {
        shell->Ratingfun1();
    }
}

void CommonCode::funRateus() {
    if (auto* shell = mobileShell()) {
        // The fixed page opens only off the phone, and only when both an opener and an address
        // were given.
        shell->rateusFun();
    } else if (!isMobilePlatform_ && openAddress_ && !fixedPageAddress_.empty()) {
        openAddress_(fixedPageAddress_);
    }
}

void CommonCode::shareGameFun() {
    if (rootAccess_ != nullptr) {
        rootAccess_->shareGameFun();
    }
}

void CommonCode::funWalkThrough() {
    // The shell has no walkthrough member for the common UI: the request goes unanswered.
}

void CommonCode::funpausegame() {
    // Cleared before the shell is asked, so it changes even when rootAccess_ is null.
    pausevar_ = false;
    if (rootAccess_ != nullptr) {
        rootAccess_->UrateusFun();
    }
}

void CommonCode::skipThisPuzzle(contract::SpendCallback callback) {
    if (auto* shell = mobileShell()) {
        // The callback is moved only in this branch, so the one below still holds it intact.
        shell->deductSkipPuzzleCoins(1, 1, std::move(callback));
    } else if (!isMobilePlatform_ && callback) {
        callback(true);
    }
}

void CommonCode::moveThisPuzzle(contract::SpendCallback) {
    // The shell has no member for it, on the phone or off it: the callback is never called.
}

void CommonCode::videoThisPuzzle(contract::SpendCallback callback) {
    if (auto* shell = mobileShell()) {
        shell->deductvideoPuzzleCoins(1, 1, std::move(callback));
    } else if (!isMobilePlatform_ && callback) {
        callback(true);
    }
}

void CommonCode::skipThisHint(int first, int second, contract::SpendCallback callback) {
    if (auto* shell = mobileShell()) {
        shell->deductHintPuzzleCoins(first, second, std::move(callback));
    } else if (!isMobilePlatform_ && callback) {
        callback(true);
    }
}

void CommonCode::sound_ON() {
    const auto* shell = mobileShell();
    // With no shell from mobileShell() the effects count as on.
    effctsound_ = shell != nullptr ? shell->effctsound() : true;
}

void CommonCode::contactfn() {
    if (rootAccess_ != nullptr) {
        rootAccess_->contactfn();
    }
}

} // namespace commonui

#include "services/game_account.h"

#include "services/hooks.h"

namespace shell {

GameAccount::GameAccount(ShellCore& core, platform::Scheduler& scheduler, platform::GameServices* games,
                         std::string leaderboard, Screen screen)
    : core_(core), scheduler_(scheduler), games_(games), leaderboard_(std::move(leaderboard)),
      screen_(std::move(screen)) {}

GameAccount::~GameAccount() {
    scheduler_.cancelOwnedBy(this);
}

bool GameAccount::supported() const {
    return games_ != nullptr && games_->checkAvailability() == platform::GameServicesAvailability::Available;
}

bool GameAccount::signedIn() const {
    return games_ != nullptr && games_->isSignedIn();
}

bool GameAccount::available() {
    if (games_ == nullptr) {
        return false;
    }
    switch (games_->checkAvailability()) {
    case platform::GameServicesAvailability::Available:
        return true;
    case platform::GameServicesAvailability::RecoverableError:
        games_->showErrorDialog();
        return false;
    case platform::GameServicesAvailability::Unavailable:
        return false;
    }
    return false;
}

void GameAccount::CheckPlayGamesServices() {
    if (!available()) {
        return;
    }
    games_->initialise([this] { initialisedHandler(); });
}

void GameAccount::initialisedHandler() {
    initialised_ = true;
    // The first start of an install leaves signing in to the player.
    if (core_.SessionNumber < 1) {
        return;
    }
    if (games_->isSignedIn()) {
        signedInSteps();
        return;
    }
    requestSignIn();
}

void GameAccount::signIn() {
    if (!available()) {
        return;
    }
    requestSignIn();
}

void GameAccount::requestSignIn() {
    games_->signIn([this] { signInSuccessHandler(); }, [this](const std::string&) { signInFailedHandler(); });
}

void GameAccount::signInSuccessHandler() {
    if (!initialised_) {
        return;
    }
    signedInSteps();
    callHook(screen_.signedInPrompt);
    // The player's record is asked for and nothing of it is used.
    games_->loadPlayer([](const platform::Player&) {}, [](const std::string&) {});
}

void GameAccount::signedInSteps() {
    callHook(screen_.notice);
    core_.isSignInFailed = false;
    core_.isConnectedToGames = true;
    if (!core_.logcheck) {
        core_.logcheck = true;
        if (supported() && signedIn()) {
            submitScore();
        }
    }
    if (screen_.buttons) {
        screen_.buttons(true);
    }
    if (!core_.CloudCheck1) {
        // Stored before the check starts, so it runs once per install even when its probe fails.
        core_.CloudCheck1 = true;
        core_.sharedobj3.set("CloudCheck1", true);
        core_.MainStorage();
        core_.isAutoCheck = true;
        callHook(screen_.firstSignInCheck);
    } else {
        core_.isAutoCheck = false;
    }
}

void GameAccount::signInFailedHandler() {
    if (initialised_) {
        core_.isSignInFailed = true;
    }
}

void GameAccount::SwitchBetweenAccounts() {
    if (!supported()) {
        return;
    }
    if (signedIn()) {
        games_->signOut([this] { signOutSuccessHandler(); });
    } else {
        callHook(screen_.signInPrompt);
    }
}

void GameAccount::signOutSuccessHandler() {
    callHook(screen_.notice);
    core_.isSignInFailed = true;
    if (screen_.buttons) {
        screen_.buttons(false);
    }
    // So that the player can pick another account.
    scheduler_.after(
        kSignInAfterSignOut, [this] { signIn(); }, this);
}

void GameAccount::submitScore() {
    core_.sharedobj3.set("levels_completed_totally", std::to_string(core_.levels_completed_totally));
    core_.MainStorage();
    if (games_ != nullptr && games_->leaderboardsSupported()) {
        games_->submitScore(leaderboard_, core_.levels_completed_totally, [](const std::string&) {});
    }
}

void GameAccount::showLeaderBoard() {
    if (!signedIn()) {
        callHook(screen_.clickSound);
        callHook(screen_.signInPrompt);
        return;
    }
    games_->showLeaderboard(leaderboard_, [] {});
}

} // namespace shell

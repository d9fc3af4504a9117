// The game-services account as the shell uses it: set-up and the sign-in at start, sign-in on
// request, switching account, the leaderboard score and view. What it shows goes through Screen, so
// the account runs over the shell state alone.
#pragma once

#include "base/shell_core.h"
#include "platform/runtime/scheduler.h"
#include "platform/services/game_services.h"

#include <functional>
#include <string>

namespace shell {

inline constexpr platform::Millis kSignInAfterSignOut = 250;

class GameAccount {
public:
    struct Screen {
        std::function<void()> notice;               // the notice banner
        std::function<void(bool signedIn)> buttons; // the settings panel's account buttons
        std::function<void()> signedInPrompt;       // a sign-in hides the prompt once start-up ended
        std::function<void()> signInPrompt;         // shows the prompt
        std::function<void()> clickSound;
        std::function<void()> firstSignInCheck; // the cloud copy's first-sign-in check
    };

    GameAccount(ShellCore& core, platform::Scheduler& scheduler, platform::GameServices* games,
                std::string leaderboard, Screen screen);
    ~GameAccount();
    GameAccount(const GameAccount&) = delete;
    GameAccount& operator=(const GameAccount&) = delete;

    // Game services on this device, whatever the sign-in state.
    bool supported() const;
    bool signedIn() const;

    void CheckPlayGamesServices();
    void signIn();
    void SwitchBetweenAccounts();
    void submitScore();
    void showLeaderBoard();

private:
    bool available();
    void initialisedHandler();
    // The account asked to sign in; its answer comes to the handlers below.
    void requestSignIn();
    void signInSuccessHandler();
    void signedInSteps();
    void signInFailedHandler();
    void signOutSuccessHandler();

    ShellCore& core_;
    platform::Scheduler& scheduler_;
    platform::GameServices* games_;
    std::string leaderboard_;
    Screen screen_;
    bool initialised_ = false; // sign-in results are observed from then on
};

} // namespace shell

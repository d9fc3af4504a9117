// The home page's settings panel `settMC`: the music and effects switches, saved at once; the account
// buttons; the language, help, rating and contact entries; and the sound switches levels call. Every
// switch writes the main record.
//
// It reads and writes the sound flags in the shell state and reaches the rest (the panel's clip, the
// sounds, the page, the account and the services' popups) through SettingsHost, so it runs without a
// stage.
#pragma once

#include "base/page_host.h"
#include "base/shell_core.h"
#include "platform/runtime/clip.h"

#include <functional>
#include <memory>
#include <string_view>

namespace shell {

// What the settings panel needs of the main screen.
class SettingsHost : public ButtonPageHost {
public:
    virtual ~SettingsHost() = default;

    // The page's clips it asks for: "settMC", "languagePanel", "helpBack", ...

    virtual bool onHelpPage() = 0;
    virtual void showPage(std::string_view label) = 0;

    virtual void startMusic() = 0;
    virtual void stopAllSounds() = 0;
    // The home page's captions in the current language.
    virtual void relabelHomePage() = 0;

    // The game-services account: whether the device has one, whether it is signed in, and its buttons.
    virtual bool gameServicesSupported() = 0;
    virtual bool signedIn() = 0;
    virtual void signIn() = 0;
    virtual void switchAccounts() = 0;
    virtual void loadCloudCopy() = 0;
    virtual void showLeaderBoard() = 0;

    virtual void showPrivacy() = 0;
    virtual void rate() = 0;
    // A contact panel's mail and social links, and its close.
    virtual void wireContactPanel(const std::shared_ptr<platform::Clip>& panel,
                                  std::function<void()> onClose) = 0;
};

class SettingsMenu {
public:
    SettingsMenu(ShellCore& state, SettingsHost& host) : s_(state), host_(host) {}

    // The home page's settings button: the panel shown, its faces following the flags.
    void open();
    void setUp();        // the panel's frame 1
    void contactFrame(); // the panel's frame 2
    // The switch faces from the flags.
    void showFlags();
    void effectsPress();
    void musicPress();
    void close();
    void languagePress();
    void playPress();
    void ratePress();
    void contactPress();
    void help();
    void leaveHelp();
    // The help page's set-up, and its answer to the back key: true when it took the key.
    void helpPage();
    bool helpPageBackKey();

    // The sound switches levels call.
    void flipEffects();
    void flipMusic();

    // The sign-in and account-switch buttons for the account's state.
    void showAccountButtons();
    void accountButtons(bool signedIn);

private:
    void wireButtons();

    ShellCore& s_;
    SettingsHost& host_;
};

} // namespace shell

// The back key's exit panel: outside a level its exit quits the app, inside one it leaves the level,
// closing what the level left open.
//
// The panel is the main screen's kept clip, made when the start-up chain reaches "purchase"; the
// rest (the holder, the level, the way out) it reaches through ExitPanelHost, so it runs without a
// stage.
#pragma once

#include "base/page_host.h"
#include "base/shell_core.h"
#include "platform/runtime/clip.h"

#include <memory>
#include <string_view>

namespace shell {

// What the exit panel needs of the main screen.
class ExitPanelHost : public ButtonPageHost {
public:
    virtual ~ExitPanelHost() = default;

    // The panel (`exit_mc`), null until the back key is armed by the page "purchase".
    virtual std::shared_ptr<platform::Clip> panel() = 0;
    // The page's clips it asks for: "Exmc", "promoyes".

    virtual bool levelLoaded() = 0;
    // The app asked to exit.
    virtual void quitApp() = 0;

    // The way out of a level, in this order: the spend panels closed unanswered, the new-game
    // promotion offered, the level left for the home page, the reward box taken away.
    virtual void closeSpendPanels() = 0;
    virtual void offerNewGame() = 0;
    virtual void leaveLevel() = 0;
    virtual void closeRewardBox() = 0;
};

class ExitPanel {
public:
    ExitPanel(ShellCore& state, ExitPanelHost& host) : s_(state), host_(host) {}

    // The back key: the panel shown, or taken away when it shows; false, and nothing done, before
    // the key is armed (the platform then keeps its default).
    bool buttonPressed();
    // The panel's "stay" button.
    void Enter_in();
    // The panel's exit: quits outside a level, leaves the level inside one.
    void quitFun22();
    // Click sound, then the app exits, in a level or not; no button of the panel leads here, only the
    // shell handle.
    void quitFun2();

private:
    ShellCore& s_;
    ExitPanelHost& host_;
};

} // namespace shell

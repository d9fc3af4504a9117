// The home page: its set-up on every visit, the level grid's pages and tiles, paging, the tile press
// that leads to the game page, and the small buttons around the grid. It keeps the page's children
// taken at each visit and the panels made anew there, and reaches the rest of the shell through
// HomePageHost.
#pragma once

#include "base/page_host.h"
#include "base/shell_core.h"
#include "platform/runtime/clip.h"
#include "platform/runtime/text_field.h"

#include <memory>
#include <string>
#include <string_view>

namespace platform {
class ShareSheet;
}

namespace shell {

// What the home page needs of the main screen and the other areas.
class HomePageHost : public ButtonPageHost {
public:
    virtual ~HomePageHost() = default;

    // The page's clips it asks for: "gameselection", "Titlecontinue5", "serverbtn", ...; a new clip of
    // one of the shell's library classes.
    virtual std::shared_ptr<platform::Clip> makeClip(std::string_view className) = 0;
    // The earn-coins panel made at start (mcEarnCoins), or null.
    virtual std::shared_ptr<platform::Clip> earnPanel() = 0;

    // The main screen's own timeline: stopped, on its home page, one frame on (a tile's press),
    // or on the game page.
    virtual void stopMainScreen() = 0;
    virtual bool onHomePage() = 0;
    virtual void toNextPage() = 0;
    virtual void toGamePage() = 0;

    // What each visit sets up elsewhere, in the order the visit calls it.
    virtual void hideNewRelease() = 0;
    virtual void showUpdateReward() = 0;
    virtual void accountButtons() = 0;
    virtual void cloudHomePage() = 0;
    virtual void initDailyBonus() = 0;
    virtual void showWaitingGiftBox() = 0;
    virtual void shellMusic() = 0;
    virtual void relabel() = 0;
    virtual void countCompletedLevels() = 0;

    // What the page's buttons lead to.
    virtual void languageContinue() = 0;      // Titlecontinuefun15
    virtual void earnFromFloatingCoins() = 0; // EarnFun1
    virtual void earnCoins() = 0;             // the earn-coins panel, asked for by no spend
    virtual void openSettings() = 0;          // settingmcfun
    virtual void openNews() = 0;              // news_btnFun
    virtual void confirmPromoLink() = 0;      // the confirm for `promoval`
    virtual std::string promoAddress(int code) = 0;
    // Opens an address outside the app; "" opens nothing.
    virtual void openAddress(const std::string& address) = 0;
    // The device's share sheet, or null.
    virtual platform::ShareSheet* shareSheet() = 0;
    virtual std::string settingText(const std::string& key) = 0;
};

class HomePage {
public:
    HomePage(ShellCore& state, HomePageHost& host) : s_(state), host_(host) {}

    // The page action of the home page: its children taken anew, its panels made, the grid set up
    // on `Fframe`, and every button wired.
    void gameselectionPage();
    // The panels and popups opened over the home page, hidden when the page changes.
    void closeHomePanels();

    // Level grid presses and paging; handlers of the home page's controls.
    void fun(platform::PointerEvent& event);
    void nextFun();
    void prevFun();
    void checkfun();
    // Opens the current level `ssst` on the game page without a press on the grid.
    void loadnext();
    // `Fframe` to the selection page of `ssst`, kept in the main record without writing it.
    void setFframe();
    // Completed levels per id group into Tlevels1..Tlevels5 (added to what they hold).
    void counttotalLevels();
    void moreTFun();
    void shareGameFun();
    void onEarnFun();
    void serverfun();
    void moregameFun1();
    void moregamesvisibleFun();

    // The page's children as the last visit took them; null before the first visit.
    const std::shared_ptr<platform::Clip>& newsButton() const { return news_btn; }
    const std::shared_ptr<platform::Clip>& giftBox() const { return mcGiftBox; }
    const std::shared_ptr<platform::Clip>& giftTimer() const { return GiftTimer; }
    const std::shared_ptr<platform::TextField>& coinText() const { return coinTxt; }

    // The panels made anew, hidden, at each visit; the previous visit's are dropped. Null before
    // the first visit.
    const std::shared_ptr<platform::Clip>& privacyPanel() const { return privacy; }
    const std::shared_ptr<platform::Clip>& socialPopup() const { return socialPopUps; }
    const std::shared_ptr<platform::Clip>& skipPanel() const { return mcSkipPuzzleContainer; }
    const std::shared_ptr<platform::Clip>& hintPanel() const { return mcHint11PuzzleContainer; }
    const std::shared_ptr<platform::Clip>& puzzleHintPanel() const { return mcHintPuzzleContainer; }
    // The same spend panels, made hidden here when a level asks for one before any visit.
    std::shared_ptr<platform::Clip> madeSkipPanel() { return made(mcSkipPuzzleContainer, "skip_mc"); }
    std::shared_ptr<platform::Clip> madeHintPanel() { return made(mcHint11PuzzleContainer, "hintMc1"); }
    std::shared_ptr<platform::Clip> madePuzzleHintPanel() { return made(mcHintPuzzleContainer, "hintMc"); }

private:
    // The grid one page on or back, and the paging buttons set for the page it is on.
    void turnGridPage(bool forward);
    void selectionPageSetUp(int page);
    void moreGamesPageSetUp();
    // A new panel of the class, hidden until its area shows it.
    std::shared_ptr<platform::Clip> hiddenClip(std::string_view className);
    std::shared_ptr<platform::Clip> made(std::shared_ptr<platform::Clip>& panel, std::string_view className);

    ShellCore& s_;
    HomePageHost& host_;

    // Children of the home page clip, taken anew at each visit.
    std::shared_ptr<platform::Clip> mcgameSelect;
    std::shared_ptr<platform::Clip> TotalLevel;
    std::shared_ptr<platform::Clip> prevBtn;
    std::shared_ptr<platform::Clip> nextBtn;
    std::shared_ptr<platform::Clip> moregames;
    std::shared_ptr<platform::Clip> news_btn;
    std::shared_ptr<platform::Clip> sharebtn;
    std::shared_ptr<platform::Clip> settingmc;
    std::shared_ptr<platform::Clip> earnbtn;
    std::shared_ptr<platform::Clip> mcGiftBox;
    std::shared_ptr<platform::Clip> GiftTimer;
    std::shared_ptr<platform::TextField> coinTxt;

    // Panels made anew, hidden, at each visit of the home page.
    std::shared_ptr<platform::Clip> privacy;
    std::shared_ptr<platform::Clip> socialPopUps;
    std::shared_ptr<platform::Clip> mcSkipPuzzleContainer;
    std::shared_ptr<platform::Clip> mcHint11PuzzleContainer;
    std::shared_ptr<platform::Clip> mcHintPuzzleContainer;
};

} // namespace shell

// The coin economy of the shell: the wallet and its prices, the lists that remember what was paid for,
// the five spend panels (hint, puzzle hint, skip, solution video, walkthrough) with the skip dialog,
// and the earn-coins panel that brings the player back to the spend that waited for coins.
//
// It reads and writes the wallet and the lists in the shell state and reaches everything else (the
// panels' clips, the running level, sound, adverts, the URL opener) through CoinHost, so it runs
// without a stage or a window.
#pragma once

#include "base/page_host.h"
#include "base/shell_core.h"
#include "contract/level_module.h"
#include "contract/shell_handle.h"
#include "platform/runtime/clip.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

namespace shell {

// Prices by the current level id, and the keys of the payment lists.
namespace coins {

inline constexpr int kHintPrice = ShellConstants::REQUIRED_HINT_PUZZLE_COINS;
inline constexpr int kWalkthroughPrice = 100;

int skipPrice(int levelId);
int skipVideoPrice(int levelId);
// 0 for the starter ids, whose walkthroughs are free.
int walkthroughPrice(int levelId);
bool walkthroughFree(int levelId);
// The level id and the number as decimal text, joined: level 12, hint 3 gives "123".
std::string paymentKey(int levelId, int number);
bool listHolds(const platform::Value& list, const std::string& key);
// Adds the key once; false when the list held it already.
bool addOnce(platform::Value& list, const std::string& key);
// Only web pages leave the app from a coin panel.
bool isWebAddress(std::string_view address);
// The spinner of a short hint panel's video button, inside the button.
inline constexpr std::string_view kVideoSpinner = "btnConfirm_ADS.pros";

} // namespace coins

// What the coin economy needs of the main screen.
class CoinHost : public ButtonPageHost {
public:
    virtual ~CoinHost() = default;

    // The page's clips and holders it asks for: "EMc", "HMc1", "earnbtn1", "mcSkipyes", "mcWalkthrough",
    // "skipvideocontainer", ...

    // The panels made anew at each visit of the home page, and the earn-coins panel made at start.
    virtual std::shared_ptr<platform::Clip> hintPanel() = 0;       // mcHint11PuzzleContainer
    virtual std::shared_ptr<platform::Clip> puzzleHintPanel() = 0; // mcHintPuzzleContainer
    virtual std::shared_ptr<platform::Clip> skipPanel() = 0;       // mcSkipPuzzleContainer
    virtual std::shared_ptr<platform::Clip> earnPanel() = 0;       // mcEarnCoins

    // The running level: an identity that changes with each loaded level (null while none is), its
    // game clip for coin refreshes and its root's game clip that takes skipcoinfun<n>.
    virtual const void* levelIdentity() = 0;
    virtual contract::GameClip* levelGameClip() = 0;
    virtual contract::GameClip* skipTarget() = 0;

    // Every coin display refreshed, the wallet into `tcoin` and the main record saved.
    virtual void refreshCoinDisplays() = 0;
    virtual void countSpent(int coins) = 0;
    virtual void requestRewardedVideo() = 0;
    virtual bool advertsSupported() = 0;
    virtual bool rewardedInterstitialLoaded() = 0;
    virtual void openAddress(const std::string& address) = 0;
    // The earn-coins panel opened: its gift button armed and checked.
    virtual void earnPanelOpened() = 0;
    // The earn-coins panel was closed: the new-release overlay comes back on the level-complete page
    // states that hid it.
    virtual void afterEarnPanelClosed() = 0;
};

class CoinEconomy {
public:
    CoinEconomy(ShellCore& state, CoinHost& host) : s_(state), host_(host) {}

    // --- Requests a level makes -------------------------------------------------------------------
    void deductHint1PuzzleCoins(contract::SpendCallback callback, int hintNumber, int kind);
    void deductHintPuzzleCoins(contract::SpendCallback callback);
    void reduceHint(contract::SpendCallback callback);
    void deductSkipPuzzleCoinsAsk(int puzzle);
    void deductSkipPuzzleCoins(int puzzle, contract::SpendCallback callback);
    void deductskipvideoCoins(int video);
    void deductWalkthroughCoins();
    void earnCoins(int code);
    // A price the level takes itself, neither counted as spent nor saved: false, and nothing charged,
    // when the wallet is short.
    bool spendCoins(int price);
    // The wallet set by a level: saved, a fall counted as spent.
    void setTotalCoins(int coins);

    // --- The return after earning, and the earn-coins panel ---------------------------------------
    // Acts on the pending spend code, which stays after its panel is paid or closed until the next
    // opening of the earn-coins panel (or the level is left).
    void checkYouHaveEnoughCoins();
    void showCoinsPanel(bool shown);
    // The level is being left: nothing pending reaches it any more.
    void levelLeft();

    // Panel presses, by the pressed control's instance name (what the panels' handlers run).
    void hintPanelPress(const std::string& name);
    void puzzleHintPanelPress(const std::string& name);
    void skipPanelPress(const std::string& name);
    void skipDialogPress(const std::string& name);
    void videoPanelPress(const std::string& name);
    void walkthroughPanelPress(const std::string& name);
    void earnPanelPress(const std::string& name);

private:
    // A spend callback kept with the level that asked; it is never called on another level.
    struct Pending {
        contract::SpendCallback callback;
        const void* level = nullptr;
    };

    Pending keep(contract::SpendCallback callback);
    // The level told and the request taken; tell() leaves it kept.
    void answer(Pending& pending, bool paid);
    void tell(const Pending& pending, bool paid);
    void drop(Pending& pending) { pending = {}; }

    // Lowers the wallet, counts the spend when asked and saves; false when it is short.
    bool charge(int price, bool counted);
    void save();

    void Hint1deductCoins();
    void HintdeductCoins();
    void deductCoins();
    void payVideo();
    void payWalkthrough();
    // Shows a solution-video or walkthrough panel on its owned, payable or short page.
    std::shared_ptr<platform::Clip> showPagePanel(const char* panelName, bool owned, int price, bool& enough);
    // A solution-video or walkthrough panel's pay button: the short page while the wallet is short,
    // else the charge, the panel closed and the page opened.
    void payPagePanel(const char* panelName, int price, bool& enough, void (CoinEconomy::*openPage)());
    void gotoskipvideoPage();
    void gotoWalkthroughPage();
    std::string videoAddress() const;
    std::string walkthroughAddress() const;
    bool videoOwned() const;
    bool walkthroughOwned() const;

    void showInHolder(const std::shared_ptr<platform::Clip>& panel, std::string_view holder);
    void hideFromHolder(const std::shared_ptr<platform::Clip>& panel);
    void showCoinsOn(const std::shared_ptr<platform::DisplayObject>& in);
    // The wallet fell short while the panel was open: its short page, nothing charged.
    void showShortPage(const std::shared_ptr<platform::Clip>& page, bool& enough);
    // The levels of ids 1 to 101 show the wallet themselves.
    void refreshLevelCoins();
    void labels(const std::shared_ptr<platform::DisplayObject>& in, std::initializer_list<const char*> names);
    void toggleBox(const std::shared_ptr<platform::DisplayObject>& in, bool& flag, const char* key);
    void armPresses(const std::shared_ptr<platform::DisplayObject>& on, const char* key,
                    void (CoinEconomy::*handler)(const std::string&));
    void closeHintPanelAfterEarning(const std::shared_ptr<platform::Clip>& panel, Pending& pending);
    void reopenSkipPanel();

    ShellCore& s_;
    CoinHost& host_;
    Pending hint1_; // Hint1funSuccess
    Pending hint_;  // HintfunSuccess
    Pending skip_;  // funSuccess
    const void* skipDialogLevel_ = nullptr;
};

} // namespace shell

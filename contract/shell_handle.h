// The shell as a running level sees it: the operations and fields a packaged level reaches through its
// shell handle (`parentContainer` of the level root, `Mc_root` of the game clip). The shell implements
// it; levels and the engine include only this header, never a shell header.
#pragma once

#include "platform/core/value.h"

#include <functional>
#include <memory>
#include <string>

namespace platform {
class DisplayObject;
} // namespace platform

namespace contract {

// Called by the shell with true (paid, or already owned) or false (closed without paying).
using SpendCallback = std::function<void(bool paid)>;

class ShellHandle {
public:
    virtual ~ShellHandle() = default;

    // --- Hand-over, saving, completion, leaving ---------------------------------------------------
    // Level-start report; a level calls it once per hand-over.
    virtual void responseFun() = 0;
    // The level record held for a level id (the member "Game" followed by the id); undefined when the
    // shell holds none.
    virtual platform::Value levelRecord(int levelId) = 0;
    // Stores the record as the current level's record and writes its range file at once; an undefined
    // value only rewrites the range file.
    virtual void storeData1(platform::Value record) = 0;
    // Completion report from the score page; the shell acts on its current id, not on the argument.
    virtual void shared_object(int levelId) = 0;
    virtual void checkRFun() = 0;
    // Leaves the level for the home page (saves its record, unloads it).
    virtual void MainMenu() = 0;
    // Marks next and leaves the level (the starter level's next button).
    virtual void onclickNextFun() = 0;

    // --- Settings ---------------------------------------------------------------------------------
    virtual void mutefun() = 0;   // flips effectsoundoff and saves
    virtual void bgmutefun() = 0; // flips bgsoundoff and saves
    virtual void main_langfun() = 0;
    virtual void rFun() = 0;          // rate-us
    virtual void openStorePage() = 0; // this app's own store page (`_urlStr`) through the URL opener
    // An outside page the level names (its social link) through the URL opener, which takes only web
    // and mail addresses; an empty address opens nothing.
    virtual void openAddress(const std::string& address) = 0;

    // --- Coins ------------------------------------------------------------------------------------
    virtual void deductHint1PuzzleCoins(SpendCallback callback, int levelId, int hintNumber, int kind) = 0;
    virtual void deductHintPuzzleCoins(int first, int second, SpendCallback callback) = 0;
    virtual void deductSkipPuzzleCoins(int ignored, int puzzle, SpendCallback callback) = 0;
    // The skip dialog; its yes answers through the game clip's skipcoinfun<n>, so no callback.
    virtual void deductSkipPuzzleCoinsAsk(int ignored, int skipNumber) = 0;
    virtual void deductskipvideoCoins(int video, int levelId) = 0;
    virtual void deductWalkthroughCoins(int levelId) = 0;
    virtual void earnCoins(int state) = 0;

    // --- Class lookup -----------------------------------------------------------------------------
    // A new instance of the named class (the shared hint animations); null when no module defines it.
    virtual std::shared_ptr<platform::DisplayObject> getClass(const std::string& name) = 0;

    // --- Fields -----------------------------------------------------------------------------------
    virtual int ssst() const = 0;              // the current level id
    virtual std::string languge() const = 0;   // the language key
    virtual std::string str3() const = 0;      // the language number as text, "" before a choice
    virtual bool effectsoundoff() const = 0;   // true while effects are on
    virtual bool bgsoundoff() const = 0;       // true while music is on
    virtual int totalCoins() const = 0;        // the wallet
    virtual void setTotalCoins(int coins) = 0; // a puzzle-hint page paid without a panel; saved
    // Takes a price the level decides itself (a puzzle-hint page): the wallet falls, with no spent-coins
    // count and no save (the shell's next save stores it). False, and nothing taken, when it is short.
    virtual bool spendCoins(int price) = 0;
    virtual int requiredHintPuzzleCoins() const = 0; // REQUIRED_HINT_PUZZLE_COINS
    virtual bool dontshow_hintvar() const = 0;
    virtual bool hintvar() const = 0;
    virtual void setHintvar(bool value) = 0;
    // The shown-hint lists and the main record themselves (shared arrays and record, not copies).
    virtual platform::Value SarrShownHint() = 0;
    virtual platform::Value ZSarrShownHint() = 0;
    virtual platform::Value sharedobj3() = 0;
    // Address tables, written just before the matching request.
    virtual void setWalkthroughUrl(int levelId, const std::string& url) = 0;
    virtual void setSkipVideoUrl(int levelId, int video, const std::string& url) = 0;
    // The shell's pause popup (visibility read and written by the level) and the floating coin button
    // (moved, faded and switched by the level's coin display).
    virtual std::shared_ptr<platform::DisplayObject> pauseMc() = 0;
    virtual std::shared_ptr<platform::DisplayObject> earnbtn1() = 0;
};

// The same shell as the common-UI module and the downloaded level modules see it: what packaged
// levels use, and the members that only the common UI or the downloaded families call. The shell
// hands this to every family; a packaged level keeps to its base.
class ModuleShellHandle : public ShellHandle {
public:
    // --- Leaving and next -------------------------------------------------------------------------
    virtual void rootcallfunction() = 0;    // as MainMenu
    virtual void onclickNextprew() = 0;     // as onclickNextFun
    virtual void onclickNextFunlevel() = 0; // as onclickNextFun
    virtual void ClearShar() = 0;           // empties and drops the record of a container-hosted level
    virtual void quitFun() = 0;             // quits the app at once, storing nothing
    virtual void quitFun2() = 0;            // the click sound, then the app quits

    // --- Language and sound -----------------------------------------------------------------------
    virtual void langfun() = 0;        // the renumbered family's language button
    virtual void mutefunBgSound() = 0; // flips the music flag and saves

    // --- Rating, sharing, contact, links ----------------------------------------------------------
    virtual void Ratingfun1() = 0;
    virtual void rateusFun() = 0;
    virtual void rateusfunction() = 0;
    virtual void shareGameFun() = 0;
    virtual void contactfn() = 0; // click sound and the contact popup
    virtual void postFun() = 0;   // a social share page of this app's store link
    virtual void exlink(int link) = 0;
    virtual void promouter() = 0;
    virtual void RateusShortcut() = 0;
    virtual void sharingFun1() = 0; // does nothing
    virtual void cloudFun(int) = 0; // does nothing
    virtual void clean1() = 0;      // does nothing

    // --- Pause --------------------------------------------------------------------------------------
    // The common UI's pause panel resumes a container-hosted level through this.
    virtual void UrateusFun() = 0;

    // --- Coins --------------------------------------------------------------------------------------
    // Hides the floating coin button and answers true at once, without charge.
    virtual void reduceHint(SpendCallback callback, int first, int second, int third) = 0;
    // Never calls its callback.
    virtual void deductvideoPuzzleCoins(int first, int second, SpendCallback callback) = 0;
    virtual double CalculateCoin(double coins) = 0; // the number unchanged
    virtual void Earnfun2() = 0;                    // the floating coin button (engine family only)
    virtual void coinPanel() = 0;                   // the earn-coins panel
    virtual void moregameFun1() = 0;                // the same
    virtual void moregameFun() = 0;                 // does nothing
    virtual void moregamesvisibleFun() = 0;         // the maker's store page
    virtual void earnstore() = 0;                   // the level-complete overlay over the running level

    // --- Fields -------------------------------------------------------------------------------------
    // Copies of the sound flags for the renumbered family and the common UI.
    virtual bool effctsound() const = 0;
    virtual void setEffctsound(bool on) = 0;
    virtual bool bgsoundon() const = 0;
    virtual void setBgsoundon(bool on) = 0;
    virtual int selectedGameId() const = 0; // sub-game 1 .. 6
    virtual int GameIDS() const = 0;        // position inside the sub-game
    virtual int TotalHintCount() const = 0; // the coin count when the level was loaded
    // `sndAD`: a new instance of a class of the common-UI module; null when it has none of that name.
    virtual std::shared_ptr<platform::DisplayObject> sndAD(const std::string& className) = 0;
};

} // namespace contract

// Level-complete pages per id family: the shell's own page over the game clip (engine family,
// `More`) or on the page clip (sub-game family, `More1`), and the pages the container, common-UI and
// renumbered families bring (`mcGameCong`), which the shell places, labels and wires. The starter
// levels end on their own score page. Also the four more-games tiles that move on by one game at
// every completion.
#pragma once

#include "base/page_host.h"
#include "base/shell_core.h"
#include "contract/hosted_level.h"
#include "contract/level_module.h"
#include "platform/runtime/clip.h"
#include "platform/runtime/scheduler.h"

#include <memory>
#include <random>
#include <string>
#include <string_view>

namespace shell {

// What the level-complete pages need of the main screen.
class LevelCompleteHost : public ButtonPageHost {
public:
    virtual ~LevelCompleteHost() = default;

    // A clip of one of the shell's library classes ("MoreGames", "MoreGames1").
    virtual std::shared_ptr<platform::Clip> makeClip(std::string_view className) = 0;
    virtual platform::Scheduler& scheduler() = 0;

    // The running level: loaded while the level holder has a child; its root as the engine family
    // or as one of the module families hands it over (null for the other kind).
    virtual bool levelLoaded() = 0;
    virtual contract::LevelRoot* engineLevel() = 0;
    virtual contract::ModuleLevelRoot* moduleLevel() = 0;

    virtual void stopAllSounds() = 0;
    virtual void congratulationSound() = 0;

    // What the pages' buttons lead to elsewhere in the shell.
    virtual void hideNewRelease() = 0;   // the new-release banner hidden
    virtual void confirmPromoLink() = 0; // the promo-link confirm for `promoval`
    virtual void offerRating() = 0;      // the rate-us offer of a completion
    virtual void shareGame() = 0;
    virtual void contactPanel() = 0;
    virtual void ratingPanel() = 0;
    virtual void leaveLevel() = 0; // to the home page
    virtual void rateFromLevel() = 0;
    virtual void earnCoinsFromLevel() = 0;
    virtual void logMoreGameCongEvent(const std::string& name) = 0;
};

class LevelCompletePages {
public:
    LevelCompletePages(ShellCore& state, LevelCompleteHost& host) : s_(state), host_(host) {}

    // The completion's page for the running level's family, then the rate-us offer.
    void More_object();
    // The engine family's page over a running level of the engine or container families.
    void earnstore();
    // The next button of every family: the next level of the order once back on the home page.
    void onclickNextFun();
    // The running level is being left: its pages go with it.
    void levelLeft();

    // The engine family's page (`More`) and the sub-game family's (`More1`); null while not shown.
    const std::shared_ptr<platform::Clip>& enginePage() const { return More; }
    const std::shared_ptr<platform::Clip>& subGamePage() const { return More1; }

    // --- What the families' pages are made of (catalogue/families/) ---------------------------------
    using Action = void (LevelCompletePages::*)();
    using TileAction = void (LevelCompletePages::*)(platform::Clip&);

    ShellCore& state() const { return s_; }
    LevelCompleteHost& host() { return host_; }
    // The shell's own page made and added to the game clip or the page clip, kept as `More` or `More1`.
    std::shared_ptr<platform::Clip> placeEnginePage(platform::Clip& game);
    std::shared_ptr<platform::Clip> placeSubGamePage(platform::Clip& page);
    // `More`'s buttons, labels and texts wired a moment later, and its watch for the level's return to
    // its start page.
    void wireEnginePage();
    void watchEnginePage();
    // A press on the child of in at path runs handler, under key.
    void pressOn(const std::shared_ptr<platform::DisplayObject>& in, std::string_view path, std::string key,
                 Action handler);
    // The four more-games tiles of page, each to handler, moved on by one game.
    void moreTiles(platform::Clip& page, TileAction handler);
    // The common-UI family's score: drawn, not timed.
    int drawScore();

    // The pages' buttons.
    void morefun(platform::Clip& tile);
    void Cmorefun(platform::Clip& tile);
    void morefunCat2(platform::Clip& tile);
    void moregamelisten();
    void ff();
    void PonclickHomeFun();
    void HonclickHomeFun();
    void onclickHomeFun();
    void playagnfn();
    void Cplayagnfn();
    void onclickRetryFun();
    void HonclickRetryFun();
    void rtttt();
    void onclickRateFun();
    void earnc();
    void onEarnFun1();
    void shareGameFun() { host_.shareGame(); }
    void contactfn() { host_.contactPanel(); }
    void Ratingfun1() { host_.ratingPanel(); }

private:
    // The running level's own page, by its family.
    void levelPage();
    // The running level's `gamecontainer`, null for the families without one.
    contract::GameContainer* levelContainer();
    // The game clip the engine family's page goes over: the engine level's, else the container's
    // page clip; null without either.
    contract::GameClip* enginePageGame();
    // The sub-game family's page taken off the level's page clip.
    void dropSubGamePage();
    void commore();
    // The buttons, labels and texts shared by the engine and container families' page.
    void wireMorePage(const std::string& score);
    void EnterFun();
    void func();

    ShellCore& s_;
    LevelCompleteHost& host_;
    std::shared_ptr<platform::Clip> More;
    std::shared_ptr<platform::Clip> More1;
    platform::TimerId moreWatch_ = 0;
    std::mt19937 scoreDraw_{std::random_device{}()};
};

} // namespace shell

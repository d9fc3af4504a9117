// The shell's side of the shell handle: what a level, the common UI and a downloaded module reach of
// the main screen. Each member forwards to the main screen member or the area member of its name; the
// few defined here that do nothing, or hand back what they are given, are calls the shell has no work for.
#pragma once

#include "contract/shell_handle.h"

namespace shell {

// Puts two contracts on one object, so that built-in levels and downloaded modules act on the same
// main screen and see the same state. Several names lead to one action: such aliases are defined
// inline and call the sibling member that does the work, so a change to that member reaches them
// all. The other working members are defined in the source file, which is why a forward
// declaration of the main screen is enough here.
class MainScreen;

class ShellHandleImpl final : public contract::ModuleShellHandle {
public:
    // Keeps a reference and takes no ownership, so the main screen must outlive the handle.
    explicit ShellHandleImpl(MainScreen& main) : main_(main) {}

    // --- contract::ShellHandle ----------------------------------------------------------------------
    void responseFun() override;
    // The result is an empty Value when the level has no record, so callers have to check before
    // reading from it.
    platform::Value levelRecord(int levelId) override;
    void storeData1(platform::Value record) override;
    void shared_object(int levelId) override;
    void checkRFun() override {}
    void MainMenu() override;
    void onclickNextFun() override;
    void mutefun() override;
    void bgmutefun() override;
    void main_langfun() override;
    // One of three aliases of Ratingfun1(), with rateusFun() and rateusfunction().
    void rFun() override { Ratingfun1(); }
    void deductHint1PuzzleCoins(contract::SpendCallback callback, int levelId, int hintNumber,
                                int kind) override;
    void deductHintPuzzleCoins(int first, int second, contract::SpendCallback callback) override;
    void deductSkipPuzzleCoins(int ignored, int puzzle, contract::SpendCallback callback) override;
    void deductSkipPuzzleCoinsAsk(int ignored, int skipNumber) override;
    void deductskipvideoCoins(int video, int levelId) override;
    void deductWalkthroughCoins(int levelId) override;
    void earnCoins(int state) override;
    std::shared_ptr<platform::DisplayObject> getClass(const std::string& name) override;
    int ssst() const override;
    std::string languge() const override;
    std::string str3() const override;
    bool effectsoundoff() const override;
    bool bgsoundoff() const override;
    // Read-only view of the wallet; changes go through setTotalCoins(), spendCoins() or the deduct
    // calls.
    int totalCoins() const override;
    void setTotalCoins(int coins) override;
    bool spendCoins(int price) override;
    int requiredHintPuzzleCoins() const override;
    bool dontshow_hintvar() const override;
    bool hintvar() const override;
    void setHintvar(bool value) override;
    platform::Value SarrShownHint() override;
    platform::Value ZSarrShownHint() override;
    platform::Value sharedobj3() override;
    void setWalkthroughUrl(int levelId, const std::string& url) override;
    void setSkipVideoUrl(int levelId, int video, const std::string& url) override;
    std::shared_ptr<platform::DisplayObject> pauseMc() override;
    std::shared_ptr<platform::DisplayObject> earnbtn1() override;

    // --- contract::ModuleShellHandle ----------------------------------------------------------------
    void rootcallfunction() override { MainMenu(); }
    // Goes forward like onclickNextFun(), whatever the name suggests.
    void onclickNextprew() override { onclickNextFun(); }
    void onclickNextFunlevel() override { onclickNextFun(); }
    void ClearShar() override;
    void quitFun() override;
    void quitFun2() override;
    void langfun() override;
    // Flips the music flag through bgmutefun(), so calling it twice restores the setting.
    void mutefunBgSound() override { bgmutefun(); }
    void Ratingfun1() override;
    void rateusFun() override { Ratingfun1(); }
    void rateusfunction() override { Ratingfun1(); }
    void shareGameFun() override;
    void contactfn() override;
    void postFun() override;
    void exlink(int link) override;
    void promouter() override;
    void RateusShortcut() override;
    void sharingFun1() override {}
    void cloudFun(int) override {}
    void clean1() override {}
    void UrateusFun() override;
    void reduceHint(contract::SpendCallback callback, int first, int second, int third) override;
    // Takes no coins and does not call the callback.
    void deductvideoPuzzleCoins(int, int, contract::SpendCallback) override {}
    // Applies no rate or rounding: 12.5 comes back as 12.5.
    double CalculateCoin(double coins) override { return coins; }
    void Earnfun2() override;
    void coinPanel() override;
    // Opens the coin panel, while moregameFun() below does nothing; the two are not
    // interchangeable.
    void moregameFun1() override { coinPanel(); }
    void moregameFun() override {}
    void moregamesvisibleFun() override;
    void openStorePage() override;
    void openAddress(const std::string& address) override;
    void earnstore() override;
    bool effctsound() const override;
    void setEffctsound(bool on) override;
    bool bgsoundon() const override;
    void setBgsoundon(bool on) override;
    int selectedGameId() const override;
    int GameIDS() const override;
    int TotalHintCount() const override;
    std::shared_ptr<platform::DisplayObject> sndAD(const std::string& className) override;

private:
    // Being a reference, it is fixed at construction: a handle serves one screen for its whole
    // life.
    MainScreen& main_;
};

} // namespace shell

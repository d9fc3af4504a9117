// `CommonCode`: the common-UI singleton, one per run (the shell loads the module once). It keeps the
// language, sound flags, coins and pause flag the shell gives it, and forwards the requests of its
// buttons to the shell through `rootAccess`: home, rating and the paid hint, skip and video requests
// only while `isMobilePlatform`; otherwise the paid requests answer true at once.
#pragma once

#include "contract/common_ui.h"

#include <functional>
#include <string>

namespace commonui {

class CommonCode : public contract::CommonUi {
public:
    // Opens an outside address (the fixed web page of the rate button off the phone); may be empty.
    using AddressOpener = std::function<void(const std::string& address)>;

    CommonCode() = default;
    CommonCode(std::string fixedPageAddress, AddressOpener openAddress);

    contract::ModuleShellHandle* rootAccess() const override { return rootAccess_; }
    void setRootAccess(contract::ModuleShellHandle* shell) override { rootAccess_ = shell; }
    bool isMobilePlatform() const override { return isMobilePlatform_; }
    void setIsMobilePlatform(bool on) override { isMobilePlatform_ = on; }
    std::string languge() const override { return languge_; }
    void setLanguge(const std::string& key) override { languge_ = key; }
    bool effctsound() const override { return effctsound_; }
    void setEffctsound(bool on) override { effctsound_ = on; }
    bool bgsoundon() const override { return bgsoundon_; }
    void setBgsoundon(bool on) override { bgsoundon_ = on; }
    int coins() const override { return coins_; }
    void setCoins(int coins) override { coins_ = coins; }
    bool pausevar() const override { return pausevar_; }
    void setPausevar(bool paused) override { pausevar_ = paused; }

    void funHome() override;
    void funRateUs() override;
    void funRateus() override;
    void shareGameFun() override;
    void funWalkThrough() override;
    void funpausegame() override;
    void skipThisPuzzle(contract::SpendCallback callback) override;
    void moveThisPuzzle(contract::SpendCallback callback) override;
    void videoThisPuzzle(contract::SpendCallback callback) override;
    void skipThisHint(int first, int second, contract::SpendCallback callback) override;
    void sound_ON() override;

    // The menus' support button.
    void contactfn();

private:
    // The shell, while the phone branch is on and the shell has been set.
    contract::ModuleShellHandle* mobileShell() const { return isMobilePlatform_ ? rootAccess_ : nullptr; }

    std::string fixedPageAddress_;
    AddressOpener openAddress_;
    contract::ModuleShellHandle* rootAccess_ = nullptr; // the shell outlives every level of the run
    bool isMobilePlatform_ = false;
    std::string languge_ = "english";
    bool effctsound_ = true;
    bool bgsoundon_ = true;
    int coins_ = 0;
    bool pausevar_ = false;
};

} // namespace commonui

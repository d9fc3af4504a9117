// The common-UI module as the shell and the downloaded levels see it: the root of the packaged
// module "TCommonui" offers the `CommonCode` singleton, one for the whole run. The shell sets its
// fields when it hosts a level of ids 102..324; the levels press its buttons, and the singleton
// forwards their requests to the shell through `rootAccess` (some only while `isMobilePlatform`).
#pragma once

#include "contract/shell_handle.h"

#include <memory>
#include <string>

namespace contract {

class CommonUi {
public:
    virtual ~CommonUi() = default;

    // --- Fields the shell sets ------------------------------------------------------------------
    virtual ModuleShellHandle* rootAccess() const = 0; // null until the shell hosts such a level
    virtual void setRootAccess(ModuleShellHandle* shell) = 0;
    virtual bool isMobilePlatform() const = 0;
    virtual void setIsMobilePlatform(bool on) = 0;
    virtual std::string languge() const = 0; // the full language key
    virtual void setLanguge(const std::string& key) = 0;
    virtual bool effctsound() const = 0;
    virtual void setEffctsound(bool on) = 0;
    virtual bool bgsoundon() const = 0;
    virtual void setBgsoundon(bool on) = 0;
    virtual int coins() const = 0;
    virtual void setCoins(int coins) = 0;
    virtual bool pausevar() const = 0;
    virtual void setPausevar(bool paused) = 0;

    // --- Requests of its buttons ------------------------------------------------------------------
    virtual void funHome() = 0;
    virtual void funRateUs() = 0;
    virtual void funRateus() = 0;
    virtual void shareGameFun() = 0;
    virtual void funWalkThrough() = 0;
    virtual void funpausegame() = 0; // the pause panel's resume
    virtual void skipThisPuzzle(SpendCallback callback) = 0;
    virtual void moveThisPuzzle(SpendCallback callback) = 0;
    virtual void videoThisPuzzle(SpendCallback callback) = 0;
    virtual void skipThisHint(int first, int second, SpendCallback callback) = 0;
    virtual void sound_ON() = 0;
};

// The root of the common-UI module.
class CommonUiModule {
public:
    virtual ~CommonUiModule() = default;
    // `commonObj`, set on the root's first frame; null before.
    virtual std::shared_ptr<CommonUi> commonObj() = 0;
};

} // namespace contract

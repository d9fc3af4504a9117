// The new-game promotion: the promotion list asked for at start, on the icon-only pass and on leaving
// a level; the cached promotion module and its panel (`NG`) with its remind, close and don't-show
// answers; the sparkle (`GL`) and the news badge; and the promoted game's icon.
//
// It reads and writes the promotion fields in the shell state and reaches the network, the module
// loader, the page's holders and the news badge through PromotionHost, so it runs without a stage.
#pragma once

#include "base/page_host.h"
#include "base/shell_core.h"
#include "platform/core/settings.h"
#include "platform/runtime/clip.h"
#include "platform/services/http.h"
#include "platform/services/module_loader.h"
#include "services/promotion.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace shell {

// What the promotion needs of the main screen.
class PromotionHost : public ButtonPageHost {
public:
    virtual ~PromotionHost() = default;

    // Null when the device has no network service.
    virtual platform::Http* http() = 0;
    // Expires with the host: an answer that comes after it is ignored.
    virtual std::weak_ptr<const void> lifetime() = 0;
    virtual const platform::Settings& settings() = 0;
    // App storage, where the promotion module is cached.
    virtual platform::Storage& storage() = 0;
    // The time since start, which keeps the list's address out of any cache.
    virtual platform::Millis now() = 0;
    // A loader of signed modules; null when the device loads none.
    virtual std::unique_ptr<platform::ModuleLoader> moduleLoader() = 0;
    // The page's clips it asks for: "NG", "GL".

    virtual bool onHomePage() = 0;
    virtual bool onGamePage() = 0;
    // A new instance of a class of the loaded modules or the shell ("glitter", "newgame1"), or null.
    virtual std::shared_ptr<platform::DisplayObject> makeClass(const std::string& name) = 0;
    // The panel takes every press beside it while it shows.
    virtual void coverWithBackdrop(platform::DisplayObject& panel) = 0;
    // The promoted game's icon has loaded (`iconmc`).
    virtual void iconLoaded(std::shared_ptr<platform::DisplayObject> icon) = 0;
    // The home page's news badge.
    virtual void showNewsBadge(bool visible) = 0;
    // A link from a downloaded list, through the promo-link confirm.
    virtual void openDownloadedLink(const std::string& address) = 0;
    virtual void logMoreGameTitlePage(const std::string& what) = 0;
};

class NewGamePromotion {
public:
    NewGamePromotion(ShellCore& state, PromotionHost& host) : s_(state), host_(host) {}

    // The cached module's file name in app storage.
    static std::string promotionCacheName();

    // The list asked for at start, on the icon-only pass and on leaving a level.
    void newGamePromotionNew();
    void newGamePromotion1();
    void newGamePromotion();
    // The panel's answers and its get-now button.
    void remindFun();
    void dontmcFun();
    void newgamenavigate();

private:
    PromotionAnswers promotionAnswers() const;
    void keepPromotionAnswers(const PromotionAnswers& answers);
    void requestPromotionList(PromotionPhase phase);
    void ErrornewGame();
    void applyPromotionList(const std::string& xml, PromotionPhase phase);
    // The promotion module and then its signature from the promotion folder; each step goes on only
    // while the host lives and the request is still wanted, and nothing is asked without the network.
    void fetchPromotionModule(std::function<bool()> wanted,
                              std::function<void(platform::Bytes, platform::Bytes)> done);
    void downloadFullPromotionString();
    void downloadComplete_handler(const platform::Bytes& module, const platform::Bytes& signature,
                                  std::int32_t moduleVersion);
    void newGameSwfLoad();
    void NewgameComplete();
    void newReleaseButton_mcFun();
    void removePromotionPanel();
    // A put-off or a don't-show: the answers kept, the panel gone with a sparkle, the answer logged
    // and the news badge shown.
    void closeAnswered(const PromotionAnswers& answers, const std::string& logged);
    void glitterFun();
    void graphicsLoaded1();
    void loadPromotionIcon(const platform::Bytes& module, const platform::Bytes& signature);
    // A class of the promotion module, else of the host.
    std::shared_ptr<platform::DisplayObject> getClassA(const std::string& name);

    ShellCore& s_;
    PromotionHost& host_;
    // The modules are declared first so that they outlive what was made of them.
    // The promotion module's loader, prepared for the panel.
    std::unique_ptr<platform::ModuleLoader> sndloader1;
    std::unique_ptr<platform::ModuleLoader> iconLoader_;
    std::unique_ptr<platform::ModuleLoader> iconModule_;
    std::uint32_t iconLoad_ = 0;
    std::optional<PromotionList> promotionList_;
    std::shared_ptr<platform::Clip> promotionPanel_;
};

} // namespace shell

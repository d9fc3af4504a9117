// The news panel: its set-up from the record and its buttons.
#include "services/news_panel.h"

#include "base/display_helpers.h"
#include "services/news.h"
#include "services/offers.h"

#include <functional>

namespace shell {

namespace {
constexpr int kLayout2 = 2;
constexpr int kRebuildFrame = 3;

// A text field of one game of a banner's list; "" past its end, and where a settings file gave the
// entry or the field another shape.
std::string gameText(const nlohmann::json& list, std::int32_t entry, const char* key) {
    if (!list.is_array() || entry < 0 || entry >= static_cast<std::int32_t>(list.size())) {
        return "";
    }
    return platform::entryText(list[static_cast<std::size_t>(entry)], key);
}
} // namespace

void NewsPanel::news_btnFun() {
    const auto news = host_.placed("news_panel");
    if (!news) {
        return;
    }
    // Frame 3 only leads back to frame 1, whose set-up runs on every opening.
    news->frameAction(1, [this] { newsSetUp(); });
    news->frameAction(kLayout2, [this] { newsSetUp(); });
    news->frameAction(kRebuildFrame, [raw = news.get()] { raw->gotoAndStop(1); });
    news->setVisible(true);
    news->gotoAndStop(kRebuildFrame);
}

void NewsPanel::newsSetUp() {
    const auto news = host_.placed("news_panel");
    if (!news) {
        return;
    }
    if (const auto close = news->child("btnClose")) {
        close->on(platform::Pointer::Down, "btnCloseFun", [this] { btnCloseFun(); });
    }
    const NewsBanners banners = NewsBanners::fromRecord(s_.fpromonews1, s_.fpromonews2);
    s_.fpromonews1 = banners.first;
    s_.fpromonews2 = banners.second;
    if (banners.secondLayout() && news->currentFrame() != kLayout2) {
        news->gotoAndStop(kLayout2); // runs this set-up again, on layout 2
        return;
    }
    struct Bar {
        const char* name;
        std::int32_t game;
        const char* list;
        const char* key;
        void (NewsPanel::*press)();
    };
    for (const Bar bar :
         {Bar{"gamebar1", s_.fpromonews1, "newsBanner1Games", "gamebar1Fun", &NewsPanel::gamebar1Fun},
          Bar{"gamebar2", s_.fpromonews2, "newsBanner2Games", "gamebar2Fun", &NewsPanel::gamebar2Fun}}) {
        const auto clip = news->child<platform::Clip>(bar.name);
        if (!clip) {
            continue;
        }
        if (const auto picture = clip->child<platform::Clip>("m1")) {
            const auto& games = host_.settings().json(bar.list);
            nameFrames(*picture, [&games](int frame) { return gameText(games, frame, "name"); });
            picture->gotoAndStop(bar.game);
        }
        if (const auto button = clip->child("N1")) {
            button->on(platform::Pointer::Down, bar.key, [this, press = bar.press] { (this->*press)(); });
        }
    }
    newsUpdateNotice();
    const auto newGameBar = news->child<platform::Clip>("gamebar");
    if (const auto reach = news->child<platform::Clip>("reach");
        reach && newGameBar && !newGameBar->visible()) {
        reach->setVisible(true);
        if (const auto mail = reach->child("via.mail")) {
            mail->setVisible(true);
        }
        // The contact links of the contact panels.
        const auto link = [&](const char* button, std::function<void()> open) {
            if (const auto control = reach->child(std::string("via.") + button)) {
                control->on(platform::Pointer::Click, "newsContact", [this, open = std::move(open)] {
                    open();
                    host_.clickSound();
                });
            }
        };
        link("mail", [this] { host_.sendContactMail(); });
        link("facebook", [this] { host_.openAddress(host_.socialPage(0)); });
        link("twitter", [this] { host_.openAddress(host_.socialPage(1)); });
        link("instagram", [this] { host_.openAddress(host_.socialPage(2)); });
        link("whatsapp",
             [this, page = host_.settings().text("messagingChannelURL")] { host_.openAddress(page); });
    }
    if (const auto icon = host_.promotionIcon(); newGameBar && icon) {
        newGameBar->setVisible(true);
        if (const auto button = newGameBar->child("N1")) {
            button->on(platform::Pointer::Down, "newgamenavigate", [this] { newsNewgamenavigate(); });
        }
        if (const auto holder = newGameBar->child<platform::Clip>("ic")) {
            holder->addChild(icon);
        }
    }
}

void NewsPanel::newsUpdateNotice() {
    const auto news = host_.placed("news_panel");
    const auto notice = news ? news->child<platform::Clip>("newupdate") : nullptr;
    if (!notice) {
        return;
    }
    const bool update = versionOlder(s_.CurrentVer, s_.version1);
    const auto text = notice->child<platform::Clip>("updtxt");
    const auto button = notice->child("updatemc");
    notice->setVisible(update || NewsBanners::fromRecord(s_.fpromonews1, s_.fpromonews2).noticeAlways());
    if (text) {
        text->gotoAndStop(update ? 2 : 1);
        labelChild(text, "txt", s_.languge);
    }
    if (button) {
        button->setAlpha(update ? 1.0 : 0.3);
        if (update) {
            button->on(platform::Pointer::Down, "updatenewversion", [this] { updatenewversion(); });
        } else {
            button->off(platform::Pointer::Down, "updatenewversion");
        }
    }
}

void NewsPanel::openBannerGame(const char* listKey, std::int32_t entry) {
    host_.clickSound();
    const auto& games = host_.settings().json(listKey);
    host_.openAddress(gameText(games, entry, "storeURL"));
    host_.logMoreGameNews(gameText(games, entry, "name"));
}

void NewsPanel::gamebar1Fun() {
    NewsBanners banners = NewsBanners::fromRecord(s_.fpromonews1, s_.fpromonews2);
    openBannerGame("newsBanner1Games", banners.first);
    banners.pressFirst();
    s_.fpromonews1 = banners.first;
    newsUpdateNotice();
    s_.sharedobj3.set("fpromonews1", s_.fpromonews1);
    if (const auto news = host_.placed("news_panel")) {
        news->gotoAndStop(kRebuildFrame);
    }
}

void NewsPanel::gamebar2Fun() {
    NewsBanners banners = NewsBanners::fromRecord(s_.fpromonews1, s_.fpromonews2);
    openBannerGame("newsBanner2Games", banners.second);
    const auto news = host_.placed("news_panel");
    if (banners.secondLayout()) {
        if (news) {
            news->gotoAndStop(kLayout2);
        }
        return;
    }
    banners.pressSecond();
    s_.fpromonews2 = banners.second;
    s_.sharedobj3.set("fpromonews2", s_.fpromonews2);
    if (news) {
        news->gotoAndStop(kRebuildFrame);
    }
}

void NewsPanel::newsNewgamenavigate() {
    host_.clickSound();
    // A link from the downloaded promotion list goes through the confirm, https only.
    host_.openDownloadedLink(s_.newGamelaunchLink1);
    host_.logMoreGameTitlePage(s_.NewgameNameId + " news");
    if (host_.onHomePage()) {
        host_.showNewsBadge(false);
    }
    if (const auto news = host_.placed("news_panel")) {
        news->gotoAndStop(kRebuildFrame);
    }
}

void NewsPanel::updatenewversion() {
    host_.clickSound();
    host_.openStorePage();
}

void NewsPanel::btnCloseFun() {
    showObject(host_.placed("news_panel"), false);
    host_.clickSound();
}

} // namespace shell

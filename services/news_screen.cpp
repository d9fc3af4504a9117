// The news panel of the home page: two banners of the maker's other games, the promoted game's
// banner, the update notice and the contact block. Every opening rebuilds it from the record.
#include "services/news.h"
#include "services/offers.h"
#include "shell/main_screen.h"

#include <functional>

namespace shell {

namespace {
// Frames of news_panel with a role of their own besides frame 1: the second banner layout, and the
// stop that forces a rebuild.
constexpr int kLayout2 = 2;
constexpr int kRebuildFrame = 3;

// Gives the empty text when the list is not an array, ends before the entry, or the item has no
// "storeURL". Entries count from 0: in a list of 3, entry 2 is the last item and entry 3 gives the
// empty text.
std::string storeLinkOf(const nlohmann::json& list, std::int32_t entry) {
    return list.is_array() && entry < static_cast<std::int32_t>(list.size())
               ? list[static_cast<std::size_t>(entry)].value("storeURL", "")
               : "";
}

std::string nameOf(const nlohmann::json& list, std::int32_t entry) {
    return list.is_array() && entry < static_cast<std::int32_t>(list.size())
               ? list[static_cast<std::size_t>(entry)].value("name", "")
               : "";
}
} // namespace

// Registers the frame actions the press handlers rely on: they rebuild the panel just by jumping
// to kRebuildFrame, which reaches newsSetUp() through these actions.
void MainScreen::news_btnFun() {
    const auto news = placedClip("news_panel");
    if (!news) {
        return;
    }
    // Frame 3 only leads back to frame 1, whose set-up runs on every opening.
    news->frameAction(1, [this] { newsSetUp(); });
    news->frameAction(kLayout2, [this] { newsSetUp(); });
    // The action is held by the clip it moves, so it captures a raw pointer; a shared one would
    // make the clip keep itself alive.
    news->frameAction(kRebuildFrame, [raw = news.get()] { raw->gotoAndStop(1); });
    news->setVisible(true);
    news->gotoAndStop(kRebuildFrame);
}

void MainScreen::newsSetUp() {
    const auto news = placedClip("news_panel");
    if (!news) {
        return;
    }
    if (const auto close = news->child("btnClose")) {
        close->on(platform::Pointer::Down, "btnCloseFun", [this] { btnCloseFun(); });
    }
    // The positions go through NewsBanners and back into the fields, so the pictures below and a
    // later press work from the same numbers. Saving them is left to the press handlers.
    const NewsBanners banners = NewsBanners::fromRecord(fpromonews1, fpromonews2);
    fpromonews1 = banners.first;
    fpromonews2 = banners.second;
    // The frame test ends the recursion: the nested run is already on layout 2, passes on and
    // wires the clips there, and the outer run returns without doing it again.
    if (banners.secondLayout() && news->currentFrame() != kLayout2) {
        news->gotoAndStop(kLayout2); // runs this set-up again, on layout 2
        return;
    }
    if (const auto bar = news->child<platform::Clip>("gamebar1")) {
        if (const auto picture = bar->child<platform::Clip>("m1")) {
            // The position is both the picture's frame and the list entry that gamebar1Fun()
            // opens, so the two must line up: frame 2 goes with entry 2.
            picture->gotoAndStop(fpromonews1);
        }
        if (const auto button = bar->child("N1")) {
            button->on(platform::Pointer::Down, "gamebar1Fun", [this] { gamebar1Fun(); });
        }
    }
    if (const auto bar = news->child<platform::Clip>("gamebar2")) {
        if (const auto picture = bar->child<platform::Clip>("m1")) {
            picture->gotoAndStop(fpromonews2);
        }
        if (const auto button = bar->child("N1")) {
            button->on(platform::Pointer::Down, "gamebar2Fun", [this] { gamebar2Fun(); });
        }
    }
    newsUpdateNotice();
    const auto newGameBar = news->child<platform::Clip>("gamebar");
    // The contact block appears when the promoted game's banner exists but is hidden. The test
    // looks at that banner before the code further down may show it.
    if (const auto reach = news->child<platform::Clip>("reach");
        reach && newGameBar && !newGameBar->visible()) {
        reach->setVisible(true);
        if (const auto mail = reach->child("via.mail")) {
            mail->setVisible(true);
        }
        // The contact links of the contact panels.
        const auto link = [&](const char* button, std::function<void()> open) {
            if (const auto control = reach->child(std::string("via.") + button)) {
                // The handler owns its copy of open, because it runs long after this function and
                // its locals are gone.
                control->on(platform::Pointer::Click, "newsContact", [this, open = std::move(open)] {
                    open();
                    ClickSoundFun();
                });
            }
        };
        link("mail", [this] { sendContactMail(); });
        link("facebook", [this] { openOutside(socialPage(0)); });
        link("twitter", [this] { openOutside(socialPage(1)); });
        link("instagram", [this] { openOutside(socialPage(2)); });
        // This address is read now and kept in the handler, while socialPage() above is asked at
        // the press.
        link("whatsapp", [this, page = env_.settings.text("messagingChannelURL")] { openOutside(page); });
    }
    // Until an icon has loaded, the banner is neither shown nor wired here.
    if (newGameBar && iconmc) {
        newGameBar->setVisible(true);
        if (const auto button = newGameBar->child("N1")) {
            button->on(platform::Pointer::Down, "newgamenavigate", [this] { newsNewgamenavigate(); });
        }
        if (const auto holder = newGameBar->child<platform::Clip>("ic")) {
            holder->addChild(iconmc);
        }
    }
}

void MainScreen::newsUpdateNotice() {
    const auto news = placedClip("news_panel");
    const auto notice = news ? news->child<platform::Clip>("newupdate") : nullptr;
    if (!notice) {
        return;
    }
    // With "1.10" running and "1.9" announced the fractions compare as "1" and "9", so an update
    // is due. An empty or malformed version1 gives none.
    const bool update = versionOlder(CurrentVer, version1);
    const auto text = notice->child<platform::Clip>("updtxt");
    const auto button = notice->child("updatemc");
    // The notice can stay visible without an update; its button is then dimmed and loses its
    // handler below.
    notice->setVisible(update || NewsBanners::fromRecord(fpromonews1, fpromonews2).noticeAlways());
    if (text) {
        text->gotoAndStop(update ? 2 : 1);
        if (const auto label = text->child<platform::Clip>("txt")) {
            label->gotoAndStop(languge);
        }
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

void MainScreen::gamebar1Fun() {
    ClickSoundFun();
    const auto& games = env_.settings.json("newsBanner1Games");
    NewsBanners banners = NewsBanners::fromRecord(fpromonews1, fpromonews2);
    // The link and the name are taken before pressFirst() changes the position, so they belong to
    // the banner the player saw.
    openOutside(storeLinkOf(games, banners.first));
    logMoreGameNewsEvent(nameOf(games, banners.first));
    banners.pressFirst();
    fpromonews1 = banners.first;
    // Whether the notice is shown depends on the positions too, so it is worked out again from the
    // new one.
    newsUpdateNotice();
    sharedobj3.set("fpromonews1", fpromonews1);
    if (const auto news = placedClip("news_panel")) {
        news->gotoAndStop(kRebuildFrame);
    }
}

void MainScreen::gamebar2Fun() {
    ClickSoundFun();
    const auto& games = env_.settings.json("newsBanner2Games");
    NewsBanners banners = NewsBanners::fromRecord(fpromonews1, fpromonews2);
    openOutside(storeLinkOf(games, banners.second));
    logMoreGameNewsEvent(nameOf(games, banners.second));
    const auto news = placedClip("news_panel");
    // On the second layout a press opens and logs the game but neither moves nor saves the
    // position.
    if (banners.secondLayout()) {
        if (news) {
            news->gotoAndStop(kLayout2);
        }
        return;
    }
    banners.pressSecond();
    fpromonews2 = banners.second;
    sharedobj3.set("fpromonews2", fpromonews2);
    if (news) {
        news->gotoAndStop(kRebuildFrame);
    }
}

void MainScreen::newsNewgamenavigate() {
    ClickSoundFun();
    // A link from the downloaded promotion list goes through the confirm, https only.
    confirmDownloadedLink(newGamelaunchLink1);
    logMoreGameTitlePage(NewgameNameId + " news");
    if (currentFrame() == kGameSelection) {
        showNewsBadge(false);
    }
    if (const auto news = placedClip("news_panel")) {
        news->gotoAndStop(kRebuildFrame);
    }
}

void MainScreen::updatenewversion() {
    ClickSoundFun();
    RateMe();
}

void MainScreen::btnCloseFun() {
    if (const auto news = placedClip("news_panel")) {
        // Hiding is enough, since the next opening rebuilds the panel through kRebuildFrame.
        news->setVisible(false);
    }
    ClickSoundFun();
}

} // namespace shell

// The new-game promotion's requests, panel, sparkle and icon, over the pure rules of
// services/promotion.h.
#include "services/new_game_promotion.h"

#include "base/display_helpers.h"
#include "base/level_families.h"
#include "base/level_ids.h"
#include "platform/runtime/class_space.h"
#include "platform/services/url_opener.h"
#include "services/uncached_address.h"

#include <iostream>

namespace shell {

namespace {
constexpr const char* kPromotionModule = "newGamepromotionsize1new";
constexpr int kPutOffsBeforeClose = 4;
} // namespace

std::string NewGamePromotion::promotionCacheName() {
    return std::string(kPromotionModule) + kModuleExtension;
}

PromotionAnswers NewGamePromotion::promotionAnswers() const {
    return {s_.promoshowed,  s_.remind_me,  s_.remindLater, s_.SessionCheckFull,
            s_.remindme_int, s_.dont_showN, s_.get_now,     s_.ChangeIdNewCheck};
}

void NewGamePromotion::keepPromotionAnswers(const PromotionAnswers& answers) {
    s_.promoshowed = answers.promoshowed;
    s_.remind_me = answers.remind_me;
    s_.remindLater = answers.remindLater;
    s_.SessionCheckFull = answers.SessionCheckFull;
    s_.remindme_int = answers.remindme_int;
    s_.dont_showN = answers.dont_showN;
    s_.get_now = answers.get_now;
    s_.ChangeIdNewCheck = answers.ChangeIdNewCheck;
    // Into the record at once; the file follows with the next save of the main record.
    s_.sharedobj3.set("promoshowed", s_.promoshowed);
    s_.sharedobj3.set("remind_me", s_.remind_me);
    s_.sharedobj3.set("remindLater", s_.remindLater);
    s_.sharedobj3.set("SessionCheckFull", s_.SessionCheckFull);
    s_.sharedobj3.set("remindme_int", s_.remindme_int);
    s_.sharedobj3.set("dont_showN", s_.dont_showN);
    s_.sharedobj3.set("get_now", s_.get_now);
    s_.sharedobj3.set("ChangeIdNewCheck", s_.ChangeIdNewCheck);
}

void NewGamePromotion::requestPromotionList(PromotionPhase phase) {
    platform::Http* http = host_.http();
    if (http == nullptr) {
        return;
    }
    if (phase != PromotionPhase::IconOnly) {
        PromotionAnswers answers = promotionAnswers();
        countUnansweredShowing(answers, static_cast<std::int32_t>(s_.SessionNumber));
        keepPromotionAnswers(answers);
    }
    const std::weak_ptr<const void> alive = host_.lifetime();
    platform::TextHandlers handlers;
    handlers.complete = [this, alive, phase](std::string xml) {
        if (!alive.expired()) {
            applyPromotionList(xml, phase);
        }
    };
    if (phase != PromotionPhase::IconOnly) {
        handlers.error = [this, alive](const platform::HttpError&) {
            if (!alive.expired()) {
                ErrornewGame();
            }
        };
    }
    http->getText(
        uncachedAddress(host_.settings().text("promotionFolderURL") + "newGamePromotion.xml", host_.now()),
        platform::kListDownload, std::move(handlers));
}

void NewGamePromotion::newGamePromotionNew() {
    requestPromotionList(PromotionPhase::Startup);
}
void NewGamePromotion::newGamePromotion1() {
    requestPromotionList(PromotionPhase::IconOnly);
}
void NewGamePromotion::newGamePromotion() {
    requestPromotionList(PromotionPhase::Exit);
}
void NewGamePromotion::ErrornewGame() {
    host_.logMoreGameTitlePage("Failure");
}

void NewGamePromotion::applyPromotionList(const std::string& xml, PromotionPhase phase) {
    const std::optional<PromotionList> list = parsePromotionList(xml);
    if (!list) {
        return; // not readable: nothing taken, no panel, no icon, no refresh
    }
    promotionList_ = *list;
    s_.newGamelaunch = list->launch;
    s_.newGamelaunchLink = list->link;
    s_.newGamelaunchLink1 = list->newsLink;
    s_.ChangeIdNewgame = list->changeId;
    s_.MaxsessionIdNewgame = list->maxSession;
    s_.NewgameNameId = list->name;
    s_.PromoAirIDFullProm = list->promoId;
    if (phase != PromotionPhase::IconOnly) {
        s_.FullPromotionVersion = std::to_string(list->moduleVersion);
        s_.OfferEndDate = list->offerEndDate;
        s_.OffMonth = list->offMonth;
    }
    PromotionContext context;
    context.month = static_cast<int>(promotionNumber(s_.NowMonth));
    context.day = static_cast<int>(promotionNumber(s_.NowDate));
    context.levelsCompleted = s_.levels_completed_totally;
    context.ownId = s_.MyAirID;
    context.startCount = static_cast<std::int32_t>(s_.SessionNumber);
    context.cachedVersion = s_.FullPromotion;
    PromotionAnswers answers = promotionAnswers();
    const PromotionOutcome outcome = decidePromotion(*list, answers, phase, context);
    keepPromotionAnswers(answers);
    if (outcome.refreshModule) {
        downloadFullPromotionString();
    }
    if (outcome.showPanel) {
        newGameSwfLoad();
    }
    if (outcome.loadIcon) {
        graphicsLoaded1();
    }
}

void NewGamePromotion::fetchPromotionModule(std::function<bool()> wanted,
                                            std::function<void(platform::Bytes, platform::Bytes)> done) {
    platform::Http* http = host_.http();
    if (http == nullptr) {
        return;
    }
    const std::string url = host_.settings().text("promotionFolderURL") + promotionCacheName();
    const std::weak_ptr<const void> alive = host_.lifetime();
    const auto current = [alive, wanted = std::move(wanted)] { return !alive.expired() && wanted(); };
    auto withSignature = [http, url, current, done = std::move(done)](platform::Bytes module) {
        if (!current()) {
            return;
        }
        auto complete = [current, done, module = std::move(module)](platform::Bytes signature) {
            if (current()) {
                done(module, std::move(signature));
            }
        };
        http->getBytes(url + kSignatureExtension + "?", platform::kSignatureDownload,
                       {.complete = std::move(complete)});
    };
    http->getBytes(url + "?", platform::kModuleDownload, {.complete = std::move(withSignature)});
}

void NewGamePromotion::downloadFullPromotionString() {
    if (!promotionList_) {
        return;
    }
    const std::int32_t moduleVersion = promotionList_->moduleVersion;
    fetchPromotionModule([] { return true; },
                         [this, moduleVersion](platform::Bytes module, platform::Bytes signature) {
                             downloadComplete_handler(module, signature, moduleVersion);
                         });
}

void NewGamePromotion::downloadComplete_handler(const platform::Bytes& module,
                                                const platform::Bytes& signature,
                                                std::int32_t moduleVersion) {
    const platform::Status stored = storePromotionModule(host_.storage(), promotionCacheName(), module,
                                                         signature, platform::publisherKey(host_.settings()));
    if (!stored.ok()) {
        // The old copy and its version stay, so the next start fetches again.
        std::cerr << "promotion module not cached: " << stored.error() << "\n";
        return;
    }
    s_.FullPromotion = moduleVersion;
    s_.sharedobj3.set("FullPromotion", s_.FullPromotion);
}

void NewGamePromotion::newGameSwfLoad() {
    if (!host_.storage().exists(promotionCacheName()) ||
        (promotionPanel_ && promotionPanel_->parent() != nullptr)) {
        return;
    }
    sndloader1 = host_.moduleLoader();
    if (!sndloader1) {
        return;
    }
    sndloader1->handlers.complete = [this] { NewgameComplete(); };
    sndloader1->loadFile(host_.storage().directory() / promotionCacheName());
}

void NewGamePromotion::NewgameComplete() {
    const auto panel = std::dynamic_pointer_cast<platform::Clip>(sndloader1->root());
    if (!panel) {
        return;
    }
    s_.ChangeIdNewCheck = s_.NewgameNameIdChange = s_.ChangeIdNewgame;
    s_.sharedobj3.set("ChangeIdNewCheck", s_.ChangeIdNewCheck);
    s_.sharedobj3.set("NewgameNameIdChange", s_.NewgameNameIdChange);
    const auto holder = host_.placed("NG");
    if (host_.onGamePage() || !holder) {
        return;
    }
    s_.promoshowed = 1;
    s_.sharedobj3.set("promoshowed", s_.promoshowed);
    promotionPanel_ = panel;
    holder->addChild(panel);
    host_.coverWithBackdrop(*panel);
    for (const char* name : {"txt", "remind_mc", "close_mc", "dont_mc"}) {
        labelChild(panel, name, s_.languge);
    }
    const auto wire = [&panel](const char* name, const char* key, std::function<void()> action) {
        if (const auto button = panel->child(name)) {
            button->on(platform::Pointer::Click, key, std::move(action));
        }
    };
    wire("remind_mc", "remindFun", [this] { remindFun(); });
    wire("close_mc", "remindFun", [this] { remindFun(); });
    wire("dont_mc", "dontmcFun", [this] { dontmcFun(); });
    showObject(panel->child("remind_mc"), false);
    showObject(panel->child("close_mc"), false);
    if (const auto animation = panel->child<platform::Clip>("newReleaseButton_mc")) {
        labelChild(animation, "newReleaseButton", s_.languge);
        if (const auto get = animation->child("newReleaseButton")) {
            get->on(platform::Pointer::Click, "newgamenavigate", [this] { newgamenavigate(); });
        }
        const int last = animation->totalFrames();
        animation->frameAction(last, [this] { newReleaseButton_mcFun(); });
        animation->gotoAndPlay(std::min(2, last));
    } else {
        newReleaseButton_mcFun();
    }
    if (host_.onHomePage() && !s_.get_now && s_.newGamelaunch == "YES") {
        host_.showNewsBadge(true);
    }
    host_.logMoreGameTitlePage("sucess");
}

void NewGamePromotion::newReleaseButton_mcFun() {
    if (!promotionPanel_) {
        return;
    }
    if (const auto animation = promotionPanel_->child<platform::Clip>("newReleaseButton_mc")) {
        animation->stop();
    }
    const char* shown = s_.remind_me >= kPutOffsBeforeClose ? "close_mc" : "remind_mc";
    showObject(promotionPanel_->child(shown), true);
    labelChild(promotionPanel_, "close_mc", s_.languge);
    labelChild(promotionPanel_, "remind_mc", s_.languge);
}

void NewGamePromotion::removePromotionPanel() {
    if (promotionPanel_) {
        promotionPanel_->removeFromParent();
        promotionPanel_.reset();
    }
}

void NewGamePromotion::remindFun() {
    PromotionAnswers answers = promotionAnswers();
    answers.promoshowed = 2;
    ++answers.remindme_int;
    answers.SessionCheckFull = static_cast<std::int32_t>(s_.SessionNumber);
    answers.remindLater = true;
    ++answers.remind_me;
    closeAnswered(answers, "remind_later " + std::to_string(s_.SessionNumber));
}

void NewGamePromotion::dontmcFun() {
    PromotionAnswers answers = promotionAnswers();
    answers.promoshowed = 2;
    answers.dont_showN = true;
    closeAnswered(answers, "dont_show");
}

void NewGamePromotion::closeAnswered(const PromotionAnswers& answers, const std::string& logged) {
    keepPromotionAnswers(answers);
    removePromotionPanel();
    glitterFun();
    host_.logMoreGameTitlePage(logged);
    if (host_.onHomePage() && s_.newGamelaunch == "YES") {
        host_.showNewsBadge(true);
    }
}

void NewGamePromotion::newgamenavigate() {
    PromotionAnswers answers = promotionAnswers();
    answers.promoshowed = 2;
    host_.clickSound();
    answers.dont_showN = true;
    answers.get_now = true;
    keepPromotionAnswers(answers);
    // A link from the downloaded list leaves the app only after the player confirms it.
    host_.openDownloadedLink(s_.newGamelaunchLink);
    host_.logMoreGameTitlePage(s_.NewgameNameId + " Exit");
    removePromotionPanel();
}

void NewGamePromotion::glitterFun() {
    const auto holder = host_.placed("GL");
    const auto sparkle = std::dynamic_pointer_cast<platform::Clip>(host_.makeClass("glitter"));
    if (!holder || !sparkle) {
        return;
    }
    holder->addChild(sparkle);
    const auto inner = sparkle->child<platform::Clip>("mc");
    if (!inner) {
        sparkle->removeFromParent();
        return;
    }
    const std::weak_ptr<platform::Clip> weak = sparkle;
    if (const int a1 = inner->frameOf("a1"); a1 > 0) {
        inner->frameAction(a1, [weak, raw = inner.get()] {
            if (const auto shown = weak.lock()) {
                shown->setVisible(true);
                raw->gotoAndPlay(2);
            }
        });
    }
    if (const int a2 = inner->frameOf("a2"); a2 > 0) {
        inner->frameAction(a2, [this, weak, raw = inner.get()] {
            raw->stop();
            if (const auto shown = weak.lock()) {
                shown->setVisible(false);
                shown->removeFromParent();
            }
            if (host_.onHomePage()) {
                host_.showNewsBadge(true);
            }
        });
    }
    inner->gotoAndPlay(1);
}

void NewGamePromotion::graphicsLoaded1() {
    // The icon comes from the network copy, checked like the cached one, into its own file so
    // the cache is never replaced unchecked; only the latest request is taken.
    const std::uint32_t load = ++iconLoad_;
    fetchPromotionModule(
        [this, load] { return load == iconLoad_; },
        [this](platform::Bytes module, platform::Bytes signature) { loadPromotionIcon(module, signature); });
}

void NewGamePromotion::loadPromotionIcon(const platform::Bytes& module, const platform::Bytes& signature) {
    const std::string name = std::string(kPromotionModule) + "_icon" + kModuleExtension;
    if (!storePromotionModule(host_.storage(), name, module, signature,
                              platform::publisherKey(host_.settings()))
             .ok()) {
        return;
    }
    iconLoader_ = host_.moduleLoader();
    if (!iconLoader_) {
        return;
    }
    iconLoader_->handlers.complete = [this] {
        const auto space = iconLoader_->classSpace();
        auto icon = space && space->has("newgame1") ? space->create("newgame1") : getClassA("newgame1");
        if (icon) {
            host_.iconLoaded(std::move(icon));
            // The module stays open while its instance lives.
            iconModule_ = std::move(iconLoader_);
        }
    };
    iconLoader_->loadFile(host_.storage().directory() / name);
}

std::shared_ptr<platform::DisplayObject> NewGamePromotion::getClassA(const std::string& name) {
    if (sndloader1 && sndloader1->classSpace() && sndloader1->classSpace()->has(name)) {
        return sndloader1->classSpace()->create(name);
    }
    return host_.makeClass(name);
}

} // namespace shell

// The new-game promotion's requests, panel, sparkle and badge, and the offers list's update popup and
// reward, over the pure rules of services/promotion.h and services/offers.h.
#include "catalogue/level_families.h"
#include "catalogue/level_ids.h"
#include "platform/services/http.h"
#include "platform/services/module_loader.h"
#include "platform/services/url_opener.h"
#include "services/offers.h"
#include "services/promotion.h"
#include "shell/backdrop.h"
#include "shell/main_screen.h"

#include <iostream>

namespace shell {

namespace {
// The same base name gives the address to download, the cached copy and, with "_icon" added, the
// icon's own file. Changing it moves all of them together, and a copy cached under the old name is
// no longer found.
constexpr const char* kPromotionModule = "newGamepromotionsize1new";
// Compared with remind_me, which remindFun raises by one at each press: at 0 to 3 the panel ends
// its animation with remind_mc, from 4 on with close_mc.
constexpr int kPutOffsBeforeClose = 4;

// The scheduler's time makes the address differ from one request to the next, so a cached answer
// is not taken for the current list: at 5321 the address ends in "?5321". The url passed in must
// not have a query of its own.
std::string uncached(const std::string& url, platform::Millis sinceStart) {
    return url + "?" + std::to_string(sinceStart);
}

// The language key is used as a frame label. The cast yields null for a null object as well as for
// one that is not a clip, so callers may pass the result of child() unchecked.
void stopAtLanguage(const std::shared_ptr<platform::DisplayObject>& object, const std::string& key) {
    if (const auto clip = std::dynamic_pointer_cast<platform::Clip>(object)) {
        clip->gotoAndStop(key);
    }
}

void showChild(const std::shared_ptr<platform::DisplayObject>& parent, const char* name, bool visible) {
    if (const auto clip = std::dynamic_pointer_cast<platform::Clip>(parent)) {
        if (const auto child = clip->child(name)) {
            child->setVisible(visible);
        }
    }
}
} // namespace

std::string MainScreen::promotionCacheName() {
    return std::string(kPromotionModule) + kModuleExtension;
}

// The values are matched by position, so their order here must follow that of PromotionAnswers.
// The result is a copy: changes to it reach the screen only through keepPromotionAnswers.
PromotionAnswers MainScreen::promotionAnswers() const {
    return {promoshowed,  remind_me,  remindLater, SessionCheckFull,
            remindme_int, dont_showN, get_now,     ChangeIdNewCheck};
}

// Overwrites all eight members, not just the changed ones. A copy taken earlier must therefore not
// be written back after other code has set one of them directly, as NewgameComplete does with
// promoshowed and ChangeIdNewCheck.
void MainScreen::keepPromotionAnswers(const PromotionAnswers& answers) {
    promoshowed = answers.promoshowed;
    remind_me = answers.remind_me;
    remindLater = answers.remindLater;
    SessionCheckFull = answers.SessionCheckFull;
    remindme_int = answers.remindme_int;
    dont_showN = answers.dont_showN;
    get_now = answers.get_now;
    ChangeIdNewCheck = answers.ChangeIdNewCheck;
    // Into the record at once; the file follows with the next save of the main record.
    sharedobj3.set("promoshowed", promoshowed);
    sharedobj3.set("remind_me", remind_me);
    sharedobj3.set("remindLater", remindLater);
    sharedobj3.set("SessionCheckFull", SessionCheckFull);
    sharedobj3.set("remindme_int", remindme_int);
    sharedobj3.set("dont_showN", dont_showN);
    sharedobj3.set("get_now", get_now);
    sharedobj3.set("ChangeIdNewCheck", ChangeIdNewCheck);
}

// Startup and Exit requests first update the stored answers and log a failure; an IconOnly request
// does neither. All phases fetch the same list and meet again in applyPromotionList.
void MainScreen::requestPromotionList(PromotionPhase phase) {
    platform::Http* http = env_.services.http;
    if (http == nullptr) {
        return;
    }
    if (phase != PromotionPhase::IconOnly) {
        // Done before the request is sent, so the count is kept even if the list never arrives.
        PromotionAnswers answers = promotionAnswers();
        countUnansweredShowing(answers, static_cast<std::int32_t>(SessionNumber));
        keepPromotionAnswers(answers);
    }
    // The answer may come after the screen is gone. The handlers hold it weakly, so they neither
    // prolong its life nor touch `this` before the check.
    const std::weak_ptr<platform::DisplayObject> alive = weak_from_this();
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
        uncached(env_.settings.text("promotionFolderURL") + "newGamePromotion.xml", env_.scheduler.now()),
        std::move(handlers));
}

void MainScreen::newGamePromotionNew() {
    requestPromotionList(PromotionPhase::Startup);
}
void MainScreen::newGamePromotion1() {
    requestPromotionList(PromotionPhase::IconOnly);
}
void MainScreen::newGamePromotion() {
    requestPromotionList(PromotionPhase::Exit);
}
// Only a failed request is logged here. A list that arrives but cannot be parsed ends silently in
// applyPromotionList.
void MainScreen::ErrornewGame() {
    logMoreGameTitlePage("Failure");
}

// Takes the list's values into the screen, lets decidePromotion choose, and then carries out up to
// three independent actions: refresh the cached module, show the panel, load the icon.
void MainScreen::applyPromotionList(const std::string& xml, PromotionPhase phase) {
    const std::optional<PromotionList> list = parsePromotionList(xml);
    if (!list) {
        return; // not readable: nothing taken, no panel, no icon, no refresh
    }
    // Must be set before the refresh below, because downloadFullPromotionString returns at once
    // without it and reads the module version from it.
    promotionList_ = *list;
    newGamelaunch = list->launch;
    newGamelaunchLink = list->link;
    newGamelaunchLink1 = list->newsLink;
    ChangeIdNewgame = list->changeId;
    MaxsessionIdNewgame = list->maxSession;
    NewgameNameId = list->name;
    PromoAirIDFullProm = list->promoId;
    // An IconOnly pass leaves these three as an earlier Startup or Exit pass set them.
    if (phase != PromotionPhase::IconOnly) {
        FullPromotionVersion = std::to_string(list->moduleVersion);
        OfferEndDate = list->offerEndDate;
        OffMonth = list->offMonth;
    }
    PromotionContext context;
    context.month = static_cast<int>(promotionNumber(NowMonth));
    context.day = static_cast<int>(promotionNumber(NowDate));
    context.levelsCompleted = levels_completed_totally;
    context.ownId = MyAirID;
    context.startCount = static_cast<std::int32_t>(SessionNumber);
    // FullPromotion names the copy in the cache, since downloadComplete_handler sets it only after
    // a successful store. FullPromotionVersion, by contrast, is the version the list offers.
    context.cachedVersion = FullPromotion;
    PromotionAnswers answers = promotionAnswers();
    const PromotionOutcome outcome = decidePromotion(*list, answers, phase, context);
    // Written back before the actions start: newGameSwfLoad leads on to NewgameComplete, which
    // sets some of these answers itself, and a later write of this copy would undo that.
    keepPromotionAnswers(answers);
    if (outcome.refreshModule) {
        downloadFullPromotionString();
    }
    // The panel does not wait for a refresh started above. It loads whatever copy the cache holds
    // at this moment, and a newer one serves a later showing.
    if (outcome.showPanel) {
        newGameSwfLoad();
    }
    if (outcome.loadIcon) {
        graphicsLoaded1();
    }
}

// Fetches the module and then its signature, one after the other. Nothing is stored until both
// have arrived, so a failure of either leaves the cached copy and FullPromotion as they were.
void MainScreen::downloadFullPromotionString() {
    platform::Http* http = env_.services.http;
    if (http == nullptr || !promotionList_) {
        return;
    }
    const std::string url = env_.settings.text("promotionFolderURL") + promotionCacheName();
    // Taken by value now, because another list may replace promotionList_ while the downloads run,
    // and these bytes must not be recorded under that list's version.
    const std::int32_t moduleVersion = promotionList_->moduleVersion;
    const std::weak_ptr<platform::DisplayObject> alive = weak_from_this();
    http->getBytes(url + "?",
                   {.complete =
                        [this, alive, http, url, moduleVersion](platform::Bytes module) {
                            // Checked here as well as after the second download, so that a screen
                            // already gone does not start the signature request.
                            if (alive.expired()) {
                                return;
                            }
                            http->getBytes(
                                url + kSignatureExtension + "?",
                                {.complete =
                                     [this, alive, module, moduleVersion](platform::Bytes signature) {
                                         if (!alive.expired()) {
                                             downloadComplete_handler(module, signature, moduleVersion);
                                         }
                                     },
                                 .error = [](const platform::HttpError&) {}});
                        },
                    .error = [](const platform::HttpError&) {}});
}

void MainScreen::downloadComplete_handler(const platform::Bytes& module, const platform::Bytes& signature,
                                          std::int32_t moduleVersion) {
    const platform::Status stored = storePromotionModule(storage(), promotionCacheName(), module, signature,
                                                         platform::publisherKey(env_.settings));
    if (!stored.ok()) {
        // The old copy and its version stay, so the next start fetches again.
        std::cerr << "promotion module not cached: " << stored.error() << "\n";
        return;
    }
    // Follows the store and never precedes it. With version 3 cached and 4 on offer, a failed
    // store leaves 3 here, and the next decision still sees the difference.
    FullPromotion = moduleVersion;
    sharedobj3.set("FullPromotion", FullPromotion);
}

// Makes a new loader at each call, so the panel and the icon each have their own and can be
// replaced separately. Null when the platform offers no modules; both callers then give up
// quietly.
std::unique_ptr<platform::ModuleLoader> MainScreen::promotionLoader() const {
    if (env_.modules == nullptr) {
        return nullptr;
    }
    return std::make_unique<platform::ModuleLoader>(env_.scheduler, *env_.modules,
                                                    platform::publisherKey(env_.settings));
}

void MainScreen::newGameSwfLoad() {
    // Needs a cached copy, and does nothing while a panel is on display. A panel that has lost its
    // parent does not block a new load.
    if (!storage().exists(promotionCacheName()) ||
        (promotionPanel_ && promotionPanel_->parent() != nullptr)) {
        return;
    }
    // Kept as a member because it is needed after this call: NewgameComplete takes the root from
    // it, and getClassA looks up classes in it.
    sndloader1 = promotionLoader();
    if (!sndloader1) {
        return;
    }
    // Set before loadFile, so the completion cannot be missed however soon it comes.
    sndloader1->handlers.complete = [this] { NewgameComplete(); };
    sndloader1->loadFile(storage().directory() / promotionCacheName());
}

// Runs once the cached module is open: it records the change id, places the panel in "NG", wires
// its buttons and starts the button animation, whose last frame reveals the put-off or close
// button.
void MainScreen::NewgameComplete() {
    const auto panel = std::dynamic_pointer_cast<platform::Clip>(sndloader1->root());
    if (!panel) {
        return;
    }
    // Recorded as soon as the module has a usable root, ahead of the page check, so the id is kept
    // even when the panel is not placed.
    ChangeIdNewCheck = NewgameNameIdChange = ChangeIdNewgame;
    sharedobj3.set("ChangeIdNewCheck", ChangeIdNewCheck);
    sharedobj3.set("NewgameNameIdChange", NewgameNameIdChange);
    const auto holder = placedClip("NG");
    // The player may have entered a level while the module was loading. The panel is then not
    // placed, and promoshowed keeps its value.
    if (currentFrame() == kGamePage || !holder) {
        return;
    }
    // 1 stands for a panel placed but not yet answered; each of the three answer handlers moves it
    // to 2.
    promoshowed = 1;
    sharedobj3.set("promoshowed", promoshowed);
    promotionPanel_ = panel;
    holder->addChild(panel);
    addBackdrop(*panel);
    for (const char* name : {"txt", "remind_mc", "close_mc", "dont_mc"}) {
        stopAtLanguage(panel->child(name), languge);
    }
    // A button missing from the module is skipped. The reference to panel is used only during this
    // call, as the stored action captures nothing but the screen.
    const auto wire = [&panel](const char* name, const char* key, std::function<void()> action) {
        if (const auto button = panel->child(name)) {
            button->on(platform::Pointer::Click, key, std::move(action));
        }
    };
    wire("remind_mc", "remindFun", [this] { remindFun(); });
    // Closing counts as one more put-off, through the same handler and the same counters as
    // remind_mc.
    wire("close_mc", "remindFun", [this] { remindFun(); });
    wire("dont_mc", "dontmcFun", [this] { dontmcFun(); });
    // Both stay hidden until newReleaseButton_mcFun shows one of them, while dont_mc is left as
    // the module has it.
    showChild(panel, "remind_mc", false);
    showChild(panel, "close_mc", false);
    if (const auto animation = panel->child<platform::Clip>("newReleaseButton_mc")) {
        if (const auto get = animation->child("newReleaseButton")) {
            stopAtLanguage(get, languge);
            get->on(platform::Pointer::Click, "newgamenavigate", [this] { newgamenavigate(); });
        }
        // With 30 frames the clip plays from 2 and the action runs at 30. With a single frame
        // min(2, 1) gives 1, which is also the action's frame. The action is set before playing
        // starts so that it is in place when the frame is reached.
        const int last = animation->totalFrames();
        animation->frameAction(last, [this] { newReleaseButton_mcFun(); });
        animation->gotoAndPlay(std::min(2, last));
    } else {
        // Without the animation there is no last frame to wait for, so the button is revealed at
        // once.
        newReleaseButton_mcFun();
    }
    if (currentFrame() == kGameSelection && !get_now && newGamelaunch == "YES") {
        showNewsBadge(true);
    }
    logMoreGameTitlePage("sucess");
}

// Reached from the animation's last frame or directly from NewgameComplete. The stop holds the
// clip there, as it would otherwise loop and run this action again.
void MainScreen::newReleaseButton_mcFun() {
    if (!promotionPanel_) {
        return;
    }
    if (const auto animation = promotionPanel_->child<platform::Clip>("newReleaseButton_mc")) {
        animation->stop();
    }
    const char* shown = remind_me >= kPutOffsBeforeClose ? "close_mc" : "remind_mc";
    showChild(promotionPanel_, shown, true);
    stopAtLanguage(promotionPanel_->child("close_mc"), languge);
    stopAtLanguage(promotionPanel_->child("remind_mc"), languge);
}

// The reset matters as much as the removal: with no panel held, newReleaseButton_mcFun returns
// early and newGameSwfLoad may load again.
void MainScreen::removePromotionPanel() {
    if (promotionPanel_) {
        promotionPanel_->removeFromParent();
        promotionPanel_.reset();
    }
}

// Counts the put-off and notes the session in which it happened. If remind_me was 3 it becomes 4,
// so a panel shown with that value offers close_mc instead of remind_mc.
void MainScreen::remindFun() {
    PromotionAnswers answers = promotionAnswers();
    answers.promoshowed = 2;
    ++answers.remindme_int;
    answers.SessionCheckFull = static_cast<std::int32_t>(SessionNumber);
    answers.remindLater = true;
    removePromotionPanel();
    glitterFun();
    ++answers.remind_me;
    keepPromotionAnswers(answers);
    logMoreGameTitlePage("remind_later " + std::to_string(SessionNumber));
    if (currentFrame() == kGameSelection && newGamelaunch == "YES") {
        showNewsBadge(true);
    }
}

// Unlike remindFun, this leaves the put-off counters and the session alone and sets only the
// lasting refusal.
void MainScreen::dontmcFun() {
    PromotionAnswers answers = promotionAnswers();
    answers.promoshowed = 2;
    answers.dont_showN = true;
    keepPromotionAnswers(answers);
    removePromotionPanel();
    glitterFun();
    logMoreGameTitlePage("dont_show");
    if (currentFrame() == kGameSelection && newGamelaunch == "YES") {
        showNewsBadge(true);
    }
}

void MainScreen::newgamenavigate() {
    PromotionAnswers answers = promotionAnswers();
    answers.promoshowed = 2;
    ClickSoundFun();
    // Both flags are set: dont_showN as for a refusal, and get_now, which keeps NewgameComplete
    // from showing the news badge. They are stored before the link is confirmed, so the press
    // counts even if the player then declines to leave.
    answers.dont_showN = true;
    answers.get_now = true;
    keepPromotionAnswers(answers);
    // A link from the downloaded list leaves the app only after the player confirms it.
    confirmDownloadedLink(newGamelaunchLink);
    logMoreGameTitlePage(NewgameNameId + " Exit");
    removePromotionPanel();
}

// Plays the "glitter" clip once in the "GL" holder. Its inner clip "mc" drives it by frame labels:
// a1 shows it, a2 ends it, takes it out and turns on the badge if the game selection is open.
void MainScreen::glitterFun() {
    const auto holder = placedClip("GL");
    const auto sparkle = std::dynamic_pointer_cast<platform::Clip>(getClass("glitter"));
    if (!holder || !sparkle) {
        return;
    }
    holder->addChild(sparkle);
    const auto inner = sparkle->child<platform::Clip>("mc");
    if (!inner) {
        sparkle->removeFromParent();
        return;
    }
    // The actions are stored in the inner clip, which the sparkle owns. A shared pointer in them
    // would form a cycle and keep the sparkle alive after its removal.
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
            // The inner clip is stopped first, because taking out the sparkle may free it; nothing
            // after that uses raw.
            raw->stop();
            if (const auto shown = weak.lock()) {
                shown->setVisible(false);
                shown->removeFromParent();
            }
            if (currentFrame() == kGameSelection) {
                showNewsBadge(true);
            }
        });
    }
    // Started last, so that neither labelled frame is passed before its action is in place.
    inner->gotoAndPlay(1);
}

void MainScreen::graphicsLoaded1() {
    platform::Http* http = env_.services.http;
    if (http == nullptr) {
        return;
    }
    // The icon comes from the network copy, checked like the cached one, into its own file so
    // the cache is never replaced unchecked.
    const std::string url = env_.settings.text("promotionFolderURL") + promotionCacheName();
    // Numbers the loads so that only the latest counts. If a second call raises iconLoad_ to 2
    // while the first still waits, the answers carrying 1 are dropped, whichever download they
    // belong to.
    const std::uint32_t load = ++iconLoad_;
    const std::weak_ptr<platform::DisplayObject> alive = weak_from_this();
    http->getBytes(url + "?", {.complete = [this, alive, http, url, load](platform::Bytes module) {
                       if (alive.expired() || load != iconLoad_) {
                           return;
                       }
                       http->getBytes(url + kSignatureExtension + "?",
                                      {.complete = [this, alive, module, load](platform::Bytes signature) {
                                          if (!alive.expired() && load == iconLoad_) {
                                              loadPromotionIcon(module, signature);
                                          }
                                      }});
                   }});
}

// A store that fails leaves the present icon in place. FullPromotion is not touched, since this
// file is separate from the panel's cached copy.
void MainScreen::loadPromotionIcon(const platform::Bytes& module, const platform::Bytes& signature) {
    const std::string name = std::string(kPromotionModule) + "_icon" + kModuleExtension;
    if (!storePromotionModule(storage(), name, module, signature, platform::publisherKey(env_.settings))
             .ok()) {
        return;
    }
    iconLoader_ = promotionLoader();
    if (!iconLoader_) {
        return;
    }
    iconLoader_->handlers.complete = [this] {
        const auto space = iconLoader_->classSpace();
        // The icon's own module comes first, then the panel's module, then the application's own
        // classes, the last two through getClassA.
        auto icon = space && space->has("newgame1") ? space->create("newgame1") : getClassA("newgame1");
        if (icon) {
            // The order matters: this lets go of the previous icon before the next assignment
            // closes the previous module. Moving the loader only passes on its ownership, so the
            // handler running here, which the loader holds, is not destroyed under way.
            iconmc = std::move(icon);
            // The module stays open while its instance lives.
            iconModule_ = std::move(iconLoader_);
        }
    };
    iconLoader_->loadFile(storage().directory() / name);
}

// Prefers a class from the panel's module and falls back to the application's own when no module
// is loaded or it lacks the name.
std::shared_ptr<platform::DisplayObject> MainScreen::getClassA(const std::string& name) {
    if (sndloader1 && sndloader1->classSpace() && sndloader1->classSpace()->has(name)) {
        return sndloader1->classSpace()->create(name);
    }
    return getClass(name);
}

void MainScreen::showNewsBadge(bool visible) {
    if (news_btn) {
        if (const auto mark = news_btn->child("exm")) {
            mark->setVisible(visible);
        }
    }
}

// --- Offers list and update reward ----------------------------------------------------------

void MainScreen::LoadExternalOffers() {
    platform::Http* http = env_.services.http;
    if (http == nullptr) {
        return;
    }
    const std::weak_ptr<platform::DisplayObject> alive = weak_from_this();
    // A failed request is ignored: processXML does not run, so neither the popup nor the reward
    // panel changes.
    http->getText(
        uncached(env_.settings.text("offersFolderURL") + "SeasonalOfferXML.xml", env_.scheduler.now()),
        {.complete =
             [this, alive](std::string xml) {
                 if (!alive.expired()) {
                     processXML(xml);
                 }
             },
         .error = [](const platform::HttpError&) {}});
}

void MainScreen::processXML(const std::string& xml) {
    if (const auto latest = offersLatestVersion(xml, architecture)) {
        processUpdateXML(*latest);
    }
}

void MainScreen::processUpdateXML(const std::string& latest) {
    // Stored before anything is decided, because showUpdateReward compares it with the running
    // version.
    version1 = latest;
    const UpdateDecision decision = decideUpdate(CurrentVer, version1, IsUpdateClicked);
    if (decision.showPopup) {
        if (const auto popup = placedClip("updatePop")) {
            popup->setVisible(true);
            stopAtLanguage(popup->child("txt1"), languge);
            stopAtLanguage(popup->child("txt2"), languge);
            if (const auto store = popup->child("goStoreBtn")) {
                store->on(platform::Pointer::Click, "Func", [this] { Func(); });
            }
            if (const auto close = popup->child("closeBtn")) {
                close->on(platform::Pointer::Click, "closeBtnFun", [this] { closeBtnFun(); });
            }
        }
        // Set when the popup falls due, not when the store button is pressed, and even if the page
        // has no popup clip. It is saved at once because the reward is checked after the update,
        // in a later run.
        IsUpdateClicked = true;
        sharedobj3.set("IsUpdateClicked", true);
        MainStorage();
    }
    if (currentFrame() == kGameSelection) {
        showUpdateReward();
    }
}

void MainScreen::showUpdateReward() {
    const auto panel = placedClip("rewardPanel1");
    if (!panel) {
        return;
    }
    // The reward is due once the popup has been offered and the running version has caught up:
    // offered while 1.1 was the latest, it appears when CurrentVer is 1.1 too. The empty test
    // covers the time before a list has been read.
    const bool due = IsUpdateClicked && !version1.empty() && version1 == CurrentVer;
    if (due) {
        stopAtLanguage(panel->child("rwd_txt"), languge);
        if (const auto claim = panel->child("claim")) {
            stopAtLanguage(claim, languge);
            claim->on(platform::Pointer::Click, "ClaimBonus", [this] { ClaimBonus(); });
        }
    }
    panel->setVisible(due);
}

void MainScreen::Func() {
    ClickSoundFun();
    openOutside(_urlStr);
}

// Closing leaves IsUpdateClicked set, so a player who updates later can still claim the reward.
void MainScreen::closeBtnFun() {
    ClickSoundFun();
    if (const auto popup = placedClip("updatePop")) {
        popup->setVisible(false);
    }
}

void MainScreen::ClaimBonus() {
    ClickSoundFun();
    // Claimed once: a second press before the panel hides, or a stale panel, grants nothing.
    if (!IsUpdateClicked) {
        return;
    }
    totalCoins += kUpdateReward;
    if (const auto panel = placedClip("rewardPanel1")) {
        panel->setVisible(false);
    }
    if (coinTxt) {
        coinTxt->setText(std::to_string(totalCoins));
    }
    // The coins and the cleared flag go out in the same MainStorage call, so no save falls between
    // them that would keep the coins and still allow another claim.
    sharedobj3.set("tcoin", totalCoins);
    IsUpdateClicked = false;
    sharedobj3.set("IsUpdateClicked", false);
    MainStorage();
}

} // namespace shell

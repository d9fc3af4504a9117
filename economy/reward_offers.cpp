// The reward box and the gift box with their clips, and the rewarded video's grant.
#include "economy/reward_offers.h"

#include "base/backdrop.h"
#include "base/display_helpers.h"
#include "economy/panel_parts.h"
#include "platform/runtime/text_field.h"

#include <functional>

namespace shell {

namespace {

constexpr int kPlainReward = 5;
constexpr int kDoubledReward = 10;
constexpr platform::Millis kCloseAfterGrant = 300;

// The reward box is made once and stays hidden until a completion offers it. It has no close of its
// own: until its grant closes it, the score page behind it takes no presses (leaving from there would
// leave the box standing over the home page).
class RewardBoxClip : public BackdropPanel {
public:
    RewardBoxClip() { setVisible(false); }
};

// A coin burst of the box: rests on frame 1 without input; played from frame 2 it plays the coin
// sound and on its last frame grants the box's amount once and rests again.
class CoinBurst : public platform::Clip {
public:
    explicit CoinBurst(int frames) {
        setTotalFrames(frames);
        frameAction(1, [this] {
            stop();
            setPointerInput(false);
        });
        frameAction(2, [this] {
            if (RewardOffers* offers = offersAbove(this)) {
                offers->playSound("coincollect");
            }
        });
        frameAction(frames, [this] {
            stop();
            if (RewardOffers* offers = offersAbove(this)) {
                offers->rewardAfterClaim();
            }
            gotoAndStop(1);
        });
    }
};

// A reward animation: rests on frame 1; played on, it stops on its last frame and grants.
class RewardAnimation : public platform::Clip {
public:
    static constexpr int kFrames = 28;
    RewardAnimation() {
        setTotalFrames(kFrames);
        frameAction(1, [this] { stop(); });
        frameAction(kFrames, [this] {
            stop();
            if (RewardOffers* offers = offersAbove(this)) {
                offers->rewardAfterClaim();
            }
        });
    }
};

constexpr int kGiftFrames = 43;
constexpr int kDoubledExtra = 10;

// The gift box: frame 1 rests, 25 claps, 30 and 43 arm its buttons (43 rests there).
class GiftBoxClip : public platform::Clip {
public:
    GiftBoxClip() {
        setTotalFrames(kGiftFrames);
        frameAction(1, [this] { stop(); });
        frameAction(25, [this] {
            if (RewardOffers* offers = offersAbove(this)) {
                offers->clapSound();
            }
        });
        frameAction(30, [this] {
            if (RewardOffers* offers = offersAbove(this)) {
                offers->FinboxFun();
            }
        });
        frameAction(kGiftFrames, [this] {
            stop();
            showObject(child("watchadNew"), false);
            if (RewardOffers* offers = offersAbove(this)) {
                if (const auto coins = child<platform::TextField>("coinTxt")) {
                    coins->setText(std::to_string(offers->walletCoins()));
                }
                offers->FinboxFun();
            }
        });
    }
};

// The gift box's coin burst: rests without input; played from frame 2 it ends in the gift grant.
class GiftCoinBurst : public platform::Clip {
public:
    GiftCoinBurst() {
        setTotalFrames(18);
        frameAction(1, [this] {
            stop();
            setPointerInput(false);
        });
        frameAction(18, [this] {
            gotoAndStop(1);
            if (RewardOffers* offers = offersAbove(this)) {
                offers->newcoingetfun2();
            }
        });
    }
};

// The gift-not-found notice closes itself when pressed; a press beside it reaches nothing.
class GiftNotFound : public BackdropPanel {
public:
    GiftNotFound() {
        on(platform::Pointer::Click, "close", [this] { setVisible(false); });
    }
};

// A box's button with its handler armed, or taken off.
void arm(const std::shared_ptr<platform::DisplayObject>& button, platform::Pointer event, const char* key,
         bool armed, std::function<void()> handler) {
    if (!button) {
        return;
    }
    if (armed) {
        button->on(event, key, std::move(handler));
    } else {
        button->off(event, key);
    }
}

} // namespace

void RewardOffers::addClasses(platform::ClassSpace& classes) {
    classes.add<GiftBoxClip>("giftboxMc");
    classes.add<GiftCoinBurst>("Symbol42copy3_533");
    classes.add<GiftNotFound>("giftNotFound_mc");
    classes.add<RewardBoxClip>("rewardMc");
    classes.add("Symbol42copy_546", [] { return std::make_shared<CoinBurst>(15); });
    classes.add("Symbol42copy2_548", [] { return std::make_shared<CoinBurst>(18); });
    classes.add<RewardAnimation>("Symbol72copy_525");
}

RewardOffers* offersAbove(platform::DisplayObject* object) {
    for (platform::DisplayObject* o = object; o != nullptr; o = o->parent()) {
        if (auto* owner = dynamic_cast<OfferOwner*>(o)) {
            return &owner->rewardOffers();
        }
    }
    return nullptr;
}

void RewardOffers::newrewardfun() {
    const auto box = host_.rewardBox();
    if (!box) {
        return;
    }
    if (const auto holder = host_.placed("RMc")) {
        holder->addChild(box);
    }
    box->setVisible(true);
    if (const auto burst = clipIn(box, "coin")) {
        burst->gotoAndStop(1);
    }
    box->gotoAndStop(1);
    setText(box, "coinTxt", std::to_string(s_.totalCoins));
    s_.claimrewArr = kPlainReward;
    setText(box, "r2", std::to_string(kPlainReward));
    setText(box, "r3", std::to_string(kDoubledReward));
    for (const char* caption : {"clm", "txt1", "txt2", "txt3", "extx2", "extx3"}) {
        labelChild(box, caption, s_.languge);
    }
    s_.sharedobj3.set("rewarddisplay", s_.rewarddisplay);
    rewardOffer_ = Offer::Offered;
    rewardOfferId_ = s_.ssst;
    armRewardButtons(true);
}

void RewardOffers::armRewardButtons(bool armed) {
    const auto box = host_.rewardBox();
    arm(box ? box->child("clm") : nullptr, platform::Pointer::Down, "newclaimrewardfun", armed,
        [this] { newclaimrewardfun(); });
    arm(box ? box->child("doublereward") : nullptr, platform::Pointer::Down, "doublerewardFun", armed,
        [this] { doublerewardFun(); });
}

void RewardOffers::newclaimrewardfun() {
    const auto box = host_.rewardBox();
    if (rewardOffer_ != Offer::Offered) {
        return;
    }
    rewardOffer_ = Offer::Granting;
    armRewardButtons(false);
    // The claim is final: a video reward that still comes is the video's own grant, not the box's.
    s_.Reward_ADS = false;
    s_.claimrewArr = kPlainReward;
    if (const auto burst = clipIn(box, "coin")) {
        burst->gotoAndPlay(2);
    }
}

void RewardOffers::doublerewardFun() {
    const auto box = host_.rewardBox();
    if (rewardOffer_ != Offer::Offered) {
        return;
    }
    if (const auto spinner = clipIn(box, "pros")) {
        spinner->gotoAndPlay(2);
    }
    s_.Reward_ADS = true;
    s_.claimrewArr = kDoubledReward;
    host_.requestRewardedVideo();
}

void RewardOffers::newrewarDouble() {
    const auto box = host_.rewardBox();
    if (rewardOffer_ != Offer::Offered) {
        return;
    }
    rewardOffer_ = Offer::Granting;
    armRewardButtons(false);
    setText(box, "r3", std::to_string(s_.claimrewArr));
    if (const auto burst = clipIn(box, "coin1")) {
        burst->gotoAndPlay(2);
    }
}

void RewardOffers::rewardAfterClaim() {
    const auto box = host_.rewardBox();
    if (rewardOffer_ != Offer::Granting) {
        return;
    }
    rewardOffer_ = Offer::None;
    // The mark first, so the one save below carries it together with the coins.
    Value done = s_.completion();
    if (done.isRecord()) {
        done.set("Rew" + std::to_string(rewardOfferId_), true);
        s_.sharedobj3.set("completed", done);
    }
    s_.totalCoins = coinsAdded(s_.totalCoins, s_.claimrewArr);
    host_.refreshCoinDisplays();
    setText(box, "coinTxt", std::to_string(s_.totalCoins));
    if (box) {
        box->after(kCloseAfterGrant, [this] {
            const auto shown = host_.rewardBox();
            if (shown && shown->visible()) {
                closeRewardBox();
            }
        });
    }
    host_.saveToCloud();
}

void RewardOffers::closeRewardBox() {
    takeOut(host_.rewardBox());
}

void RewardOffers::WatchVideoSuccess() {
    const auto box = host_.rewardBox();
    const auto earn = host_.earnPanel();
    const auto hint = host_.hintPanel();
    if (showingOnPage(hint) && !showingOnPage(earn)) {
        s_.totalCoins = coinsAdded(s_.totalCoins, s_.WATCH_VIDEO_COINS);
    } else if (box && box->visible() && s_.Reward_ADS) {
        // The box's doubled claim takes the reward; its coins come with that claim's grant.
        s_.Reward_ADS = false;
        s_.claimrewArr = kDoubledReward;
        newrewarDouble();
    } else if (giftTakesVideoReward()) {
        // The gift box's doubled claim took the reward.
    } else {
        s_.totalCoins = coinsAdded(s_.totalCoins, s_.WATCH_VIDEO_COINS);
    }
    // Refreshes and saves, then brings back the spend that waited for these coins.
    host_.coinsEarned();
    host_.saveToCloud();
}

void RewardOffers::InitDailyBonus() {
    if (const auto button = host_.placed("bonus")) {
        button->on(platform::Pointer::Click, "DailyGift", [this] { DailyGift(); });
    }
    if (const auto display = host_.giftDisplay()) {
        setText(display, "Nxt_Reward_txt", std::to_string(s_.RandomBonus));
    }
    CheckGiftAvailability();
}

void RewardOffers::CheckGiftAvailability() {
    if (!host_.onHomePage()) {
        return;
    }
    const auto timer = host_.giftTimer();
    showObject(timer, false);
    if (!s_.isGiftBoxAvaiable) {
        showObject(timer, true);
        showObject(host_.placed("bonus"), true);
    }
}

void RewardOffers::DailyGift() {
    host_.clickSound();
    if (s_.isGiftBoxAvaiable) {
        return;
    }
    if (const auto notice = host_.placed("mcGiftNotFound")) {
        labelChild(notice, "txt", s_.languge);
        notice->setVisible(true);
    }
}

void RewardOffers::showWaitingGiftBox() {
    const auto gift = host_.giftBox();
    if ((s_.rewardcount != 1 && s_.rewardcount != 2) || !gift) {
        return;
    }
    if (const auto giftLayer = host_.placed("GMc")) {
        giftLayer->addChild(gift);
    }
    gift->setVisible(true);
    giftOffer_ = Offer::Offered;
    s_.Addon_ADS = false;
    gift->gotoAndStop(gift->totalFrames());
}

int RewardOffers::giftBaseAmount() const {
    // A stance from a saved record that has no amount behind it grants the first amount.
    const int stance = s_.RewardStance >= 1 && s_.RewardStance <= 7 ? s_.RewardStance : 1;
    const Value amount = s_.BonusRewards.at(static_cast<std::size_t>(stance));
    return amount.isNumber() ? amount.asInt() : 0;
}

void RewardOffers::armGiftButtons(bool claim, bool doubled) {
    const auto gift = host_.giftBox();
    arm(gift ? gift->child("clm1") : nullptr, platform::Pointer::Click, "ClaimYourGift1", claim,
        [this] { ClaimYourGift1(); });
    arm(gift ? gift->child("watchvideo1") : nullptr, platform::Pointer::Click, "DoubleUp1", doubled,
        [this] { DoubleUp1(); });
}

void RewardOffers::FinboxFun() {
    const auto gift = host_.giftBox();
    if (giftOffer_ != Offer::Offered) {
        return;
    }
    armGiftButtons(true, !s_.Addon_ADS);
    for (const char* caption : {"clm1", "watchvideo1", "extx1", "extx2", "extx3"}) {
        labelChild(gift, caption, s_.languge);
    }
    const int base = giftBaseAmount();
    setText(gift, "tx1", std::to_string(base));
    setText(gift, "tx2", std::to_string(base + kDoubledExtra));
    s_.RandomBonus = base;
}

void RewardOffers::ClaimYourGift1() {
    const auto gift = host_.giftBox();
    if (giftOffer_ != Offer::Offered) {
        return;
    }
    giftOffer_ = Offer::Granting;
    // The claim is final: a video reward that still comes is a plain video grant.
    s_.Addon_ADS = false;
    s_.RandomBonus = giftBaseAmount();
    armGiftButtons(false, false);
    if (const auto burst = gift->child<platform::Clip>("coin1")) {
        burst->gotoAndPlay(2);
    }
    host_.clickSound();
}

void RewardOffers::DoubleUp1() {
    const auto gift = host_.giftBox();
    if (giftOffer_ != Offer::Offered) {
        return;
    }
    s_.RandomBonus = giftBaseAmount() + kDoubledExtra;
    s_.Addon_ADS = true;
    armGiftButtons(true, false);
    if (const auto spinner = gift->child<platform::Clip>("pros")) {
        spinner->gotoAndPlay(2);
    }
    host_.clickSound();
    host_.requestRewardedVideo();
}

bool RewardOffers::giftTakesVideoReward() {
    const auto gift = host_.giftBox();
    if (!(showingOnPage(gift) && s_.Addon_ADS)) {
        return false;
    }
    s_.Addon_ADS = false;
    if (giftOffer_ == Offer::Offered) {
        giftOffer_ = Offer::Granting;
        armGiftButtons(false, false);
        newcoingetfun2();
    }
    return true;
}

void RewardOffers::newcoingetfun2() {
    const auto gift = host_.giftBox();
    if (giftOffer_ != Offer::Granting) {
        return;
    }
    giftOffer_ = Offer::None;
    // The mark goes into the record first, so the one save of the grant carries both.
    s_.rewardcount = 3;
    s_.sharedobj3.set("rewardcount", s_.rewardcount);
    s_.sharedobj3.set("GofferTimeFinish", true);
    if (s_.setNewArra.isArray()) {
        s_.setNewArra.setAt(3, 0);
        s_.sharedobj3.set("setNewArra", s_.setNewArra);
    }
    getCoinFromGiftBox(s_.RandomBonus);
    setText(gift, "coinTxt", std::to_string(s_.totalCoins));
    gift->after(kCloseAfterGrant, [this] {
        const auto shown = host_.giftBox();
        shown->setVisible(false);
        shown->gotoAndStop(1);
        shown->removeFromParent();
        s_.rewardcount = 0;
        s_.sharedobj3.set("rewardcount", s_.rewardcount);
        showObject(host_.giftTimer(), true);
        const auto earn = host_.earnPanel();
        showObject(earn ? earn->child("GiftTimer") : nullptr, true);
        s_.sharedobj3.set("RewardStance", s_.RewardStance);
        s_.isGiftBoxAvaiable = false;
        s_.sharedobj3.set("isGiftBoxAvaiable", false);
    });
}

void RewardOffers::getCoinFromGiftBox(int amount) {
    s_.totalCoins = coinsAdded(s_.totalCoins, amount);
    s_.sharedobj3.set("totalCoins", s_.totalCoins);
    host_.refreshCoinDisplays();
}

} // namespace shell

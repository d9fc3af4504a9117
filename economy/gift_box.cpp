// The gift button and the gift box. No gift is ever made available here, so the button always shows
// its not-found notice; a box left half-claimed in a restored record is shown on the home page until
// it is claimed, plainly or doubled by a rewarded video, and grants once per showing.
#include "catalogue/display_helpers.h"
#include "economy/main_screen_above.h"
#include "platform/runtime/text_field.h"
#include "shell/backdrop.h"

namespace shell {

namespace {

constexpr int kGiftFrames = 43;
constexpr int kDoubledExtra = 10;
constexpr platform::Millis kCloseAfterGrant = 300;

// The gift box: frame 1 rests, 25 claps, 30 and 43 arm its buttons (43 rests there).
class GiftBoxClip : public platform::Clip {
public:
    GiftBoxClip() {
        setTotalFrames(kGiftFrames);
        frameAction(1, [this] { stop(); });
        frameAction(25, [this] {
            if (MainScreen* main = mainScreenAbove(this)) {
                main->PlayClapSound();
            }
        });
        frameAction(30, [this] {
            if (MainScreen* main = mainScreenAbove(this)) {
                main->FinboxFun();
            }
        });
        frameAction(kGiftFrames, [this] {
            stop();
            showObject(child("watchadNew"), false);
            if (MainScreen* main = mainScreenAbove(this)) {
                if (const auto coins = child<platform::TextField>("coinTxt")) {
                    coins->setText(std::to_string(main->totalCoins));
                }
                main->FinboxFun();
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
            if (MainScreen* main = mainScreenAbove(this)) {
                main->newcoingetfun2();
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

} // namespace

void MainScreen::addGiftClasses(platform::ClassSpace& classes) {
    classes.add<GiftBoxClip>("giftboxMc");
    classes.add<GiftCoinBurst>("Symbol42copy3_533");
    classes.add<GiftNotFound>("giftNotFound_mc");
}

void MainScreen::InitDailyBonus() {
    if (const auto button = placedClip("bonus")) {
        button->on(platform::Pointer::Click, "DailyGift", [this] { DailyGift(); });
    }
    if (mcGiftBox) {
        setText(mcGiftBox, "Nxt_Reward_txt", std::to_string(RandomBonus));
    }
    CheckGiftAvailability();
}

void MainScreen::CheckGiftAvailability() {
    if (currentFrame() != kGameSelection) {
        return;
    }
    showObject(GiftTimer, false);
    if (!isGiftBoxAvaiable) {
        showObject(GiftTimer, true);
        showObject(placedClip("bonus"), true);
    }
}

void MainScreen::DailyGift() {
    ClickSoundFun();
    if (isGiftBoxAvaiable) {
        return;
    }
    if (const auto notice = placedClip("mcGiftNotFound")) {
        labelChild(notice, "txt", languge);
        notice->setVisible(true);
    }
}

void MainScreen::showWaitingGiftBox() {
    if ((rewardcount != 1 && rewardcount != 2) || !BonusBox) {
        return;
    }
    if (const auto giftLayer = placedClip("GMc")) {
        giftLayer->addChild(BonusBox);
    }
    BonusBox->setVisible(true);
    giftOffer_ = GiftOffer::Offered;
    Addon_ADS = false;
    BonusBox->gotoAndStop(BonusBox->totalFrames());
}

int MainScreen::giftBaseAmount() const {
    // A stance from a saved record that has no amount behind it grants the first amount.
    const int stance = RewardStance >= 1 && RewardStance <= 7 ? RewardStance : 1;
    const Value amount = BonusRewards.at(static_cast<std::size_t>(stance));
    return amount.isNumber() ? amount.asInt() : 0;
}

void MainScreen::armGiftButtons(bool claim, bool doubled) {
    const auto clm = BonusBox ? BonusBox->child("clm1") : nullptr;
    const auto video = BonusBox ? BonusBox->child("watchvideo1") : nullptr;
    if (clm) {
        claim ? clm->on(platform::Pointer::Click, "ClaimYourGift1", [this] { ClaimYourGift1(); })
              : clm->off(platform::Pointer::Click, "ClaimYourGift1");
    }
    if (video) {
        doubled ? video->on(platform::Pointer::Click, "DoubleUp1", [this] { DoubleUp1(); })
                : video->off(platform::Pointer::Click, "DoubleUp1");
    }
}

void MainScreen::FinboxFun() {
    if (giftOffer_ != GiftOffer::Offered) {
        return;
    }
    armGiftButtons(true, !Addon_ADS);
    for (const char* caption : {"clm1", "watchvideo1", "extx1", "extx2", "extx3"}) {
        labelChild(BonusBox, caption, languge);
    }
    const int base = giftBaseAmount();
    setText(BonusBox, "tx1", std::to_string(base));
    setText(BonusBox, "tx2", std::to_string(base + kDoubledExtra));
    RandomBonus = base;
}

void MainScreen::ClaimYourGift1() {
    if (giftOffer_ != GiftOffer::Offered) {
        return;
    }
    giftOffer_ = GiftOffer::Granting;
    // The claim is final: a video reward that still comes is a plain video grant.
    Addon_ADS = false;
    RandomBonus = giftBaseAmount();
    armGiftButtons(false, false);
    if (const auto burst = BonusBox->child<platform::Clip>("coin1")) {
        burst->gotoAndPlay(2);
    }
    ClickSoundFun();
}

void MainScreen::DoubleUp1() {
    if (giftOffer_ != GiftOffer::Offered) {
        return;
    }
    RandomBonus = giftBaseAmount() + kDoubledExtra;
    Addon_ADS = true;
    armGiftButtons(true, false);
    if (const auto spinner = BonusBox->child<platform::Clip>("pros")) {
        spinner->gotoAndPlay(2);
    }
    ClickSoundFun();
    displayIncentivizedAd();
}

bool MainScreen::giftTakesVideoReward() {
    if (!(BonusBox && BonusBox->visible() && BonusBox->parent() != nullptr && Addon_ADS)) {
        return false;
    }
    Addon_ADS = false;
    if (giftOffer_ == GiftOffer::Offered) {
        giftOffer_ = GiftOffer::Granting;
        armGiftButtons(false, false);
        newcoingetfun2();
    }
    return true;
}

void MainScreen::newcoingetfun2() {
    if (giftOffer_ != GiftOffer::Granting) {
        return;
    }
    giftOffer_ = GiftOffer::None;
    // The mark goes into the record first, so the one save of the grant carries both.
    rewardcount = 3;
    sharedobj3.set("rewardcount", rewardcount);
    sharedobj3.set("GofferTimeFinish", true);
    if (setNewArra.isArray()) {
        setNewArra.setAt(3, 0);
        sharedobj3.set("setNewArra", setNewArra);
    }
    getCoinFromGiftBox(RandomBonus);
    setText(BonusBox, "coinTxt", std::to_string(totalCoins));
    BonusBox->after(kCloseAfterGrant, [this] {
        BonusBox->setVisible(false);
        BonusBox->gotoAndStop(1);
        BonusBox->removeFromParent();
        rewardcount = 0;
        sharedobj3.set("rewardcount", rewardcount);
        showObject(GiftTimer, true);
        showObject(mcEarnCoins ? mcEarnCoins->child("GiftTimer") : nullptr, true);
        sharedobj3.set("RewardStance", RewardStance);
        isGiftBoxAvaiable = false;
        sharedobj3.set("isGiftBoxAvaiable", false);
    });
}

void MainScreen::getCoinFromGiftBox(int amount) {
    totalCoins += amount;
    sharedobj3.set("totalCoins", totalCoins);
    updateCoins();
}

} // namespace shell

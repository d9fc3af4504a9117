// The level reward box: 5 coins for a claim, 10 after a rewarded video, granted when the box's coin
// burst ends. One offer grants once, whatever the order of claim, double and video reward: the first
// of the claim and the video reward starts the grant and disarms both buttons. Also the rewarded
// video's grant that calls back into the box, the coin displays and the completion sound.
#include "catalogue/complete_pages.h"
#include "catalogue/display_helpers.h"
#include "economy/main_screen_above.h"
#include "platform/runtime/text_field.h"
#include "shell/main_screen.h"

namespace shell {

namespace {

constexpr int kPlainReward = 5;
constexpr int kDoubledReward = 10;
constexpr platform::Millis kCloseAfterGrant = 300;

// The reward box is made once and stays hidden until a completion offers it.
class RewardBoxClip : public platform::Clip {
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
            if (MainScreen* main = mainScreenAbove(this)) {
                main->Playsound("coincollect");
            }
        });
        frameAction(frames, [this] {
            stop();
            if (MainScreen* main = mainScreenAbove(this)) {
                main->rewardAfterClaim();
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
            if (MainScreen* main = mainScreenAbove(this)) {
                main->rewardAfterClaim();
            }
        });
    }
};

std::shared_ptr<platform::Clip> clipOf(const std::shared_ptr<platform::DisplayObject>& in,
                                       std::string_view path) {
    return in ? in->child<platform::Clip>(path) : nullptr;
}

} // namespace

void MainScreen::addRewardClasses(platform::ClassSpace& classes) {
    addGiftClasses(classes);
    classes.add<RewardBoxClip>("rewardMc");
    classes.add("Symbol42copy_546", [] { return std::make_shared<CoinBurst>(15); });
    classes.add("Symbol42copy2_548", [] { return std::make_shared<CoinBurst>(18); });
    classes.add<RewardAnimation>("Symbol72copy_525");
}

void MainScreen::newrewardfun() {
    if (!RewardBox) {
        return;
    }
    if (const auto holder = placedClip("RMc")) {
        holder->addChild(RewardBox);
    }
    RewardBox->setVisible(true);
    if (const auto burst = clipOf(RewardBox, "coin")) {
        burst->gotoAndStop(1);
    }
    RewardBox->gotoAndStop(1);
    setText(RewardBox, "coinTxt", std::to_string(totalCoins));
    claimrewArr = kPlainReward;
    setText(RewardBox, "r2", std::to_string(kPlainReward));
    setText(RewardBox, "r3", std::to_string(kDoubledReward));
    for (const char* caption : {"clm", "txt1", "txt2", "txt3", "extx2", "extx3"}) {
        label(RewardBox, caption, languge);
    }
    sharedobj3.set("rewarddisplay", rewarddisplay);
    rewardOffer_ = RewardOffer::Offered;
    rewardOfferId_ = ssst;
    armRewardButtons(true);
}

void MainScreen::armRewardButtons(bool armed) {
    const auto claim = RewardBox ? RewardBox->child("clm") : nullptr;
    const auto doubled = RewardBox ? RewardBox->child("doublereward") : nullptr;
    if (claim) {
        armed ? claim->on(platform::Pointer::Down, "newclaimrewardfun", [this] { newclaimrewardfun(); })
              : claim->off(platform::Pointer::Down, "newclaimrewardfun");
    }
    if (doubled) {
        armed ? doubled->on(platform::Pointer::Down, "doublerewardFun", [this] { doublerewardFun(); })
              : doubled->off(platform::Pointer::Down, "doublerewardFun");
    }
}

void MainScreen::newclaimrewardfun() {
    if (rewardOffer_ != RewardOffer::Offered) {
        return;
    }
    rewardOffer_ = RewardOffer::Granting;
    armRewardButtons(false);
    // The claim is final: a video reward that still comes is the video's own grant, not the box's.
    Reward_ADS = false;
    claimrewArr = kPlainReward;
    if (const auto burst = clipOf(RewardBox, "coin")) {
        burst->gotoAndPlay(2);
    }
}

void MainScreen::doublerewardFun() {
    if (rewardOffer_ != RewardOffer::Offered) {
        return;
    }
    if (const auto spinner = clipOf(RewardBox, "pros")) {
        spinner->gotoAndPlay(2);
    }
    Reward_ADS = true;
    claimrewArr = kDoubledReward;
    displayIncentivizedAd();
}

void MainScreen::newrewarDouble() {
    if (rewardOffer_ != RewardOffer::Offered) {
        return;
    }
    rewardOffer_ = RewardOffer::Granting;
    armRewardButtons(false);
    setText(RewardBox, "r3", std::to_string(claimrewArr));
    if (const auto burst = clipOf(RewardBox, "coin1")) {
        burst->gotoAndPlay(2);
    }
}

void MainScreen::rewardAfterClaim() {
    if (rewardOffer_ != RewardOffer::Granting) {
        return;
    }
    rewardOffer_ = RewardOffer::None;
    // The mark first, so the one save below carries it together with the coins.
    Value done = completion();
    if (done.isRecord()) {
        done.set("Rew" + std::to_string(rewardOfferId_), true);
        sharedobj3.set("completed", done);
    }
    totalCoins += claimrewArr;
    updateCoins();
    setText(RewardBox, "coinTxt", std::to_string(totalCoins));
    if (RewardBox) {
        RewardBox->after(kCloseAfterGrant, [this] {
            if (RewardBox && RewardBox->visible()) {
                closeRewardBox();
            }
        });
    }
    CheckNetBeforeSave();
}

void MainScreen::closeRewardBox() {
    if (RewardBox) {
        RewardBox->setVisible(false);
        RewardBox->removeFromParent();
    }
}

void MainScreen::WatchVideoSuccess() {
    const bool earnPanelShown = mcEarnCoins && mcEarnCoins->visible() && mcEarnCoins->parent() != nullptr;
    const bool hintPanelShown = mcHint11PuzzleContainer && mcHint11PuzzleContainer->visible() &&
                                mcHint11PuzzleContainer->parent() != nullptr;
    if (hintPanelShown && !earnPanelShown) {
        totalCoins += WATCH_VIDEO_COINS;
    } else if (RewardBox && RewardBox->visible() && Reward_ADS) {
        // The box's doubled claim takes the reward; its coins come with that claim's grant.
        Reward_ADS = false;
        claimrewArr = kDoubledReward;
        newrewarDouble();
    } else if (giftTakesVideoReward()) {
        // The gift box's doubled claim took the reward.
    } else {
        totalCoins += WATCH_VIDEO_COINS;
    }
    // Refreshes and saves, then brings back the spend that waited for these coins.
    checkYouHaveEnoughCoins();
    CheckNetBeforeSave();
}

void MainScreen::updateCoins() {
    const std::string coins = std::to_string(totalCoins);
    if (mcEarnCoins && (currentFrame() == kGameSelection || currentFrame() == kGamePage)) {
        setText(mcEarnCoins, "txtCoins", coins);
    }
    if (coinTxt && currentFrame() == kGameSelection) {
        coinTxt->setText(coins);
    }
    if (levelLoaded()) {
        setText(placedClip("earnbtn1"), "txtCoins", coins);
        if (contract::GameClip* game = runningGameClip()) {
            game->updateCoins();
            // The score page's coin text, by family.
            if (game->currentLabel() == "cong") {
                setText(completePages().enginePage(), "mcEarn.coinTxt", coins);
                setText(completePages().subGamePage(), "txtCoins", coins);
                const auto own = game->clip();
                setText(own, "mcGameCong.txtCoins", coins);
                setText(own, "mcGameCong.TtxtCoins1", coins);
            }
        }
    }
    sharedobj3.set("tcoin", totalCoins);
    MainStorage();
    CoinFun();
}

void MainScreen::CoinFun() {
    if (currentFrame() == kGameSelection && coinTxt) {
        coinTxt->setText(std::to_string(totalCoins));
    }
}

} // namespace shell

// The reward and gift offers: the level reward box (5 coins for a claim, 10 after a rewarded video)
// and the gift box with its gift button, and the rewarded video's grant, which one of them may take.
// Each showing of a box grants once, whatever the order of claim, double and video reward.
//
// It reads and writes the coins and the offer fields in the shell state and reaches the boxes, the
// pages' holders, sound, the coin displays and the cloud save through OfferHost, so it runs without
// a stage. The boxes' own clips (their coin bursts and animations) find the offers through the
// OfferOwner above them.
#pragma once

#include "base/page_host.h"
#include "base/shell_core.h"
#include "platform/runtime/class_space.h"
#include "platform/runtime/clip.h"

#include <memory>
#include <string>
#include <string_view>

namespace shell {

// What the offers need of the main screen.
class OfferHost : public ButtonPageHost {
public:
    virtual ~OfferHost() = default;

    // The page's clips it asks for: "RMc", "GMc", "bonus", "mcGiftNotFound".

    // The boxes, made once at start (RewardBox, BonusBox); null before.
    virtual std::shared_ptr<platform::Clip> rewardBox() = 0;
    virtual std::shared_ptr<platform::Clip> giftBox() = 0;
    // The home page's gift timer and gift box display (GiftTimer, mcGiftBox), the earn-coins panel
    // (mcEarnCoins) and the short hint panel (mcHint11PuzzleContainer); null while not made.
    virtual std::shared_ptr<platform::Clip> giftTimer() = 0;
    virtual std::shared_ptr<platform::Clip> giftDisplay() = 0;
    virtual std::shared_ptr<platform::Clip> earnPanel() = 0;
    virtual std::shared_ptr<platform::Clip> hintPanel() = 0;
    // The home page is showing.
    virtual bool onHomePage() = 0;

    virtual void playSound(const std::string& name) = 0;
    virtual void clapSound() = 0;
    // Every coin display refreshed, the wallet into `tcoin` and the main record saved.
    virtual void refreshCoinDisplays() = 0;
    // The spend that waited for coins comes back, after the refresh and save.
    virtual void coinsEarned() = 0;
    virtual void requestRewardedVideo() = 0;
    virtual void saveToCloud() = 0;
};

class RewardOffers {
public:
    RewardOffers(ShellCore& state, OfferHost& host) : s_(state), host_(host) {}

    // The boxes' clips as classes of the shell's art.
    static void addClasses(platform::ClassSpace& classes);

    // --- The reward box of a completed level ------------------------------------------------------
    void newrewardfun();
    void newclaimrewardfun();
    void doublerewardFun();
    void newrewarDouble();
    // The end of a coin burst or reward animation: the box's grant, once per offer.
    void rewardAfterClaim();
    // The box hidden and taken off its holder.
    void closeRewardBox();

    // The rewarded video's reward: the hint panel's, the reward box's doubled claim, the gift box's
    // doubled claim, or a plain grant.
    void WatchVideoSuccess();

    // --- The gift button and the gift box ---------------------------------------------------------
    void InitDailyBonus();
    void CheckGiftAvailability();
    void DailyGift();
    void showWaitingGiftBox();
    void FinboxFun();
    void ClaimYourGift1();
    void DoubleUp1();
    void newcoingetfun2();
    void getCoinFromGiftBox(int amount);
    // The gift box's clip, resting on its last frame, shows the wallet.
    int walletCoins() const { return s_.totalCoins; }
    void clapSound() { host_.clapSound(); }
    void playSound(const std::string& name) { host_.playSound(name); }

private:
    enum class Offer { None, Offered, Granting };

    void armRewardButtons(bool armed);
    int giftBaseAmount() const;
    void armGiftButtons(bool claim, bool doubled);
    // True when a rewarded video's reward is the gift box's doubled claim.
    bool giftTakesVideoReward();

    ShellCore& s_;
    OfferHost& host_;
    // The reward box's one offer: granting starts with the first claim or video reward, and the mark
    // goes to the level it was offered for.
    Offer rewardOffer_ = Offer::None;
    int rewardOfferId_ = 0;
    // The gift box's one showing grants once, like the reward box's offer.
    Offer giftOffer_ = Offer::None;
};

// The main screen as the boxes' clips find it above them.
class OfferOwner {
public:
    virtual RewardOffers& rewardOffers() = 0;

protected:
    ~OfferOwner() = default;
};

// The offers of the owner a clip of the boxes sits under, or null.
RewardOffers* offersAbove(platform::DisplayObject* object);

} // namespace shell

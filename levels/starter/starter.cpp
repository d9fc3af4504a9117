#include "levels/starter/starter.h"

#include <climits>

namespace starter {

Copy copyOf(int levelId) {
    if (levelId <= kFirstId) {
        return Copy::L1;
    }
    return levelId == kFirstId + 1 ? Copy::L2 : Copy::L3;
}

engine::Settings settings(int levelId, int itemFrames, std::string scoreClip) {
    const Copy copy = copyOf(levelId);
    engine::Settings s;
    s.levelId = levelId;

    s.saveMarker = engine::SaveMarker::Saved;
    s.continueTest = engine::ContinueTest::Marker;
    s.coinRefresh = engine::CoinRefresh::AfterSetUp;
    s.playAgainTarget = "start";
    s.finalOnResume = false;
    s.levelNumber = false;
    s.roomViewsWriteSaved = false; // the room view writes only `labelname`

    s.navigationPress = engine::Press::Down;
    s.visitedHotspotRecord = true;
    s.buttonsClickInNavigation = true;
    s.startClearsBackFrame = true;
    s.arrowSound = "arrowsnd_2";
    s.closeSound = "CloseBtn";
    s.backButtonPress = engine::Press::Click;

    s.emptySlotFrame = 30;
    s.itemFrames = itemFrames;
    s.landing = copy == Copy::L3 ? engine::Landing::Slot : engine::Landing::Fixed;
    s.stackFrames = {};
    s.hiddenSlotFollow = false;
    s.pickupCount = engine::PickupCount::None;
    s.landingCountsScroll = true;
    s.scrollHidesHints = true;
    s.scrollSound = "arrowsnd_2";

    s.progressStep = engine::ProgressStep{{{INT_MAX, 10}}};
    s.barFramePlusOne = false;
    s.clockStop = engine::ClockStop::Interval;
    s.clockExtras.glowEachTick = true;
    s.taskCount = 1;
    // L1's tutorial panel opens the task panel when the player leaves it.
    s.taskPanelAtFirstStart = copy != Copy::L1;
    s.taskScrollBar = engine::TaskScrollBar::None;
    s.taskCloseClick = false;
    s.scorePage = engine::ScorePage::EndClip;
    s.scoreClip = std::move(scoreClip);
    s.endSounds = {engine::ClipSound{7, "levelcomplete", false}};
    s.scoreTurnsInputOn = true;

    s.musicName = "bgSound";
    s.musicVolume = 0.8;
    if (copy == Copy::L1) {
        s.musicStart = {.handOver = true};
    } else {
        s.musicStart = {.gameStart = true, .titleGate = true};
    }
    s.effects = engine::Effects::Replace;
    s.glowOnEffects = true;
    s.pauseExtras = {.callApp = true, .clickSound = true};
    s.effectsButtonPress = engine::Press::Click;
    s.effectsButtonClick = true;
    return s;
}

engine::HintSettings hintSettings(int levelId, std::string walkthroughUrl) {
    const Copy copy = copyOf(levelId);
    engine::HintSettings h;
    h.showOnce = true;
    h.chargeReset = false;
    h.keyDerivation = false;
    h.freeHints = true;
    h.hideFirst = true;
    h.cluePages = engine::CluePageChoice::Table;
    h.clueClose = engine::ClueClose::Both;
    h.hintcloseSound = copy == Copy::L1 ? "ClickSnd1" : "CloseBtn";
    h.hideHintSound = "CloseBtn";
    h.clueHidesCoinButton = true;
    h.clueDimsCoinButton = copy == Copy::L1;
    h.closeShowsCoinButton = true;
    h.goToTarget = engine::GoToTarget::BackGoLabel;
    h.goToShowsSlot = copy != Copy::L1;
    h.refreshBeforeShow = true;
    h.backArrow = engine::BackArrowForm::Frame2Holder;
    h.itemSound = false;
    h.inputOffDuringHand = copy == Copy::L3;
    h.panels = engine::PanelForm::None;
    h.buttonSound = engine::HintButtonSound::After;
    h.walkthroughUrl = std::move(walkthroughUrl);
    h.languageSound = "CloseBtn";
    return h;
}

} // namespace starter

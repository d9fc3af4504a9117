#include "levels/starter/starter.h"

#include "engine/api/game_face.h"
#include "engine/api/scene_rules.h"
#include "engine/api/text.h"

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
    s.pauseExtras = {.callApp = true, .clickSound = true, .cancelsItemHint = true};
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

engine::LevelDefinition definition(int levelId, int itemFrames, std::string scoreClip) {
    return engine::LevelDefinition{.settings = settings(levelId, itemFrames, std::move(scoreClip))};
}

std::vector<std::string> visitedHotspots() {
    return {"",      "",      "zoom2", "zoom6", "zoom3", "zoom7",
            "zoom4", "zoom5", "zoom8", "zoom9", "zoom1", "zoom10"};
}

engine::kit::PickupPreset pickups(int levelId, bool progress) {
    return {{.sound = "itemcollect_" + std::to_string(levelId), .progress = progress}};
}

engine::Scene closeup(std::string label, engine::SceneMessage message) {
    return engine::Scene{.label = std::move(label),
                         .kind = engine::SceneKind::Closeup,
                         .backFrame = "main1",
                         .message = std::move(message)};
}

engine::SceneMessage message(int page, std::string whileFalse) {
    return engine::messagePage(page, std::move(whileFalse), 3500);
}

engine::DropRule dropOn(std::string scene, int item, std::string useFlag, std::string target) {
    engine::DropRule r;
    r.scene = std::move(scene);
    r.item = item;
    r.useFlag = std::move(useFlag);
    r.target = std::move(target);
    r.hitArea = "";
    r.then = [](engine::GameFace& g) { g.enablefalse(); };
    return r;
}

engine::kit::ClickReveal reveal(engine::kit::Place at, std::string flag, platform::Millis delay,
                                std::vector<engine::kit::FrameStep> steps, int end,
                                std::vector<engine::kit::Pickup> pickups) {
    const std::string view = at.view;
    return engine::kit::ClickReveal{.kit = {.at = std::move(at),
                                            .press = engine::Press::Click,
                                            .pressSound = "ClickSnd1",
                                            .doneFlag = std::move(flag),
                                            .gate = {.inView = view},
                                            .solve = {.hideOverlays = true, .inputOff = true},
                                            .opening = {.delay = delay},
                                            .timeline = {.inputOff = 0,
                                                         .inputOn = end,
                                                         .endFrame = end,
                                                         .pickups = std::move(pickups),
                                                         .steps = std::move(steps)}},
                                    .part = ""};
}

engine::kit::KeypadLock keypad(engine::kit::Place at, std::string code, int displayLimit, std::string gate) {
    return engine::kit::KeypadLock{.kit = {.at = std::move(at),
                                           .press = engine::Press::Down,
                                           .pressSound = "ClickSnd1",
                                           .doneFlag = "num_Typed1",
                                           .gate = {.flags = {std::move(gate)}},
                                           .solve = {.progress = true},
                                           .opening = {.delay = 300, .view = "main1"}},
                                   .code = std::move(code),
                                   .displayLimit = displayLimit,
                                   .compareDisplay = true,
                                   .entryTest = false,
                                   .enterPress = engine::Press::Click};
}

void addLevelUi(engine::LevelDefinition& d, std::string captionClip, std::string caption,
                std::string nextButton) {
    d.setUp = [before = d.setUp, path = std::move(captionClip) + ".txt",
               caption = std::move(caption)](engine::GameFace& g) {
        if (auto field = g.child(path)) {
            engine::setText(*field, caption);
        }
        if (before) {
            before(g);
        }
    };
    d.settings.scoreNextButton = std::move(nextButton);
    d.scorePage = [before = d.scorePage](engine::GameFace& g) {
        if (auto* shell = g.Mc_root(); shell != nullptr && shell->earnbtn1()) {
            shell->earnbtn1()->setVisible(false);
        }
        if (before) {
            before(g);
        }
    };
}

} // namespace starter

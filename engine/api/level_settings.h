// The per-level settings of the engine: every point at which the packaged levels' engines differ is one
// field here, so a level states its differences as data and the engine code reads them.
#pragma once

#include "platform/runtime/pointer.h"

#include <climits>
#include <map>
#include <string>
#include <vector>

namespace engine {

enum class SaveMarker { Saved, SaveCheck }; // key `saved` = "saved", or key `saveCheck` = true
enum class ContinueTest { Marker, Time }; // play offers the ContinuePopup: marker present, or timeCount >= 1
enum class Press { Down, Click };         // the pointer event a handler is attached under
enum class Landing { Slot, Fixed };       // pick-up flight ends on the receiving slot, or on `pobjMc`
enum class PickupCount {
    None,
    Start,
    End
}; // progress step counted at the pick-up's start, at its end, never
enum class ClockStop { Interval, IntervalAndLabel };     // the second also stops counting on "cong"
enum class TaskScrollBar { Hide, Dim, None };            // what the open task panel does to the inventory bar
enum class Effects { Replace, Overlap };                 // playsound stops the previous effect, or not
enum class CoinRefresh { SetUp, GameStart, AfterSetUp }; // when the coin counter is first drawn
// Where the score steps run: on entering "cong", or at the end of a clip that stands on "cong" itself
// (`congendfun`), as in the starter levels.
enum class ScorePage { OnEntry, EndClip };

// The pointer event under which a handler of that press is armed.
inline platform::Pointer pointerOf(Press press) {
    return press == Press::Down ? platform::Pointer::Down : platform::Pointer::Click;
}

// A sound an end clip plays on reaching one of its frames; `own` plays it on a channel of its own
// (`playsound1`) rather than the effect channel.
struct ClipSound {
    int frame = 2;
    std::string name;
    bool own = false;
};

// One tier of a progress step: `step` is added while pcount is below `below`.
struct ProgressTier {
    int below = INT_MAX;
    int step = 1;
};

struct ProgressStep {
    std::vector<ProgressTier> tiers{ProgressTier{}};
    int stepFor(int pcount) const {
        for (const auto& tier : tiers) {
            if (pcount < tier.below) {
                return tier.step;
            }
        }
        return tiers.empty() ? 0 : tiers.back().step;
    }
};

struct ClockExtras {
    bool markerEachTick = false; // record `saved` = "saved" on every tick
    bool glowEachTick = false;   // the hint glow animation restarted on every tick
};

struct MusicStart {
    bool handOver = false;
    bool setUp = false;
    bool gameStart = false;
    bool titleGate = false;       // levelsound does nothing while the clip is on "start"
    bool pagesGate = false;       // ... nor on "inst" and "cong" (with titleGate)
    bool handOverWhenOff = false; // the hand-over call also runs with music off (it stops the channel)
    bool stopOthersFirst = true;  // levelsound stops all sounds before starting the track
};

struct PauseExtras {
    bool callApp = false;
    bool clickSound = false;
    bool cancelsItemHint = false; // a pending item hint stops waiting for the strip's scroll (`reomvFin`)
};

// Which navigation presses hide the message clip `Mtxt`, as the level's navigation table gives them: a
// flag per kind of press, and names that differ from their kind.
struct NavigationMessage {
    bool back = true;                 // `downbtn`, once it has gone to `backFrame`
    bool closeInner = true;           // `closeBtn`, once it has gone to `lastFrame`
    bool roomArrows = true;           // room-view names, their "b"/"d" twins and inner-view buttons
    std::vector<std::string> hiding;  // further names whose press hides it (`closeBtn1`, the strip)
    std::vector<std::string> keeping; // names of the kinds above whose press leaves it
};

struct Settings {
    int levelId = 0;
    // The art class of the game clip; empty: "GameMc_" + the level id.
    std::string gameClass;

    // Record and start.
    SaveMarker saveMarker = SaveMarker::Saved;
    bool hintnumSaved = true;      // the last pressed puzzle-hint panel `hintnum` is written into the record
    bool saveCheckAtSetUp = false; // `saveCheck` written by the set-up frame rather than the game start
    CoinRefresh coinRefresh = CoinRefresh::SetUp;
    ContinueTest continueTest = ContinueTest::Marker;
    bool roomViewsWriteSaved = true;       // room views (not only close-ups) write the marker on entry
    std::string playAgainTarget = "start"; // or "start1", which drops `saved` and goes on to "start"
    bool finalOnResume = false;
    std::vector<std::string> notResumed; // close-ups whose entry never makes them the scene to resume at
    bool levelNumber = false;            // `txt` of `levelname` shows the shell's current id
    // The game start hides the message clip again once it has gone to the saved scene, so the scene's
    // entry message does not show on a resume.
    bool startHidesEntryMessage = false;

    // Navigation.
    Press navigationPress = Press::Down;
    bool visitedHotspotRecord = true;
    bool buttonsClickInNavigation = false; // the buttons below play `buttonSound` in zoomFun
    std::vector<std::string> navigationButtons = {"btnMute", "btnSound", "pausebut"};
    NavigationMessage navigationMessage;
    // A press's sound by name where the level's table gives another than its kind ("": none), such as
    // the strip's and its scroll arrows'.
    std::map<std::string, std::string> navigationSounds;
    bool startClearsBackFrame = false;
    std::string arrowSound;                // empty: "arrowsnd_" + the level id
    std::string closeSound = "CloseBtn";   // some levels use their arrow sound
    std::string clstnSound;                // the inner view's `clstn`; empty: the arrow sound
    std::string buttonSound = "ClickSnd1"; // `navigationButtons` in zoomFun (when they click)
    Press backButtonPress = Press::Click;  // `backbtn` of "inst"
    // The title page's continue buttons (`continuebtn`, the ContinuePopup's `btnContinue`) and the popup's
    // `btnPlay`: each armed once, under this event.
    Press continuePress = Press::Click;
    Press popupPlayPress = Press::Click;

    // Inventory.
    int emptySlotFrame = 31; // LastFNo
    int itemFrames = 30;     // item ids are 1 .. itemFrames; a record naming others is damaged
    Landing landing = Landing::Slot;
    std::vector<int> stackFrames; // kind k (from 1) is stackFrames[k - 1], counter Gobj<k>
    bool hiddenSlotFollow = false;
    bool hiddenSlotFollowOnCompact = false;
    PickupCount pickupCount = PickupCount::Start;
    bool stackPickupCountsAtStart = false; // a pick-up joining a stack also steps progress at its start
    double landingPopScale = 1.0;
    bool flyHiddenWhileGrowing = false; // the flying copy shows only once grown, with the item's name
    // The slot landing point adds the strip's last scroll offset `nums` to the slot's y (the starter
    // levels), though the strip was put back to its top for the flight.
    bool landingCountsScroll = false;
    bool removelKeepsHover = false; // `removel` leaves the slots' hover handlers on
    // Keep `CframeL`, the frame of the slot last pressed; a use of a stack then acts only while the
    // last pressed slot shows that stack's frame.
    bool cframeL = false;
    bool leaveShowsBadge = false; // the pointer leaving the stage mid-drag shows the stack badge again
    bool dragHidesBadge = true;   // a dragged stack hides its count badge until it is released
    bool hoverShowsField = false; // the hover name field is shown on over and hidden on out
    bool scrollHidesHints = false;
    std::string scrollSound; // played when the strip scrolls; empty: none

    // Progress, clock, tasks and end.
    ProgressStep progressStep;
    bool barFramePlusOne = false;
    std::string barFullFlag; // the bar shows its last frame once this flag is set (empty: none)
    ClockStop clockStop = ClockStop::Interval;
    ClockExtras clockExtras;
    int taskCount = 3; // 3, 2 (last task task2) or 1 (only task2; closing goes straight to "cong")
    bool taskPanelAtFirstStart = true;   // a new game opens the task panel (a guided level opens it later)
    bool taskButtonHidesHints = false;   // `task_Fun` rather than `TASkappFun`
    bool captionAfterFirstClose = false; // the panel's caption at frame 2 once it was closed
    TaskScrollBar taskScrollBar = TaskScrollBar::None;
    bool taskCloseClick = true; // "ClickSnd1" when the task panel closes
    std::string finalLabel = "final";
    std::string levelCompleteClip = "levelComplete"; // instance name of the end clip on the final scene
    bool endClipClearsRecord = false;                // the end clip's last frame also clears the level record
    std::vector<ClipSound> endSounds{ClipSound{2, "levelcomplete", false}}; // of the end clip in use
    ScorePage scorePage = ScorePage::OnEntry;
    std::string scoreClip = "scoreClip"; // the clip on "cong" whose end runs the score steps (EndClip)
    bool scoreTurnsInputOn = false;
    // A level with two ways to the score page: its steps run once per game, over a hidden task panel.
    bool scoreOncePerGame = false;
    bool scoreClearsTimeCount = false;

    // Sound and pause.
    std::string musicName = "bgSound";
    double musicVolume = 0.8;
    MusicStart musicStart;
    // levelsound follows the shell's music flag rather than the root's copy (resume still reads the copy).
    bool musicFromShell = false;
    Effects effects = Effects::Replace;
    // `playsound1` follows the effects flag the root copied at the hand-over, not the shell's flag of now.
    bool ownSoundsFromHandOver = false;
    double effectVolume = 0.8;   // the volume of `playsound`
    double ownSoundVolume = 0.8; // the volume of `playsound1`
    double glowVolume = 0.8;     // the volume of the hint glow sounds
    // The hint glow sounds go through `playsound`, so they follow the effect overlap and interrupt an
    // effect in progress; otherwise they have a channel of their own.
    bool glowOnEffects = false;
    // The hint glow sounds follow the effects flag the root copied at the hand-over, not the shell's.
    bool glowSoundsFromHandOver = false;
    PauseExtras pauseExtras;
    Press effectsButtonPress = Press::Click;
    bool effectsButtonClick = true; // "ClickSnd1" after the effects button
    // Buttons of the game clip that lead out of the level, by path (empty: none); a press down on one
    // hands over to the shell: the store link is armed at set-up, the next button on the score page.
    std::string storeLinkButton;
    std::string scoreNextButton;

    // Stack kind (from 1) of an item frame, 0 when the frame does not stack.
    int stackKind(int frame) const {
        for (std::size_t i = 0; i < stackFrames.size(); ++i) {
            if (stackFrames[i] == frame) {
                return static_cast<int>(i) + 1;
            }
        }
        return 0;
    }
    // The id of the last task: task3 with three tasks, task2 otherwise.
    int lastTask() const { return taskCount >= 3 ? 3 : 2; }
    // The tasks the level has: 1 .. 3, 1 .. 2, or task2 alone.
    std::vector<int> tasks() const {
        if (taskCount >= 3) {
            return {1, 2, 3};
        }
        if (taskCount == 2) {
            return {1, 2};
        }
        return {2};
    }
};

} // namespace engine

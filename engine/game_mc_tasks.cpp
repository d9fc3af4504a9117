// GameMc: task panel, progress bar, clock, the end scene and the score page.
#include "engine/api/text.h"
#include "engine/clock.h"
#include "engine/game_mc.h"
#include "engine/game_rules.h"
#include "engine/hints/hints.h"
#include "engine/level_root.h"

#include <algorithm>
#include <map>
#include <vector>

namespace engine {

using platform::Pointer;
using platform::Value;

// Only tasks 1 to 3 pass, and each counts once: a repeat call returns before FinishAll, so it does
// not open the panel again.
void GameMc::completeTask(int k) {
    const std::string key = "task" + std::to_string(k);
    if (k < 1 || k > 3 || state_.flag(key)) {
        return;
    }
    state_.set(key, true);
    FinishAll();
}

// Opens the task panel from the flags already set; taskclose_Fun later records what the player has
// seen. The scroll bar is handled before the panel lookup, so it dims or hides even in a level
// that has no panel.
void GameMc::FinishAll() {
    GlowVisFalseFun();
    if (auto bar = child("mcScrollbar")) {
        if (settings().taskScrollBar == TaskScrollBar::Hide) {
            bar->setVisible(false);
        }
        if (settings().taskScrollBar != TaskScrollBar::None) {
            bar->setAlpha(0.5);
        }
    }
    auto panel = child("taskpanel");
    if (!panel) {
        return;
    }
    panel->setVisible(true);
    const TaskPanelView view = taskPanelView(state_, settings());
    // Tasks count from 1 and the ticks array from 0: Mission2 takes its frame from ticks[1].
    for (int k = 1; k <= 3; ++k) {
        setFace("taskpanel.Mission" + std::to_string(k) + ".a1", view.ticks[static_cast<std::size_t>(k - 1)]);
    }
    setFace("taskpanel.mpan.Tbtn", view.caption);
    for (const char* path : {"taskpanel.txt", "taskpanel.txt1", "taskpanel.mpan.Tbtn.txt"}) {
        if (auto c = child<platform::Clip>(path)) {
            c->gotoAndStop(root_.languge);
        }
    }
    if (auto b = panel->child("btclose")) {
        b->on(Pointer::Down, "taskclose_Fun", [this] { taskclose_Fun(); });
    }
    if (view.barFull) {
        if (!settings().barFullFlag.empty()) {
            NProgresscheck1(); // the level's own full-bar flag decides
        } else if (auto bar = child<platform::Clip>("prog.lbar")) {
            bar->gotoAndStop(bar->totalFrames());
        }
    }
}

// Closing the panel is what moves the level on. It undoes the bar changes of FinishAll, marks
// every done task as shown, and only then asks levelFinished, which needs the last task's "_show"
// flag. Testing before the flags are written would keep a finished level on its present view.
void GameMc::taskclose_Fun() {
    stoparrow_ = false;
    if (settings().taskCloseClick) {
        playsound("ClickSnd1");
    }
    enabletrue();
    if (auto panel = child("taskpanel")) {
        panel->setVisible(false);
    }
    if (auto bar = child("mcScrollbar")) {
        bar->setVisible(true);
        bar->setAlpha(1);
    }
    state_.set("task_show", true);
    for (int k : settings().tasks()) {
        if (state_.flag("task" + std::to_string(k))) {
            state_.set("task" + std::to_string(k) + "_show", true);
        }
    }
    if (!levelFinished(state_, settings())) {
        return;
    }
    if (settings().taskCount == 1) {
        // Straight to the score page, with no end clip to stop the clock and the input first.
        removel();
        gotoAndStop("cong");
        return;
    }
    gotoAndStop(settings().finalLabel);
}

void GameMc::NProgresscheck() {
    // The step is looked up with the count before it grows. If stepFor(4) gives 2, pcount goes
    // from 4 to 6 and the bar is drawn for 6.
    const int pcount = state_.count("pcount");
    state_.set("pcount", pcount + settings().progressStep.stepFor(pcount));
    NProgresscheck1();
}

void GameMc::NProgresscheck1() {
    auto bar = child<platform::Clip>("prog.lbar");
    if (!bar) {
        return;
    }
    if (!settings().barFullFlag.empty() && state_.flag(settings().barFullFlag)) {
        bar->gotoAndStop(bar->totalFrames());
        return;
    }
    // Frame numbers clamp: 0 shows the first frame, a count past the bar the last.
    bar->gotoAndStop(state_.count("pcount") + (settings().barFramePlusOne ? 1 : 0));
}

// Adds one to timeCount for each call that is neither paused nor stopped by the label. The level's
// own hook runs last, so it sees the new count.
void GameMc::timerfun() {
    if (pausevar_) {
        return;
    }
    if (settings().clockStop == ClockStop::IntervalAndLabel && Clip::currentLabel() == "cong") {
        return;
    }
    const int seconds = state_.count("timeCount") + 1;
    state_.set("timeCount", seconds);
    setTextOf("timeText", clockText(seconds));
    if (settings().clockExtras.markerEachTick) {
        // hasSaveMarker tests this key for presence, so the text written here carries no further
        // meaning.
        state_.write("saved", "saved");
    }
    if (settings().clockExtras.glowEachTick) {
        hints_->restartGlow();
    }
    if (level_.timerFun) {
        level_.timerFun(*this);
    }
}

// Plays the end clip from frame 2, with each sound tied to a frame, and calls atEnd once the last
// frame is reached. Input is turned on just before atEnd on both routes, which matches the
// enablefalse in finalFrame.
void GameMc::runEndClip(const std::shared_ptr<platform::Clip>& end, std::function<void()> atEnd) {
    const int last = end->totalFrames();
    const auto sound = [this](const ClipSound& cs) {
        if (cs.own) {
            playsound1(cs.name);
        } else {
            playsound(cs.name);
        }
    };
    if (last < 2) {
        // Nothing to play through: its sounds and its end at once, so the level still ends.
        for (const ClipSound& cs : settings().endSounds) {
            sound(cs);
        }
        enabletrue();
        atEnd();
        return;
    }
    std::map<int, std::vector<ClipSound>> byFrame;
    for (const ClipSound& cs : settings().endSounds) {
        // Sounds outside the played range move to its nearest end: in a clip of 50 frames, a sound
        // set for frame 1 plays at 2 and one set for 80 plays at 50. The early return above
        // guarantees last >= 2, which clamp needs.
        byFrame[std::clamp(cs.frame, 2, last)].push_back(cs);
    }
    for (const auto& entry : byFrame) {
        // The last frame is left out here because its action must also stop the clip and end the
        // scene, so its sounds are played from that one action.
        if (entry.first != last) {
            end->frameAction(entry.first, [sound, sounds = entry.second] {
                for (const ClipSound& cs : sounds) {
                    sound(cs);
                }
            });
        }
    }
    // byFrame[last] yields an empty list when no sound falls there. The action is stored in the
    // clip itself, so it holds the clip weakly; a shared pointer would keep the clip alive through
    // its own action.
    end->frameAction(last, [this, sound, sounds = byFrame[last], atEnd = std::move(atEnd),
                            weak = std::weak_ptr<platform::Clip>(end)] {
        for (const ClipSound& cs : sounds) {
            sound(cs);
        }
        if (auto e = weak.lock()) {
            e->stop();
        }
        enabletrue();
        atEnd();
    });
    // Started only after the actions are in place, so a sound on frame 2 has its action ready.
    end->gotoAndPlay(2);
}

// "final": the level-complete clip plays with input off; its last frame hands over to the score page.
void GameMc::finalFrame() {
    const auto toScorePage = [this] {
        removel();
        if (settings().endClipClearsRecord) {
            clean(); // a game left before the score page starts anew
        }
        scorePageAfter(10, false);
    };
    auto end = child<platform::Clip>(settings().levelCompleteClip);
    // Without the clip the score page follows at once, and input is never turned off.
    if (!end) {
        toScorePage();
        return;
    }
    enablefalse();
    runEndClip(end, toScorePage);
}

void GameMc::congFrame() {
    stop();
    if (level_.scorePage) {
        level_.scorePage(*this);
    }
    armShellButton(settings().scoreNextButton, "onclickNextFun", &contract::ShellHandle::onclickNextFun);
    if (settings().scorePage == ScorePage::EndClip) {
        // The score clip stands on the page itself; the score steps wait for its end.
        if (auto end = child<platform::Clip>(settings().scoreClip)) {
            runEndClip(end, [this] { congendfun(); });
            return;
        }
    }
    congendfun();
}

// The order matters here: the score is worked out from timeCount before resets() and clean() touch
// the state. With scoreOncePerGame, a cleared sount_ ends the method early, so a second visit to
// the page neither rewrites the score nor calls checkRFun and shared_object again.
void GameMc::congendfun() {
    if (settings().scoreOncePerGame) {
        if (auto panel = child("taskpanel")) {
            panel->setVisible(false);
        }
        if (!sount_) {
            return; // this game was scored already
        }
    }
    setTextOf("score", std::to_string(scoreFor(state_.count("timeCount"))));
    audio_.stopAll();
    state_.resets();
    clean();
    if (settings().scoreTurnsInputOn) {
        enabletrue();
    }
    if (auto b = child("playagnbtn")) {
        b->on(Pointer::Click, "playagnfn", [this] { playagnfn(); });
    }
    sount_ = false;
    if (auto* shell = Mc_root()) {
        shell->checkRFun();
    }
    shared_object();
    if (auto b = child("MainMeneumc")) {
        b->on(Pointer::Click, "ff", [this] { ff(); });
    }
    GlowVisFalseFun();
    if (settings().scoreClearsTimeCount) {
        // The score text is already set by now, so clearing the count does not alter what the page
        // shows.
        state_.set("timeCount", 0);
    }
}

void GameMc::playagnfn() {
    state_.resets();
    clean();
    gotoAndStop(settings().playAgainTarget);
}

void GameMc::ff() {
    if (auto* shell = Mc_root()) {
        shell->MainMenu();
    }
}

void GameMc::shared_object() {
    if (auto* shell = Mc_root()) {
        shell->shared_object(root_.WalkThrough_url_no());
    }
}

void GameMc::rFun() {
    if (auto* shell = Mc_root()) {
        shell->rFun();
    }
}

} // namespace engine

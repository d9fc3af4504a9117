// GameMc: scenes and navigation.
#include "engine/api/text.h"
#include "engine/game_mc.h"
#include "engine/hints/hints.h"
#include "engine/kit/binding.h"
#include "engine/level_root.h"
#include "engine/view_roads.h"

#include <algorithm>

namespace engine {

using platform::Value;

// Carries the player from one view to the next and runs what a view does on arrival. A press
// passes through zoomFun to navigate, which resolves the name to an action and usually ends in
// gotoAndStop. enterScene applies a scene's data in a fixed order, and startTimed launches its
// delayed steps. Two things tie those steps together: visits_ rises on each entry so that timers
// of an earlier visit do nothing, and OwedSteps notes in state_ the moves that a later entry still
// has to make.
const Scene* GameMc::scene(const std::string& label) const {
    for (const Scene& s : level_.scenes) {
        if (s.label == label) {
            return &s;
        }
    }
    return nullptr;
}

// An unknown label counts as not inner.
bool GameMc::isInnerView(const std::string& label) const {
    const Scene* s = scene(label);
    return s != nullptr && s->kind == SceneKind::Inner;
}

// Examined slot 3 gives "i3"; slot 0 means nothing is examined and gives an empty string.
std::string GameMc::lastobj() const {
    const int k = inventory_.examined();
    return k == 0 ? std::string() : "i" + std::to_string(k);
}

void GameMc::enterScene(const Scene& s) {
    finishFlightNow();
    // Must rise before startTimed below, whose callbacks keep this number to recognise their own
    // visit.
    ++visits_;
    owed_.makeLeft(); // the view left took its clips' timers with it
    GlowVisFalseFun();
    if (s.message.rule == SceneMessage::Rule::Hide || s.message.rule == SceneMessage::Rule::HideThenPage) {
        hideMessage();
    }
    const bool usual =
        s.kind == SceneKind::Closeup || (s.kind == SceneKind::Room && settings().roomViewsWriteSaved);
    // Only Room and Closeup scenes can record. For them a writesSaved that holds a value beats the
    // default: a Room with roomViewsWriteSaved off still records if its writesSaved is true.
    const bool records =
        (s.kind == SceneKind::Room || s.kind == SceneKind::Closeup) && s.writesSaved.value_or(usual);
    const auto& notResumed = settings().notResumed;
    // A label listed in notResumed leaves the previous currentlabel in place.
    if ((s.kind == SceneKind::Room || s.kind == SceneKind::Closeup) &&
        std::find(notResumed.begin(), notResumed.end(), s.label) == notResumed.end()) {
        state_.set("currentlabel", s.label);
    }
    if (records) {
        state_.write("saved", "saved");
    }
    // A scene without a backFrame keeps the earlier one, so Back still leads where the last scene
    // that named one said.
    if (!s.backFrame.empty()) {
        backFrame_ = s.backFrame;
    }
    kit::bindView(*this, s.label);
    hints_->enterView(s.label);
    // Hides are tested before this scene's own sets are applied, so a hide that waits for one of
    // those flags takes effect from the next entry.
    for (const SceneHide& h : s.hides) {
        if (auto spot = child(h.path); spot && state_.allSet(h.allSet) && !state_.anySet(h.allUnset)) {
            spot->setVisible(false);
        }
    }
    passHints(s.hintPasses);
    // The level's hook sees the flags before s.sets; the timed steps and the script see them
    // after, so a step waiting for one of those flags can start on this same entry.
    if (level_.sceneEntry) {
        level_.sceneEntry(*this);
    }
    for (const std::string& f : s.sets) {
        state_.set(f, true);
    }
    startTimed(s.later);
    if (s.script) {
        s.script(*this);
    }
    const SceneMessage& m = s.message;
    const bool pages = m.rule == SceneMessage::Rule::Page || m.rule == SceneMessage::Rule::HideThenPage;
    if (pages && (m.whileFalse.empty() || !state_.flag(m.whileFalse)) &&
        (m.untilAll.empty() || !state_.allSet(m.untilAll))) {
        MTxtFun(m.page, m.ms);
    }
    // A delayed move out of this view that a leave dropped: this entry makes it, once.
    if (const std::string owed = OwedSteps::owedMove(state_, s.label); !owed.empty()) {
        // Cleared before the move, so coming back here does not repeat it. The move is the last
        // step because nothing of this entry may run once the view is left.
        OwedSteps::madeMove(state_, s.label);
        gotoAndStop(owed);
    }
}

// The when flags are tested once, here, and not again when the delay ends: a step whose flags are
// set later in the visit does not start.
void GameMc::startTimed(const std::vector<TimedStep>& steps) {
    const std::string from = currentLabel();
    for (const TimedStep& t : steps) {
        if (!state_.allSet(t.when)) {
            continue;
        }
        if (t.view == "cong") {
            scorePageAfter(t.delay, t.inputOff);
            continue;
        }
        // A move is owed only if pressedViews does not list its target. The debt is noted before
        // the timer starts, so leaving early cannot lose the move.
        if (!t.view.empty() && !hasOwnRoad(t.view)) {
            OwedSteps::oweMove(state_, from, t.view);
        }
        // Copies the step and the visit number. Entered as visit 5, left and entered again, the
        // view is on visit 7, so the timer of visit 5 stops here although the label is the same.
        after(t.delay, [this, t, from, visit = visits_] {
            if (visits_ != visit) {
                return; // its visit is over: the clip is gone, an owed move waits for the next entry
            }
            if (t.inputOff) {
                enablefalse();
            }
            if (!t.view.empty()) {
                OwedSteps::madeMove(state_, from);
                gotoAndStop(t.view);
                return;
            }
            // A step without a view acts on a clip instead; a clip that is not there is skipped.
            if (auto c = child<platform::Clip>(t.clip); c && t.stop) {
                c->gotoAndStop(t.frame);
            } else if (c) {
                c->gotoAndPlay(t.frame);
            }
        });
    }
}

// The timer and toScorePage_ refer to one Step. If it has already been made when the delay ends,
// the timer neither turns input off nor moves again. Unlike the steps in startTimed, this one does
// not check the visit.
void GameMc::scorePageAfter(platform::Millis delay, bool inputOff) {
    auto step = std::make_shared<OwedSteps::Step>([this] { gotoAndStop("cong"); });
    toScorePage_ = step;
    after(delay, [this, step, inputOff] {
        if (step->made()) {
            return;
        }
        if (inputOff) {
            enablefalse();
        }
        step->make();
    });
}

// Only ever suppresses: a pass whose flags are not all set leaves its hint as it was.
void GameMc::passHints(const std::vector<HintPass>& passes) {
    for (const HintPass& p : passes) {
        if (state_.allSet(p.allSet)) {
            hints_->setSuppressed(p.hid, true);
        }
    }
}

bool GameMc::hasOwnRoad(const std::string& view) const {
    return pressedViews(root_.artNames(), level_, nav_).count(view) > 0;
}

void GameMc::zoomFun(platform::PointerEvent& event) {
    if (event.target) {
        navigate(event.target->name());
    }
}

// Whether a press hides the message clip: the level's names first, then the flag of its kind.
bool GameMc::navigationHidesMessage(const std::string& name, bool byKind) const {
    const NavigationMessage& m = settings().navigationMessage;
    if (std::find(m.keeping.begin(), m.keeping.end(), name) != m.keeping.end()) {
        return false;
    }
    // A name in neither list follows byKind; one in hiding hides the clip even when byKind is
    // false.
    return byKind || std::find(m.hiding.begin(), m.hiding.end(), name) != m.hiding.end();
}

void GameMc::navigate(const std::string& name) {
    using K = NavAction::Kind;
    const NavAction a = resolveNavigation(name, settings(), nav_);
    const NavigationMessage& message = settings().navigationMessage;
    // Asked before any sound or state change, so a refused press leaves everything as it was.
    if ((a.kind == K::Back || a.kind == K::CloseInner) && level_.backGate && !level_.backGate(*this)) {
        return;
    }
    switch (a.kind) {
    case K::None:
        return;
    case K::Back:
        hints_->stopScrollWait();
        GlowVisFalseFun();
        playsound(a.sound);
        if (navigationHidesMessage(name, message.back)) {
            hideMessage();
        }
        gotoAndStop(backFrame_);
        tutorial_fun();
        return;
    case K::CloseInner: {
        GlowVisFalseFun();
        const int k = inventory_.examined();
        const int item = examinedItem_;
        // Zeroed before closeRules runs, which is why the item travels in a local.
        examinedItem_ = 0;
        // The examined item may have left the strip while its view was open (used up, or taken away
        // once combined): its slot then holds nothing and stays hidden.
        if (k != 0 && inventory_.slot(k).held) {
            inventory_.setVisible(k, true);
            syncSlots();
        }
        playsound(a.sound);
        if (level_.closeRules && item != 0) {
            level_.closeRules(*this, item);
        }
        if (item != 0) {
            hideUsedUp(UsedUpCheck::Close, item);
        }
        // Cleared only after closeRules and hideUsedUp, so lastobj() still names the slot while
        // they run.
        inventory_.setExamined(0);
        gotoAndStop(lastFrame_);
        if (navigationHidesMessage(name, message.closeInner)) {
            hideMessage();
        }
        tutorial_fun();
        return;
    }
    case K::LeaveInner:
        GlowVisFalseFun();
        playsound(a.sound);
        gotoAndStop(lastFrame_);
        if (navigationHidesMessage(name, false)) {
            hideMessage();
        }
        tutorial_fun();
        return;
    case K::ButtonClick:
        playsound(a.sound);
        if (navigationHidesMessage(name, false)) {
            hideMessage();
        }
        return;
    case K::GoTo:
        playsound(a.sound);
        gotoAndStop(a.label);
        GlowVisFalseFun();
        // Tested after the move, so a message the new view puts up on entry is hidden too.
        if (navigationHidesMessage(name, message.roomArrows)) {
            hideMessage();
        }
        tutorial_fun();
        return;
    case K::Closeup:
        // No room-view steps after the move, so the close-up's own entry message stays.
        playsound(a.sound);
        gotoAndStop(a.label);
        return;
    case K::Message:
        playsound(a.sound);
        MTxtFun(1, 1500);
        return;
    case K::Strip:
        playsound(a.sound);
        GlowVisFalseFun();
        if (navigationHidesMessage(name, false)) {
            hideMessage();
        }
        return;
    case K::Hotspot:
        if (settings().visitedHotspotRecord) {
            visitedHotspot(a.label);
        }
        hints_->stopScrollWait();
        GlowVisFalseFun();
        gotoAndStop(a.label);
        playsound(a.sound);
        return;
    }
}

// Entering a close-up through its hotspot makes that hotspot's room hint free.
void GameMc::visitedHotspot(const std::string& name) {
    auto* shell = Mc_root();
    if (shell == nullptr) {
        return;
    }
    const auto& table = level_.main2Arr;
    bool found = false;
    Value list = shell->SarrShownHint();
    // Starts at 1, so entry 0 is never matched. A name found at several indexes records each of
    // them, and hid_ keeps the last.
    for (std::size_t i = 1; i < table.size(); ++i) {
        if (table[i] != name) {
            continue;
        }
        found = true;
        hid_ = static_cast<int>(i);
        // The two numbers are joined as text: ssst 2 and index 5 give "25".
        const std::string key = std::to_string(shell->ssst()) + std::to_string(i);
        bool known = false;
        for (std::size_t j = 0; j < list.size(); ++j) {
            known = known || list.at(j).asString() == key;
        }
        if (!known) {
            list.push(key);
        }
    }
    if (found) {
        shell->sharedobj3().set("SarrShownHint", list);
    }
}

// With ms at 0 the page stays until something else hides it. A page shown at 0 for 3000 ms and
// another at 2000 for 1500 ms both vanish at 3000, not 3500.
void GameMc::MTxtFun(int page, platform::Millis ms) {
    auto m = child<platform::Clip>("Mtxt");
    if (!m) {
        return;
    }
    m->gotoAndStop(page);
    m->setVisible(true);
    if (auto t = m->child<platform::Clip>("txt")) {
        t->gotoAndStop(root_.languge);
    }
    // Each page has its own timer, and a later page cancels none: the earliest one hides the clip.
    if (ms > 0) {
        after(ms, [this] { hideMessage(); });
    }
}

void GameMc::hideMessage() {
    if (auto m = child("Mtxt")) {
        m->setVisible(false);
    }
}

} // namespace engine

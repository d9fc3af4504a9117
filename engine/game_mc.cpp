// GameMc: pages before play, the level record, the game start and the input lock.
#include "engine/game_mc.h"

#include "engine/api/text.h"
#include "engine/clock.h"
#include "engine/game_rules.h"
#include "engine/hints/hints.h"
#include "engine/level_root.h"
#include "platform/runtime/scroll_bar.h"

#include <utility>

namespace engine {

using platform::Pointer;
using platform::Value;

// Copies the navigation rules out of the level and ties each page and scene label to its action;
// the play itself begins when the clip reaches the "game" frame and setUpFrame runs.
GameMc::GameMc(LevelRoot& root, const LevelDefinition& level, LevelState& state, Audio& audio)
    : root_(root), level_(level), state_(state), audio_(audio),
      inventory_(Inventory::Options{level.settings.emptySlotFrame, level.settings.hiddenSlotFollow,
                                    level.settings.hiddenSlotFollowOnCompact}),
      hints_(std::make_unique<Hints>(*this)) {
    setClassName("GameMc");
    for (const Scene& s : level_.scenes) {
        if (s.kind == SceneKind::Room) {
            nav_.roomViews.push_back(s.label);
        }
    }
    nav_.innerViewButtons = level_.innerViewButtons;
    nav_.leadNowhere = level_.leadNowhere;
    if (!level_.nameRoutes.empty()) {
        nav_.nameRule = [this](const std::string& name) -> std::optional<std::string> {
            // Rows are tried in table order and the first match wins: its whileSet flags must all
            // be set and its whileUnset flags all be unset. No match gives nullopt.
            for (const NameRoute& r : level_.nameRoutes) {
                if (r.name == name && state_.allSet(r.whileSet) && !state_.anySet(r.whileUnset)) {
                    return r.view;
                }
            }
            return std::nullopt;
        };
    }

    frameAction("start", [this] { titleFrame(); });
    frameAction("start1", [this] { start1Frame(); });
    frameAction("inst", [this] { instructionsFrame(); });
    frameAction("game", [this] { setUpFrame(); });
    for (const Scene& s : level_.scenes) {
        // The action keeps a reference to the row inside level_.scenes, so that list must not
        // grow, shrink or move while this clip lives.
        frameAction(s.label, [this, &s] { enterScene(s); });
    }
    frameAction(level_.settings.finalLabel, [this] { finalFrame(); });
    frameAction("cong", [this] { congFrame(); });
}

// Defined here because destroying the unique_ptr needs the complete Hints type, which this file
// includes.
GameMc::~GameMc() = default;

// Needs a shared_ptr that already owns this object, so it cannot be called from the constructor.
std::shared_ptr<platform::Clip> GameMc::clip() {
    return std::static_pointer_cast<platform::Clip>(shared_from_this());
}

// May be null when the level runs without a shell, so the callers test it before use.
contract::ShellHandle* GameMc::Mc_root() const {
    return root_.parentContainer;
}

// A child that is not on the current frame is passed over, so levels without the clip need no case
// of their own.
void GameMc::setFace(const std::string& path, int frame) {
    if (auto c = child<platform::Clip>(path)) {
        c->gotoAndStop(frame);
    }
}

void GameMc::setTextOf(const std::string& path, const std::string& value) {
    if (auto o = child(path)) {
        setText(*o, value);
    }
}

// --- Title page --------------------------------------------------------------------------------

void GameMc::titleFrame() {
    sount_ = false;
    pausevar_ = false;
    // The page begins on an empty record; call() binds the real one once root_.bbj is to be read.
    state_.bind(Value::record());
    stop();
    if (auto b = child("continuebtn")) {
        // Hidden until call() has found the save marker.
        b->setVisible(false);
        b->on(pointerOf(settings().continuePress), "continuefun", [this] { continuefun(); });
    }
    if (auto b = child("playbtn")) {
        b->on(Pointer::Click, "playfn", [this] { playfn(); });
    }
    if (auto popup = child("sharedPopup")) {
        popup->setVisible(false);
        if (auto b = popup->child("btnPlay")) {
            b->on(pointerOf(settings().popupPlayPress), "playfn1", [this] { playfn1(); });
        }
        if (auto b = popup->child("btnContinue")) {
            b->on(pointerOf(settings().continuePress), "continuefun", [this] { continuefun(); });
        }
    }
    state_.resets();
}

void GameMc::start1Frame() {
    state_.erase("saved");
    gotoAndStop("start");
}

// Takes the record from root_.bbj and decides by its save marker whether it is a game to go on
// with. This also settles whether the continue button shows.
void GameMc::call() {
    const Value record = root_.bbj;
    state_.bind(record);
    const bool saved = hasSaveMarker(record, settings());
    if (!saved) {
        // A record without the marker counts as no save: the state is reset and an empty record
        // takes its place, so nothing of it reaches the new game.
        state_.resets();
        state_.bind(Value::record());
    } else {
        RestoreRules rules;
        rules.itemFrames = settings().itemFrames;
        rules.emptyFrame = settings().emptySlotFrame;
        // A saved label can be resumed just when it is a room or close-up of the scene table and
        // the clip has its frame; other kinds of scene are refused.
        rules.resumable = [this](const std::string& label) {
            const Scene* s = scene(label);
            return s != nullptr && (s->kind == SceneKind::Room || s->kind == SceneKind::Closeup) &&
                   frameOf(label) != 0;
        };
        state_.restore(record, rules);
        // The level's own step comes second because it may build on the flags just restored.
        if (level_.restore) {
            level_.restore(*this);
        }
    }
    if (auto b = child("continuebtn")) {
        b->setVisible(saved);
    }
}

// Gives the state and, where there is one, the shell an empty record, so that starting anew also
// replaces what the shell had stored.
void GameMc::clean() {
    Value fresh = Value::record();
    state_.bind(fresh);
    if (auto* shell = Mc_root()) {
        shell->storeData1(fresh);
    }
}

void GameMc::playfn() {
    // playfn1 wipes the record, so while a game can be continued the popup lets the player choose
    // first.
    if (continueOffered(state_.record(), state_, settings())) {
        showPopupLanguage(root_.languge);
        if (auto popup = child("sharedPopup")) {
            popup->setVisible(true);
        }
        return;
    }
    playfn1();
}

// The way into a new game: state and record are cleared before the instructions page, whose button
// then leads to "game".
void GameMc::playfn1() {
    state_.resets();
    clean();
    gotoAndStop("inst");
}

void GameMc::continuefun() {
    gotoAndStop("game");
}

// Leads onward from the instructions into the game, not back to the title page.
void GameMc::backfn() {
    gotoAndStop("game");
}

void GameMc::showPopupLanguage(const std::string& languageKey) {
    for (const char* path : {"sharedPopup.lang1", "sharedPopup.btnPlay", "sharedPopup.btnContinue"}) {
        if (auto c = child<platform::Clip>(path)) {
            c->gotoAndStop(languageKey);
        }
    }
}

void GameMc::instructionsFrame() {
    if (auto b = child("backbtn")) {
        b->on(pointerOf(settings().backButtonPress), "backfn", [this] { backfn(); });
    }
}

// --- Set-up and game start ---------------------------------------------------------------------

void GameMc::armShellButton(const std::string& path, const char* key,
                            void (contract::ShellHandle::*handOver)()) {
    // An empty path means that the level has no such button; a path without an object ends the
    // same way.
    auto button = path.empty() ? nullptr : child(path);
    if (!button) {
        return;
    }
    button->setHandCursor(true);
    button->on(platform::Pointer::Down, key, [this, handOver] {
        // The shell is asked for at the press, not when the button is armed, and without one the
        // press does nothing.
        if (auto* shell = Mc_root()) {
            (shell->*handOver)();
        }
    });
}

// Prepares the clip for play: inventory strip, hints and the level's own set-up come first, and
// startgame follows from a timer.
void GameMc::setUpFrame() {
    if (auto panel = child("taskpanel")) {
        panel->setVisible(false);
    }
    stoparrow_ = true;
    sount_ = true;
    NProgresscheck1();
    setTextOf("txtobjMc.txtObject", "");
    if (settings().hoverShowsField) {
        if (auto field = child("txtobjMc.txtObject")) {
            field->setVisible(false);
        }
    }
    nums_ = 0;
    flying_ = false;
    flight_ = {};
    // Just the unused entry 0 for now; hideinventary fills in the slots' places once they are
    // wired.
    homes_.assign(1, platform::Point{});
    if (auto bar = child<platform::ScrollBar>("mcScrollbar")) {
        if (auto strip = child("mcContent.mcContainer")) {
            bar->attach(strip, kStripWindow, [this](double ratio) { update(ratio); });
        }
    }
    // The inventory window shows (and takes presses on) only the slots scrolled into it.
    if (auto window = child("mcContent")) {
        window->setMask(platform::Rect{0, 0, window->size().width, kStripWindow});
    }
    // The arrows at the bar's ends take it one slot on, pressed as the bar is.
    for (const auto& [name, slots] : {std::pair{"mcUpLeft", -1}, std::pair{"mcDownRight", 1}}) {
        if (auto arrow = child(name)) {
            arrow->on(Pointer::Down, "scrollSlots", [this, by = slots] { scrollSlots(by); });
        }
    }
    if (auto fly = child<platform::Clip>("_tween12")) {
        tween12_ = fly; // else the copy a landing took off the clip
    }
    if (tween12_) {
        tween12_->setVisible(false);
    }
    // A message lies over the scene without taking its presses.
    if (auto message = child("Mtxt")) {
        message->setPointerInput(false);
    }
    // Before the level's setUp hook, which may therefore count on hints that are set up.
    hints_->setUp();
    armShellButton(settings().storeLinkButton, "linkFun", &contract::ShellHandle::openStorePage);
    if (level_.setUp) {
        level_.setUp(*this);
    }
    if (settings().musicStart.setUp) {
        levelsound();
    }
    if (settings().saveMarker == SaveMarker::SaveCheck && settings().saveCheckAtSetUp) {
        state_.set("saveCheck", true);
    }
    // Called from a timer, so the rest of this method is done before the game starts.
    after(5, [this] { startgame(); });
    switch (settings().coinRefresh) {
    case CoinRefresh::SetUp:
        updateCoins();
        break;
    case CoinRefresh::AfterSetUp:
        // A timer of the clip: leaving the level before it fires cancels it.
        after(kCoinRefreshDelay, [this] { updateCoins(); });
        break;
    // Nothing to do yet: startgame makes this refresh itself.
    case CoinRefresh::GameStart:
        break;
    }
}

// Brings the record into play: buttons and clock, then the slots, then the saved view with
// whatever task it still owes. The slots must be loaded before the used-up check and before the
// view is entered.
void GameMc::startgame() {
    hints_->gameStart();
    lastFrame_.clear();
    inventory_.setExamined(0);
    examinedItem_ = 0;
    lent_.clear(); // the slots come from the record, all shown
    if (settings().startClearsBackFrame) {
        backFrame_.clear();
    }
    if (auto b = child("task")) {
        b->on(Pointer::Down, "TASkappFun", [this] {
            if (level_.taskButtonGate && !level_.taskButtonGate(*this)) {
                return;
            }
            if (settings().taskButtonHidesHints) {
                GlowVisFalseFun();
            }
            FinishAll();
        });
    }
    hideMessage();
    auto* shell = Mc_root();
    // Frame 2 shows the sound as on and frame 1 as off; without a shell both buttons show off.
    setFace("btnMute", shell != nullptr && !shell->effectsoundoff() ? 2 : 1);
    setFace("btnSound", shell != nullptr && !shell->bgsoundoff() ? 2 : 1);
    if (settings().levelNumber && shell != nullptr) {
        setTextOf("levelname.txt", std::to_string(shell->ssst()));
    }
    // The counterpart of the write in setUpFrame: saveCheckAtSetUp picks which of the two places
    // sets the flag.
    if (settings().saveMarker == SaveMarker::SaveCheck && !settings().saveCheckAtSetUp) {
        state_.set("saveCheck", true);
    }
    interaction();
    hideinventary();
    if (level_.hidingHook) {
        level_.hidingHook(*this);
    }
    hideUsedUp(UsedUpCheck::Start);
    zoomEvent_ = pointerOf(settings().navigationPress);
    on(zoomEvent_, "zoomFun", [this](platform::PointerEvent& e) { zoomFun(e); });

    // A finished game may go straight to its final view; the owed tasks and the task panel are
    // then not looked at.
    if (settings().finalOnResume && levelFinished(state_, settings())) {
        gotoAndStop(settings().finalLabel);
    } else {
        gotoAndStop(state_.text("currentlabel"));
        // A pick-up's task comes at the end of its slot's pop, which a level left during it never saw:
        // the taken flags in the record still owe it (its completion opens the panel).
        bool owed = false;
        for (const TaskByFlags& row : level_.tasksByFlags) {
            // A row for task 2 is owed when all its flags are set and "task2" is not.
            owed = owed || (state_.allSet(row.flags) && !state_.flag("task" + std::to_string(row.task)));
        }
        if (owed) {
            completeTasksByFlags();
        } else if (taskPanelDue(state_, settings()) ||
                   (level_.taskPanelAtStart && level_.taskPanelAtStart(*this))) {
            FinishAll();
        }
    }
    // Entering the view may have put up its entry message, so this has to come after the jump.
    if (settings().startHidesEntryMessage) {
        hideMessage();
    }
    GroupObjShow();
    if (settings().musicStart.gameStart) {
        levelsound();
    }
    if (settings().coinRefresh == CoinRefresh::GameStart) {
        updateCoins();
    }
    if (level_.gameStart) {
        level_.gameStart(*this);
    }
    // Hidden last, so that no glow from entering the view or from the level's gameStart hook stays
    // on.
    GlowVisFalseFun();
    NProgresscheck1();
}

void GameMc::interaction() {
    startClock();
    const bool saved = state_.record().present("saved");
    // A saved timeCount of 125 shows as "02:05"; a new game shows the fixed text "0:0".
    setTextOf("timeText", saved ? clockText(state_.count("timeCount")) : "0:0");
    if (auto b = child("btnMute")) {
        b->on(pointerOf(settings().effectsButtonPress), "soundActions", [this] { soundActions(); });
    }
    if (auto b = child("pausebut")) {
        b->on(Pointer::Down, "pauseGame", [this] { pauseGame(); });
    }
    if (auto b = child("btnSound")) {
        b->on(Pointer::Click, "bgsoundActions", [this] { bgsoundActions(); });
    }
}

// Fills the slots from the record, or empties them for a new game and writes an empty array for
// each slot into the record.
void GameMc::hideinventary() {
    if (!state_.record().present("saved")) {
        inventory_.clear();
        for (int k = 1; k <= Inventory::kSlots; ++k) {
            state_.write("inven" + std::to_string(k), Value::array());
        }
    } else {
        inventory_.load(state_.invFrameHint);
        SetFrame(); // the record keeps the list as restored, without what restoring dropped
    }
    syncSlots();
    // Slots count from 1, hence one entry more than there are slots. The places are read here,
    // before a drag can have moved a slot.
    homes_.assign(Inventory::kSlots + 1, platform::Point{});
    for (int k = 1; k <= Inventory::kSlots; ++k) {
        if (auto s = slot(k)) {
            // Presses land on the slot itself and not on the item art inside it.
            s->setMouseChildren(false);
            s->setHandCursor(true);
            homes_[static_cast<std::size_t>(k)] = platform::Point{s->x(), s->y()};
        }
    }
    wireSlots(zoomEvent_);
}

void GameMc::wireSlots(Pointer) {
    for (int k = 1; k <= Inventory::kSlots; ++k) {
        if (auto s = slot(k)) {
            s->on(Pointer::Down, "downFun", [this, k] { slotDown(k); });
            s->on(Pointer::Over, "mouseOver", [this, k] { mouseOver(k); });
            s->on(Pointer::Out, "mouseOut", [this] { mouseOut(); });
        }
    }
    // Listened for on the whole clip, since a dragged item is let go away from the slot it was
    // pressed on.
    on(Pointer::Leave, "upFun1", [this] { upFun1(); });
    on(Pointer::Up, "upFun", [this] { upFun(); });
}

void GameMc::unwireSlots() {
    for (int k = 1; k <= Inventory::kSlots; ++k) {
        if (auto s = slot(k)) {
            s->off(Pointer::Down, "downFun");
            // With removelKeepsHover set, item names still appear under the pointer while presses
            // are off.
            if (!settings().removelKeepsHover) {
                s->off(Pointer::Over, "mouseOver");
                s->off(Pointer::Out, "mouseOut");
            }
        }
    }
    off(Pointer::Leave, "upFun1");
    off(Pointer::Up, "upFun");
}

void GameMc::mouseOver(int k) {
    auto field = child("txtobjMc.txtObject");
    if (!field) {
        return;
    }
    // The name goes by the frame the slot holds at this moment, so it follows changes in the
    // inventory.
    setText(*field, itemName(inventory_.slot(k).frame));
    if (settings().hoverShowsField) {
        field->setVisible(true);
    }
}

void GameMc::mouseOut() {
    auto field = child("txtobjMc.txtObject");
    if (!field) {
        return;
    }
    setText(*field, "");
    if (settings().hoverShowsField) {
        field->setVisible(false);
    }
}

// Null when the level's class space lacks the name; getClass below asks the shell instead and is
// null without one.
std::shared_ptr<platform::Clip> GameMc::libraryClip(const std::string& name) const {
    return root_.classes().has(name) ? root_.classes().create(name) : nullptr;
}

std::shared_ptr<platform::DisplayObject> GameMc::getClass(const std::string& name) const {
    auto* shell = Mc_root();
    return shell != nullptr ? shell->getClass(name) : nullptr;
}

// Settles what is still pending when the level is left: first the item in flight, then the owed
// steps, then the score page.
void GameMc::leaving() {
    finishFlightNow();
    owed_.makeAll();
    if (toScorePage_) {
        // The member is emptied before make() runs, so a second call during it finds nothing to
        // do.
        std::exchange(toScorePage_, nullptr)->make(); // last: the score page clears the record
    }
}

void GameMc::enablefalse() {
    setPointerInput(false);
}

void GameMc::enabletrue() {
    if (flying_) {
        return; // a clip's stop or a timer during a pick-up: the landing gives input back
    }
    setPointerInput(true);
}

// --- The shell's side -------------------------------------------------------------------------

void GameMc::clearClock() {
    cancelTimer(clock_);
    clock_ = 0;
}

void GameMc::startClock() {
    // Cancels a running clock first; two timers would count each second twice.
    clearClock();
    clock_ = every(1000, [this] { timerfun(); });
}

// Puts back the listeners that removel took off. The clock and the sounds it stopped are not
// started again here.
void GameMc::reattachInput() {
    // Under the events the level armed them on at its start, so a level that navigates on pointer
    // down still does after a return from the background.
    zoomEvent_ = pointerOf(settings().navigationPress);
    on(zoomEvent_, "zoomFun", [this](platform::PointerEvent& e) { zoomFun(e); });
    wireSlots(zoomEvent_);
    if (auto b = child("btnMute")) {
        b->on(pointerOf(settings().effectsButtonPress), "soundActions", [this] { soundActions(); });
    }
    if (auto b = child("pausebut")) {
        b->on(Pointer::Down, "pauseGame", [this] { pauseGame(); });
    }
}

// Silences the level and takes its input off without leaving the current view, so that
// reattachInput can pick it up again.
void GameMc::removel() {
    audio_.stopAll();
    clearClock();
    unwireSlots();
    // Settings choose the press these handlers were armed under, so both kinds are taken off.
    for (Pointer p : {Pointer::Down, Pointer::Click}) {
        if (auto b = child("btnMute")) {
            b->off(p, "soundActions");
        }
        off(p, "zoomFun");
    }
    if (auto b = child("pausebut")) {
        b->off(Pointer::Down, "pauseGame");
    }
}

// Empty when the current frame has no score field.
std::string GameMc::scoreText() const {
    const auto s = child("score");
    return s ? text(*s) : std::string();
}

int GameMc::WalkThrough_url_no() const {
    return root_.WalkThrough_url_no();
}

void GameMc::updateCoins() {
    hints_->updateCoins();
}

void GameMc::skipcoinfun(int n) {
    hints_->skipcoinfun(n);
}

void GameMc::GlowVisFalseFun() {
    hints_->GlowVisFalseFun();
}

// False as well when the container is not on the current frame.
bool GameMc::mcHintContainerVisible() const {
    const auto c = child("mcHintContainer");
    return c && c->visible();
}

void GameMc::tutorial_fun() {
    if (level_.tutorial) {
        level_.tutorial(*this);
    }
}

} // namespace engine

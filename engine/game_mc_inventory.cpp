// GameMc: the inventory strip, the pick-up flight, drag, drop and examine.
#include "engine/api/text.h"
#include "engine/game_mc.h"
#include "engine/hints/hints.h"
#include "engine/kit/binding.h"
#include "engine/level_root.h"
#include "platform/runtime/scroll_bar.h"
#include "platform/runtime/stage.h"

#include <algorithm>
#include <cmath>

namespace engine {

using platform::Pointer;
using platform::TweenProperty;
using platform::Value;

namespace {
// Slots count from 1, as in the model, so slot 3 is the clip at `mcContent.mcContainer.i3`.
std::string slotPath(int k) {
    return "mcContent.mcContainer.i" + std::to_string(k);
}
} // namespace

std::shared_ptr<platform::Clip> GameMc::slot(int k) const {
    return child<platform::Clip>(slotPath(k));
}

std::string GameMc::itemName(int frame) const {
    const auto& tables = level_.itemNames;
    std::size_t table = 0;
    if (auto* shell = Mc_root()) {
        const std::string number = shell->str3();
        // Only one or two digits are taken as a table number, which also keeps `stoi` from
        // throwing. "2" picks table 2, while an empty text, "ab" or "123" leaves table 0.
        if (!number.empty() &&
            std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; }) &&
            number.size() < 3) {
            table = static_cast<std::size_t>(std::stoi(number));
        }
    }
    const auto pick = [&](std::size_t t) -> const std::string* {
        if (t < tables.size() && frame >= 0 && static_cast<std::size_t>(frame) < tables[t].size()) {
            return &tables[t][static_cast<std::size_t>(frame)];
        }
        return nullptr;
    };
    if (const auto* name = pick(table)) {
        return *name;
    }
    // A table that is missing, or too short for this frame, falls back to table 0, and after that
    // to an empty name. An empty name inside the chosen table is returned as it stands.
    const auto* fallback = pick(0);
    return fallback != nullptr ? *fallback : std::string();
}

// Copies the model onto the slot clips, so call it after each change of `inventory_`. Slots the
// art lacks are skipped. The badges come last, since they are drawn from the same model.
void GameMc::syncSlots() {
    for (int k = 1; k <= Inventory::kSlots; ++k) {
        if (auto s = slot(k)) {
            const auto& model = inventory_.slot(k);
            s->setVisible(model.visible);
            s->gotoAndStop(model.frame);
        }
    }
    GroupObjShow();
}

void GameMc::GroupObjShow() {
    for (int k = 1; k <= Inventory::kSlots; ++k) {
        auto s = slot(k);
        auto badge = s ? s->child("txt") : nullptr;
        if (!badge) {
            continue;
        }
        // The number belongs to the stack kind and not to the slot: a held item of kind 2 shows
        // the count `Gobj2`. A slot that is not held hides its badge even if its frame is one that
        // stacks.
        const int kind = settings().stackKind(inventory_.slot(k).frame);
        const bool stacked = kind != 0 && inventory_.slot(k).held;
        badge->setVisible(stacked);
        if (stacked) {
            setText(*badge, std::to_string(state_.count("Gobj" + std::to_string(kind))));
        }
    }
}

// Saves the order of the strip's frames twice, in the state for the running game and in the
// record. It must run after the inventory has changed, never before.
void GameMc::SetFrame() {
    Value list = Value::array();
    for (int frame : inventory_.invFrameHint()) {
        list.push(frame);
    }
    state_.invFrameHint = inventory_.invFrameHint();
    state_.write("invFrameHint", list);
}

void GameMc::restore() {
    SetFrame();
    for (int k = 1; k <= Inventory::kSlots; ++k) {
        // Only slots without an item are written, as empty arrays. The entry of a held slot is
        // left as the record has it; `landInSlot` is where a full entry is written.
        if (!inventory_.slot(k).held) {
            state_.write("inven" + std::to_string(k), Value::array());
        }
    }
}

// The level's hook still sees the strip before it compacts. Then the model moves first, and the
// clips and the record follow from it.
void GameMc::rearrange() {
    if (level_.onRearrange) {
        level_.onRearrange(*this);
    }
    inventory_.rearrange();
    syncSlots();
    restore();
}

bool GameMc::visiblefalse(int frame) {
    return showItem(frame, false);
}

bool GameMc::visibletrue(int frame) {
    return showItem(frame, true);
}

// The strip compacts around the item's slot either way, so the level's compaction step comes first.
bool GameMc::showItem(int frame, bool shown) {
    lent_.erase(frame); // shown again or gone: a lend ends here
    // The hook is skipped when the inventory finds no slot for the frame, as nothing will compact
    // then.
    if (inventory_.checkGroupplace(frame) != 0 && level_.onRearrange) {
        level_.onRearrange(*this);
    }
    // On a refusal the clips and the record stay untouched, but the lend has already ended above.
    if (!(shown ? inventory_.visibletrue(frame) : inventory_.visiblefalse(frame))) {
        return false;
    }
    syncSlots();
    restore();
    return true;
}

// --- Pick-up -----------------------------------------------------------------------------------

// Where a new item's flight ends: the fixed point or the receiving slot.
platform::Point GameMc::landingPoint(int k) const {
    if (settings().landing == Landing::Fixed) {
        // Art without `pobjMc` falls through to the slot's own place, even in levels with the
        // fixed landing.
        if (auto p = child("pobjMc")) {
            return {p->x(), p->y()};
        }
    }
    return slotLandingPoint(k);
}

// Slot k's place on screen for a flight, from the inventory window's x and the slot's y in the strip
// (the strip at its top; the starter levels add the last scroll offset).
platform::Point GameMc::slotLandingPoint(int k) const {
    constexpr double kSlotX = 70;
    constexpr double kSlotY = 138;
    auto window = child("mcContent");
    auto s = slot(k);
    if (!window || !s) {
        return {};
    }
    // `nums_` is zero or negative, so counting the scroll moves the point up. With the window at x
    // 20, a slot home at y 90 and `nums_` at -90, the flight ends at (90, 138); without the scroll
    // it ends at (90, 228).
    const double scroll = settings().landingCountsScroll ? nums_ : 0;
    return {window->x() + kSlotX, scroll + slotPlace(k, 1).y + kSlotY};
}

bool GameMc::clickFunction(int frame, const std::string& flag) {
    auto* theStage = stage();
    const int kind = settings().stackKind(frame);
    const int stackSlot = kind != 0 ? inventory_.checkGroupplace(frame) : 0;
    // An item joins a stack only if its kind has a count of at least 1 and a slot already shows
    // it. Such an item needs no free slot, so a full strip does not refuse it.
    const bool toStack = kind != 0 && state_.count("Gobj" + std::to_string(kind)) >= 1 && stackSlot != 0;
    // All refusals come before the first side effect, so a caller that gets false can leave the
    // item in the scene with nothing to undo. A second pick-up during a flight is refused here
    // too.
    if (theStage == nullptr || flying_ || (!toStack && inventory_.full())) {
        return false;
    }
    if (const PickupMessage& m = level_.pickupMessage; m.atStart && m.page > 0) {
        MTxtFun(m.page, m.ms);
    }
    if (level_.pickupStart) {
        level_.pickupStart(*this);
    }
    flying_ = true;
    // Everything the landing needs is kept here, so `finishFlightNow` can complete the pick-up
    // from any stage of the flight. A new item always goes to slot 1; a stacked one goes to the
    // slot of its stack.
    flight_ = {.slot = toStack ? stackSlot : 1,
               .frame = frame,
               .flag = flag,
               .popScale = toStack ? 1.0 : settings().landingPopScale};
    enablefalse();
    GlowVisFalseFun();
    if (settings().pickupCount == PickupCount::Start || (toStack && settings().stackPickupCountsAtStart)) {
        NProgresscheck();
    }
    auto fly = tween12_;
    if (!fly) {
        // Art without a flying copy: the item lands at once.
        if (!toStack && inventory_.heldCount() > 0) {
            inventory_.Goreverse();
        }
        landInSlot(toStack ? stackSlot : 1, frame, flag);
        finishPickup();
        return true;
    }
    fly->gotoAndStop(frame);
    if (auto p = child("p_mc")) {
        fly->setPosition(p->x(), p->y());
    }
    // `landInSlot` takes the copy off its parent at the end of each flight, so each new flight has
    // to add it again.
    addChild(fly);
    // A stack flight always shows; some levels show the copy only once it has grown and names the item.
    fly->setVisible(toStack || !settings().flyHiddenWhileGrowing);
    fly->setScale(1);
    if (auto box = fly->child("txtbox")) {
        box->setVisible(false);
    }
    auto& tweens = theStage->tweens();

    if (toStack) {
        // Whatever the landing form, a stack flight goes to the stack's slot, which then pops.
        const platform::Point to = slotLandingPoint(stackSlot);
        tweens.to(fly, {{TweenProperty::X, to.x}, {TweenProperty::Y, to.y}}, 200, platform::Ease::QuadOut,
                  [this] { landFlight(); });
        return true;
    }

    if (inventory_.heldCount() > 0) {
        inventory_.Goreverse();
        syncSlots();
    }
    if (auto strip = child("mcContent.mcContainer")) {
        strip->setPosition(0, 0); // `nums` keeps the last scroll offset
    }
    // A new item grows for 0.8 s, shows its name for 1 s and flies for 0.3 s, and its slot then
    // pops for 0.2 s. Input is thus off for about 2.3 s, against 0.4 s for a stack.
    tweens.to(fly, {{TweenProperty::ScaleX, 4}, {TweenProperty::ScaleY, 4}}, 800, platform::Ease::QuadOut,
              [this, frame, flag, fly] {
                  fly->setVisible(true);
                  if (auto box = fly->child("txtbox")) {
                      box->setVisible(true);
                      if (auto t = box->child("txtObject1")) {
                          setText(*t, itemName(frame));
                      }
                  }
                  // The timer's id is kept so that a leave during the name display can cancel it;
                  // otherwise the flight would start after the item had already landed.
                  flight_.shown = after(1000, [this, fly] {
                      if (auto box = fly->child("txtbox")) {
                          box->setVisible(false);
                      }
                      const platform::Point to = landingPoint(1);
                      auto* st = stage();
                      if (st == nullptr) {
                          return;
                      }
                      st->tweens().to(fly,
                                      {{TweenProperty::X, to.x},
                                       {TweenProperty::Y, to.y},
                                       {TweenProperty::ScaleX, 1},
                                       {TweenProperty::ScaleY, 1}},
                                      300, platform::Ease::QuadOut, [this] {
                                          if (auto s = slot(1)) {
                                              // At scale 0 the place is the slot's centre. A slot
                                              // of 80 by 90 with its home at (0, 0) starts at (40,
                                              // 45) and grows outwards from there.
                                              const platform::Point at = slotPlace(1, 0);
                                              s->setPosition(at.x, at.y);
                                              s->setScale(0); // it grows in its pop
                                          }
                                          landFlight();
                                      });
                  });
              });
    return true;
}

// The flight's end: the item lands, then its slot grows to its scale in 0.2 s and the pick-up ends.
void GameMc::landFlight() {
    landInSlot(flight_.slot, flight_.frame, flight_.flag);
    // Set before the pop starts: a leave during the pop must not land the item again, which would
    // raise a stack's counter twice.
    flight_.landed = true;
    auto s = slot(flight_.slot);
    auto* st = stage();
    if (!s || st == nullptr) {
        finishPickup();
        return;
    }
    const double scale = flight_.popScale;
    const platform::Point at = slotPlace(flight_.slot, scale);
    flight_.pop = st->tweens().to(s,
                                  {{TweenProperty::X, at.x},
                                   {TweenProperty::Y, at.y},
                                   {TweenProperty::ScaleX, scale},
                                   {TweenProperty::ScaleY, scale}},
                                  200, platform::Ease::QuadOut, [this] { finishPickup(); });
}

// A leave during a pick-up: the flight and the pop run on the game clip's own tweens and timer, which a
// level left takes with it and a view left would let land in another view. Either way the pick-up is
// made at the leave: the item lands in the strip and the record, and what its end sets off follows.
void GameMc::finishFlightNow() {
    if (!flying_) {
        return;
    }
    auto* st = stage();
    // The copy's tweens and the name timer are stopped before the landing, so neither can bring
    // the item down a second time.
    if (st != nullptr && tween12_) {
        st->tweens().cancelFor(*tween12_);
    }
    cancelTimer(flight_.shown);
    if (!flight_.landed) {
        landInSlot(flight_.slot, flight_.frame, flight_.flag);
        flight_.landed = true;
    }
    // The pop's own end calls `finishPickup`, so it is cancelled before that is called directly
    // below.
    if (st != nullptr) {
        st->tweens().cancel(flight_.pop);
    }
    // Puts the slot where the pop would have left it, or it would stay at a size in between. This
    // has to read `flight_` before `finishPickup` resets it.
    if (auto s = slot(flight_.slot)) {
        const platform::Point at = slotPlace(flight_.slot, flight_.popScale);
        s->setPosition(at.x, at.y);
        s->setScale(flight_.popScale);
    }
    finishPickup();
}

// A slot grows and shrinks about its centre, so a grown one (the newest item in some levels) keeps
// clear of the scroll bar beside it and of the next slot.
platform::Point GameMc::slotPlace(int k, double scale) const {
    auto s = slot(k);
    if (!s) {
        return {};
    }
    const platform::Size size = s->size();
    // Without a stored home, the home is worked out from where the slot stands now. At x 30 with
    // scale 0.5 and width 80, it is 30 - 20 = 10. A stored home is preferred because a drag moves
    // the slot.
    platform::Point home{s->x() - (1 - s->scaleX()) * size.width / 2,
                         s->y() - (1 - s->scaleY()) * size.height / 2};
    if (static_cast<std::size_t>(k) < homes_.size()) {
        home = homes_[static_cast<std::size_t>(k)];
    }
    // The offset keeps the centre still: with home x 10 and width 80, scale 0.5 gives x 30 and
    // scale 1.2 gives x 2.
    return {home.x + (1 - scale) * size.width / 2, home.y + (1 - scale) * size.height / 2};
}

// The landing moment: the slot holds the item and everything is saved at once.
void GameMc::landInSlot(int k, int frame, const std::string& flag) {
    inventory_.land(k, frame);
    const int kind = settings().stackKind(frame);
    if (kind != 0) {
        const std::string counter = "Gobj" + std::to_string(kind);
        // A stack landing changes only this count and not the number of slots in use. It is raised
        // before `syncSlots` below, so the badge already shows the new number.
        state_.set(counter, state_.count(counter) + 1);
    }
    // An entry holds two true marks, the frame and the item's name: frame 7 in slot 1 is saved as
    // `inven1` = [true, true, 7, "i7"].
    Value entry = Value::array();
    entry.push(true);
    entry.push(true);
    entry.push(frame);
    entry.push("i" + std::to_string(frame));
    state_.write("inven" + std::to_string(k), entry);
    if (state_.knows(flag)) {
        state_.set(flag, true);
    } else if (!flag.empty()) {
        // A flag the table lacks is still saved, so the level's own record keeps the pick-up.
        state_.write(flag, true);
    }
    if (tween12_) {
        tween12_->setVisible(false);
        tween12_->removeFromParent();
    }
    state_.write("saved", "saved");
    syncSlots();
    SetFrame();
}

void GameMc::finishPickup() {
    // The flag is cleared before `enabletrue`, because input stays off for as long as an item
    // counts as flying.
    flying_ = false;
    flight_ = {};
    enabletrue();
    if (settings().pickupCount == PickupCount::End) {
        NProgresscheck();
    }
    if (const PickupMessage& m = level_.pickupMessage; !m.atStart && m.page > 0) {
        MTxtFun(m.page, m.ms);
    }
    // The hook runs before the three passes below, so flags it sets already count for the hints,
    // the tasks and the used-up items of this same pick-up.
    if (level_.pickupHook) {
        level_.pickupHook(*this);
    }
    passHints(level_.pickupHintPasses);
    completeTasksByFlags();
    hideUsedUp(UsedUpCheck::PickUp);
}

void GameMc::completeTasksByFlags() {
    for (const TaskByFlags& row : level_.tasksByFlags) {
        if (state_.allSet(row.flags)) {
            completeTask(row.task);
        }
    }
}

void GameMc::hideUsedUp(UsedUpCheck when, int closedItem) {
    for (const UsedUpItem& row : level_.usedUp) {
        // At the start each row is due. A pick-up takes only rows marked `onPickUp`, and a close
        // takes rows for any view or for the item just closed. `closedItem` matters only for a
        // close.
        const bool due = when == UsedUpCheck::Start || (when == UsedUpCheck::PickUp && row.onPickUp) ||
                         (when == UsedUpCheck::Close && (row.anyView || row.item == closedItem));
        if (due && state_.allSet(row.when)) {
            visiblefalse(row.item);
        }
    }
    // A record saved while a lent item's last use still played holds it in the strip.
    if (when == UsedUpCheck::Start) {
        for (int item : lentUsedUp()) {
            visiblefalse(item);
        }
    }
}

// --- Scroll ------------------------------------------------------------------------------------

void GameMc::update(double ratio) {
    auto strip = child("mcContent.mcContainer");
    auto* st = stage();
    if (!strip || st == nullptr) {
        return;
    }
    const double offset = strip->height() - kStripWindow;
    // The strip moves up, so its offset is negative. A strip 1000 high leaves 1000 - 280 = 720 to
    // scroll, and ratio 0.5 gives -360.
    const int target = static_cast<int>(std::lround(-offset * std::clamp(ratio, 0.0, 1.0)));
    // `nums_` holds the goal at once, while the strip takes half a second to get there.
    // `scrollSlots` relies on this to add up quick presses.
    nums_ = target;
    if (settings().scrollHidesHints) {
        GlowVisFalseFun();
    }
    playsound(settings().scrollSound);
    scrollTween_ = st->tweens().to(strip, {{TweenProperty::Y, static_cast<double>(target)}}, 500,
                                   platform::Ease::ExpoOut, [this] { hints_->scrollEnded(); });
}

void GameMc::scrollSlots(int slots) {
    auto bar = child<platform::ScrollBar>("mcScrollbar");
    auto strip = child("mcContent.mcContainer");
    const auto first = slot(1);
    const auto second = slot(2);
    auto* st = stage();
    if (!bar || !strip || !first || !second || st == nullptr) {
        return;
    }
    const double range = strip->height() - kStripWindow;
    // A strip no taller than its window has nothing to scroll, and the ratio below would divide by
    // zero.
    if (range <= 0) {
        return;
    }
    // On from where the strip is going, or from where it stands: a pick-up puts it back at its top.
    const double from = st->tweens().running(scrollTween_) ? -nums_ : -strip->y();
    // One step is the distance between the first two slots. With 720 to scroll, slots 90 apart and
    // the strip at -180, a press of +1 gives 270 and ratio 0.375. The clamp stops the strip at
    // both ends.
    const double offset = std::clamp(from + slots * (second->y() - first->y()), 0.0, range);
    bar->setRatio(offset / range);
    update(offset / range);
}

// --- Drag, drop and examine --------------------------------------------------------------------

void GameMc::slotDown(int k) {
    hints_->stopScrollWait();
    GlowVisFalseFun();
    // One press at a time: until `upFun` or `upFun1` clears the flag, a press on another slot only
    // hides the glow.
    if (clicked_) {
        return;
    }
    auto s = slot(k);
    if (!s) {
        return;
    }
    globalMc_ = k;
    clicked_ = true;
    if (auto strip = child("mcContent.mcContainer")) {
        // The dragged slot has to draw above its neighbours in the strip.
        strip->moveToTop(s);
    }
    const int frame = inventory_.slot(k).frame;
    if (settings().cframeL) {
        cframeL_ = frame;
    }
    if (level_.slotPress) {
        level_.slotPress(*this);
    }
    for (const Examine& e : level_.examine) {
        if (e.item != frame) {
            continue;
        }
        // From inside an inner view nothing opens, so `lastFrame_` keeps the outer view to return
        // to. Either way the item is not dragged, and the release still clears `clicked_`.
        if (!isInnerView(Clip::currentLabel())) {
            lastFrame_ = Clip::currentLabel();
            inventory_.setVisible(k, false);
            inventory_.setExamined(k);
            examinedItem_ = frame;
            s->setVisible(false);
            gotoAndStop(e.inner);
        }
        return;
    }
    s->startDrag();
    if (settings().dragHidesBadge && settings().stackKind(frame) != 0) {
        if (auto badge = s->child("txt")) {
            badge->setVisible(false);
        }
    }
}

void GameMc::upFun() {
    if (!clicked_) {
        return;
    }
    const int k = globalMc_;
    auto s = slot(k);
    clicked_ = false;
    if (!s) {
        return;
    }
    s->stopDrag();
    const int frame = inventory_.slot(k).frame;
    // The press that examined the slot's item hid it; a compaction that does not follow the examined
    // slot may since have put another item there, shown and dragged like any other.
    const bool dragged = inventory_.slot(k).held && (inventory_.examined() != k || s->visible());
    bool used = false;
    if (dragged) {
        const std::string here = Clip::currentLabel();
        // The level's rules are tried in table order and the first that accepts ends the search. A
        // refusing rule changes nothing, so the next one sees the same state. The kit and then the
        // level's own hook get the item only if no rule took it.
        for (const DropRule& rule : level_.dropRules) {
            if (rule.scene == here && tryDropRule(rule, k, frame)) {
                used = true;
                break;
            }
        }
        if (!used) {
            used = kit::drop(*this, frame, k);
        }
        if (!used && level_.drop) {
            used = level_.drop(*this, frame, k);
        }
    }
    // Done for a used item as well, since compaction may have put another item in this same slot
    // clip. The badge call after it brings back a number hidden for the drag.
    returnHome(k);
    GroupObjShow();
    if (level_.slotRelease) {
        level_.slotRelease(*this);
    }
}

bool GameMc::dropRuleWaits(const DropRule& rule, const platform::Clip& target) const {
    // A moving target takes no item unless the rule allows it and also sets a frame limit.
    if (target.isPlaying() && !(rule.whilePlaying && rule.atOrBelow > 0)) {
        return false;
    }
    // With a limit of 5, frames 1 to 5 accept and frame 6 refuses. Without a limit the target must
    // stand exactly on its waiting label, or on frame 1 if the rule names none.
    if (rule.atOrBelow > 0) {
        if (target.currentFrame() > rule.atOrBelow) {
            return false;
        }
    } else if (target.currentFrame() != (rule.waitLabel.empty() ? 1 : target.frameOf(rule.waitLabel))) {
        return false;
    }
    if (!rule.receiver.empty()) {
        auto receiver = child<platform::Clip>(rule.receiver);
        if (!receiver || receiver->currentFrame() != rule.receiverFrame) {
            return false;
        }
    }
    return true;
}

// Everything up to the hit test only checks; the state changes after it. Keep new conditions above
// that point, because a false result promises the caller that nothing happened.
bool GameMc::tryDropRule(const DropRule& rule, int k, int frame) {
    if (rule.item != frame || (!rule.useFlag.empty() && state_.flag(rule.useFlag))) {
        return false;
    }
    for (const std::string& need : rule.needs) {
        if (!state_.flag(need)) {
            return false;
        }
    }
    // Finds the first socket whose flag is not set: with three sockets and only the first filled,
    // the item goes to 2. When all are filled the drop is refused.
    int socket = 0;
    for (int j = 1; j <= rule.socketCount && socket == 0; ++j) {
        if (!state_.flag(rule.socketPrefix + std::to_string(j))) {
            socket = j;
        }
    }
    if (rule.socketCount > 0 && socket == 0) {
        return false;
    }
    auto target = child<platform::Clip>(rule.target);
    if (!target || !dropRuleWaits(rule, *target)) {
        return false;
    }
    auto area = rule.hitArea.empty() ? target : target->child(rule.hitArea);
    if (!area) {
        area = target;
    }
    auto s = slot(k);
    if (!s || !area->hitTestObject(*s)) {
        return false;
    }
    const bool stacked = settings().stackKind(frame) != 0;
    // A used-up item stays in its slot for as long as the flag named by `keptUnless` is not set.
    const bool kept =
        rule.use == ItemUse::UsedUp && !rule.keptUnless.empty() && !state_.flag(rule.keptUnless);
    int counted = 0;
    if (rule.use == ItemUse::Counted && !rule.counter.empty()) {
        counted = state_.count(rule.counter) + 1;
        state_.set(rule.counter, counted);
    }
    // A counted rule is done only at its last item. With a count of 3, the first two drops raise
    // the counter and leave `useFlag` unset; the third sets it, and the rule then refuses further
    // drops.
    const bool done = rule.use != ItemUse::Counted || counted >= rule.count;
    if (rule.use == ItemUse::Lent) {
        // Held but hidden while the target uses it.
        inventory_.setVisible(k, false);
        s->setVisible(false);
        // The pointer leads into the level's own rule table, which must therefore stay in place
        // while an item is lent.
        lent_[frame] = &rule;
        // Its return is the target's to make; a leave before it comes makes it then.
        owe(*target, [this, frame] { returnLent(frame); });
    } else if (!stacked && !kept) {
        // The slot is emptied now, but the strip compacts only after the target has acted, so `k`
        // still means the same slot until then.
        inventory_.empty(k);
        s->setVisible(false);
    }
    if (!rule.useFlag.empty() && done) {
        state_.set(rule.useFlag, true);
    }
    if (socket != 0) {
        state_.set(rule.socketPrefix + std::to_string(socket), true);
        if (auto piece = target->child("i" + std::to_string(socket))) {
            piece->setVisible(true);
        }
    }
    if (!rule.show.empty()) {
        if (auto piece = target->child(rule.show)) {
            piece->setVisible(true);
        }
    }
    if (!rule.sound.empty()) {
        playsound(rule.sound);
    }
    if (rule.progress) {
        NProgresscheck();
    }
    switch (rule.action) {
    case TargetAction::Play:
        if (rule.playFrom.empty()) {
            target->gotoAndPlay(rule.playFromFrame);
        } else {
            target->gotoAndPlay(rule.playFrom);
        }
        break;
    case TargetAction::StopAt:
        target->gotoAndStop(rule.stopFrame);
        break;
    case TargetAction::StopAtCount:
        // Frame 1 stands for no items, so the first counted drop shows frame 2 and the third frame
        // 4.
        target->gotoAndStop(counted + 1);
        break;
    case TargetAction::PlayOn:
        target->play();
        break;
    case TargetAction::None:
        break;
    }
    if (!rule.alsoPlay.empty()) {
        if (auto other = child<platform::Clip>(rule.alsoPlay)) {
            other->gotoAndPlay(2);
        }
    }
    // A lent or kept item still has its slot, so the strip must not compact. For a stack
    // `useStack` decides: it takes one off and compacts only when none are left.
    if (rule.use != ItemUse::Lent && !kept) {
        if (stacked) {
            useStack(frame, k);
        } else {
            rearrange();
        }
    }
    // The set check reads flags written above, so it cannot run earlier. The rule's own step and
    // the timed steps follow, and see the finished state.
    if (rule.set) {
        checkSet(*rule.set);
    }
    if (rule.then) {
        rule.then(*this);
    }
    startTimed(rule.later);
    return true;
}

void GameMc::checkSet(const SetCheck& set) {
    // `setFlag` is both the result and the guard: once it is set, the set never completes again.
    if (set.setFlag.empty() || state_.flag(set.setFlag) || !state_.checkvariables(set.count, set.prefix)) {
        return;
    }
    state_.set(set.setFlag, true);
    if (set.inputOff) {
        enablefalse();
    }
    if (set.progress) {
        NProgresscheck();
    }
    // The receiver's own timer: leaving the view drops the animation with the clip, and the receiver's
    // next entry shows its end from the flag.
    auto receiver = child<platform::Clip>(set.receiver);
    if (!receiver) {
        return;
    }
    // The timer belongs to the receiver, so the plain pointer is valid when it fires. A shared
    // pointer held in the clip's own timer would keep the clip alive. The check is copied, as it
    // is needed after this call returns.
    platform::Clip* r = receiver.get();
    receiver->after(set.delay, [this, set, r] {
        playsound(set.sound);
        if (set.stop && set.playFrom.empty()) {
            r->gotoAndStop(2);
        } else if (set.stop) {
            r->gotoAndStop(set.playFrom);
        } else if (set.playFrom.empty()) {
            r->gotoAndPlay(2);
        } else {
            r->gotoAndPlay(set.playFrom);
        }
    });
}

bool GameMc::returnLent(int frame) {
    // `showItem` drops the lend, so only the first return acts. If the target has already given
    // the item back, a later call finds no entry and changes nothing.
    if (lent_.count(frame) == 0) {
        return false;
    }
    return lentUsedUp().count(frame) != 0 ? visiblefalse(frame) : visibletrue(frame);
}

std::set<int> GameMc::lentUsedUp() const {
    std::set<int> items = kit::lentUsedUp(state_, level_.kit);
    for (const DropRule& rule : level_.dropRules) {
        if (rule.use == ItemUse::Lent && !rule.lentUntilPrefix.empty() &&
            state_.checkvariables(rule.lentUntilCount, rule.lentUntilPrefix)) {
            items.insert(rule.item);
        }
    }
    return items;
}

bool GameMc::useStack(int frame, int k) {
    const int kind = settings().stackKind(frame);
    if (kind == 0 || (settings().cframeL && cframeL_ != frame)) {
        return false;
    }
    const std::string counter = "Gobj" + std::to_string(kind);
    // From 3 the count goes to 2 and only the badge changes; from 1 it goes to 0 and the slot
    // empties. The count never drops below 0.
    const int left = std::max(state_.count(counter) - 1, 0);
    state_.set(counter, left);
    if (left == 0) {
        inventory_.empty(k);
        rearrange();
    } else {
        GroupObjShow();
    }
    return true;
}

void GameMc::returnHome(int k) {
    auto s = slot(k);
    if (s && static_cast<std::size_t>(k) < homes_.size()) {
        // Uses the slot's present scale, so a slot that stays enlarged goes back centred on its
        // home.
        const platform::Point at = slotPlace(k, s->scaleX());
        s->setPosition(at.x, at.y);
    }
}

// Ends a press without trying a drop or examining which item it was. Clearing `clicked_` first
// makes a following `upFun` do nothing.
void GameMc::upFun1() {
    if (!clicked_) {
        return;
    }
    clicked_ = false;
    auto s = slot(globalMc_);
    if (!s) {
        return;
    }
    s->stopDrag();
    if (settings().leaveShowsBadge && settings().stackKind(inventory_.slot(globalMc_).frame) != 0) {
        if (auto badge = s->child("txt")) {
            badge->setVisible(true);
        }
    }
}

} // namespace engine

// Hints: the request, its charge, the coin flight and every hint overlay.
#include "engine/hints/hints.h"

#include "engine/api/text.h"
#include "engine/game_mc.h"
#include "platform/runtime/stage.h"

#include <algorithm>
#include <initializer_list>

namespace engine {

using platform::Pointer;
using platform::TweenProperty;
using platform::Value;

// The running level as the rows see it.
class Hints::Query : public HintQuery {
public:
    // Holds plain references, so a Query must not outlive the game or its Hints. The methods here
    // build one as a temporary for a single call.
    Query(const GameMc& game, const Hints& hints) : game_(game), hints_(hints) {}
    std::string view() const override { return game_.currentLabel(); }
    bool flag(std::string_view name) const override { return game_.state().flag(name); }
    int count(std::string_view name) const override { return game_.state().count(name); }
    std::string stop(std::string_view clip) const override {
        const auto c = game_.child<platform::Clip>(clip);
        // A missing clip reads as an empty label, so a row that waits for a named label does not
        // match.
        return c ? c->currentLabel() : std::string();
    }
    // Lists item frames in slot order, leaving out hidden slots and the empty-slot frame. The hint
    // rules take the first match, so this order decides between two held items.
    std::vector<int> heldVisible() const override {
        std::vector<int> out;
        for (int k = 1; k <= Inventory::kSlots; ++k) {
            const auto& s = game_.inventoryModel().slot(k);
            if (s.visible && s.frame != game_.settings().emptySlotFrame) {
                out.push_back(s.frame);
            }
        }
        return out;
    }
    bool hotspotVisible(const std::string& name) const override {
        // A level may map the hotspot name to another path for the present view; otherwise the
        // name itself is the child path.
        const auto& path = hints_.table().hotspotPath;
        const auto c = game_.child(path ? path(view(), name) : name);
        return c && c->visible();
    }
    bool suppressed(int hid) const override { return hints_.suppressed(hid); }

private:
    const GameMc& game_;
    const Hints& hints_;
};

Hints::Hints(GameMc& game) : game_(game) {}

bool Hints::test(const Condition& condition) const {
    return condition(Query(game_, *this));
}

HintChoice Hints::choose() const {
    return chooseHint(table(), Query(game_, *this));
}

const HintTable& Hints::table() const {
    return game_.level().hints;
}

std::shared_ptr<platform::Clip> Hints::overlay(const std::string& name) const {
    return game_.child<platform::Clip>(name);
}

platform::Tweens* Hints::tweens() const {
    auto* st = game_.stage();
    return st != nullptr ? &st->tweens() : nullptr;
}

std::shared_ptr<platform::DisplayObject> Hints::mj(int slot) const {
    auto s = game_.slot(slot);
    return s ? s->child("mj") : nullptr;
}

// Shares one glow or hand clip among many holders. Does nothing if either side is missing, so
// callers pass lookups straight in.
void Hints::putInto(const std::shared_ptr<platform::DisplayObject>& anim,
                    const std::shared_ptr<platform::DisplayObject>& holder) {
    if (anim && holder) {
        holder->addChild(anim); // one instance: this takes it out of the holder it was in
        holder->setPointerInput(false);
    }
}

// --- Set-up ------------------------------------------------------------------------------------

void Hints::setUp() {
    // Must come before the fields are reset: ending a hand flight puts its holder back at IMX and
    // IMY, which are kept in those fields.
    leaveView();
    fields = HintFields{};
    // Sized for the larger of the two needs and never empty: 20 hotspot entries with
    // suppressionEntries 30 give 30 zeros, so nothing starts suppressed.
    seeHintArr.assign(
        std::max({table().main1Arr.size(), table().settings.suppressionEntries, std::size_t{1}}), 0);
    for (const char* name : {"BGHintpath_mc", "InvenHintpath_mc", "FreeZoomHintpath_mc", "DownHintpath_mc"}) {
        if (auto o = overlay(name)) {
            o->setVisible(false);
            o->setPointerInput(false);
        }
    }
    if (auto o = overlay("FreeZoomHintpath_mc")) {
        o->gotoAndStop(1);
    }
    if (auto panel = overlay("mcHintContainer")) {
        panel->gotoAndStop(1);
        panel->setVisible(false);
        // With But, the panel is closed by its `but` child instead, which hintfuncom wires when a
        // page opens.
        if (table().settings.clueClose != ClueClose::But) {
            if (auto b = panel->child("btnclose")) {
                b->on(Pointer::Down, "hintclose", [this] { hintclose(); });
            }
        }
    }
    if (auto coin = game_.child("coin5")) {
        coin->setVisible(false);
    }
    for (int z = 1; z <= 3; ++z) {
        if (auto zone = game_.child("mcContent.Hhit" + std::to_string(z))) {
            zone->setPointerInput(false);
        }
    }
    wireButton(true);
}

// GlowInventory takes this handler off while the hand moves, and TYROncompleteFunction puts it
// back through here.
void Hints::wireButton(bool wired) {
    if (auto b = game_.child("hint_btn")) {
        if (wired) {
            b->setHandCursor(true);
            b->on(Pointer::Down, "BghintFun", [this] { BghintFun(); });
        } else {
            b->off(Pointer::Down, "BghintFun");
        }
    }
}

void Hints::gameStart() {
    // The previous game's instances leave the holders they were shown in.
    for (const auto& old : {hintGlow_, ghintGlow_, hand_}) {
        if (old) {
            old->removeFromParent();
        }
    }
    hintGlow_ = game_.getClass("MHintani_mc");
    ghintGlow_ = game_.getClass("MHintani_mc1");
    hand_ = game_.getClass("Hand_Mc");
}

// --- Request -----------------------------------------------------------------------------------

void Hints::BghintFun() {
    // The level's own request hook goes first; when it returns true it has dealt with the press,
    // and neither the sound nor the choice below follows.
    if (table().request && table().request(game_)) {
        return;
    }
    const HintSettings& s = table().settings;
    auto* shell = game_.Mc_root();
    if (s.buttonSound != HintButtonSound::After) {
        game_.playsound("ClickSnd1");
    }
    // Clears the mark left by an earlier charge, in the shell and in its record.
    // funHintCallBackFunction shows a paid hint only while hintvar is true, so it has to be set
    // again after this point.
    if (s.chargeReset && shell != nullptr) {
        shell->setHintvar(false);
        shell->sharedobj3().set("hintvar", false);
    }
    HintCountFun1();
    if (s.buttonSound != HintButtonSound::Before) {
        game_.playsound("ClickSnd1");
    }
}

void Hints::HintCountFun1() {
    if (table().settings.hideFirst) {
        GlowVisFalseFun();
    }
    fields.HEnterCom = false;
    if (table().settings.showOnce) {
        // Reopens the gate that showHint closes, so each press can show one hint.
        fields.ShowEnter = false;
    }
    apply(choose());
}

// Carries out a choice in a fixed order: the key, then any move to another view, then the hint
// itself. The key must be in zoomID before ShowHintCheckzoom looks it up, and the move comes first
// so that the later checks and overlays work on the view the hint is for.
void Hints::apply(const HintChoice& c) {
    if (c.key) {
        fields.zoomID = *c.key;
    }
    if (c.pre != PreAction::None) {
        // Needs the examined slot number, so it runs before the setExamined(0) calls below clear
        // it.
        showExaminedSlot();
    }
    // Skipped when the player is already in the room, so the examined item stays open there.
    if (c.pre == PreAction::RoomFirst && !c.room.empty() && game_.currentLabel() != c.room) {
        game_.inventory().setExamined(0);
        game_.gotoAndStop(c.room);
    }
    const std::string leaveFor = c.pre == PreAction::LastFrame   ? game_.lastFrame()
                                 : c.pre == PreAction::BackFrame ? game_.backFrame()
                                                                 : std::string();
    // Empty when the choice asks for no such move, or when there is no earlier frame to return to.
    if (!leaveFor.empty()) {
        game_.inventory().setExamined(0);
        game_.gotoAndStop(leaveFor);
    }
    if (c.pre == PreAction::Move && !c.moveTo.empty()) {
        fields.backGoLabel = c.moveTo;
        game_.gotoAndStop(c.moveTo);
    }
    switch (c.kind) {
    case HintKind::Hotspot:
        fields.HID = c.hid;
        fields.HEnterCom = true;
        fields.ComeId = 0;
        // Three routes: a free hint shows at once, one found by scanning is charged by its HID,
        // and one named by a row is charged by zoomID.
        if (c.free) {
            showHint();
        } else if (c.scanned) {
            chargeHotspot();
        } else {
            ShowHintCheckzoom();
        }
        return;
    case HintKind::GoTo:
        if (!c.room.empty()) {
            // Kept for showHint, which makes the move itself; the player stays in the present view
            // until the hint is free, already paid for or just paid.
            fields.backGoLabel = c.room;
            if (table().settings.goToSetsBackFrame) {
                game_.setBackFrame(c.room);
            }
        }
        fields.HID = c.hid;
        fields.HEnterCom = true;
        fields.ComeId = 2;
        ShowHintCheckzoom();
        return;
    case HintKind::Item:
        fields.invDisNo = c.item;
        // ComeId has no case of its own for 1, so showHint and canShow treat it as an item hint by
        // default.
        fields.ComeId = 1;
        ShowHintCheckzoom();
        return;
    case HintKind::Clue:
        fields.hintId = c.page;
        fields.ComeId = 4;
        if (table().settings.cluePages == CluePageChoice::Fixed) {
            showHint(); // opened by the rule itself, free
        } else {
            ShowHintCheckzoom();
        }
        return;
    case HintKind::Spot:
        fields.DummyNo = c.page;
        // Spot and back hints go straight to their overlay, without a key or a charge.
        DummyHandVis();
        return;
    case HintKind::Back:
        DownVisible();
        return;
    case HintKind::Run:
        if (c.action) {
            c.action(game_);
        }
        return;
    // decide resolves ranges, held items, scans and lists into other kinds, so from choose() only
    // None arrives here.
    case HintKind::Range:
    case HintKind::HeldItem:
    case HintKind::Scan:
    case HintKind::List:
    case HintKind::None:
        return;
    }
}

void Hints::showExaminedSlot() {
    const int k = game_.inventoryModel().examined();
    if (k == 0) {
        return;
    }
    // Both are set because heldVisible reads the inventory model while findItem reads the slot
    // clip.
    game_.inventory().setVisible(k, true);
    if (auto s = game_.slot(k)) {
        s->setVisible(true);
    }
}

// "S" picks one list and any other name the second. Without a shell no key counts as present.
bool Hints::keyIn(const std::string& list, const std::string& key) const {
    auto* shell = game_.Mc_root();
    if (shell == nullptr) {
        return false;
    }
    const Value l = list == "S" ? shell->SarrShownHint() : shell->ZSarrShownHint();
    for (std::size_t i = 0; i < l.size(); ++i) {
        if (l.at(i).isString() && l.at(i).asString() == key) {
            return true;
        }
    }
    return false;
}

void Hints::chargeHotspot() {
    auto* shell = game_.Mc_root();
    if (table().settings.freeHints || shell == nullptr) {
        showHint();
        return;
    }
    // The key joins ssst and HID as text: 4 and 12 make "412". If it is listed, the hint was shown
    // before and costs nothing now.
    if (keyIn("S", std::to_string(shell->ssst()) + std::to_string(fields.HID))) {
        showHint();
        return;
    }
    // Asked before charging, so no coins are taken for a hint whose overlay or item is not there.
    if (canShow()) {
        charge(fields.HID, 0);
    }
}

// The charge route for hints keyed by zoomID. Free levels and a missing shell show the hint
// directly, a key already in the second list shows it again without cost, and anything else is
// charged if it can be shown.
void Hints::ShowHintCheckzoom() {
    const HintSettings& s = table().settings;
    auto* shell = game_.Mc_root();
    if (s.freeHints || shell == nullptr) {
        showHint();
        return;
    }
    if (s.keyDerivation) {
        const HintKind kind = fields.ComeId == 2   ? HintKind::GoTo
                              : fields.ComeId == 4 ? HintKind::Clue
                              : fields.ComeId == 0 ? HintKind::Hotspot
                                                   : HintKind::Item;
        // A hotspot keeps the zoomID its row gave. The other kinds get a number from derivedKey:
        // item 12 makes 112, whatever key the row had set.
        if (kind != HintKind::Hotspot) {
            fields.zoomID = derivedKey(kind, fields.HID, fields.invDisNo, fields.hintId);
        }
    }
    if (keyIn("Z", std::to_string(shell->ssst()) + std::to_string(fields.zoomID))) {
        showHint();
        return;
    }
    if (canShow()) {
        charge(fields.zoomID, fields.ComeId);
    }
}

// Needs a shell; both callers have returned by now if there is none. Nothing is shown here: the
// hint waits for the answer in funHintCallBackFunction.
void Hints::charge(int number, int kind) {
    auto* shell = game_.Mc_root();
    // The shell answers later; the level may be gone by then.
    std::weak_ptr<platform::DisplayObject> weak = game_.weak_from_this();
    shell->deductHint1PuzzleCoins(
        [weak, this](bool paid) {
            if (weak.lock()) {
                funHintCallBackFunction(paid);
            }
        },
        shell->ssst(), number, kind);
}

void Hints::funHintCallBackFunction(bool paid) {
    auto* shell = game_.Mc_root();
    if (!paid || shell == nullptr || !shell->hintvar()) {
        return;
    }
    auto coin = game_.child("coin5");
    auto target = game_.child("jk");
    auto* tw = tweens();
    // With no coin, target or stage the flight is skipped and the paid hint shows at once.
    if (!coin || !target || tw == nullptr) {
        coinfunction();
        return;
    }
    // Kept so that coinfunction can put the coin back for the next flight.
    startX_ = coin->x();
    startY_ = coin->y();
    coin->setVisible(true);
    if (table().settings.inputOffDuringFlight) {
        game_.enablefalse();
    }
    coinTween_ = tw->to(coin, {{TweenProperty::X, target->x()}, {TweenProperty::Y, target->y()}},
                        table().settings.coinFlightMs, platform::Ease::QuadOut, [this] {
                            // Set to 0 first, so coinfunction does not try to cancel the tween
                            // that has just ended.
                            coinTween_ = 0;
                            coinfunction();
                        });
}

void Hints::coinfunction() {
    if (auto coin = game_.child("coin5")) {
        // Called while a flight is still on its way, this stops the tween so that its end does not
        // show the hint a second time.
        if (coinTween_ != 0) {
            if (auto* tw = tweens()) {
                tw->cancel(coinTween_);
            }
            coinTween_ = 0;
        }
        coin->setPosition(startX_, startY_);
        coin->setVisible(false);
    }
    showHint();
    updateCoins();
    // Matches the enablefalse in funHintCallBackFunction and must test the same setting, or input
    // would stay off after the flight.
    if (table().settings.inputOffDuringFlight) {
        game_.enabletrue();
    }
}

void Hints::updateCoins() {
    auto* shell = game_.Mc_root();
    if (shell == nullptr) {
        return;
    }
    if (auto b = shell->earnbtn1()) {
        b->setPosition(2000, 1000);
    }
    // The counter setting names the clip that holds the text field: "bar" would give the path
    // "bar.txtCoins".
    if (auto field = game_.child(table().settings.counter + ".txtCoins")) {
        setText(*field, std::to_string(shell->totalCoins()));
    }
}

// --- Display -----------------------------------------------------------------------------------

void Hints::showHint() {
    const HintSettings& s = table().settings;
    if (s.showOnce) {
        // Drops a second call until HintCountFun1 clears the flag on the next request.
        if (fields.ShowEnter) {
            return;
        }
        fields.ShowEnter = true;
    }
    if (s.refreshBeforeShow) {
        updateCoins();
    }
    switch (fields.ComeId) {
    case 0:
        BGHintGlow();
        return;
    case 2: {
        // Read before the loop below can change the back frame, so the player goes to the frame
        // that was set when the hint was asked for.
        const std::string target =
            s.goToTarget == GoToTarget::BackFrame ? game_.backFrame() : fields.backGoLabel;
        if (s.goToShowsSlot) {
            showExaminedSlot();
        }
        for (const auto& [hid, label] : s.goToBackFrames) {
            if (hid == fields.HID) {
                game_.setBackFrame(label);
            }
        }
        // The move comes before the glow, so the overlay is looked up and lit in the target view.
        if (!target.empty() && game_.currentLabel() != target) {
            game_.gotoAndStop(target);
        }
        BGHintGlow();
        return;
    }
    case 6:
        DummyHandVis();
        return;
    case 4: {
        auto panel = overlay("mcHintContainer");
        if (!panel || fields.hintId <= 0) {
            return;
        }
        panel->setVisible(true);
        panel->gotoAndStop(fields.hintId);
        if (s.clueHidesMessage) {
            game_.hideMessage();
        }
        if (s.clueHidesCoinButton) {
            coinButton(false);
        }
        if (s.clueClose != ClueClose::BtnClose) {
            // Wired after the panel is on its page, since the button is looked up at this moment.
            hintfuncom();
        }
        return;
    }
    default:
        InventoryDisplay();
        // Hides a hotspot glow left from an earlier hint, so that only the item is pointed out.
        if (s.itemHidesHotspot) {
            if (auto o = overlay("BGHintpath_mc")) {
                o->setVisible(false);
            }
        }
        return;
    }
}

void Hints::notifyShown(HintKind kind) {
    if (table().shown) {
        table().shown(game_, kind);
    }
}

// An overlay shown at a frame with the glow in its holder there.
void Hints::glowAt(const std::string& name, int frame, HintKind kind) {
    auto o = overlay(name);
    if (!o) {
        return;
    }
    o->setVisible(true);
    o->setPointerInput(false);
    // The frame is set before the holder is looked up, so the glow goes into the mcHintVis found
    // at that frame.
    o->gotoAndStop(frame);
    putInto(hintGlow_, o->child("mcHintVis"));
    game_.glowsound();
    notifyShown(kind);
}

void Hints::BGHintGlow() {
    glowAt("BGHintpath_mc", fields.HID, HintKind::Hotspot);
}

void Hints::DummyHandVis() {
    glowAt("FreeZoomHintpath_mc", fields.DummyNo, HintKind::Spot);
}

void Hints::DownVisible() {
    // A level that returns true has shown its own back hint, so only the notice is sent on.
    if (table().backArrow && table().backArrow(game_)) {
        notifyShown(HintKind::Back);
        return;
    }
    auto o = overlay("DownHintpath_mc");
    if (!o) {
        return;
    }
    o->setVisible(true);
    o->setPointerInput(false);
    // Glow puts the clip straight into the overlay; the other two forms first choose frame 2 or 1
    // and use the holder there.
    switch (table().settings.backArrow) {
    case BackArrowForm::Glow:
        putInto(hintGlow_, o);
        break;
    case BackArrowForm::Frame2Holder:
        o->gotoAndStop(2);
        putInto(hintGlow_, o->child("mcHintVis"));
        break;
    case BackArrowForm::Frame1Holder:
        o->gotoAndStop(1);
        putInto(hintGlow_, o->child("mcHintVis"));
        break;
    }
    game_.glowsound();
    notifyShown(HintKind::Back);
}

// Finds where the item stands and which slots lie under the three zones. If slot 5 shows the item
// and touches Hhit2, slot and inView are 5 and zone is 2; if it touches no zone, only slot is set.
// jArr keeps the last slot touching each zone, and index 0 is unused.
Hints::ItemSight Hints::findItem() const {
    ItemSight sight;
    std::array<std::shared_ptr<platform::DisplayObject>, 4> zones{};
    for (int z = 1; z <= 3; ++z) {
        zones[static_cast<std::size_t>(z)] = game_.child("mcContent.Hhit" + std::to_string(z));
    }
    for (int k = 1; k <= Inventory::kSlots; ++k) {
        auto s = game_.slot(k);
        if (!s) {
            continue;
        }
        const bool holds = s->visible() && s->currentFrame() == fields.invDisNo;
        if (holds) {
            sight.slot = k;
        }
        for (int z = 1; z <= 3; ++z) {
            const auto& zone = zones[static_cast<std::size_t>(z)];
            if (zone && zone->hitTestObject(*s)) {
                sight.jArr[static_cast<std::size_t>(z)] = k;
                if (holds) {
                    sight.inView = k;
                    sight.zone = z;
                }
            }
        }
    }
    return sight;
}

// Follows the branches of showHint without showing or changing anything, so a hint is charged only
// if its display has what it needs. A change to what showHint uses should be matched here.
bool Hints::canShow() const {
    const auto placed = [this](const char* name, int frame, std::initializer_list<std::string> holders) {
        const auto o = overlay(name);
        return o && std::all_of(holders.begin(), holders.end(),
                                [&](const std::string& h) { return o->placesAt(h, frame); });
    };
    switch (fields.ComeId) {
    case 0:
    case 2:
        return placed("BGHintpath_mc", fields.HID, {"mcHintVis"});
    case 6:
        return placed("FreeZoomHintpath_mc", fields.DummyNo, {"mcHintVis"});
    case 4: {
        const auto panel = overlay("mcHintContainer");
        // Page 0 or a page past the last frame is refused, before anything is paid.
        return panel && fields.hintId > 0 && fields.hintId <= panel->totalFrames();
    }
    default:
        break;
    }
    if (!overlay("InvenHintpath_mc")) {
        return false;
    }
    const ItemSight sight = findItem();
    if (sight.slot == 0) {
        return false;
    }
    if (sight.inView == 0) {
        // Which way to scroll is settled only in InventoryDisplay, so both arrow holders must be
        // placed.
        return placed("InvenHintpath_mc", 7, {"mcHintVis", "mcHintVis1"});
    }
    const ItemPath* path = itemPathFor(table(), Query(game_, *this), fields.invDisNo);
    if (path != nullptr && path->frame > 0) {
        return placed("InvenHintpath_mc", path->frame,
                      {"ImcHintVis" + std::to_string(sight.zone), "mcHintVis1"});
    }
    // Without a hand path the slot's own glow is the whole hint, so its holder must exist.
    return mj(sight.inView) != nullptr;
}

// Shows an item hint in one of two ways: a glow in the slot if the item lies under a zone, or a
// scroll arrow if it does not. It runs again from scrollEnded, so GetFin is cleared first and the
// slots are measured anew.
void Hints::InventoryDisplay() {
    auto o = overlay("InvenHintpath_mc");
    if (!o) {
        return;
    }
    HintFields& f = fields;
    f.GetFin = false;
    for (int z = 1; z <= 3; ++z) {
        if (auto zone = game_.child("mcContent.Hhit" + std::to_string(z))) {
            zone->setPointerInput(false);
        }
    }
    const ItemSight sight = findItem();
    for (int z = 1; z <= 3; ++z) {
        // A zone that touches no slot keeps the number from an earlier pass, which the comparison
        // below may still use.
        if (const int k = sight.jArr[static_cast<std::size_t>(z)]; k != 0) {
            f.jArr[static_cast<std::size_t>(z)] = k;
        }
    }
    if (sight.slot == 0) {
        // No slot shows the item (used up, or examined): no arrow would lead to it.
        f.reomvFin = false;
        return;
    }
    f.HitHHno = sight.slot;
    if (sight.inView != 0) {
        f.GetFin = true;
        f.GetFinNo = sight.inView;
        f.FHitHHno = sight.zone;
    }
    notifyShown(HintKind::Item);
    if (!f.GetFin) {
        f.kMLL = 0;
        for (int z = 1; z <= 3; ++z) {
            // Becomes 1 as soon as the item's slot lies before a slot under some zone. With slots
            // 4, 5 and 6 under the zones, an item in slot 2 gives 1 and lights mcHintVis, while
            // one in slot 9 gives 0 and lights mcHintVis1.
            f.kMLL = f.kMLL != 0 || f.HitHHno < f.jArr[static_cast<std::size_t>(z)] ? 1 : 0;
        }
        o->gotoAndStop(7);
        InvenHintVis(true);
    } else {
        o->setVisible(true);
        o->gotoAndStop(8);
        InvenHintVis(false);
    }
}

// InventoryDisplay calls this only after it has found the overlay, so the lookup is not tested
// again.
void Hints::InvenHintVis(bool scrollArrow) {
    auto o = overlay("InvenHintpath_mc");
    o->setVisible(true);
    o->setPointerInput(false);
    auto vis = o->child("mcHintVis");
    auto vis1 = o->child("mcHintVis1");
    // Tells GlowVisFalseFun that there may be an item glow to take out of a slot.
    fields.GolwDISINV = true;
    if (scrollArrow) {
        // Lets scrollEnded call InventoryDisplay again, which can then swap the arrow for the slot
        // glow once the item has come into view.
        fields.reomvFin = true;
        putInto(ghintGlow_, fields.kMLL == 1 ? vis : vis1);
        if (table().settings.itemGlowSound) {
            game_.glowsound();
        }
        return;
    }
    fields.reomvFin = false;
    const ItemPath* path = itemPathFor(table(), Query(game_, *this), fields.invDisNo);
    if (path != nullptr && path->frame > 0) {
        // The path's own frame replaces frame 8, and GlowInventory finds its holders there.
        o->gotoAndStop(path->frame);
        GlowInventory();
        return;
    }
    if (vis1) {
        vis1->setVisible(false);
    }
    if (auto holder = mj(fields.GetFinNo)) {
        holder->setVisible(true);
        putInto(ghintGlow_, holder);
    }
    if (table().settings.itemGlowSound || (path != nullptr && path->glowSound)) {
        game_.glowsound();
    }
}

// Moves the hand from the holder of the item's zone to mcHintVis1 in 900 ms while the slot glows.
// With a holder, the target or the stage missing it returns before changing anything, so no button
// or input is left off.
void Hints::GlowInventory() {
    auto o = overlay("InvenHintpath_mc");
    auto holder = o ? o->child("ImcHintVis" + std::to_string(fields.FHitHHno)) : nullptr;
    auto target = o ? o->child("mcHintVis1") : nullptr;
    auto* tw = tweens();
    if (!holder || !target || tw == nullptr) {
        return;
    }
    fields.reomvFin1 = true;
    for (int z = 1; z <= 3; ++z) {
        if (auto h = o->child("ImcHintVis" + std::to_string(z))) {
            h->setPointerInput(false);
        }
    }
    // The holder itself is moved, so its place is kept and restored when the flight ends.
    fields.IMX = holder->x();
    fields.IMY = holder->y();
    if (auto b = game_.child("hint_btn")) {
        // A new request during the flight would start again from a holder that has already moved.
        b->off(Pointer::Down, "BghintFun");
    }
    putInto(hand_, holder);
    auto glowHolder = mj(fields.GetFinNo);
    putInto(ghintGlow_, glowHolder);
    holder->setVisible(true);
    if (glowHolder) {
        glowHolder->setVisible(true);
    }
    if (table().settings.itemSound) {
        game_.glowsound1();
    }
    if (table().settings.inputOffDuringHand) {
        game_.enablefalse();
    }
    handHolder_ = holder;
    handTween_ = tw->to(holder, {{TweenProperty::X, target->x()}, {TweenProperty::Y, target->y()}}, 900,
                        platform::Ease::QuadOut, [this] { TYROncompleteFunction(); });
}

// Ends a hand flight, either when the tween completes or when leaveView cuts it short. The holder
// and slot glow are hidden only if reomvFin1 is still set, but the holder's place, the input and
// the hint button are restored in any case.
void Hints::TYROncompleteFunction() {
    handTween_ = 0;
    auto holder = handHolder_;
    if (holder && !fields.reomvFin && fields.reomvFin1) {
        holder->setVisible(false);
        if (auto glowHolder = mj(fields.GetFinNo)) {
            glowHolder->setVisible(false);
        }
    }
    if (table().settings.inputOffDuringHand) {
        game_.enabletrue();
    }
    if (holder) {
        holder->setPosition(fields.IMX, fields.IMY);
    }
    wireButton(true);
}

void Hints::GlowVisFalseFun() {
    // Tells a hand flight still under way that the hint has been hidden; its end then leaves the
    // holder's visibility alone.
    fields.reomvFin1 = false;
    const HintSettings& s = table().settings;
    if (s.hidingStopsGlowSound) {
        game_.glowsoundStop();
    }
    if (!s.noticeClip.empty()) {
        if (auto notice = game_.child<platform::Clip>(s.noticeClip)) {
            notice->gotoAndStop(1);
        }
    }
    for (const char* name : {"BGHintpath_mc", "InvenHintpath_mc", "FreeZoomHintpath_mc", "DownHintpath_mc"}) {
        if (auto o = overlay(name)) {
            o->setVisible(false);
        }
    }
    if (fields.GolwDISINV) {
        fields.GolwDISINV = false;
        // A glow inside an overlay disappears with that overlay, but one in a slot's mj is not
        // part of it and has to be taken out.
        if (ghintGlow_ && ghintGlow_->parent() != nullptr && ghintGlow_->parent()->name() == "mj") {
            ghintGlow_->removeFromParent();
        }
    }
}

void Hints::leaveView() {
    if (auto* tw = tweens()) {
        if (handTween_ != 0) {
            // A cancelled tween is followed by a direct call to its end method; otherwise the
            // input, the holder's place and the hint button would stay as the flight left them.
            tw->cancel(handTween_);
            fields.reomvFin1 = false;
            TYROncompleteFunction();
        }
    }
    // A paid coin flight goes on: its hint shows when it lands, wherever the player stands by then.
    handTween_ = 0;
}

// Ends what the previous view left running, then sets up every panel and skip entry for the new
// label; several entries may share one view.
void Hints::enterView(const std::string& label) {
    leaveView();
    for (const auto& p : table().panels) {
        if (p.view == label) {
            hintfun(p.number);
        }
    }
    for (const auto& s : table().skips) {
        if (s.view == label) {
            armSkip(s.skipNumber);
        }
    }
}

void Hints::restartGlow() {
    // The glow is kept as a plain display object, so one that is missing or not a clip is passed
    // over.
    if (auto glow = std::dynamic_pointer_cast<platform::Clip>(hintGlow_)) {
        glow->gotoAndPlay(1);
    }
}

void Hints::scrollEnded() {
    // True only while a scroll arrow is the hint on show, so other scrolling does not bring up a
    // glow.
    if (fields.reomvFin) {
        InventoryDisplay();
    }
}

// --- Clue panel ----------------------------------------------------------------------------------

void Hints::coinButton(bool shown) {
    if (auto* shell = game_.Mc_root(); shell != nullptr && shell->earnbtn1()) {
        auto button = shell->earnbtn1();
        button->setVisible(shown);
        // Where the level asks for it, a hidden button is also dimmed to 0.8 and takes no input;
        // showing it restores both.
        if (table().settings.clueDimsCoinButton) {
            button->setAlpha(shown ? 1.0 : 0.8);
            button->setPointerInput(shown);
        }
    }
}

// Shared by both ways of closing, which differ only in the sound they pass. The sound plays even
// if the panel is missing.
void Hints::closeCluePanel(const std::string& sound) {
    if (auto panel = overlay("mcHintContainer")) {
        panel->setVisible(false);
    }
    game_.playsound(sound);
    if (table().settings.closeShowsCoinButton) {
        coinButton(true);
    }
}

void Hints::hintclose() {
    closeCluePanel(table().settings.hintcloseSound);
}

void Hints::hideHint() {
    closeCluePanel(table().settings.hideHintSound);
}

// Numbers outside the array count as not suppressed, so scanRange can ask about any HID.
bool Hints::suppressed(int hid) const {
    return hid >= 0 && static_cast<std::size_t>(hid) < seeHintArr.size() &&
           seeHintArr[static_cast<std::size_t>(hid)] == 1;
}

void Hints::setSuppressed(int hid, bool suppressed) {
    // Numbers outside the array are ignored and do not make it grow; setUp fixes its size.
    if (hid >= 0 && static_cast<std::size_t>(hid) < seeHintArr.size()) {
        seeHintArr[static_cast<std::size_t>(hid)] = suppressed ? 1 : 0;
    }
}

// Opens a clue page directly, with no key, charge or showOnce test, and wires the `but` button
// whatever the clueClose setting says.
void Hints::showCluePage(int page) {
    if (auto panel = game_.child<platform::Clip>("mcHintContainer")) {
        panel->setVisible(true);
        panel->gotoAndStop(page);
        hintfuncom();
    }
}

void Hints::hintfuncom() {
    if (auto b = game_.child("mcHintContainer.but")) {
        b->on(Pointer::Down, "hideHint", [this] { hideHint(); });
    }
}

} // namespace engine

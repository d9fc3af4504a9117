// The game clip `GameMc`: the engine instance of a level. One class carries every level; the level's
// definition (settings, tables, hooks) and its art make the difference. Its pages are "start", "inst",
// "game", the scenes, the end scene and "cong". Method names follow the ones the levels and the shell
// know (`zoomFun`, `clickFunction`, `FinishAll` ...). The implementation is split by subject:
// game_mc.cpp (start and record), game_mc_scenes.cpp, game_mc_inventory.cpp, game_mc_tasks.cpp,
// game_mc_sound.cpp.
#pragma once

#include "contract/level_module.h"
#include "engine/api/level.h"
#include "engine/audio.h"
#include "engine/inventory.h"
#include "engine/kit/kit_face.h"
#include "engine/level_state.h"
#include "engine/navigation.h"
#include "platform/runtime/clip.h"
#include "platform/runtime/tween.h"

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace engine {

class LevelRoot;
class Hints;

class GameMc : public platform::Clip, public contract::GameClip, public KitFace {
public:
    // The root owns the state (it outlives visits of the title page) and the definition.
    GameMc(LevelRoot& root, const LevelDefinition& level, LevelState& state, Audio& audio);
    ~GameMc() override;

    LevelState& state() override { return state_; }
    const LevelState& state() const override { return state_; }
    const Settings& settings() const override { return level_.settings; }
    const LevelDefinition& level() const override { return level_; }
    Inventory& inventory() override { return inventory_; }
    const Inventory& inventoryModel() const { return inventory_; }
    Hints& hints() override { return *hints_; }
    int WalkThrough_url_no() const;
    contract::ShellHandle* Mc_root() const override;

    // --- contract::GameClip ---------------------------------------------------------------------
    std::shared_ptr<platform::Clip> clip() override;
    std::string currentLabel() const override { return Clip::currentLabel(); }
    platform::Value sharedobjData() const override { return state_.record(); }
    void sharedobjClear() override { clean(); }
    void leaving() override;
    void clearClock() override;
    void startClock() override;
    bool pausevar() const override { return pausevar_; }
    void setPausevar(bool paused) override { pausevar_ = paused; }
    void removel() override;
    void reattachInput() override;
    void soundreset() override;
    void gotoPage(const std::string& label) override { gotoAndStop(label); }
    std::string scoreText() const override;
    void showPopupLanguage(const std::string& languageKey) override;
    void updateCoins() override;
    void skipcoinfun(int n) override;
    void GlowVisFalseFun() override;
    bool mcHintContainerVisible() const override;
    void tutorial_fun() override;
    void setVisible(bool visible) override { Clip::setVisible(visible); }

    // --- GameFace: the clip's own display -------------------------------------------------------
    using platform::Clip::after;
    using platform::Clip::child;
    using platform::Clip::gotoAndStop;
    platform::DisplayObject::Ptr child(std::string_view path) const override { return Clip::child(path); }
    void gotoAndStop(std::string_view label) override { Clip::gotoAndStop(label); }
    platform::TimerId after(platform::Millis delay, platform::Scheduler::Task task) override {
        return Clip::after(delay, std::move(task));
    }
    std::shared_ptr<OwedSteps::Step> owe(const platform::DisplayObject& owner,
                                         std::function<void()> make) override {
        return owed_.owe(owner, std::move(make));
    }

    // --- Start and record (game_mc.cpp) ---------------------------------------------------------
    // Binds the root's record: a saved game is restored, anything else starts fresh.
    void call();
    // `clear` of `sharedobj`: a new empty record, handed to the shell.
    void clean() override;
    void playfn();
    void continuefun();
    void playfn1(); // the ContinuePopup's play: a new game
    void backfn();
    void startgame();
    void interaction();
    void hideinventary();
    bool sount() const { return sount_; }
    // All pointer input of the game clip off and on (`Data_<id>.enablefalse` / `enabletrue`). While a
    // picked-up item flies to the bar input stays off: only its landing turns it on.
    void enablefalse() override;
    void enabletrue() override;
    // A new instance of a library class of the shell (the shared hint animations).
    std::shared_ptr<platform::DisplayObject> getClass(const std::string& name) const;
    // A new clip of a class of the level's own library (null when it has none of that name).
    std::shared_ptr<platform::Clip> libraryClip(const std::string& name) const;
    // The coin counter's first refresh in levels that draw it after the set-up frame.
    static constexpr platform::Millis kCoinRefreshDelay = 50;
    // The height of the inventory window: three slots of the strip show at a time.
    static constexpr double kStripWindow = 280;

    // --- Scenes (game_mc_scenes.cpp) -------------------------------------------------------------
    void zoomFun(platform::PointerEvent& event);
    // Resolves and acts on a press by instance name, as zoomFun does.
    void navigate(const std::string& name) override;
    // The names a press resolves by, as `navigate` reads them.
    const NavTable& navTable() const { return nav_; }
    const std::string& backFrame() const { return backFrame_; }
    void setBackFrame(std::string label) { backFrame_ = std::move(label); }
    const std::string& lastFrame() const { return lastFrame_; }
    // Whether a press of the player's (a hotspot, arrow or button of the art, an examined item) leads
    // into the view, as the navigation reads the names now.
    bool hasOwnRoad(const std::string& view) const override;
    std::string lastobj() const;
    int HID() const { return hid_; }
    // Message page for a time (`MTxtFun`); 0 ms keeps it up.
    void MTxtFun(int page, platform::Millis ms = 1500) override;
    void hideMessage();
    bool navigationHidesMessage(const std::string& name, bool byKind) const;

    // --- Inventory, drag and drop (game_mc_inventory.cpp) ----------------------------------------
    // Picks an item up into the inventory. Refused (false, the caller leaves the item in the scene)
    // when all 30 slots are held and the item joins no stack.
    bool clickFunction(int frame, const std::string& flag) override;
    bool visiblefalse(int frame) override;
    bool visibletrue(int frame) override;
    void rearrange();
    void SetFrame();
    void restore();
    // One use of a stackable item in the dragged slot: its counter minus 1; at 0 the slot empties.
    // False when nothing was used: the frame does not stack, or (levels keeping `CframeL`) the slot
    // pressed last shows another frame.
    bool useStack(int frame, int slot) override;
    void GroupObjShow() override;
    // The end of a lent item's use, where its target did not make it (the view or the level left while
    // it played): it shows in its slot again, or leaves the strip once the record holds all its uses
    // made. False when the item is not lent.
    bool returnLent(int frame);
    // The lent items whose uses the record holds all made: the rule's lent-until flags or a kit row's
    // return of the item.
    std::set<int> lentUsedUp() const;
    void update(double ratio); // the scroll bar's callback
    // A scroll arrow's press: the strip one slot on towards slot 1 (-1) or slot 30 (+1), thumb and all.
    void scrollSlots(int slots);
    void mouseOver(int slot); // the hover name of a slot's item
    void mouseOut() override;
    std::string itemName(int frame) const;
    std::shared_ptr<platform::Clip> slot(int k) const override;
    bool clicked() const { return clicked_; }
    int CframeL() const { return cframeL_; }
    bool pickingUp() const { return flying_; }
    int nums() const { return nums_; } // the strip's last scroll offset

    // --- Tasks, progress, clock, end (game_mc_tasks.cpp) -----------------------------------------
    // The level completes task k (1 .. 3): once, with the panel.
    void completeTask(int k) override;
    void FinishAll() override;
    void taskclose_Fun();
    void NProgresscheck() override;
    void NProgresscheck1();
    void timerfun();
    // The score steps: score text, sound off, state and record cleared, the buttons, the completion.
    void congendfun();
    void playagnfn();
    void ff();
    void shared_object();
    void rFun();

    // --- Sound and pause (game_mc_sound.cpp) ----------------------------------------------------
    void levelsound();
    void playsound(const std::string& name) override;
    void playsound1(const std::string& name);
    void stopSound() override;
    void stopAllSounds(); // music and effects alike
    // The hint glow effects, on a channel of their own.
    void glowsound();
    void glowsound1();
    void glowsoundStop();
    void soundActions();
    void bgsoundActions();
    void pauseGame();
    // The in-game menu button: input off, then the shell leaves the level.
    void menuButton();
    // The menu button's second form: the shell leaves the level, with "CloseBtn".
    void menuButtonPlain();
    enum class MenuForm { Leave, Plain };
    // Arms a menu button under pointer down; the first form takes its own listener off when pressed.
    void armMenuButton(const std::shared_ptr<platform::DisplayObject>& button, MenuForm form);

private:
    // The tasks of the tasks-by-flags table whose flags are all set (each completes once).
    void completeTasksByFlags();
    // Pages.
    void titleFrame();
    void instructionsFrame();
    void setUpFrame();
    // Arms the button at path (if any) to hand over to the shell on a press down.
    void armShellButton(const std::string& path, const char* key, void (contract::ShellHandle::*handOver)());
    void enterScene(const Scene& scene);
    // Starts the steps whose `when` flags hold, each on its timer for this visit of the view.
    void startTimed(const std::vector<TimedStep>& steps);
    void scorePageAfter(platform::Millis delay, bool inputOff);
    void finalFrame();
    // Arms an end clip: its sounds, input on at its last frame, then the given step.
    void runEndClip(const std::shared_ptr<platform::Clip>& end, std::function<void()> atEnd);
    void congFrame();
    void start1Frame();

    void wireSlots(platform::Pointer navigationEvent);
    void unwireSlots();
    void syncSlots();
    void slotDown(int k);
    void upFun();
    void upFun1();
    bool tryDropRule(const DropRule& rule, int k, int frame);
    bool dropRuleWaits(const DropRule& rule, const platform::Clip& target) const;
    void checkSet(const SetCheck& set);
    void returnHome(int k);
    void landInSlot(int k, int frame, const std::string& flag);
    void landFlight();
    void finishFlightNow();
    void finishPickup();
    bool showItem(int frame, bool shown);
    enum class UsedUpCheck { Start, PickUp, Close };
    void hideUsedUp(UsedUpCheck when, int closedItem = 0);
    // Marks each room-hint entry whose flags are all set as passed over.
    void passHints(const std::vector<HintPass>& passes);
    platform::Point landingPoint(int k) const;
    platform::Point slotLandingPoint(int k) const;
    platform::Point slotPlace(int k, double scale) const;
    void playGlowSound(const std::string& name);
    void visitedHotspot(const std::string& name);
    const Scene* scene(const std::string& label) const;
    bool isInnerView(const std::string& label) const;
    void setFace(const std::string& path, int frame);
    void setTextOf(const std::string& path, const std::string& text);

    LevelRoot& root_;
    const LevelDefinition& level_;
    LevelState& state_;
    Audio& audio_;
    Inventory inventory_;
    NavTable nav_;

    bool sount_ = false;
    bool pausevar_ = false;
    bool stoparrow_ = false;
    bool clicked_ = false;
    bool flying_ = false;
    // The pick-up under way: where and what it lands, and its timer and pop, so a leave can end it.
    struct Flight {
        int slot = 0;
        int frame = 0;
        std::string flag;
        double popScale = 1;
        bool landed = false;
        platform::TimerId shown = 0; // the wait while the item's name shows
        platform::TweenId pop = 0;
    };
    Flight flight_;
    int globalMc_ = 0;     // the slot pressed or dragged
    int examinedItem_ = 0; // the item whose inner view is open
    int cframeL_ = 0;
    int hid_ = 0;
    int nums_ = 0;
    platform::TweenId scrollTween_ = 0; // the strip's move towards `nums_`
    std::string backFrame_;
    std::string lastFrame_;
    platform::TimerId clock_ = 0;
    int visits_ = 0;                   // entries into scenes so far: a timed step belongs to one of them
    platform::Channel glowEffect_ = 0; // the glow sound on the effect channel, when it plays there
    platform::Pointer zoomEvent_ = platform::Pointer::Down;
    std::map<int, const DropRule*> lent_;     // item frame -> the rule it is lent to
    std::vector<platform::Point> homes_;      // index k = slot k's home; index 0 unused
    std::shared_ptr<platform::Clip> tween12_; // the flying copy of a slot
    std::unique_ptr<Hints> hints_;
    OwedSteps owed_;
    // The move to the score page once the level is won: whatever the player leaves meanwhile (a view,
    // the level), it is made, so a win is never lost with a record the end already cleared.
    std::shared_ptr<OwedSteps::Step> toScorePage_;
};

} // namespace engine

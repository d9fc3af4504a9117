// Shared pieces of the kit's bindings: frame hooks that several rows add to one clip, controls
// armed and disarmed, flags, the solving extras, the opening and the kit timeline.
#pragma once

#include "engine/api/kit.h"
#include "platform/runtime/clip.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class KitFace;
}

namespace engine::kit::detail {

using Action = std::function<void()>;

// Frame actions of several rows on one clip, run in the order added.
class Hooks {
public:
    void at(int frame, Action action);
    void install(platform::Clip& clip);

private:
    std::map<int, std::vector<Action>> frames_;
};

struct Env {
    KitFace& game;
    platform::Clip& clip;
    Hooks& hooks;
};

bool allSet(const KitFace& game, const std::vector<std::string>& flags);
bool anySet(const KitFace& game, const std::vector<std::string>& flags);
void setFlag(KitFace& game, const std::string& flag);
void sound(KitFace& game, const std::string& name);
// The level's own steps of a row, if it gave any.
void runSteps(KitFace& game, const std::function<void(GameFace&)>& steps);
bool isDone(const KitFace& game, const Common& kit);
// Done by its own flags (the done flag or one of `doneAlso`), not by `doneWhenAll`.
bool isFlaggedDone(const KitFace& game, const Common& kit);
// The gate's flags and the level's own test; `gateHolds` also asks for its view.
bool gateOpen(const KitFace& game, const Gate& gate);
bool gateHolds(const KitFace& game, const Gate& gate);

// A label's frame (0 when missing), else the frame, else the last frame.
int frameOf(const platform::Clip& clip, const std::string& label, int frame);
int endOf(const platform::Clip& clip, const Timeline& timeline);
std::shared_ptr<platform::Clip> control(const platform::Clip& clip, const std::string& name);
void setFace(const std::shared_ptr<platform::Clip>& control, int face);
// A control armed (hand cursor on, press handled) and disarmed under the kit's handler name, or a row's own.
void arm(platform::DisplayObject& control, Press press, std::function<void()> handler);
void arm(platform::DisplayObject& control, Press press, const std::string& name,
         std::function<void()> handler);
void disarm(platform::DisplayObject& control, Press press);
void disarm(platform::DisplayObject& control, Press press, const std::string& name);
// Hides (shows) the nearest object of that name among the clip's ancestors' children.
void hideNear(const platform::Clip& clip, const std::string& name);
void showNear(const platform::Clip& clip, const std::string& name, bool visible);
void consume(KitFace& game, const std::vector<Consume>& items);
void setTextAt(const platform::Clip& clip, const std::string& name, const std::string& value);
// The named child of the clip stops on the shell's language (a dialog's text in every language).
void showLanguage(const KitFace& game, const platform::Clip& clip, const std::string& name);
// Arms a named control and keeps it (weakly: its handler holds the keeper) for disarming at solving.
void armKept(const platform::Clip& clip, const std::string& name, Press press,
             std::vector<std::weak_ptr<platform::DisplayObject>>& kept, std::function<void()> handler);
// Whether the dragged item's slot touches the target.
bool touches(KitFace& game, int slot, const platform::DisplayObject& target);
// Takes the dragged item: one of its stack, or the slot emptied and the strip compacted.
void useItem(KitFace& game, int item, int slot);

void applySolve(const Env& env, const Solve& solve);
void startOpening(const Env& env, const Opening& opening);
// A delayed move of the game's own into `view`, on the clip's timer and only while the view it starts in
// still shows. One into a view that no press leads into is owed until made (engine/owed_steps.h).
void delayedMove(KitFace& game, platform::Clip& clip, Millis delay, const std::string& view,
                 std::function<void()> before = {});
// Done flag, the extras and the opening; disarming is the kind's, before this.
void solveCommon(const Env& env, const Common& kit);
// What the record keeps of a solve made after its view was left: the done flag, the progress step and
// the items used up.
void solveUnseen(KitFace& game, const Common& kit);
void armPickups(const Env& env, const std::vector<Pickup>& pickups);
// The stops that the pick-ups' play-ons end on.
void bindPlayOnStops(const Env& env, const std::vector<Pickup>& pickups);
// Owes the record part (flags, progress) of the timeline's steps after frame `from` up to `until`: the
// clip plays on with input on from `from`, so a leave before their frames would drop them. Each is made
// once: by its own frame, or at the leave of its view or the level.
using OweAfter = std::function<void(int from, int until)>;
// Input frames, frame steps and the end frame of the kit timeline; a frame that gives input back owes
// the steps after it, up to the next that takes input, stops, or gives it back again.
OweAfter bindTimeline(const Env& env, const Timeline& timeline);
// The entry test at frame 1 (or armAt): stop; done: the end; else the gate options, then arm.
void bindEntry(const Env& env, const Common& kit, Action arm);

} // namespace engine::kit::detail

// The parts every kind of the puzzle kit is made of: where an instance lives, its pick-ups, frame
// steps and timeline, its gate, solving and opening, and the common part of every lock, panel and
// board; and what a row names, for the definition check.
#pragma once
#include "engine/api/level_settings.h"
#include "platform/runtime/scheduler.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class Clip;
}
namespace engine {
class GameFace;
class KitFace;
} // namespace engine

namespace engine::kit {

using platform::Millis;

// Where an instance lives. Several rows may share one clip (a drop target whose end stop is a panel).
struct Place {
    std::string view;      // the scene label that shows it
    std::string path;      // instance path in the game clip ("KAnim", "KAnim.bk")
    std::string className; // bound by art class when given, else by path on entry into the view
};

// An item the clip gives: armed at its frame, hidden once its taken flag is set.
struct Pickup {
    std::string child = "oc"; // empty: the clip itself
    int item = 0;             // item frame
    std::string takenFlag;    // set by the engine when the flight lands
    std::string sound;        // "itemcollect_<level id>"
    bool progress = false;    // a progress step of its own besides the engine's
    bool pickupFirst = false; // the pick-up before the sound
    bool takeable = true;     // false: a display copy shows it but does not give it
    Press press = Press::Down;
    std::string area;              // a separate press area (a child of the clip); empty: the picture itself
    std::vector<std::string> gate; // all set, or a press does nothing and the pick-up stays armed
    bool hidesGlows = false;       // a take also hides the hint glows
    std::vector<std::string> hidesWith; // children of the clip hidden with the picture once taken
    // The clip plays on from this label `playOnDelay` after the press, with input off; leaving the view
    // first cancels it (the next entry shows the clip's state by its flags).
    std::string playOnFrom;
    Millis playOnDelay = 0;
    int playOnFromFrame = 0; // the play-on by frame number, where no label names it
    // The play-on stops on this frame (a cover closed again) and gives input back; once taken, the clip
    // shows it wherever the pick-up would be armed. 0: no stop of its own.
    int playOnStop = 0;
};

// An item consumed, when the flag (if any) is set.
struct Consume {
    int item = 0;
    std::string when;
};

// The end of a lent item's use: the item leaves the strip once the flags prefix + 1 .. prefix + count
// and the flags named (uses whose flags follow no prefix) are all set, else its slot shows again.
struct LentReturn {
    int item = 0; // 0: none
    std::string prefix;
    int count = 0;
    std::vector<std::string> flags;
};

// Children `i1` .. `i<count>` of the clip, each shown exactly while its flag prefix + j is set.
struct SocketView {
    std::string prefix; // empty: none
    int count = 0;
};

// Something a frame of the animation does each time it is shown.
struct FrameStep {
    int frame = 0;
    std::string sound;       // played
    bool stopEffect = false; // the playing effect stopped (before the sound)
    bool inputOff = false;
    bool inputOn = false;
    bool progress = false;
    bool hideOverlays = false;
    std::vector<std::string> setFlags;
    std::vector<Consume> consume;
    std::vector<std::string> hide;     // siblings hidden (skip, video, coin tag)
    std::vector<std::string> show;     // siblings shown (a picture under an opened board) ...
    std::vector<std::string> showWhen; // ... while these flags all hold
    bool wireHintButton = false;       // the hint button answers again (a drop rule took it away)
    int hintPanel = 0; // the view's puzzle-hint panel of this number set up again (hidden once solved)
    std::function<void(GameFace&)> run; // the level's own step (a tutorial's guide armed again)
    std::string label;                  // the frame by its label, instead of `frame`
    std::string play;                   // a child of the clip that plays from its frame 2
    // A clip elsewhere in the game clip (its path) that plays from its frame 2 while it stands on frame 1
    // and `startUntil` (the flag its own end sets) is unset.
    std::string start;
    std::string startUntil;
    int parentFrame = 0; // the clip's parent clip stops on this frame (a socket ending its device)
    LentReturn lent;
    SocketView sockets;
    // A slideshow's step: this long after the frame, while the clip is still shown, it plays on from
    // `afterFrame` (0: the next frame); or, with `afterView`, the game goes to that view if the clip's
    // view still shows (with no wait: at once, the frame's last step), and only while the flags of
    // `afterViewWhen` all hold.
    Millis after = 0;
    int afterFrame = 0;
    std::string afterView;
    std::vector<std::string> afterViewWhen;
    bool stop = false;       // the clip stops on this frame (a play that ends where it begins)
    bool pointerOff = false; // neither the clip nor its children take pointer input (an effect)
    // The clip hides itself at this frame, or `hideAfter` later while it is still shown (a coin leaving).
    bool hideSelf = false;
    Millis hideAfter = 0;
};

// A step that only plays `name` at `frame`.
inline FrameStep soundAt(int frame, const char* name) {
    return {.frame = frame, .sound = name};
}
// Steps that only turn input on or off at `frame`.
inline FrameStep inputOnAt(int frame) {
    return {.frame = frame, .inputOn = true};
}
inline FrameStep inputOffAt(int frame) {
    return {.frame = frame, .inputOff = true};
}
// A step that only sets up the puzzle-hint panel `panel` again at `frame`.
inline FrameStep hintPanelAt(int frame, int panel) {
    return {.frame = frame, .hintPanel = panel};
}

// The kit timeline of a clip that animates.
struct Timeline {
    int inputOff = 2;                  // 0: none
    int inputOn = 0;                   // 0: none
    int endFrame = 0;                  // 0: the last frame
    std::string endLabel;              // the end stop by label, before endFrame
    std::vector<Pickup> pickups;       // armed at the end
    std::vector<std::string> endFlags; // set at the end
    std::vector<std::string> endWhen;  // the end flags are set only while these all hold (empty: always)
    bool endProgress = false;
    std::vector<std::string> hideAtEnd; // siblings hidden at the end (skip, video, coin tag)
    std::string endView;                // the game goes there at the end
    Millis endViewDelay = 0;            // ... this long after the end, if its view still shows
    std::vector<FrameStep> steps;
    std::vector<std::string> hideAtInputOff; // siblings hidden at the input-off frame
};

// Flags, all required, besides the right input.
struct Gate {
    std::vector<std::string> flags;
    bool message = false;          // message page 4 at entry while missing, when the game shows the own view
    bool messageWhileNone = false; // the message only while none of the flags is set yet
    bool armOnly = false;          // arm the controls only with the gate (else inert for this visit)
    std::vector<std::string> armWhen; // the controls are armed only once these are all set
    std::string inView;               // acts only while the game shows this view (a reveal bound to one view)
    std::function<bool(const GameFace&)> test; // the level's own condition besides the flags (a tutorial's)
};

// What solving does besides the done flag, in this order.
struct Solve {
    bool progress = false;
    std::vector<Consume> consume;
    std::vector<std::string> hide; // the view's puzzle-hint button, skip, video
    bool hideOverlays = false;
    bool inputOff = false;               // input off at once
    std::function<void(GameFace&)> then; // the level's own steps last (a tutorial's guide held)
};

// The opening after solving: after the delay, the sound, then one of: the clip itself (or another
// clip) plays from frame 2 or a label, or the game goes to a view.
struct Opening {
    Millis delay = 0;
    int progress = 0; // progress steps once the delay has passed, before the sound
    std::string sound;
    std::string playFrom;  // a label; empty: playFromFrame
    int playFromFrame = 2; // a panel armed at a later stop opens from the frame after it
    std::string other;     // path from the clip of the clip that plays instead
    std::string view;      // the game goes to this view instead
    bool stopOn = false;   // stop on the frame instead of playing
    bool none = false;     // nothing opens (the flag alone shows the end at the next entry)
    std::string inGame;    // path in the game clip of the clip that plays instead (a cupboard beside)
};

// What every lock, panel and board has.
struct Common {
    Place at;
    Press press = Press::Down;
    std::string pressSound;
    std::string doneFlag;
    std::vector<std::string> doneAlso;    // any of these also counts as done at entry
    std::vector<std::string> doneWhenAll; // all set: done at entry (a receiver without a flag of its own)
    Gate gate;
    std::string armAt;           // the stop (label) where the controls are armed; empty: frame 1
    bool display = false;        // a display copy: arms nothing, only shows the state
    bool hiddenWhenDone = false; // solving hides the clip, and so does every entry once it is done
    Solve solve;
    Opening opening;
    Timeline timeline;
};

// What a row names: paths in the game clip (its clip and controls), the flags it reads or sets and
// the ends of the lent items' uses its frame steps make.
class Refs {
public:
    explicit Refs(const Place& at) : base_(at.path), paths{at.path} {}
    void child(const std::string& name); // skipped when empty
    void children(const std::string& prefix, std::size_t n, std::size_t first = 1);
    void flag(const std::string& name); // skipped when empty
    void flags(const std::vector<std::string>& names);
    void numberedFlags(const std::string& prefix, int n); // prefix + 1 .. prefix + n
    void pickups(const std::vector<Pickup>& list);
    void consume(const std::vector<Consume>& items);
    void timeline(const Timeline& t);
    void common(const Common& kit);

private:
    std::string base_;

public:
    std::vector<std::string> paths;
    std::vector<std::string> flagNames;
    std::vector<LentReturn> lentReturns;
};

namespace detail {
struct Env;
}

} // namespace engine::kit

// The puzzle kit: the recurring kinds of clip every level is built from. A level lists its instances
// as rows (one struct per kind, written as aggregate initialisers in field order); the kit binds each
// row to its clip by art class (every instance of that class, nested ones included) or, without a
// class, by instance path on entry into its view. Only flags persist: faces, entries and layouts live
// in the clip and die with the view.
#pragma once
#include "engine/settings.h"
#include "platform/runtime/scheduler.h"

#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace engine {
class GameMc;
}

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
    std::vector<std::string> hide;    // siblings hidden (skip, video, coin tag)
    bool wireHintButton = false;      // the hint button answers again (a drop rule took it away)
    std::function<void(GameMc&)> run; // the level's own step (a tutorial's guide armed again)
    std::string label;                // the frame by its label, instead of `frame`
    std::string play;                 // a child of the clip that plays from its frame 2
    int parentFrame = 0; // the clip's parent clip stops on this frame (a socket ending its device)
    LentReturn lent;
    SocketView sockets;
    // A slideshow's step: this long after the frame, while the clip is still shown, it plays on from
    // `afterFrame` (0: the next frame).
    Millis after = 0;
    int afterFrame = 0;
    bool pointerOff = false; // neither the clip nor its children take pointer input (an effect)
    // The clip hides itself at this frame, or `hideAfter` later while it is still shown (a coin leaving).
    bool hideSelf = false;
    Millis hideAfter = 0;
};

// A step that only plays `name` at `frame`.
inline FrameStep soundAt(int frame, const char* name) {
    return {.frame = frame, .sound = name};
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
    std::function<bool(const GameMc&)> test; // the level's own condition besides the flags (a tutorial's)
};

// What solving does besides the done flag, in this order.
struct Solve {
    bool progress = false;
    std::vector<Consume> consume;
    std::vector<std::string> hide; // the view's puzzle-hint button, skip, video
    bool hideOverlays = false;
    bool inputOff = false;             // input off at once
    std::function<void(GameMc&)> then; // the level's own steps last (a tutorial's guide held)
};

// The opening after solving: after the delay, the sound, then one of: the clip itself (or another
// clip) plays from frame 2 or a label, or the game goes to a view.
struct Opening {
    Millis delay = 0;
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

struct DialLock {
    Common kit;
    std::vector<int> target; // one face per dial; the count of dials
    std::vector<int> start;  // empty or 0: face 1
    std::string dialPrefix = "N";
    int firstDial = 1;        // the dials are dialPrefix + firstDial onwards, one per target face
    std::string stepPrefix;   // "S": step button j advances dial j; the dials take no presses
    std::string handle;       // "lockMc": face 1 shut, 2 open; the check runs on it
    bool checkOnPress = true; // false: only the handle checks
    // The handle takes presses only from the first dial press of each visit on, and sounds the press
    // sound before its check.
    bool handleAfterDial = false;
    // "N": a press on dial j also plays its press animation N<j> from frame 2 with input off; the
    // animation's frame 1 gives input back when it comes round again.
    std::string pressPrefix;
    bool clampAtLast = false;         // a dial on its last face stays there (a copy's dials do not wrap)
    std::optional<Press> handlePress; // the handle's press; unset: the dials' press
    int handleSolvedFace = 2;         // the handle's face once the code is accepted
    // The handle stays armed after solving: a press while the opening waits its delay solves again
    // (the solve's steps once more) and the opening starts again that delay after it.
    bool handleSolvesAgain = false;
};
// Switches are dials of two faces (the faces are the art's).
using SwitchGrid = DialLock;

struct KeypadLock {
    Common kit;
    std::string code;
    int displayLimit = 3;
    bool compareDisplay = true; // false: the entered text
    bool emptyOnWrong = false;
    bool showCodeWhenSolved = false;
    std::string keyPrefix = "Le"; // Le1..Le9 type 1..9, Le10 types 0
    std::string resetKey = "reset1";
    std::string enterKey = "ok";
    std::string displayField = "password_txt";
    // false: no entry test (its view cannot be reached once solved): input on and the keys armed.
    bool entryTest = true;
    std::optional<Press> enterPress; // the enter and reset keys' press; unset: the digit keys' press
};

struct WordLock {
    Common kit;
    std::vector<std::string> letters; // a1..a8
    std::string answer;
};

struct PressOrderPanel {
    Common kit;
    std::vector<std::string> buttons;
    std::vector<std::string> target; // button names in the required order
    bool gateEveryPress = true;      // false: the gate is tested at the full match only
    bool faces = true;               // a right press shows face 2
    std::string progressClip;        // path from the panel
    bool progressPlays = false;      // the progress clip plays on instead of stepping
    int progressFrames = 0;          // >0: the strip shows this many frames per right press of the entry
    std::string secondSound;         // played after the press sound on every press
    // A right press on `pressed` joins the button before it: `linked`'s child `linkChild` goes to
    // `linkLabel` while `linked` shows face 2, and `linkSound` plays. A wrong press undoes the links.
    struct Link {
        std::string pressed, linked;
    };
    std::vector<Link> links;
    std::string linkChild = "h", linkLabel = "end", linkSound;
};

struct TileSwapBoard {
    enum class Form { Position, Face };
    Common kit;
    Form form = Form::Position;
    std::vector<int> target; // position of each tile (position form) or face of each tile
    std::vector<int> start;  // faces at entry (face form)
    std::string tilePrefix = "s";
    bool feedback = false;    // position form: press sound and glow on the pressed tile
    std::string marker = "m"; // face form: marker child of each tile
};

struct HexSlideBoard {
    Common kit;
    std::vector<int> start, target; // 19 faces
    std::string cellPrefix = "g";
    bool glow = false;
};

struct RingRotationBoard {
    Common kit;
    std::vector<int> start, target; // 25 faces
    std::string ringSound;
    std::string cellPrefix = "i", ringPrefix = "n";
};

struct TokenGrid {
    Common kit;
    std::vector<int> start; // 25 faces: 1 goal, 2 token, 3 free
    int tokens = 4;
    std::string cellPrefix = "i", marker = "mc";
};

struct StepperPanel {
    struct Group {
        std::string tilePrefix; // "n"
        int tiles = 0;
        std::string marker; // "S"
        std::string button; // "b"
    };
    Common kit;
    std::vector<int> target; // every tile's face, groups in order
    std::vector<Group> groups = {{"n", 4, "S", "b"}, {"q", 2, "S1", "b1"}, {"h", 4, "R", "b2"}};
};

struct PickupClip {
    Place at;
    std::vector<Pickup> pickups;
    bool inputOn = false; // its entry gives pointer input back
};

// A press on `part` plays the child `plays` on from its current frame, in every state of the clip
// (a figure's idle animation); it changes no flag.
struct PressPlays {
    std::string part;
    std::string plays;
    Press press = Press::Click;
};

// A drop target: its done flag is its use flag; the drop rule starts it.
struct ItemUseClip {
    Common kit;
    PressPlays pressPlays; // empty part: none
};
// The inner view's target of a combination is a drop target whose end gives the new item.
using CombineView = ItemUseClip;

struct ClickReveal {
    Common kit;
    std::string part = "mc"; // empty: the clip itself
};

// A child shown while its flag is set and hidden otherwise (pieces collected so far).
struct Picture {
    std::string child;
    std::string flag;
};

struct Stage {
    std::string label;
    int frame = 0;                 // when no label
    std::vector<std::string> when; // all set: entry goes (on) to this stop
    std::string part;              // a press on it plays on to the next stop; empty: a drop rule
    std::vector<std::string> sets;
    std::vector<std::string> pressSets; // set by the press on its part, before the clip plays on
    std::vector<Pickup> pickups;
    std::vector<Consume> consume;        // items used up once the stop is reached
    std::vector<std::string> playOnWhen; // all set at this stop: plays on to the next stop by itself
};
struct StagedClip {
    Place at;
    std::vector<Stage> stages;
    bool playsAtStart = false; // frame 1 does not stop
    Press press = Press::Down;
    std::string pressSound;
    bool pressKeepsInput = false;     // a press plays on with input left on (else off until the next stop)
    bool pressHidesOverlays = false;  // a press also hides the hint overlays, after its sound
    bool pressGoesToNextStop = false; // a press shows the next stop at once, its flags set, input left on
    Timeline timeline;                // only its frame steps and input frames are used
    std::vector<Picture> pictures;    // set at frame 1
};

struct DrawerClip {
    Common kit; // done flag: open<K>; a gate keeps the handle unarmed until its flags hold
    std::string part = "mc";
    bool progressPerPress = false;
    std::string sound;
    std::vector<Consume> consume; // used up on every press, opening or closing
};

struct ClueClip {
    Place at;
    int flagFrame = 2;
    std::string flag;
    bool returnsToStart = false; // frame 3 goes back to frame 1
    // A clue that opens by itself: each entry with these all set (and the flag not yet set) plays it
    // from frame 2 with input off; with the flag set it stands on its end. `timeline` gives its frames.
    std::vector<std::string> playsWhen;
    Timeline timeline;
    // A press moves it one frame on (a wrapper unwrapped, then wrapped again), after its sound and the
    // hint overlays hidden; without it the clip only stops.
    bool pressAdvances = false;
    Press press = Press::Click;
    std::string pressSound;
    std::string shownWhen; // shown only while this flag is set (empty: always)
};

struct TakenHider {
    Place at;
    std::vector<std::string> hideWhen; // any set: hidden
    // An overlay: once these are all set it shows with the hand cursor until `hideWhen` hides it (and
    // takes the cursor away); before, it stays as placed.
    std::vector<std::string> showWhen;
};

struct TaskClip {
    Common kit; // done flag: the use flag that starts it
    int task = 3;
    int consume = 0;
    bool progress = true;
    bool replayOnEntry = false;   // plays its opening on every entry once its flag is set
    bool clearsHoverName = false; // the end also clears the inventory's hover name
    bool stopsGame = false;       // its end runs `removel` (clock and input handlers off) before the task
    bool playsOnEntry = false;    // frame 1 plays on: the clip runs from its start at every entry
    bool finalWhenDone = false;   // an end with its task done before goes to the final label at once
    Millis taskDelay = 0; // the task step this long after the end, on the clip's timer (leaving cancels it)
};

struct SocketSet {
    enum class Form { Engine, Clip };
    struct Socket {
        std::string child; // "i1"
        int item = 0;
    };
    Common kit; // the receiver: done flag = set flag; opening = delay and sound
    std::vector<Socket> sockets;
    std::string prefix; // socket flags prefix + 1 .. prefix + k
    Form form = Form::Engine;
    int stackedItem = 0; // the sockets take copies of this stackable item
    std::string fillSound = "ObjectFix";
    std::string usedList;   // a list flag that takes one entry (0) per socket filled
    int socketInputOff = 0; // a socket's fill turns input off on this frame (0: never)
    int socketInputOn = 0;  // and on again on this one
};

struct JigsawFrame {
    struct Piece {
        int item = 0;
        std::string picture; // "p1"
        std::string flag;
    };
    Common kit; // the receiver
    std::vector<Piece> pieces;
    std::string fillSound = "ObjectFix";
    bool pieceProgress = false; // each piece placed takes a progress step
};

using Instance =
    std::variant<DialLock, KeypadLock, WordLock, PressOrderPanel, TileSwapBoard, HexSlideBoard,
                 RingRotationBoard, TokenGrid, StepperPanel, PickupClip, ItemUseClip, ClickReveal, StagedClip,
                 DrawerClip, ClueClip, TakenHider, TaskClip, SocketSet, JigsawFrame>;
using Instances = std::vector<Instance>;

const Place& placeOf(const Instance& instance);
// The done flag the hint rules and the skip test ("" for kinds without one).
const std::string& doneFlagOf(const Instance& instance);
// Paths in the game clip that the instance names: the clip and its controls.
std::vector<std::string> pathsOf(const Instance& instance);
// Every flag the instance reads or sets, for checking them against the level's table.
std::vector<std::string> flagsOf(const Instance& instance);

} // namespace engine::kit

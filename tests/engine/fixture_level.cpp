/*
 * Builds the level that the engine tests play, as data plus a few scene scripts, in one of two
 * bundles of settings. Scripts and drop rules meet through named flags: a rule names the flag for
 * a used item, and the script for the same clip reads it to choose between a clip at rest and a
 * finished one. The flag list and the hint table use the same names, so a rename has to reach them
 * too.
 */
#include "fixture_level.h"

#include "engine/api/game_face.h"
#include "engine/kit/kit_face.h"
#include "platform/runtime/clip.h"

namespace fixture {

using engine::GameFace;
using engine::SceneKind;
using platform::Clip;
using platform::Pointer;

namespace {

// A pick-up clip of the level: hidden once taken, else one press picks it up.
void pickup(GameFace& game, const std::string& name, int item, const std::string& flag) {
    auto clip = game.child(name);
    if (!clip) {
        return;
    }
    // A flag already set hides the clip before a listener goes on, so an item taken earlier cannot
    // be picked up twice.
    if (game.state().flag(flag)) {
        clip->setVisible(false);
        return;
    }
    clip->setHandCursor(true);
    // The clip stores this listener, so a shared pointer to the clip inside it would form a cycle
    // and keep the clip alive. The game is held by reference and must outlive the listener.
    clip->on(Pointer::Down, "takeFun",
             [&game, weak = std::weak_ptr<platform::DisplayObject>(clip), item, flag] {
                 auto self = weak.lock();
                 if (!self) {
                     return;
                 }
                 game.playsound("itemcollect_99");
                 // The sound plays before the result is known. On false the clip stays visible and
                 // keeps its listener, so the next press tries again.
                 if (engine::kitFace(game).clickFunction(item, flag)) {
                     self->setVisible(false);
                     self->off(Pointer::Down, "takeFun");
                 }
             });
}

// A drop target that plays once its item is used: input off while it runs, its end completes a task.
void target(GameFace& game, const std::string& name, const std::string& useFlag, int task) {
    auto clip = game.child<Clip>(name);
    if (!clip) {
        return;
    }
    const int end = clip->totalFrames();
    // An item used earlier shows the finished clip at once. Returning before the frame actions are
    // added keeps the last frame from completing the task a second time.
    if (game.state().flag(useFlag)) {
        clip->gotoAndStop(end);
        return;
    }
    // Frame 1 is the resting frame, so input goes off with the first step of the playback.
    clip->frameAction(2, [&game] { game.enablefalse(); });
    clip->frameAction(end, [&game, weak = std::weak_ptr<Clip>(clip), task] {
        if (auto self = weak.lock()) {
            self->stop();
        }
        // These two calls stand outside the check on the clip: input comes back and the task
        // completes even if the clip is already gone.
        game.enabletrue();
        game.completeTask(task);
    });
}

} // namespace

// The bundles differ just in the branch below. Flags, scenes, rules and hints are shared, so a
// test run on both plays the same level under different settings.
engine::LevelDefinition level(Bundle bundle) {
    engine::LevelDefinition d;
    engine::Settings& s = d.settings;
    s.levelId = kLevelId;
    s.arrowSound = "arrowsnd_99";
    s.emptySlotFrame = 31;
    s.itemFrames = 4;
    s.stackFrames = {kCoin};
    if (bundle == Bundle::Down) {
        s.saveMarker = engine::SaveMarker::Saved;
        s.continueTest = engine::ContinueTest::Marker;
        s.navigationPress = engine::Press::Down;
        s.landing = engine::Landing::Fixed;
        s.pickupCount = engine::PickupCount::Start;
        s.progressStep = engine::ProgressStep{{{INT_MAX, 2}}};
        s.startClearsBackFrame = true;
        s.taskScrollBar = engine::TaskScrollBar::Hide;
        s.playAgainTarget = "start";
        s.musicVolume = 0.8;
        s.musicStart = {.handOver = true, .gameStart = true};
        s.effects = engine::Effects::Replace;
        s.pauseExtras = {.callApp = true};
        s.levelNumber = true;
        s.cframeL = true;
    } else {
        s.saveMarker = engine::SaveMarker::SaveCheck;
        s.continueTest = engine::ContinueTest::Time;
        s.navigationPress = engine::Press::Click;
        s.landing = engine::Landing::Slot;
        s.hiddenSlotFollow = true;
        s.pickupCount = engine::PickupCount::End;
        s.progressStep = engine::ProgressStep{{{1, 5}, {INT_MAX, 4}}};
        s.barFramePlusOne = true;
        s.clockExtras.markerEachTick = true;
        s.finalOnResume = true;
        s.taskButtonHidesHints = true;
        s.captionAfterFirstClose = true;
        s.taskScrollBar = engine::TaskScrollBar::None;
        s.playAgainTarget = "start1";
        s.musicVolume = 0.6;
        s.musicStart = {.setUp = true};
        s.effects = engine::Effects::Overlap;
        s.pauseExtras = {.clickSound = true};
        s.backButtonPress = engine::Press::Down;
        // Copies the arrow sound, so it must come after that name is set above.
        s.closeSound = s.arrowSound;
    }

    // The count 3 stands for Coin_Taken1 to Coin_Taken3, the names that the zoom1 script and the
    // hint table spell out.
    d.flags.flag("Key_Taken").flag("Box_Taken").flag("Gem_Taken").flags("Coin_Taken", 3);
    d.flags.flag("i1_Hit").flag("i4_Hit").counter("coinsIn");

    // The position in a row is the item number: kKey is 1 and gives Key, kGem is 4 and gives Gem,
    // and the empty text fills position 0.
    d.itemNames = {{"", "Key", "Box", "Coin", "Gem"}};
    // Makes index 5 valid for the next line; rows 1 to 4 stay empty.
    d.itemNames.resize(6);
    d.itemNames[5] = {"", "Schlüssel", "Kiste", "Münze", "Edelstein"}; // language number 5: German

    // Position 0 is a filler, so the positions match the HID numbers of the hint table: 3 gives
    // zoom3. The close-up zoom1 stands twice, at 1 and at 4.
    d.main2Arr = {"", "zoom1", "zoom2", "zoom3", "zoom1"};
    d.hints = hints();
    d.examine = {{kBox, "iner1"}};

    // The back frames form the way out of the close-ups: zoom3 leads to zoom2, zoom2 to main2, and
    // zoom1 to main1.
    d.scenes = {
        {.label = "main1",
         .kind = SceneKind::Room,
         .backFrame = "",
         .script = [](GameFace& g) { pickup(g, "key", kKey, "Key_Taken"); }},
        {.label = "main2",
         .kind = SceneKind::Room,
         .backFrame = "",
         .script = [](GameFace& g) { target(g, "door", "i1_Hit", 3); }},
        {.label = "zoom1",
         .kind = SceneKind::Closeup,
         .backFrame = "main1",
         .script =
             [](GameFace& g) {
                 pickup(g, "box", kBox, "Box_Taken");
                 for (int n = 1; n <= 3; ++n) {
                     // The three clips share one item number, which is what lets them stack, but
                     // each has its own flag, so taking one leaves the others in place.
                     pickup(g, "coin" + std::to_string(n), kCoin, "Coin_Taken" + std::to_string(n));
                 }
             }},
        {.label = "zoom2",
         .kind = SceneKind::Closeup,
         .backFrame = "main2",
         .script =
             [](GameFace& g) {
                 if (auto meter = g.child<Clip>("meter")) {
                     // Frames count from 1, so an empty meter shows frame 1 and two coins show
                     // frame 3.
                     meter->gotoAndStop(g.state().count("coinsIn") + 1);
                 }
             }},
        {.label = "zoom3",
         .kind = SceneKind::Closeup,
         .backFrame = "zoom2",
         .script = [](GameFace& g) { target(g, "socket", "i4_Hit", 1); }},
        {.label = "iner1",
         .kind = SceneKind::Inner,
         .backFrame = "",
         .script = [](GameFace& g) { pickup(g, "gem", kGem, "Gem_Taken"); }},
    };

    // Door and socket complete their tasks from the last frame of their clips, set up in target.
    // The meter has no use flag and no such frame action, so its rule completes the task itself.
    d.dropRules = {
        {.scene = "main2",
         .item = kKey,
         .useFlag = "i1_Hit",
         .target = "door",
         .sound = "KeyOpen",
         .progress = true},
        {.scene = "zoom3",
         .item = kGem,
         .useFlag = "i4_Hit",
         .target = "socket",
         .sound = "ObjectFix",
         .progress = true},
        // The meter takes the coins one at a time and shows how many went in.
        {.scene = "zoom2",
         .item = kCoin,
         .target = "meter",
         .hitArea = "",
         .atOrBelow = 3,
         .use = engine::ItemUse::Counted,
         .counter = "coinsIn",
         .count = 3,
         .action = engine::TargetAction::StopAtCount,
         .then =
             [](GameFace& g) {
                 // The first and second coin leave the count at 1 and 2 and pass without
                 // completing the task.
                 if (g.state().count("coinsIn") == 3) {
                     g.completeTask(2);
                 }
             }},
    };
    d.usedUp = {{kBox, {"Gem_Taken"}}};
    return d;
}

engine::PackagedLevelSource packaged(Bundle bundle, int id) {
    const std::filesystem::path source(GAME_SOURCE_DIR);
    // The bundle is captured by value, so the source can be used after this call, and each call of
    // the lambda builds a fresh definition. The id goes to the package alone; the definition keeps
    // kLevelId.
    return {id, [bundle] { return level(bundle); }, source / "resources/engine",
            source / "tests/engine/fixture"};
}

} // namespace fixture

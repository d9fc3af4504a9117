// Runs the fixture level on the virtual clock against the fake shell, with pointer input through the
// stage as a player gives it.
#pragma once

#include "engine/game_mc.h"
#include "engine/level_root.h"
#include "fixture_level.h"
#include "level_stage.h"
#include "platform/runtime/scheduler.h"
#include "platform/runtime/sound.h"
#include "platform/runtime/stage.h"

#include <functional>
#include <memory>
#include <string>

namespace fixture {

class Harness : public LevelStage {
public:
    // Changes to the bundle's definition for one test (another level's setting of a variation point).
    std::function<void(engine::LevelDefinition&)> tweak;

    // The shell's side of a level load: a first opening gets an empty record, then the module is added,
    // given its id and handed over.
    void open(Bundle bundle);
    // The shell's MainMenu: store the record, clear the clock, take the module away.
    void leave();
    // The shell's background handling and its return.
    void background();
    void foreground();

    engine::GameMc& game() { return root->game(); }
    engine::LevelState& state() { return root->state(); }
    std::string label() { return game().currentLabel(); }
    platform::Value record() { return game().sharedobjData(); }
    std::shared_ptr<platform::DisplayObject> find(const std::string& path) { return game().child(path); }

    // Press and release on the centre of the object at path (false when it is missing or hidden).
    bool click(const std::string& path);
    // Drags inventory slot k onto the centre of the object at path (or to a stage point).
    void drag(int slot, const std::string& path);
    void dragTo(int slot, double x, double y);
    void wait(platform::Millis ms) { clock.advance(ms); }

    // From the title page through "inst" to the first room, with the first task panel closed.
    void startNewGame();
    // Picks up the item of the pick-up clip at path and waits for its flight to land.
    void pick(const std::string& path);
    std::vector<int> held();
    std::vector<int> savedHeld();
    int sounds(const std::string& line); // recorder lines that start with it
    Bundle bundle = Bundle::Down;
};

} // namespace fixture

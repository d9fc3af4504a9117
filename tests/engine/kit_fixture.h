// A small level holding one instance of every puzzle-kit kind, one view each (art: fixture/kit/kit98.json),
// run on the virtual clock against the fake shell with pointer input through the stage.
#pragma once

#include "engine/game_mc.h"
#include "engine/level_root.h"
#include "level_stage.h"
#include "platform/runtime/scheduler.h"
#include "platform/runtime/sound.h"
#include "platform/runtime/stage.h"

#include <functional>
#include <memory>
#include <string>

namespace kitfixture {

inline constexpr int kGem = 1, kKey = 2, kCoin = 3, kToken = 4, kStar = 5, kBook = 6;
inline constexpr int kSym1 = 7, kSym2 = 8, kSym3 = 9, kPiece1 = 10, kPiece2 = 11, kBook2 = 12;

engine::LevelDefinition level();

class Rig : public fixture::LevelStage {
public:
    // Opens the level (a change to the definition first, if given) and stands on the title page. With
    // `flights` the game clip has a flying copy, so a picked-up item flies to the strip before it lands
    // (without one it lands at once); the game must then be started (`startGame`).
    explicit Rig(const std::function<void(engine::LevelDefinition&)>& tweak = {}, bool flights = false);
    void startGame();

    engine::GameMc& game() { return root->game(); }
    engine::LevelState& state() { return root->state(); }
    bool flag(const std::string& name) { return state().flag(name); }
    void set(const std::string& name) { state().set(name, true); }
    void enter(const std::string& view) { game().gotoAndStop(view); }
    std::shared_ptr<platform::Clip> clip(const std::string& path) {
        return game().child<platform::Clip>(path);
    }
    int face(const std::string& path);
    // Press and release on the centre of the object (false when missing or hidden).
    bool press(const std::string& path);
    void press(const std::string& path, int times);
    void wait(platform::Millis ms) { clock.advance(ms); }
    bool played(const std::string& name) const; // the recorder played that sound
    bool inputOn() { return game().mouseChildren(); }
    // Leaves the level as the shell does (what the record is owed made, the record stored), opens it
    // again with the same definition and continues the saved game.
    void leaveAndContinue();
    // Picks up an item by its pick-up picture and puts its slot over the object at path.
    void hold(int slot, const std::string& over);

private:
    void open(bool again);
    std::function<void(engine::LevelDefinition&)> tweak_;
    bool flights_ = false;
};

} // namespace kitfixture

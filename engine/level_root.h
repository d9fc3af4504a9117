// The root of a packaged level module: it takes the hand-over from the shell (`getAccess`), keeps the
// copies of the shell's settings the level reads, and owns the game clip, the level's state class and
// its definition.
#pragma once

#include "contract/level_module.h"
#include "engine/api/level.h"
#include "engine/audio.h"
#include "engine/definition_check.h"
#include "engine/game_mc.h"
#include "engine/level_state.h"
#include "platform/runtime/class_space.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class LevelRoot : public contract::LevelRoot {
public:
    // The game clip is made from the level's class space: the class gameClass gets the engine as its
    // C++ side, and its art (frames, labels, children) from the space.
    LevelRoot(LevelDefinition level, std::shared_ptr<platform::ClassSpace> classes,
              const std::string& gameClass, platform::Sound& sound);
    ~LevelRoot() override;
    LevelRoot(const LevelRoot&) = delete;
    LevelRoot& operator=(const LevelRoot&) = delete;

    // --- contract::LevelRoot --------------------------------------------------------------------
    void getAccess(contract::ShellHandle& shell, platform::Value accessRecord,
                   const std::string& languageKey) override;
    int WalkThrough_url_no() const override { return walkThroughUrlNo_; }
    void setWalkThrough_url_no(int levelId) override { walkThroughUrlNo_ = levelId; }
    contract::GameClip& gameMc() override { return *game_; }
    std::shared_ptr<platform::Clip> display() override { return display_; }

    GameMc& game() { return *game_; }
    platform::ClassSpace& classes() { return *classes_; }
    LevelState& state() { return state_; }
    Audio& audio() { return audio_; }
    // What the check of the definition against its flags and art found when the root was built.
    const std::vector<DefinitionProblem>& problems() const { return problems_; }
    // Every instance name of the game clip's art, for the roads into its views.
    const std::vector<std::string>& artNames() const { return artNames_; }

    // Fields of the root.
    contract::ShellHandle* parentContainer = nullptr; // the shell outlives the level
    platform::Value obj;
    bool ycon = true;
    bool effectsoundoff = false; // copies of the shell's flags, true while that sound is on
    bool bgsoundoff = false;
    platform::Value bbj = platform::Value::record();
    std::string languge = "english";
    bool isMobilePlatform = false;

private:
    LevelDefinition level_;
    std::shared_ptr<platform::ClassSpace> classes_;
    LevelState state_;
    Audio audio_;
    std::vector<DefinitionProblem> problems_;
    std::vector<std::string> artNames_;
    int walkThroughUrlNo_ = 0;
    std::shared_ptr<platform::Clip> display_;
    std::shared_ptr<GameMc> game_;
};

} // namespace engine

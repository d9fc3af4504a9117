/*
 * Builds a level from its definition and connects it to the shell. The constructor fills the class
 * space, checks the definition against it and puts the game clip under a stopped root clip;
 * `getAccess` later stores the shell's values and then calls the game clip. The game clip holds on
 * to this object, so it must not be used after the root is gone.
 */
#include "engine/level_root.h"

#include "engine/kit/binding.h"
#include "engine/level_ui.h"
#include "engine/view_roads.h"

#include <iostream>

namespace engine {

using platform::Value;

LevelRoot::LevelRoot(LevelDefinition level, std::shared_ptr<platform::ClassSpace> classes,
                     const std::string& gameClass, platform::Sound& sound)
    : level_(std::move(level)), classes_(std::move(classes)), state_(level_.settings, level_.flags),
      audio_(sound), walkThroughUrlNo_(level_.settings.levelId),
      display_(std::make_shared<platform::Clip>()) {
    if (!classes_) {
        classes_ = std::make_shared<platform::ClassSpace>("level" + std::to_string(level_.settings.levelId));
    }
    // Both registrations come before the check, which reads the same class space.
    addLevelUiClips(*classes_, level_.uiClasses);
    kit::registerClasses(*classes_, level_.kit);
    problems_ = checkDefinition(level_, *classes_, gameClass, contributedRefs(level_));
    artNames_ = engine::artNames(*classes_, gameClass);
    // Problems are printed and kept, but do not stop the level from being built.
    for (const DefinitionProblem& p : problems_) {
        std::cerr << p.text() << '\n';
    }
    classes_->add(gameClass, [this] { return std::make_shared<GameMc>(*this, level_, state_, audio_); });
    game_ = std::dynamic_pointer_cast<GameMc>(classes_->create(gameClass));
    if (!game_) {
        // No art for the class: an empty game clip, so the shell still gets a level it can host.
        game_ = std::make_shared<GameMc>(*this, level_, state_, audio_);
    }
    display_->setName("root");
    display_->stop();
    game_->setName("gameMc");
    display_->addChild(game_);
}

LevelRoot::~LevelRoot() {
    // The game clip's handlers point into this root: take the display out of any tree first.
    game_->removel();
    display_->removeFromParent();
    display_->removeChildren();
}

void LevelRoot::getAccess(contract::ShellHandle& shell, Value accessRecord, const std::string& languageKey) {
    languge = languageKey;
    parentContainer = &shell;
    obj = std::move(accessRecord);
    ycon = true;
    effectsoundoff = shell.effectsoundoff();
    bgsoundoff = shell.bgsoundoff();
    const MusicStart& music = level_.settings.musicStart;
    // `bgsoundoff` is true while the music is on, so the hand-over happens with music on, or with
    // it off if `handOverWhenOff` is set.
    if (music.handOver && (bgsoundoff || music.handOverWhenOff)) {
        game_->levelsound();
    }
    shell.responseFun();
    const Value record = shell.levelRecord(walkThroughUrlNo_);
    // A reply that is not a record becomes an empty one. `call` comes last, after the fields above
    // are filled.
    bbj = record.isRecord() ? record : Value::record();
    game_->call();
}

} // namespace engine

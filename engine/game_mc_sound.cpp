// GameMc: music, effects, the sound and pause buttons, resume and the in-game menu button.
#include "engine/game_mc.h"
#include "engine/hints/hints.h"
#include "engine/level_root.h"

namespace engine {

using platform::Pointer;

// Decides whether music, effects and glow sounds may play, and handles the sound, pause and menu
// buttons. The switches bgsoundoff and effectsoundoff read backwards: true means the sound is on.
// Settings choose whether a switch is read from the shell or from root_, and levelsound falls back
// to root_ when there is no shell. The button handlers change the switches first and play their
// click last, so the click obeys the new state.
void GameMc::levelsound() {
    if (const MusicStart& gate = settings().musicStart; gate.titleGate) {
        const std::string label = Clip::currentLabel();
        if (label == "start" || (gate.pagesGate && (label == "inst" || label == "cong"))) {
            return;
        }
    }
    if (settings().musicStart.stopOthersFirst) {
        audio_.stopAll();
    }
    auto* shell = Mc_root();
    const bool on = settings().musicFromShell && shell != nullptr ? shell->bgsoundoff() : root_.bgsoundoff;
    if (on) {
        audio_.playMusic(settings().musicName, settings().musicVolume);
    } else {
        audio_.stopMusic();
    }
}

// Always asks the shell's switch; with no shell it stays silent.
void GameMc::playsound(const std::string& name) {
    auto* shell = Mc_root();
    if (name.empty() || shell == nullptr || !shell->effectsoundoff()) {
        return;
    }
    audio_.playEffect(name, settings().effectVolume, settings().effects == Effects::Replace);
}

// Even when the switch comes from root_, a shell must exist for the sound to play.
void GameMc::playsound1(const std::string& name) {
    auto* shell = Mc_root();
    const bool on =
        settings().ownSoundsFromHandOver ? root_.effectsoundoff : shell != nullptr && shell->effectsoundoff();
    if (name.empty() || shell == nullptr || !on) {
        return;
    }
    audio_.playOwn(name, settings().ownSoundVolume);
}

void GameMc::stopSound() {
    audio_.stopEffect();
}

void GameMc::stopAllSounds() {
    audio_.stopAll();
}

void GameMc::glowsound() {
    playGlowSound("glSound");
}

void GameMc::glowsound1() {
    playGlowSound("glSound1");
}

void GameMc::playGlowSound(const std::string& name) {
    auto* shell = Mc_root();
    const bool on = settings().glowSoundsFromHandOver ? root_.effectsoundoff
                                                      : shell != nullptr && shell->effectsoundoff();
    if (shell == nullptr || !on) {
        return;
    }
    if (settings().glowOnEffects) {
        // The channel is kept so that glowsoundStop can tell whether the glow is still what plays
        // there.
        glowEffect_ = audio_.playEffect(name, settings().glowVolume, settings().effects == Effects::Replace);
    } else {
        audio_.playGlow(name, settings().glowVolume);
    }
}

// Zero in glowEffect_ means no glow is held. If the glow got channel 4 and a click has since taken
// over as 5, the two differ and the click is left alone.
void GameMc::glowsoundStop() {
    if (!settings().glowOnEffects) {
        audio_.stopGlow();
    } else if (glowEffect_ != 0 && glowEffect_ == audio_.effectChannel()) {
        // Only the glow: an effect that replaced it plays on.
        audio_.stopEffect();
    }
    glowEffect_ = 0;
}

void GameMc::soundActions() {
    GlowVisFalseFun();
    if (auto b = child<platform::Clip>("btnMute")) {
        b->gotoAndStop(b->currentFrame() == 1 ? 2 : 1);
    }
    if (auto* shell = Mc_root()) {
        shell->mutefun();
    }
    if (settings().effectsButtonClick) {
        playsound("ClickSnd1");
    }
}

// Frame 1 of btnSound stands for music on. Without the button root_.bgsoundoff keeps its value,
// but the shell is still told. levelsound has to follow both changes, since it may read either
// switch.
void GameMc::bgsoundActions() {
    if (auto b = child<platform::Clip>("btnSound")) {
        if (b->currentFrame() == 1) {
            audio_.stopAll();
            root_.bgsoundoff = false;
            b->gotoAndStop(2);
        } else {
            root_.bgsoundoff = true;
            b->gotoAndStop(1);
        }
    }
    GlowVisFalseFun();
    if (auto* shell = Mc_root()) {
        shell->bgmutefun();
    }
    levelsound();
    playsound("ClickSnd1");
}

void GameMc::pauseGame() {
    if (settings().pauseExtras.cancelsItemHint) {
        hints_->stopScrollWait();
    }
    GlowVisFalseFun();
    pausevar_ = true;
    if (auto* shell = Mc_root()) {
        if (auto popup = shell->pauseMc()) {
            popup->setVisible(true);
        }
    }
    // Comes before callApp and the click, which would otherwise be cut off.
    audio_.stopAll();
    if (settings().pauseExtras.callApp && level_.callApp) {
        level_.callApp(*this);
    }
    if (settings().pauseExtras.clickSound) {
        playsound("ClickSnd1");
    }
}

void GameMc::soundreset() {
    bool popupShowing = false;
    if (auto* shell = Mc_root()) {
        auto popup = shell->pauseMc();
        popupShowing = popup && popup->visible();
    }
    // Stays paused only if sount_ is set and the popup is visible; with no shell the pause always
    // ends.
    pausevar_ = sount_ && popupShowing;
    if (root_.bgsoundoff) {
        levelsound();
    }
}

// The level's own clean-up, removel and then leaveLevel, runs before the shell opens its menu. The
// click is played after MainMenu, so this object must outlive that call.
void GameMc::menuButton() {
    GlowVisFalseFun();
    hints_->stopScrollWait();
    removel();
    if (level_.leaveLevel) {
        level_.leaveLevel(*this);
    }
    if (auto* shell = Mc_root()) {
        shell->MainMenu();
    }
    playsound1("ClickSnd1");
}

// Leaves without the clean-up that menuButton does.
void GameMc::menuButtonPlain() {
    if (auto* shell = Mc_root()) {
        shell->MainMenu();
    }
    playsound1("CloseBtn");
}

// A null button is ignored. The Plain listener stays on after a press, while the other form
// removes itself.
void GameMc::armMenuButton(const std::shared_ptr<platform::DisplayObject>& button, MenuForm form) {
    if (!button) {
        return;
    }
    if (form == MenuForm::Plain) {
        button->on(Pointer::Down, "menuButton", [this] { menuButtonPlain(); });
        return;
    }
    // Holds the button weakly, because a listener stored on the button that owned it would keep it
    // alive.
    button->on(Pointer::Down, "menuButton", [this, weak = std::weak_ptr<platform::DisplayObject>(button)] {
        // Its own listener first: a second press cannot leave twice.
        if (auto self = weak.lock()) {
            self->off(Pointer::Down, "menuButton");
        }
        menuButton();
    });
}

} // namespace engine

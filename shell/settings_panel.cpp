// The settings panel's presses, the help page and the sound switches levels call.
#include "shell/settings_panel.h"

#include "base/display_helpers.h"

namespace shell {

namespace {

using platform::Clip;
using platform::Pointer;

// Switch faces: frame 1 on, frame 2 off.
constexpr int kOnFace = 1;
// The flags run against their names: effectsoundoff or bgsoundoff being true selects kOnFace, so
// true means the sound is heard.
constexpr int kOffFace = 2;

// A missing button is passed over, so a panel without one of its children still gets the others
// wired. The handlers given here capture a bare this, so the menu must outlive any press that can
// still reach them.
void arm(const std::shared_ptr<platform::DisplayObject>& button, Pointer event, const char* key,
         std::function<void()> handler) {
    if (button) {
        button->setHandCursor(true);
        button->on(event, key, std::move(handler));
    }
}

} // namespace

// The click sounds even when the page has no panel. With a panel, the account and privacy buttons
// are wired again before the faces are redrawn.
void SettingsMenu::open() {
    host_.clickSound();
    const auto panel = host_.placed("settMC");
    if (!panel) {
        return;
    }
    panel->setVisible(true);
    wireButtons();
    // A level may have flipped a flag since the panel was set up; the faces follow the flags.
    showFlags();
}

// Called from both setUp() and open(), so these four buttons are armed repeatedly, each time under
// the same key.
void SettingsMenu::wireButtons() {
    const auto panel = host_.placed("settMC");
    if (!panel) {
        return;
    }
    arm(panel->child("LoadcloudSave"), Pointer::Click, "CheckSnapShots", [this] { host_.loadCloudCopy(); });
    arm(panel->child("switchAcc"), Pointer::Click, "SwitchBetweenAccounts",
        [this] { host_.switchAccounts(); });
    arm(panel->child("gplayLogin"), Pointer::Click, "login", [this] { host_.signIn(); });
    arm(panel->child("privacy"), Pointer::Click, "privacyfun", [this] { host_.showPrivacy(); });
}

void SettingsMenu::setUp() {
    const auto panel = host_.placed("settMC");
    if (!panel) {
        return;
    }
    panel->stop();
    const auto effects = panel->child<Clip>("btnMute");
    const auto music = panel->child<Clip>("btnSound");
    // A face's frame is the switch's state, which effectsPress() and musicPress() read back. Both
    // clips are therefore held still before showFlags() picks their frame.
    for (const auto& face : {effects, music}) {
        if (face) {
            face->stop();
        }
    }
    arm(effects, Pointer::Click, "effectfun", [this] { effectsPress(); });
    arm(music, Pointer::Click, "bgsfun", [this] { musicPress(); });
    wireButtons();
    arm(panel->child("leaderbtn"), Pointer::Click, "showLeaderBoard", [this] { host_.showLeaderBoard(); });
    showAccountButtons();
    showFlags();
    // These four act as soon as the pointer goes down, while the switches and the contact button
    // wait for a full click.
    arm(panel->child("clos"), Pointer::Down, "closfun", [this] { close(); });
    arm(panel->child("languag"), Pointer::Down, "languagfun", [this] { languagePress(); });
    arm(panel->child("playbtn"), Pointer::Down, "playfun", [this] { playPress(); });
    arm(panel->child("rateus"), Pointer::Down, "rateusfun", [this] { ratePress(); });
    arm(panel->child("contact"), Pointer::Click, "ContactFun", [this] { contactPress(); });
}

void SettingsMenu::contactFrame() {
    const auto panel = host_.placed("settMC");
    if (!panel) {
        return;
    }
    // The contact page's close leads back to the panel's first frame.
    host_.wireContactPanel(panel->child<Clip>("mailpop"), [this] {
        // The panel is looked up again at closing time instead of being captured, so the handler
        // does not keep the clip alive and does nothing once it has left the page.
        if (const auto settings = host_.placed("settMC")) {
            settings->gotoAndStop(1);
        }
    });
}

// Only draws: no flag is changed and nothing is saved. With effectsoundoff true and bgsoundoff
// false, btnMute goes to frame 1 and btnSound to frame 2.
void SettingsMenu::showFlags() {
    const auto panel = host_.placed("settMC");
    if (!panel) {
        return;
    }
    if (const auto effects = panel->child<Clip>("btnMute")) {
        effects->gotoAndStop(s_.effectsoundoff ? kOnFace : kOffFace);
    }
    if (const auto music = panel->child<Clip>("btnSound")) {
        music->gotoAndStop(s_.bgsoundoff ? kOnFace : kOffFace);
    }
}

// The switch's face decides, not the flag.
void SettingsMenu::effectsPress() {
    // Without the face there is no state to flip, so neither the flag nor the record is touched.
    const auto panel = host_.placed("settMC");
    const auto face = panel ? panel->child<Clip>("btnMute") : nullptr;
    if (!face) {
        return;
    }
    if (face->currentFrame() == kOnFace) {
        host_.clickSound(); // heard: effects are still on
        face->gotoAndStop(kOffFace);
        s_.effectsoundoff = false;
    } else {
        face->gotoAndStop(kOnFace);
        s_.effectsoundoff = true;
    }
    // The flag has to be in sharedobj3 before MainStorage() writes the record, or the save would
    // carry the old setting.
    s_.sharedobj3.set("effectsoundoff", s_.effectsoundoff);
    s_.MainStorage();
}

void SettingsMenu::musicPress() {
    const auto panel = host_.placed("settMC");
    const auto face = panel ? panel->child<Clip>("btnSound") : nullptr;
    if (!face) {
        return;
    }
    // Face 1 leads to frame 2, silence and a stored false; face 2 leads to frame 1, a stored true
    // and music.
    if (face->currentFrame() == kOnFace) {
        face->gotoAndStop(kOffFace);
        // Stops every sound, effects included, not just the music.
        host_.stopAllSounds();
        s_.bgsoundoff = false;
        s_.sharedobj3.set("bgsoundoff", false);
        s_.MainStorage();
    } else {
        face->gotoAndStop(kOnFace);
        s_.bgsoundoff = true;
        s_.sharedobj3.set("bgsoundoff", true);
        s_.MainStorage();
        // Comes last, when the flag is already true and saved.
        host_.startMusic();
    }
}

void SettingsMenu::close() {
    host_.clickSound();
    // The language may have been changed while the panel was open, so the captions are rewritten
    // before the home page is uncovered.
    host_.relabelHomePage();
    showObject(host_.placed("settMC"), false);
}

void SettingsMenu::languagePress() {
    host_.clickSound();
    // The settings panel stays open beneath; the language panel's continue relabels it.
    showObject(host_.placed("Titlecontinue5"), true);
    showObject(host_.placed("languagePanel"), true);
}

void SettingsMenu::playPress() {
    host_.clickSound();
    help();
}

void SettingsMenu::ratePress() {
    host_.rate();
    host_.clickSound();
}

void SettingsMenu::contactPress() {
    host_.clickSound();
    if (const auto panel = host_.placed("settMC")) {
        // Frame 2 is the contact page, which contactFrame() wires; closing it returns to frame 1.
        panel->gotoAndStop(2);
    }
}

void SettingsMenu::help() {
    // The panel belongs to the home page: leaving the page closes it.
    showObject(host_.placed("settMC"), false);
    host_.showPage("help");
}

void SettingsMenu::leaveHelp() {
    host_.showPage("gameselection");
}

void SettingsMenu::helpPage() {
    // Without a way back the help page would strand the player: its button and the back key lead home.
    arm(host_.placed("helpBack"), Pointer::Click, "skipfun", [this] {
        host_.clickSound();
        leaveHelp();
    });
}

// False leaves the key to the caller. Unlike the page's button, the key leads home without a click
// sound.
bool SettingsMenu::helpPageBackKey() {
    if (!host_.onHelpPage()) {
        return false;
    }
    leaveHelp();
    return true;
}

// Goes by the flag, unlike effectsPress(), and leaves the panel's face alone until showFlags()
// next runs. The click comes after the flag turns true; switching off is silent.
void SettingsMenu::flipEffects() {
    if (!s_.effectsoundoff) {
        s_.effectsoundoff = true;
        s_.sharedobj3.set("effectsoundoff", true);
        s_.MainStorage();
        host_.clickSound(); // now heard
    } else {
        s_.effectsoundoff = false;
        s_.sharedobj3.set("effectsoundoff", false);
        s_.MainStorage();
    }
}

void SettingsMenu::flipMusic() {
    // The level plays or stops its own music.
    s_.bgsoundoff = !s_.bgsoundoff;
    s_.sharedobj3.set("bgsoundoff", s_.bgsoundoff);
    s_.MainStorage();
}

void SettingsMenu::showAccountButtons() {
    // Without game services the sign-in state is never asked for; only the switch button is
    // hidden, and the login button stays as it is.
    if (!host_.gameServicesSupported()) {
        if (const auto panel = host_.placed("settMC")) {
            showObject(panel->child("switchAcc"), false);
        }
        return;
    }
    accountButtons(host_.signedIn());
}

// The two buttons exclude each other: signed in shows switchAcc, signed out shows gplayLogin.
void SettingsMenu::accountButtons(bool signedIn) {
    if (const auto panel = host_.placed("settMC")) {
        showObject(panel->child("gplayLogin"), !signedIn);
        showObject(panel->child("switchAcc"), signedIn);
    }
}

} // namespace shell

// The settings panel of the home page: music and effects switches saved at once, the account buttons,
// the language panel, the help page, rating and the contact frame; and the sound switches that levels
// call. Every switch press writes the main record.
#include "platform/services/game_services.h"
#include "platform/services/url_opener.h"
#include "shell/main_screen.h"

namespace shell {

namespace {

using platform::Clip;
using platform::Pointer;

// Switch faces: frame 1 on, frame 2 off.
constexpr int kOnFace = 1;
constexpr int kOffFace = 2;

void showOrHide(const std::shared_ptr<platform::DisplayObject>& object, bool shown) {
    if (object) {
        object->setVisible(shown);
    }
}

void arm(const std::shared_ptr<platform::DisplayObject>& button, Pointer event, const char* key,
         std::function<void()> handler) {
    if (button) {
        button->setHandCursor(true);
        button->on(event, key, std::move(handler));
    }
}

} // namespace

void MainScreen::settingmcfun() {
    ClickSoundFun();
    const auto panel = placedClip("settMC");
    if (!panel) {
        return;
    }
    panel->setVisible(true);
    wireSettingsButtons();
    // A level may have flipped a flag since the panel was set up; the faces follow the flags.
    sonundfun();
}

void MainScreen::wireSettingsButtons() {
    const auto panel = placedClip("settMC");
    if (!panel) {
        return;
    }
    arm(panel->child("LoadcloudSave"), Pointer::Click, "CheckSnapShots", [this] { CheckSnapShots(); });
    arm(panel->child("switchAcc"), Pointer::Click, "SwitchBetweenAccounts",
        [this] { SwitchBetweenAccounts(); });
    arm(panel->child("gplayLogin"), Pointer::Click, "login", [this] { login(); });
    arm(panel->child("privacy"), Pointer::Click, "privacyfun", [this] { privacyfun(); });
}

void MainScreen::settingsPanelSetUp() {
    const auto panel = placedClip("settMC");
    if (!panel) {
        return;
    }
    panel->stop();
    const auto effects = panel->child<Clip>("btnMute");
    const auto music = panel->child<Clip>("btnSound");
    for (const auto& face : {effects, music}) {
        if (face) {
            face->stop();
        }
    }
    arm(effects, Pointer::Click, "effectfun", [this] { effectfun(); });
    arm(music, Pointer::Click, "bgsfun", [this] { bgsfun(); });
    wireSettingsButtons();
    arm(panel->child("leaderbtn"), Pointer::Click, "showLeaderBoard", [this] { showLeaderBoard(); });
    setoverridefun();
    sonundfun();
    arm(panel->child("clos"), Pointer::Down, "closfun", [this] { closfun(); });
    arm(panel->child("languag"), Pointer::Down, "languagfun", [this] { languagfun(); });
    arm(panel->child("playbtn"), Pointer::Down, "playfun", [this] { playfun(); });
    arm(panel->child("rateus"), Pointer::Down, "rateusfun", [this] { rateusfun(); });
    arm(panel->child("contact"), Pointer::Click, "ContactFun", [this] { ContactFun(); });
}

void MainScreen::contactFrame() {
    const auto panel = placedClip("settMC");
    if (!panel) {
        return;
    }
    // The contact page's close leads back to the panel's first frame.
    wireContactPanel(panel->child<Clip>("mailpop"), [this] {
        if (const auto settings = placedClip("settMC")) {
            settings->gotoAndStop(1);
        }
    });
}

void MainScreen::sonundfun() {
    const auto panel = placedClip("settMC");
    if (!panel) {
        return;
    }
    if (const auto effects = panel->child<Clip>("btnMute")) {
        effects->gotoAndStop(effectsoundoff ? kOnFace : kOffFace);
    }
    if (const auto music = panel->child<Clip>("btnSound")) {
        music->gotoAndStop(bgsoundoff ? kOnFace : kOffFace);
    }
}

// The switch's face decides, not the flag.
void MainScreen::effectfun() {
    const auto panel = placedClip("settMC");
    const auto face = panel ? panel->child<Clip>("btnMute") : nullptr;
    if (!face) {
        return;
    }
    if (face->currentFrame() == kOnFace) {
        ClickSoundFun(); // heard: effects are still on
        face->gotoAndStop(kOffFace);
        effectsoundoff = false;
    } else {
        face->gotoAndStop(kOnFace);
        effectsoundoff = true;
    }
    sharedobj3.set("effectsoundoff", effectsoundoff);
    MainStorage();
}

void MainScreen::bgsfun() {
    const auto panel = placedClip("settMC");
    const auto face = panel ? panel->child<Clip>("btnSound") : nullptr;
    if (!face) {
        return;
    }
    if (face->currentFrame() == kOnFace) {
        face->gotoAndStop(kOffFace);
        stopAllSounds();
        bgsoundoff = false;
        sharedobj3.set("bgsoundoff", false);
        MainStorage();
    } else {
        face->gotoAndStop(kOnFace);
        bgsoundoff = true;
        sharedobj3.set("bgsoundoff", true);
        MainStorage();
        bgSoundFun();
    }
}

void MainScreen::closfun() {
    ClickSoundFun();
    LLLangFun();
    showOrHide(placedClip("settMC"), false);
}

void MainScreen::languagfun() {
    ClickSoundFun();
    // The settings panel stays open beneath; the language panel's continue relabels it.
    showOrHide(placedClip("Titlecontinue5"), true);
    showOrHide(placedClip("languagePanel"), true);
}

void MainScreen::playfun() {
    ClickSoundFun();
    helplayfun();
}

void MainScreen::rateusfun() {
    Ratingfun1();
    ClickSoundFun();
}

void MainScreen::ContactFun() {
    ClickSoundFun();
    if (const auto panel = placedClip("settMC")) {
        panel->gotoAndStop(2);
    }
}

void MainScreen::helplayfun() {
    // The panel belongs to the home page: leaving the page closes it.
    showOrHide(placedClip("settMC"), false);
    gotoAndStop("help");
}

void MainScreen::skipfun() {
    gotoAndStop("gameselection");
}

void MainScreen::helpPage() {
    // Without a way back the help page would strand the player: its button and the back key lead home.
    arm(placedClip("helpBack"), Pointer::Click, "skipfun", [this] {
        ClickSoundFun();
        skipfun();
    });
}

bool MainScreen::helpPageBackKey() {
    if (currentFrame() != kHelpPage) {
        return false;
    }
    skipfun();
    return true;
}

void MainScreen::mutefun() {
    if (!effectsoundoff) {
        effectsoundoff = true;
        sharedobj3.set("effectsoundoff", true);
        MainStorage();
        ClickSoundFun(); // now heard
    } else {
        effectsoundoff = false;
        sharedobj3.set("effectsoundoff", false);
        MainStorage();
    }
}

void MainScreen::bgmutefun() {
    // The level plays or stops its own music.
    bgsoundoff = !bgsoundoff;
    sharedobj3.set("bgsoundoff", bgsoundoff);
    MainStorage();
}

void MainScreen::mutefunBgSound() {
    bgmutefun();
}

// --- The account buttons ---------------------------------------------------------------------------

bool MainScreen::gameServicesSupported() const {
    return account_ && account_->supported();
}

void MainScreen::setoverridefun() {
    if (!gameServicesSupported()) {
        if (const auto panel = placedClip("settMC")) {
            showOrHide(panel->child("switchAcc"), false);
        }
        return;
    }
    accountButtons(account_->signedIn());
}

void MainScreen::accountButtons(bool signedIn) {
    if (const auto panel = placedClip("settMC")) {
        showOrHide(panel->child("gplayLogin"), !signedIn);
        showOrHide(panel->child("switchAcc"), signedIn);
    }
}

void MainScreen::showSignInPrompt() {
    const auto popup = placedClip("loginpopup");
    if (!popup) {
        return;
    }
    for (const char* caption : {"txt1", "txt2", "loginBtn.txt"}) {
        labelChild(popup, caption, languge);
    }
    if (const auto signIn = popup->child("loginBtn")) {
        signIn->on(Pointer::Click, "login", [this] { login(); });
    }
    if (const auto close = popup->child("clbtn")) {
        close->on(Pointer::Click, "closeLoginPopup", [this] { closeLoginPopup(); });
    }
    showOrHide(popup, true);
}

void MainScreen::closeLoginPopup() {
    ClickSoundFun();
    showOrHide(placedClip("loginpopup"), false);
}

void MainScreen::privacyfun() {
    ShowPrivacyPop();
}

void MainScreen::Ratingfun1() {
    RateMe();
}

} // namespace shell

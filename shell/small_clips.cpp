// The shell's small clips that carry a few lines of behaviour of their own: decorations that stand
// still and take no input, popups that their close button hides, and the main-menu button that
// serves inside a level's display. The labels are shell/language.cpp's.
#include "base/backdrop.h"
#include "shell/main_screen.h"

namespace shell {

namespace {

using platform::Clip;

enum class Input { Unchanged, ChildrenOff, OwnOff, Off };

void applyInput(Clip& clip, Input input) {
    if (input == Input::ChildrenOff || input == Input::Off) {
        clip.setMouseChildren(false);
    }
    if (input == Input::OwnOff || input == Input::Off) {
        clip.setMouseEnabled(false);
    }
}

// A decoration: its first frame stops it (unless it plays) and sets which presses it takes.
class Decoration : public Clip {
public:
    Decoration(Input input, bool stops) {
        frameAction(1, [this, input, stops] {
            if (stops) {
                stop();
            }
            applyInput(*this, input);
        });
    }
};

// A 119-frame animation that its owner plays once: it rests on its last frame.
class OneShotAnimation : public Decoration {
public:
    static constexpr int kLastFrame = 119;
    OneShotAnimation() : Decoration(Input::Off, true) {
        frameAction(kLastFrame, [this] { stop(); });
    }
};

// Hides itself on its first frame; nothing in the shell shows it.
class HiddenDecoration : public Clip {
public:
    HiddenDecoration() {
        frameAction(1, [this] { setVisible(false); });
    }
};

// Plays the click and hides the popup. The popups hold every press beside them while they show.
void closeWith(Clip& popup, std::string_view buttonName, bool hideFirst) {
    if (const auto close = popup.child(buttonName)) {
        close->setHandCursor(true);
        close->on(platform::Pointer::Click, "closePopup", [raw = &popup, hideFirst] {
            MainScreen* main = MainScreen::above(*raw);
            if (hideFirst) {
                raw->setVisible(false);
            }
            if (main != nullptr) {
                main->ClickSoundFun();
            }
            raw->setVisible(false);
        });
    }
}

// The cloud retrieve popup's clip: hidden at rest with its progress still; its owner shows it.
class RetrievePopup : public BackdropPanel {
public:
    RetrievePopup() {
        frameAction(1, [this] {
            setVisible(false);
            if (const auto progress = child<Clip>("pros")) {
                progress->gotoAndStop(1);
            }
            closeWith(*this, "btnClose", false);
        });
    }
};

// At rest on frame 1; its frame 2 sends it back there, which sets it up again.
class RestingPopup : public BackdropPanel {
public:
    RestingPopup() {
        frameAction(1, [this] {
            stop();
            closeWith(*this, "clbtn", true);
        });
        frameAction(2, [this] { gotoAndStop(1); });
    }
};

class ServerNotConnectedPopup : public BackdropPanel {
public:
    ServerNotConnectedPopup() {
        frameAction(1, [this] {
            setVisible(false);
            closeWith(*this, "btnClose", false);
        });
    }
};

// Leaves the level it is shown in, as the level's own menu buttons do.
class MainMenuButton : public Clip {
public:
    MainMenuButton() {
        frameAction(1, [this] {
            stop();
            if (const auto button = child("MainMeneumc")) {
                button->setHandCursor(true);
                button->on(platform::Pointer::Click, "MainMenu", [this] {
                    if (MainScreen* main = MainScreen::above(*this)) {
                        main->shellHandle().MainMenu();
                    }
                });
            }
        });
    }
};

struct DecorationClass {
    const char* name;
    Input input;
    bool stops;
};
constexpr DecorationClass kDecorations[] = {
    {"SDVHJcopy2_627", Input::Off, true},
    {"SDVHJcopy8_606", Input::Off, true},
    {"Symbol76copy2_458", Input::Off, true},
    {"Symbol8copy6_126", Input::OwnOff, true},
    {"Symbol35copy3_493", Input::ChildrenOff, true},
    {"Tween1copy_83", Input::OwnOff, false},
};

} // namespace

void MainScreen::addSmallClipClasses(platform::ClassSpace& classes) {
    for (const DecorationClass& decoration : kDecorations) {
        classes.add(decoration.name, [decoration] {
            return std::make_shared<Decoration>(decoration.input, decoration.stops);
        });
    }
    classes.add<OneShotAnimation>("Symbol1copy40_541");
    classes.add<HiddenDecoration>("Symbol62_174");
    classes.add<RetrievePopup>("Symbol1copy29_31");
    classes.add<RestingPopup>("Symbol55copy_129");
    classes.add<ServerNotConnectedPopup>("mcSeverNotConnectcopy9_239");
    classes.add<MainMenuButton>("fgdfghcopy2_449");
}

} // namespace shell

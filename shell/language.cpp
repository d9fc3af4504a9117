// The label clips of the shell's art, and the language and settings panels as classes of it. A label picks
// the player's language once, when it is first shown; after a change only the labels the continue button
// names are sent to the new language at once.
#include "platform/runtime/language.h"

#include "base/backdrop.h"
#include "platform/runtime/art.h"
#include "shell/language_choice.h"
#include "shell/main_screen.h"
#include "shell/settings_panel.h"

namespace shell {

namespace {

using platform::Clip;

enum class KeyKind { Full, Short };

// Which presses a label takes: as its art says, none on its children (they go to the label), or
// none at all (they fall through to what lies beneath).
enum class LabelInput { Unchanged, ChildrenOff, Off };

// A label of the shell's art: shown, it stops at the frame of the player's language and stays.
class LabelClip : public Clip {
public:
    explicit LabelClip(KeyKind kind, LabelInput input = LabelInput::Unchanged,
                       bool againOnLastFrame = false) {
        frameAction(1, [this, kind, input] {
            stop();
            if (input != LabelInput::Unchanged) {
                setMouseChildren(false);
                setMouseEnabled(input != LabelInput::Off);
            }
            selectLanguage(kind);
        });
        if (againOnLastFrame) {
            // Sent to its frame 25 (a language frame of its own), it picks the player's again.
            frameAction(kReselectFrame, [this, kind] { selectLanguage(kind); });
        }
    }

private:
    static constexpr int kReselectFrame = 25;

    void selectLanguage(KeyKind kind) {
        if (const MainScreen* main = MainScreen::above(*this)) {
            // Before "declaration" gives the language a value the label stays on its first frame.
            const std::string& key = kind == KeyKind::Full ? main->languge : main->dummyLang;
            if (!key.empty() && currentLabel() != key) {
                gotoAndStop(key);
            }
        }
    }
};

// The label classes whose art is not plain: their input and the frame-25 pick.
struct LabelClass {
    const char* name;
    LabelInput input;
    bool againOnLastFrame;
};
constexpr LabelClass kLabelClasses[] = {
    {"GFSNcopy2_611", LabelInput::Off, false},
    {"GFSNcopy3_640", LabelInput::Off, false},
    {"asdwdcopy_284", LabelInput::Off, true},
    {"Symbol1_92", LabelInput::ChildrenOff, false},
    {"Symbol108copy3_639", LabelInput::Unchanged, false},
    {"Symbol24copy_292", LabelInput::Unchanged, true},
    {"Symbol1copy88_114", LabelInput::Unchanged, false},
    {"SDVHJcopy6_191", LabelInput::Off, false},
    {"adsukfvsdfgcopy4_193", LabelInput::Unchanged, false},
};

class LanguagePanel : public BackdropPanel {
public:
    LanguagePanel() {
        frameAction(1, [this] {
            if (MainScreen* main = MainScreen::above(*this)) {
                main->language().start();
            }
        });
    }
};

class SettingsPanel : public BackdropPanel {
public:
    SettingsPanel() {
        frameAction(1, [this] {
            if (MainScreen* main = MainScreen::above(*this)) {
                main->settings().setUp();
            }
        });
        frameAction(2, [this] {
            if (MainScreen* main = MainScreen::above(*this)) {
                main->settings().contactFrame();
            }
        });
    }
};

// A localised class has one frame per key, labelled by it; the Chinese keys tell the two kinds apart.
std::optional<KeyKind> labelKind(const platform::ClassArt& art) {
    if (art.frames != kLanguageCount || art.labels.size() != platform::kLanguageKeys.size()) {
        return std::nullopt;
    }
    for (int k = 1; k <= kLanguageCount; ++k) {
        const auto found = art.labels.find(k);
        if (found == art.labels.end()) {
            return std::nullopt;
        }
        const auto index = static_cast<std::size_t>(k - 1);
        if (found->second != platform::kLanguageKeys[index] &&
            found->second != platform::kShortLanguageKeys[index]) {
            return std::nullopt;
        }
    }
    return art.labels.at(18) == platform::kShortLanguageKeys[17] ? KeyKind::Short : KeyKind::Full;
}

} // namespace

void MainScreen::addLanguageClasses(platform::ClassSpace& classes) {
    for (const std::string& name : classes.classNames()) {
        const platform::ClassArt* shape = classes.art(name);
        if (const auto kind = shape != nullptr ? labelKind(*shape) : std::nullopt) {
            LabelInput input = LabelInput::Unchanged;
            bool again = false;
            for (const LabelClass& special : kLabelClasses) {
                if (name == special.name) {
                    input = special.input;
                    again = special.againOnLastFrame;
                }
            }
            classes.add(name, [kind = *kind, input, again] {
                return std::make_shared<LabelClip>(kind, input, again);
            });
        }
    }
    classes.add<LanguagePanel>("Symbol1copy15_283");
    classes.add<SettingsPanel>("Symbol2_90");
}

} // namespace shell

// The language page, the language panel and its continue button, and the label clips of the shell's
// art. A label picks the player's language once, when it is first shown; after a change only the
// labels the continue button names are sent to the new language at once.
#include "platform/runtime/language.h"

#include "catalogue/level_ids.h"
#include "platform/runtime/art.h"
#include "shell/backdrop.h"
#include "shell/main_screen.h"
#include "shell/settings_panel.h"

#include <charconv>

namespace shell {

namespace {

using platform::Clip;
using platform::Pointer;

constexpr int kLanguageCount = static_cast<int>(platform::kLanguageKeys.size());

MainScreen* mainScreenOf(const platform::DisplayObject& object) {
    return MainScreen::above(object);
}

void stopAt(const std::shared_ptr<Clip>& clip, const std::string& key) {
    if (clip) {
        clip->gotoAndStop(key);
    }
}

void showOrHide(const std::shared_ptr<Clip>& clip, bool shown) {
    if (clip) {
        clip->setVisible(shown);
    }
}

// 1..25 from a language number's text ("" and anything else give 0).
int languageNumber(std::string_view text) {
    int n = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), n);
    if (error != std::errc() || end != text.data() + text.size() || n < 1 || n > kLanguageCount) {
        return 0;
    }
    return n;
}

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
        if (const MainScreen* main = mainScreenOf(*this)) {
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
            if (MainScreen* main = mainScreenOf(*this)) {
                main->languageStart();
            }
        });
    }
};

class SettingsPanel : public BackdropPanel {
public:
    SettingsPanel() {
        frameAction(1, [this] {
            if (MainScreen* main = mainScreenOf(*this)) {
                main->settings().setUp();
            }
        });
        frameAction(2, [this] {
            if (MainScreen* main = mainScreenOf(*this)) {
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

// The settings panel's labels that a language change on the home page relabels at once.
constexpr const char* kSettingsLabels[] = {"txt1",         "contact",   "playbtn", "btnMute.contact",
                                           "btnSound.txt", "languag",   "privacy", "LoadcloudSave",
                                           "gplayLogin",   "switchAcc", "rateus",  "leaderbtn"};

// The four labels of the level grid's more-games page.
constexpr const char* kMoreGamesLabels[] = {"s.txt", "d.txt", "f.txt", "mg"};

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

void MainScreen::languagePage() {
    if (auto button = placedClip("Titlecontinue5")) {
        button->setVisible(true);
        button->setHandCursor(true);
        button->on(Pointer::Click, "Titlecontinuefun1", [this] { Titlecontinuefun1(); });
    }
    showOrHide(placedClip("languagePanel"), true);
}

void MainScreen::languageStart() {
    const auto panel = placedClip("languagePanel");
    if (!panel) {
        return;
    }
    LanguageArray = Value::array();
    LanguageArray.push("");
    for (const std::string_view key : platform::kLanguageKeys) {
        LanguageArray.push(std::string(key));
    }
    if (auto close = panel->child("mcClose")) {
        close->setHandCursor(true);
        close->on(Pointer::Click, "closeBTNFun", [this] { closeBTNFun(); });
    }
    for (int n = 1; n <= kLanguageCount; ++n) {
        if (auto button = panel->child<Clip>("l" + std::to_string(n))) {
            button->gotoAndStop(1);
            button->setHandCursor(true);
            button->on(Pointer::Click, "selectLanguageFun",
                       [this, raw = button.get()] { selectLanguageFun(*raw); });
        }
    }
    const int marked = str3.empty() ? 1 : languageNumber(str3);
    if (auto button = panel->child<Clip>("l" + std::to_string(marked))) {
        button->gotoAndStop(2);
    }
}

void MainScreen::selectLanguageFun(Clip& button) {
    const int n = languageNumber(
        std::string_view(button.name()).substr(std::min<std::size_t>(1, button.name().size())));
    if (n == 0) {
        return;
    }
    str3 = std::to_string(n);
    l_str = n;
    const Value key = LanguageArray.at(static_cast<std::size_t>(n));
    languge = key.isString() ? key.asString()
                             : std::string(platform::kLanguageKeys[static_cast<std::size_t>(n - 1)]);
    resetFrames();
    button.gotoAndStop(2);
    if (const auto panel = placedClip("languagePanel")) {
        stopAt(panel->child<Clip>("lang_btn"), languge);
    }
    stopAt(placedClip("Titlecontinue5"), languge);
    logLanguageEvent(languge);
    ContactDetails();
    ClickSoundFun();
    dummyLang = std::string(platform::shortLanguageKey(languge));
    // All of the choice in one save: a record written between a selection and its continue never
    // pairs the new short key with the old language.
    putLanguageKeys();
    MainStorage();
}

void MainScreen::resetFrames() {
    if (const auto panel = placedClip("languagePanel")) {
        for (int n = 1; n <= kLanguageCount; ++n) {
            if (auto button = panel->child<Clip>("l" + std::to_string(n))) {
                button->gotoAndStop(1);
            }
        }
    }
}

void MainScreen::closeBTNFun() {
    showOrHide(placedClip("languagePanel"), false);
    // On the first choice the continue button is the only way on, so it stays. Elsewhere a continue
    // left alone would float over the page beneath: closing confirms what the fields already hold.
    if (currentFrame() != kLangPage) {
        Titlecontinuefun15();
    }
}

void MainScreen::Titlecontinuefun1() {
    LangEnter = true;
    sharedobj3.set("LangEnter", true);
    dummyLang = std::string(platform::shortLanguageKey(languge));
    putLanguageKeys();
    MainStorage();
    ContactDetails();
    // The home page arms its own continue on the same button.
    if (auto button = placedClip("Titlecontinue5")) {
        button->off(Pointer::Click, "Titlecontinuefun1");
    }
    gotoAndStop("gameselection");
    ClickSoundFun();
}

void MainScreen::Titlecontinuefun15() {
    putLanguageKeys();
    MainStorage();
    ClickSoundFun();
    showOrHide(placedClip("Titlecontinue5"), false);
    showOrHide(placedClip("languagePanel"), false);
    dummyLang = std::string(platform::shortLanguageKey(languge));
    if (currentFrame() != kGameSelection) {
        relabelRunningLevel();
    } else {
        if (const auto panel = placedClip("settMC")) {
            for (const char* label : kSettingsLabels) {
                stopAt(panel->child<Clip>(label), languge);
            }
        }
        LLLangFun();
        if (const auto page = placedClip("gameselection")) {
            if (const auto grid = page->child<Clip>("TotalLevel");
                grid && grid->currentFrame() == kMoreGamesPage) {
                for (const char* label : kMoreGamesLabels) {
                    stopAt(grid->child<Clip>(label), languge);
                }
            }
        }
    }
    // The coin panels made by the home page: the hint panel's captions, and the holders of the other
    // two at the frame that holds their panel.
    if (mcHint11PuzzleContainer) {
        stopAt(mcHint11PuzzleContainer->child<Clip>("mcHint11Puzzle.txt"), languge);
        stopAt(mcHint11PuzzleContainer->child<Clip>("mcHint11Puzzle.txt2"), languge);
    }
    for (const auto& holder : {mcSkipPuzzleContainer, mcHintPuzzleContainer}) {
        if (holder) {
            holder->gotoAndStop(2);
        }
    }
    ContactDetails();
}

void MainScreen::relabelRunningLevel() {
    if (!levelLoaded()) {
        return;
    }
    // Shows again what the level's language button hid; handing the new key to the level by its
    // family is the level host's.
    stopAllSounds();
    if (hostedLevel_) {
        hostedLevel_->gameMc().setVisible(true);
    }
    if (hostedPageClip_) {
        hostedPageClip_->setVisible(true);
    }
    handLanguageToLevel();
}

void MainScreen::LLLangFun() {
    if (const auto page = placedClip("gameselection")) {
        stopAt(page->child<Clip>("mcgameSelect"), languge);
        stopAt(page->child<Clip>("sharebtn.txt1"), languge);
    }
}

void MainScreen::LangChange() {
    if (privacy) {
        for (const char* caption : {"txt1", "mc", "nxt", "prev"}) {
            stopAt(privacy->child<Clip>(caption), languge);
        }
    }
    if (const auto button = placedClip("newReleaseButton")) {
        stopAt(button->child<Clip>("txt1"), languge);
    }
}

void MainScreen::putLanguageKeys() {
    sharedobj3.set("languge", languge);
    sharedobj3.set("str3", str3);
    sharedobj3.set("l_str", l_str);
    sharedobj3.set("dummyLang", dummyLang);
}

} // namespace shell

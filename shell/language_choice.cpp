// The language page and panel: the choice, its save and the relabelling on continue.
#include "shell/language_choice.h"

#include "base/display_helpers.h"
#include "base/level_ids.h"
#include "platform/runtime/language.h"

#include <charconv>

namespace shell {

namespace {

using platform::Clip;
using platform::Pointer;

// 1..25 from a language number's text ("" and anything else give 0).
int languageNumber(std::string_view text) {
    int n = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), n);
    if (error != std::errc() || end != text.data() + text.size() || n < 1 || n > kLanguageCount) {
        return 0;
    }
    return n;
}

// The settings panel's labels that a language change on the home page relabels at once.
constexpr const char* kSettingsLabels[] = {"txt1",         "contact",   "playbtn", "btnMute.contact",
                                           "btnSound.txt", "languag",   "privacy", "LoadcloudSave",
                                           "gplayLogin",   "switchAcc", "rateus",  "leaderbtn"};

// The four labels of the level grid's more-games page.
constexpr const char* kMoreGamesLabels[] = {"s.txt", "d.txt", "f.txt", "mg"};

} // namespace

void LanguageChoice::languagePage() {
    if (auto button = host_.placed("Titlecontinue5")) {
        button->setVisible(true);
        button->setHandCursor(true);
        button->on(Pointer::Click, "Titlecontinuefun1", [this] { firstContinue(); });
    }
    showObject(host_.placed("languagePanel"), true);
}

void LanguageChoice::start() {
    const auto panel = host_.placed("languagePanel");
    if (!panel) {
        return;
    }
    s_.LanguageArray = languageKeysByNumber();
    if (auto closeButton = panel->child("mcClose")) {
        closeButton->setHandCursor(true);
        closeButton->on(Pointer::Click, "closeBTNFun", [this] { close(); });
    }
    for (int n = 1; n <= kLanguageCount; ++n) {
        if (auto button = panel->child<Clip>("l" + std::to_string(n))) {
            button->gotoAndStop(1);
            button->setHandCursor(true);
            button->on(Pointer::Click, "selectLanguageFun", [this, raw = button.get()] { select(*raw); });
        }
    }
    const int marked = s_.str3.empty() ? 1 : languageNumber(s_.str3);
    if (auto button = panel->child<Clip>("l" + std::to_string(marked))) {
        button->gotoAndStop(2);
    }
}

void LanguageChoice::select(Clip& button) {
    const int n = languageNumber(
        std::string_view(button.name()).substr(std::min<std::size_t>(1, button.name().size())));
    if (n == 0) {
        return;
    }
    s_.str3 = std::to_string(n);
    s_.l_str = n;
    const Value key = s_.LanguageArray.at(static_cast<std::size_t>(n));
    s_.languge = key.isString() ? key.asString()
                                : std::string(platform::kLanguageKeys[static_cast<std::size_t>(n - 1)]);
    resetFrames();
    button.gotoAndStop(2);
    labelChild(host_.placed("languagePanel"), "lang_btn", s_.languge);
    if (const auto continueButton = host_.placed("Titlecontinue5")) {
        continueButton->gotoAndStop(s_.languge);
    }
    host_.logLanguage(s_.languge);
    host_.refreshContactDetails();
    host_.clickSound();
    // The record takes the language and its number only when a continue confirms them, or when the
    // app goes to the background.
    s_.dummyLang = std::string(platform::shortLanguageKey(s_.languge));
    s_.sharedobj3.set("l_str", s_.l_str);
    s_.sharedobj3.set("dummyLang", s_.dummyLang);
    s_.MainStorage();
}

void LanguageChoice::resetFrames() {
    if (const auto panel = host_.placed("languagePanel")) {
        for (int n = 1; n <= kLanguageCount; ++n) {
            if (auto button = panel->child<Clip>("l" + std::to_string(n))) {
                button->gotoAndStop(1);
            }
        }
    }
}

void LanguageChoice::close() {
    // The continue button stays, and so does a level hidden under the panel: continue is the way back.
    showObject(host_.placed("languagePanel"), false);
}

void LanguageChoice::firstContinue() {
    s_.LangEnter = true;
    s_.sharedobj3.set("LangEnter", true);
    s_.dummyLang = std::string(platform::shortLanguageKey(s_.languge));
    putLanguageKeys();
    s_.MainStorage();
    host_.refreshContactDetails();
    // The home page arms its own continue on the same button.
    if (auto button = host_.placed("Titlecontinue5")) {
        button->off(Pointer::Click, "Titlecontinuefun1");
    }
    host_.showPage("gameselection");
    host_.clickSound();
}

void LanguageChoice::laterContinue() {
    putLanguageKeys();
    s_.MainStorage();
    host_.clickSound();
    showObject(host_.placed("Titlecontinue5"), false);
    showObject(host_.placed("languagePanel"), false);
    s_.dummyLang = std::string(platform::shortLanguageKey(s_.languge));
    if (!host_.onHomePage()) {
        host_.relabelRunningLevel();
    } else {
        const auto panel = host_.placed("settMC");
        for (const char* label : kSettingsLabels) {
            labelChild(panel, label, s_.languge);
        }
        relabelHomePage();
        if (const auto page = host_.placed("gameselection")) {
            if (const auto grid = page->child<Clip>("TotalLevel");
                grid && grid->currentFrame() == kMoreGamesPage) {
                for (const char* label : kMoreGamesLabels) {
                    labelChild(grid, label, s_.languge);
                }
            }
        }
    }
    // The coin panels made by the home page: the hint panel's captions, and the holders of the other
    // two at the frame that holds their panel.
    const auto hint = host_.hintPanel();
    labelChild(hint, "mcHint11Puzzle.txt", s_.languge);
    labelChild(hint, "mcHint11Puzzle.txt2", s_.languge);
    for (const auto& holder : {host_.skipPanel(), host_.puzzleHintPanel()}) {
        if (holder) {
            holder->gotoAndStop(2);
        }
    }
    host_.refreshContactDetails();
}

void LanguageChoice::relabelHomePage() {
    const auto page = host_.placed("gameselection");
    labelChild(page, "mcgameSelect", s_.languge);
    labelChild(page, "sharebtn.txt1", s_.languge);
}

void LanguageChoice::relabelPrivacyAndRelease() {
    const auto privacy = host_.privacyPanel();
    for (const char* caption : {"txt1", "mc", "nxt", "prev"}) {
        labelChild(privacy, caption, s_.languge);
    }
    labelChild(host_.placed("newReleaseButton"), "txt1", s_.languge);
}

void LanguageChoice::putLanguageKeys() {
    s_.sharedobj3.set("languge", s_.languge);
    s_.sharedobj3.set("str3", s_.str3);
}

} // namespace shell

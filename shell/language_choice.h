// The language page "lang" and the language panel `languagePanel` with its continue button
// `Titlecontinue5`: a language chosen by its number 1..25 (the button `l<number>`), saved at once, and
// on continue the captions of the page beneath, the coin panels and a running level relabelled.
//
// It reads and writes the language fields in the shell state and reaches the rest (the placed clips,
// the page, the coin panels, the running level) through LanguageHost, so it runs without a stage.
#pragma once

#include "base/page_host.h"
#include "base/shell_core.h"
#include "platform/runtime/clip.h"
#include "platform/runtime/language.h"

#include <memory>
#include <string>
#include <string_view>

namespace shell {

// Languages are numbered 1 to this, in the order of the language keys.
inline constexpr int kLanguageCount = static_cast<int>(platform::kLanguageKeys.size());

// What the language page and panel need of the main screen.
class LanguageHost : public ButtonPageHost {
public:
    virtual ~LanguageHost() = default;

    // The page's clips it asks for: "languagePanel", "Titlecontinue5", "settMC", "gameselection", ...

    virtual bool onLanguagePage() = 0;
    virtual bool onHomePage() = 0;
    virtual void showPage(std::string_view label) = 0;

    // The panels the home page made, null before its first visit.
    virtual std::shared_ptr<platform::Clip> hintPanel() = 0;       // mcHint11PuzzleContainer
    virtual std::shared_ptr<platform::Clip> puzzleHintPanel() = 0; // mcHintPuzzleContainer
    virtual std::shared_ptr<platform::Clip> skipPanel() = 0;       // mcSkipPuzzleContainer
    virtual std::shared_ptr<platform::Clip> privacyPanel() = 0;    // privacy

    virtual void logLanguage(const std::string& key) = 0;
    // The support mail's details, which carry the language.
    virtual void refreshContactDetails() = 0;
    // The running level shown again and handed the new language; nothing while none runs.
    virtual void relabelRunningLevel() = 0;
};

class LanguageChoice {
public:
    LanguageChoice(ShellCore& state, LanguageHost& host) : s_(state), host_(host) {}

    // The page "lang": the panel and its continue for the first choice.
    void languagePage();
    // The panel's frame 1: its buttons armed, the current language marked.
    void start();
    void select(platform::Clip& button);
    void resetFrames();
    void close();
    // The continue button on "lang" (the first choice), and on the home page or over a level.
    void firstContinue();
    void laterContinue();
    // The home page's title and share caption in the current language.
    void relabelHomePage();
    // The privacy pages' and the new-release button's captions in the current language.
    void relabelPrivacyAndRelease();

private:
    // The language and its number into the main record, unsaved.
    void putLanguageKeys();

    ShellCore& s_;
    LanguageHost& host_;
};

} // namespace shell

// Ask dialogs: a yes/no dialog, hidden at entry, that a button beside it opens on top of the view (a
// tutorial's skip); No closes it again. Each step runs the level's own steps last. The dialog shows its
// text in the shell's language.
#pragma once
#include "engine/kit/parts.h"

namespace engine::kit {

struct AskDialog {
    Place at;           // bound by path
    std::string opener; // path in the game clip of the button that opens it
    std::string yes = "yesbtn";
    std::string no = "nobtn";
    std::string openHandler; // the handler names of the opener, of No and of Yes
    std::string noHandler;
    std::string yesHandler;
    std::string answerSound;   // played first by either answer
    std::string text = "txt1"; // the child whose frame is the language
    std::function<void(GameFace&)> opened;
    std::function<void(GameFace&)> declined;
    std::function<void(GameFace&)> accepted;
};

// The paths it names besides that of its place: the opener.
void addRefs(Refs& refs, const AskDialog& k);

namespace detail {
void bindKind(const Env& env, const AskDialog& k);
} // namespace detail

} // namespace engine::kit

// Paged panels: a panel of pages over the view (a tutorial's introduction), open at entry unless its
// flags say it was answered. Its Yes and close buttons turn to the next page; its No button, and the
// close button of the last page, answer it with the level's own steps. Each page shows its text in
// the shell's language.
#pragma once
#include "engine/kit/parts.h"

namespace engine::kit {

struct PagedPanel {
    Place at;                            // bound by path
    std::vector<std::string> hiddenWhen; // any set at entry: hidden, nothing armed
    int pages = 0;
    int skipFrom = 0; // the page after this one is `skipTo` (the pages between are never shown)
    int skipTo = 0;
    std::string yes = "yesbtn";
    std::string no = "nobtn";
    std::string close = "btnclose";
    std::string turnHandler; // the handler names of a turn, of No and of the last close
    std::string noHandler;
    std::string doneHandler;
    std::string pressSound;                  // played first by every press
    std::string text = "txt1";               // the child whose frame is the language
    std::function<void(GameFace&)> opened;   // the level's own steps at entry, once the panel is open
    std::function<void(GameFace&)> declined; // ... on No
    std::function<void(GameFace&)> finished; // ... on the last page's close
};

// The paths and flags it names besides those of its place.
void addRefs(Refs& refs, const PagedPanel& k);

namespace detail {
void bindKind(const Env& env, const PagedPanel& k);
} // namespace detail

} // namespace engine::kit

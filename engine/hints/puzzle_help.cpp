// Hints: the puzzle-hint panels, the puzzle skips, the solution-video and walkthrough requests.
#include "engine/game_mc.h"
#include "engine/hints/hints.h"
#include "engine/level_root.h"

namespace engine {

using platform::Pointer;

namespace {
std::string panelName(int n) {
    return "hint" + std::to_string(n);
}
std::string rollFlag(int n) {
    return "roll" + std::to_string(n);
}
} // namespace

// --- Puzzle-hint panels -----------------------------------------------------------------------------

void Hints::hintfun(int n) {
    // Also resets a panel: it returns to frame 1, its closed page, whatever it showed before. A
    // number with no row in the table stays visible, and if several rows carry the same number the
    // last one decides.
    auto panel = game_.child<platform::Clip>(panelName(n));
    if (!panel) {
        return;
    }
    panel->gotoAndStop(1);
    bool shown = true;
    for (const auto& row : table().panels) {
        if (row.number == n) {
            shown = test(row.shown);
        }
    }
    panel->setVisible(shown);
    panel->setHandCursor(true);
    panel->on(pointerOf(table().settings.panelPress), "roll1fun1", [this, n] { roll1fun1(n); });
    // Once the panel's roll flag is set it opens without a charge, so its badge is hidden.
    if (auto badge = panel->child("reduced"); badge && game_.state().flag(rollFlag(n))) {
        badge->setVisible(false);
    }
}

// A press either flips the panel at once or starts a charge. Panels that are not Paid, panels
// whose roll flag is set and a game without a shell flip freely. Otherwise closing is free, and
// opening first tries the level's own coins, then falls back to the shell's request.
void Hints::roll1fun1(int n) {
    auto panel = game_.child<platform::Clip>(panelName(n));
    if (!panel) {
        return;
    }
    // Stored before any charge because the shell's answer carries only paid or not; roll1puzfun1
    // reads the panel number back from here.
    if (game_.settings().hintnumSaved) {
        game_.state().set("hintnum", n);
    } else {
        game_.state().setUnsaved("hintnum", n);
    }
    const auto toggle = [&panel] {
        if (auto badge = panel->child("reduced")) {
            badge->setVisible(false);
        }
        // Frame 1 goes to 2 and any other frame goes back to 1.
        panel->gotoAndStop(panel->currentFrame() == 1 ? 2 : 1);
    };
    auto* shell = game_.Mc_root();
    if (table().settings.panels != PanelForm::Paid || game_.state().flag(rollFlag(n)) || shell == nullptr) {
        toggle();
        return;
    }
    if (panel->currentFrame() != 1) {
        panel->gotoAndStop(1); // closing never charges
        return;
    }
    const int price = shell->requiredHintPuzzleCoins();
    // If this condition fails, or spendCoins refuses, control drops to the shell's request below
    // and the panel stays closed until its answer.
    if (shell->dontshow_hintvar() && shell->totalCoins() >= price) {
        // The level's own charge: neither counted as spent nor saved by the shell.
        if (shell->spendCoins(price)) {
            updateCoins();
            toggle();
            game_.state().set(rollFlag(n), true);
            return;
        }
    }
    // The answer may come after the game clip is gone; the weak pointer drops it then, as the
    // handler works through that clip.
    std::weak_ptr<platform::DisplayObject> weak = game_.weak_from_this();
    shell->deductHintPuzzleCoins(1, 1, [weak, this](bool paid) {
        if (weak.lock()) {
            roll1puzfun1(paid);
        }
    });
}

// Ends the request begun in roll1fun1. Input is enabled and the counter refreshed whether or not
// the charge went through. A paid answer goes straight to frame 2 rather than toggling, so the
// panel ends open whatever frame it is on.
void Hints::roll1puzfun1(bool paid) {
    game_.enabletrue();
    if (paid) {
        const int n = game_.state().count("hintnum");
        if (auto panel = game_.child<platform::Clip>(panelName(n))) {
            panel->gotoAndStop(2);
            if (auto badge = panel->child("reduced")) {
                badge->setVisible(false);
            }
        }
        // Only numbers 1 to 30 get a flag here; a paid panel 31 would open but be charged again at
        // its next opening.
        if (n >= 1 && n <= 30) {
            game_.state().set(rollFlag(n), true);
        }
    }
    updateCoins();
}

// --- Puzzle skip -------------------------------------------------------------------------------------

const PuzzleSkip* Hints::skipRow(int skipNumber) const {
    for (const auto& s : table().skips) {
        if (s.skipNumber == skipNumber) {
            return &s;
        }
    }
    return nullptr;
}

// Skips have two keys: the buttons use the skip number, while the shell's paid answer returns with
// the puzzle number. The first matching row wins, so puzzle numbers should be unique in the table.
const PuzzleSkip* Hints::puzzleRow(int puzzle) const {
    for (const auto& s : table().skips) {
        if (s.puzzle == puzzle) {
            return &s;
        }
    }
    return nullptr;
}

void Hints::hideSkip(const PuzzleSkip& skip) {
    for (const auto& name : {skip.skipButton, skip.videoButton}) {
        if (auto b = name.empty() ? nullptr : game_.child(name)) {
            b->setVisible(false);
        }
    }
    for (const auto& name : skip.badges) {
        if (auto b = game_.child(name)) {
            b->setVisible(false);
        }
    }
}

// Expects to run on entry to the puzzle's view. A solved puzzle or a closed gate hides everything;
// otherwise the buttons are only wired, and their visibility is left as it is.
void Hints::armSkip(int skipNumber) {
    const PuzzleSkip* skip = skipRow(skipNumber);
    if (skip == nullptr) {
        return;
    }
    if (game_.state().flag(skip->solvedFlag) || !test(skip->gate)) {
        hideSkip(*skip);
        return;
    }
    if (auto b = game_.child(skip->skipButton)) {
        b->setHandCursor(true);
        b->on(Pointer::Down, "skipfun", [this, skipNumber] { skipfun(skipNumber); });
    }
    if (auto b = skip->videoButton.empty() ? nullptr : game_.child(skip->videoButton)) {
        b->setHandCursor(true);
        b->on(Pointer::Down, "videofun", [this, video = skip->video] { videofun(video); });
    }
}

// Only asks through the shell; nothing is charged or solved until skipcoinfun and then Puzzle run.
void Hints::skipfun(int skipNumber) {
    game_.playsound("ClickSnd1");
    if (auto* shell = game_.Mc_root()) {
        shell->deductSkipPuzzleCoinsAsk(1, skipNumber);
    }
}

void Hints::skipcoinfun(int skipNumber) {
    const PuzzleSkip* skip = skipRow(skipNumber);
    auto* shell = game_.Mc_root();
    if (skip == nullptr || shell == nullptr) {
        return;
    }
    // The flag that makes a skip free may differ from the one that marks the puzzle solved;
    // without its own, solvedFlag serves. This local hides the method test() for the rest of the
    // function.
    const std::string& test = skip->testFlag.empty() ? skip->solvedFlag : skip->testFlag;
    if (skip->alwaysPay || !game_.state().flag(test)) {
        std::weak_ptr<platform::DisplayObject> weak = game_.weak_from_this();
        shell->deductSkipPuzzleCoins(1, skip->puzzle, [weak, this, k = skip->puzzle](bool paid) {
            if (weak.lock()) {
                Puzzle(k, paid);
            }
        });
        return;
    }
    // Reached when the flag is already set and the row does not insist on payment: the puzzle is
    // solved with no charge.
    solveSkipped(*skip);
}

// An unpaid answer, or a puzzle number with no row, still enables input and refreshes the coins
// but solves nothing.
void Hints::Puzzle(int puzzle, bool paid) {
    game_.enabletrue();
    if (const PuzzleSkip* skip = puzzleRow(puzzle); paid && skip != nullptr) {
        solveSkipped(*skip);
    }
    updateCoins();
}

void Hints::solveSkipped(const PuzzleSkip& skip) {
    // The flag and the row's solve step take effect at once and only the animation waits. If
    // leaving the view cancels the delay, the puzzle therefore still counts as solved and armSkip
    // hides its buttons on return.
    game_.state().set(skip.solvedFlag, true);
    hideSkip(skip);
    if (skip.solve) {
        skip.solve(game_);
    }
    // The puzzle's clip owns the delay, so leaving its view before it fires cancels it.
    auto clip = skip.clip.empty() ? nullptr : game_.child<platform::Clip>(skip.clip);
    std::shared_ptr<platform::DisplayObject> owner = clip;
    if (!owner) {
        owner = game_.shared_from_this();
    }
    // The row is held by reference, so the table's rows must stay in place until the delay fires.
    // The clip is held weakly so its own timer does not keep it alive. A row's play step replaces
    // the default of playing the clip from frame 2.
    owner->after(500, [this, &skip, weak = std::weak_ptr<platform::Clip>(clip)] {
        if (skip.play) {
            skip.play(game_);
        } else if (auto c = weak.lock()) {
            c->gotoAndPlay(2);
        }
    });
}

void Hints::videofun(int video) {
    fields.videoId = video;
    game_.playsound("ClickSnd1");
    auto* shell = game_.Mc_root();
    if (shell == nullptr) {
        return;
    }
    // The address must reach the shell before the charge is requested below. Rows without one are
    // passed over, and with several matches the last one set stands.
    for (const auto& s : table().skips) {
        if (s.video == video && !s.videoUrl.empty()) {
            shell->setSkipVideoUrl(shell->ssst(), video, s.videoUrl);
        }
    }
    shell->deductskipvideoCoins(video, shell->ssst());
}

// --- Walkthrough --------------------------------------------------------------------------------------

void Hints::walkthrough() {
    // The glow goes away even when there is no shell to take the request.
    game_.GlowVisFalseFun();
    auto* shell = game_.Mc_root();
    if (shell == nullptr) {
        return;
    }
    // A level without an address of its own leaves the shell's page for its id in place.
    if (const std::string& url = table().settings.walkthroughUrl; !url.empty()) {
        shell->setWalkthroughUrl(shell->ssst(), url);
    }
    shell->deductWalkthroughCoins(game_.WalkThrough_url_no());
}

} // namespace engine

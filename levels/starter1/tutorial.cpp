// L1's tutorial: the paged panel on the room view, the skip button and its dialog, and the guide's
// gates in the engine's hooks. The guide runs the decision list from the clock in tutorial mode.
#include "engine/game_mc.h"
#include "engine/hints/hints.h"
#include "levels/starter1/starter1.h"

namespace starter1 {

using engine::GameMc;
using platform::Clip;
using platform::Pointer;

namespace {

using GuidePtr = std::shared_ptr<Guide>;

constexpr int kPages = 17;
constexpr int kLastIntroPage = 3; // the pages after it up to 11 are never shown
constexpr int kResumePage = 12;

// While a question is open the shell's coin button is dimmed and takes no input.
void dimCoinButton(GameMc& g, bool dimmed) {
    auto* shell = g.Mc_root();
    if (shell == nullptr || !shell->earnbtn1()) {
        return;
    }
    auto button = shell->earnbtn1();
    button->setAlpha(dimmed ? 0.8 : 1.0);
    button->setPointerInput(!dimmed);
}

void hide(GameMc& g, const char* path) {
    if (auto o = g.child(path)) {
        o->setVisible(false);
    }
}

void showLanguage(GameMc& g, const std::shared_ptr<Clip>& owner) {
    auto* shell = g.Mc_root();
    if (auto text = owner->child<Clip>("txt1"); text && shell != nullptr) {
        text->gotoAndStop(shell->languge());
    }
}

// Free play: after No on the panel and after Yes on the skip dialog.
void toFreePlay(GameMc& g, const GuidePtr& guide) {
    g.playsound("ClickSnd1");
    g.GlowVisFalseFun();
    g.state().set("tutovar", true);
    guide->closecheck = true;
    hide(g, "tutorial");
    hide(g, "tutorialskip");
    hide(g, "tutorialskip_mc");
    zoomfalse(g);
    dimCoinButton(g, false);
    g.state().set("starttuto", true);
}

void starttut(GameMc& g, const GuidePtr& guide) {
    hide(g, "tutorial");
    g.state().set("starttuto", true);
    if (!g.state().flag("task_show")) {
        g.FinishAll();
    }
    dimCoinButton(g, false);
    g.GlowVisFalseFun();
    guide->hintcheck = true;
    if (auto skip = g.child("tutorialskip")) {
        skip->setVisible(true);
    }
}

void wirePage(GameMc& g, const GuidePtr& guide, const std::shared_ptr<Clip>& panel) {
    const auto next = [&g, weak = std::weak_ptr<Clip>(panel)] {
        if (auto p = weak.lock()) {
            g.playsound("ClickSnd1");
            p->gotoAndStop(p->currentFrame() == kLastIntroPage ? kResumePage : p->currentFrame() + 1);
        }
    };
    if (auto yes = panel->child("yesbtn")) {
        yes->on(Pointer::Down, "tutorial_yes", next);
    }
    if (auto no = panel->child("nobtn")) {
        no->on(Pointer::Down, "tutorial_no", [&g, guide] { toFreePlay(g, guide); });
    }
    if (auto close = panel->child("btnclose")) {
        if (panel->currentFrame() < kPages) {
            close->on(Pointer::Down, "tutorial_yes", next);
        } else {
            close->on(Pointer::Down, "starttutfun", [&g, guide] {
                g.playsound("ClickSnd1");
                starttut(g, guide);
            });
        }
    }
    showLanguage(g, panel);
}

} // namespace

// The room view's part: the panel while the question is open, the skip button in tutorial mode.
void bindTutorial(GameMc& g, const GuidePtr& guide) {
    if (auto panel = g.child<Clip>("tutorial")) {
        if (g.state().flag("starttuto")) {
            panel->setVisible(false);
        } else {
            dimCoinButton(g, true);
            for (int page = 1; page <= kPages; ++page) {
                panel->frameAction(page, [&g, guide, weak = std::weak_ptr<Clip>(panel)] {
                    if (auto p = weak.lock()) {
                        wirePage(g, guide, p);
                    }
                });
            }
            panel->gotoAndStop(1);
            wirePage(g, guide, panel);
        }
    }
    auto dialog = g.child<Clip>("tutorialskip_mc");
    if (!dialog) {
        return;
    }
    dialog->setVisible(false);
    showLanguage(g, dialog);
    if (auto skip = g.child("tutorialskip")) {
        skip->on(Pointer::Down, "tutskipfun", [&g, guide, weak = std::weak_ptr<Clip>(dialog)] {
            auto d = weak.lock();
            if (!d) {
                return;
            }
            d->setVisible(true);
            g.moveToTop(d);
            dimCoinButton(g, true);
            guide->hintcheck = false;
        });
    }
    if (auto no = dialog->child("nobtn")) {
        no->on(Pointer::Down, "tutorial_noskip", [&g, guide] {
            g.playsound("ClickSnd1");
            hide(g, "tutorialskip_mc");
            dimCoinButton(g, false);
            guide->hintcheck = true;
        });
    }
    if (auto yes = dialog->child("yesbtn")) {
        yes->on(Pointer::Down, "tutorial_yesskip", [&g, guide] { toFreePlay(g, guide); });
    }
}

void addTutorial(engine::LevelDefinition& d, const GuidePtr& guide) {
    d.setUp = [guide](GameMc& g) {
        guide->closecheck = freePlay(g);
        guide->hintcheck = g.state().flag("starttuto");
        guide->invhintcheck = false;
    };
    d.backGate = [guide](const GameMc&) { return guide->closecheck; };
    d.taskButtonGate = [guide](const GameMc&) { return guide->closecheck; };
    d.pickupStart = [guide](GameMc&) { guide->hintcheck = false; };
    d.pickupHook = [guide](GameMc& g) {
        g.enabletrue();
        guide->hintcheck = true;
    };
    d.onRearrange = [guide](GameMc&) { guide->invhintcheck = true; };
    d.slotPress = [guide](GameMc&) {
        guide->hintcheck = false;
        guide->invhintcheck = false;
    };
    d.slotRelease = [guide](GameMc&) {
        if (!guide->invhintcheck) {
            guide->hintcheck = true;
        }
    };
    d.timerFun = [guide](GameMc& g) {
        if (freePlay(g) || !g.state().flag("task_show") || !guide->hintcheck) {
            return;
        }
        if (g.currentLabel() == "main1") {
            zoomfalse(g);
        }
        g.hints().HintCountFun1();
    };
    // A tutorial game left before its task panel was ever closed opens it again, so the guide can start.
    d.taskPanelAtStart = [](const GameMc& g) {
        const auto& s = g.state();
        return s.flag("starttuto") && !s.flag("tutovar") && !s.flag("task_show");
    };
}

} // namespace starter1

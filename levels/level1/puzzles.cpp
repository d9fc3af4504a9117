/*
 * Arms the clips of the close-ups: timelines, pick-ups, a dial lock, a press order, a tile swap
 * and a one-press reveal. Handlers are hung on children found by name, and a missing child is
 * skipped, so the art must exist before these functions run. Results that must last go into the
 * game's flags, while the press count and the tile positions live in shared pointers held by the
 * handlers and start over at each arming. A solved puzzle sets its done flag and takes its
 * handlers off before it calls the solved action.
 */
#include "levels/level1/puzzles.h"

#include <algorithm>

namespace level1 {

using engine::GameMc;
using platform::Clip;
using platform::Pointer;

namespace {

constexpr const char* kPress = "kitPress";

// A handler that acts only while its clip still exists.
template <class F> auto guarded(const ClipPtr& clip, F f) {
    // The handler sits on the clip or on a child of it, so holding the clip strongly would close a
    // ring of references and keep it from being freed. The locked pointer keeps the clip alive
    // while f runs.
    return [weak = std::weak_ptr<Clip>(clip), f] {
        if (auto self = weak.lock()) {
            f(self);
        }
    };
}

void disarm(const ClipPtr& parent, const std::string& prefix, int n) {
    for (int i = 1; i <= n; ++i) {
        if (auto c = parent->child(prefix + std::to_string(i))) {
            c->off(Pointer::Down, kPress);
            c->setHandCursor(false);
        }
    }
}

int faceOf(const ClipPtr& parent, const std::string& name) {
    auto c = parent->child<Clip>(name);
    return c ? c->currentFrame() : 0;
}

} // namespace

void timeline(GameMc& g, const ClipPtr& clip, int off, int on, int end, ClipAction atEnd) {
    if (!clip) {
        return;
    }
    if (off > 0) {
        clip->frameAction(off, [&g] { g.enablefalse(); });
    }
    if (on > 0 && on != end) {
        clip->frameAction(on, [&g] { g.enabletrue(); });
    }
    clip->frameAction(end, guarded(clip, [&g, on, end, atEnd](const ClipPtr& self) {
                          self->stop();
                          // When on and end are the same frame, say 20 and 20, the separate action
                          // above is skipped and enabletrue() runs here, after the stop and before
                          // atEnd.
                          if (on == end) {
                              g.enabletrue();
                          }
                          if (atEnd) {
                              atEnd(self);
                          }
                      }));
}

void pickup(GameMc& g, const ClipPtr& parent, const std::string& name, int item, const std::string& flag,
            int extraStep) {
    auto it = parent ? parent->child(name) : nullptr;
    if (!it) {
        return;
    }
    if (g.state().flag(flag)) {
        it->setVisible(false);
        return;
    }
    it->setHandCursor(true);
    it->on(Pointer::Down, "takeFun",
           [&g, weak = std::weak_ptr<platform::DisplayObject>(it), item, flag, extraStep] {
               auto self = weak.lock();
               if (!self || g.pickingUp()) {
                   return;
               }
               g.playsound("itemcollect_1");
               // A false result leaves the object visible and armed, so it can be pressed again.
               // The extra progress steps run only after a successful take; an extraStep of 0 adds
               // none.
               if (g.clickFunction(item, flag)) {
                   self->setVisible(false);
                   self->off(Pointer::Down, "takeFun");
                   for (int i = 0; i < extraStep; ++i) {
                       g.NProgresscheck();
                   }
               }
           });
}

void bindDialLock(GameMc& g, const ClipPtr& lock, DialLock spec) {
    if (!lock) {
        return;
    }
    if (g.state().flag(spec.done)) {
        lock->gotoAndStop(lock->totalFrames());
        return;
    }
    const int n = static_cast<int>(spec.target.size());
    const std::string pressed = spec.stepButtons ? "S" : "N";
    for (int j = 1; j <= n; ++j) {
        auto button = lock->child("" + pressed + std::to_string(j));
        if (!button) {
            continue;
        }
        button->setHandCursor(true);
        button->on(Pointer::Down, kPress, guarded(lock, [&g, spec, j, n, pressed](const ClipPtr& self) {
                       auto dial = self->child<Clip>("N" + std::to_string(j));
                       if (!dial || g.state().flag(spec.done)) {
                           return;
                       }
                       g.playsound(spec.sound);
                       // Steps on by one and wraps: with 10 frames, 9 goes to 10, and 10 % 10 + 1
                       // gives 1.
                       dial->gotoAndStop(dial->currentFrame() % dial->totalFrames() + 1);
                       for (int k = 1; k <= n; ++k) {
                           if (faceOf(self, "N" + std::to_string(k)) !=
                               spec.target[static_cast<std::size_t>(k - 1)]) {
                               return;
                           }
                       }
                       // The dials turn without the gate flag too, but the right combination then
                       // opens nothing.
                       if (!g.state().flag(spec.gate)) {
                           return;
                       }
                       g.state().set(spec.done, true);
                       disarm(self, pressed, n);
                       if (spec.solved) {
                           spec.solved(self);
                       }
                   }));
    }
}

void armPressOrder(GameMc& g, const ClipPtr& panel, PressOrder spec) {
    if (!panel) {
        return;
    }
    // The number of the button due next, shared by all handlers of this arming; a plain local
    // would be gone by the first press.
    auto next = std::make_shared<int>(1);
    for (int j = 1; j <= spec.buttons; ++j) {
        auto button = panel->child<Clip>("S" + std::to_string(j));
        if (!button) {
            continue;
        }
        button->setHandCursor(true);
        button->on(Pointer::Down, kPress, guarded(panel, [&g, spec, j, next](const ClipPtr& self) {
                       g.playsound(spec.sound);
                       if (!g.state().flag(spec.gate) || g.state().flag(spec.done)) {
                           return;
                       }
                       if (j == *next) {
                           if (auto b = self->child<Clip>("S" + std::to_string(j))) {
                               b->gotoAndStop(2);
                           }
                           // With three buttons, the right first press makes it 2 and returns; the
                           // right third press makes it 4, past the last button, and the panel is
                           // solved.
                           if (++*next <= spec.buttons) {
                               return;
                           }
                           g.state().set(spec.done, true);
                           disarm(self, "S", spec.buttons);
                           if (spec.solved) {
                               spec.solved(self);
                           }
                           return;
                       }
                       *next = 1;
                       // A wrong press isn't counted as a new start: with three buttons, pressing
                       // S1, S2 and S1 again resets the order, and S1 must then be pressed once
                       // more.
                       for (int k = 1; k <= spec.buttons; ++k) {
                           if (auto b = self->child<Clip>("S" + std::to_string(k))) {
                               b->gotoAndStop(1);
                           }
                       }
                   }));
    }
}

void armTileSwap(GameMc& g, const ClipPtr& board, TileSwap spec) {
    // The gate is read once, when the board is armed, not at each press as in the dial lock and
    // the press order. If the flag is set later, the board has to be armed again before its tiles
    // react.
    if (!board || !g.state().flag(spec.gate)) {
        return;
    }
    const int n = static_cast<int>(spec.target.size());
    struct Play {
        std::vector<int> id; // id[j]: the position tile j occupies
        std::vector<int> chosen;
    };
    auto play = std::make_shared<Play>();
    // One entry more than there are tiles, so that tile numbers index id directly and entry 0 goes
    // unused. The start value j takes it that the art places tile j at position j.
    play->id.resize(static_cast<std::size_t>(n) + 1);
    for (int j = 1; j <= n; ++j) {
        play->id[static_cast<std::size_t>(j)] = j;
    }
    auto check = [&g, spec, n, play](const ClipPtr& self) {
        for (int j = 1; j <= n; ++j) {
            if (auto t = self->child("s" + std::to_string(j))) {
                t->setGlow(false);
            }
        }
        for (int j = 1; j <= n; ++j) {
            if (play->id[static_cast<std::size_t>(j)] != spec.target[static_cast<std::size_t>(j - 1)]) {
                return;
            }
        }
        disarm(self, "s", n);
        g.state().set(spec.done, true);
        if (spec.solved) {
            spec.solved(self);
        }
    };
    for (int j = 1; j <= n; ++j) {
        auto tile = board->child("s" + std::to_string(j));
        if (!tile) {
            continue;
        }
        tile->setHandCursor(true);
        tile->on(Pointer::Down, kPress, guarded(board, [&g, j, play, check](const ClipPtr& self) {
                     auto& chosen = play->chosen;
                     // A second press on the chosen tile is ignored and the tile stays chosen;
                     // otherwise it would be swapped with itself.
                     if (std::find(chosen.begin(), chosen.end(), j) != chosen.end()) {
                         return;
                     }
                     g.playsound("ClickSnd1");
                     auto tile = self->child("s" + std::to_string(j));
                     tile->setGlow(true);
                     chosen.push_back(j);
                     if (chosen.size() < 2) {
                         return;
                     }
                     auto a = self->child("s" + std::to_string(chosen[0]));
                     const double ax = a->x();
                     const double ay = a->y();
                     a->setPosition(tile->x(), tile->y());
                     tile->setPosition(ax, ay);
                     // Follows the move on screen: swapping s1 and s3 from the start gives id[1] =
                     // 3 and id[3] = 1, which solves a target of 3, 2, 1.
                     std::swap(play->id[static_cast<std::size_t>(chosen[0])],
                               play->id[static_cast<std::size_t>(j)]);
                     chosen.clear();
                     check(self);
                 }));
    }
    // Solves the board at once if the target is the starting order 1 to n; otherwise it just
    // clears any glow.
    check(board);
}

void armReveal(GameMc& g, const ClipPtr& clip, Action pressed) {
    auto mc = clip ? clip->child("mc") : nullptr;
    if (!mc) {
        return;
    }
    mc->setHandCursor(true);
    mc->on(Pointer::Down, kPress, guarded(clip, [&g, pressed](const ClipPtr& self) {
               if (auto part = self->child("mc")) {
                   // Taken off before the rest runs, so a second press while the clip plays can't
                   // start the reveal again.
                   part->off(Pointer::Down, kPress);
               }
               g.GlowVisFalseFun();
               if (pressed) {
                   pressed();
               }
               // Comes last, so whatever pressed() sets is in place before the clip plays on from
               // frame 2.
               self->gotoAndPlay(2);
           }));
}

} // namespace level1

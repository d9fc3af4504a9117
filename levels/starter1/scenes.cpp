// L1's views and their clips: each clip is bound when its view shows and rebuilds its state from the
// flags alone (hidden, at its end frame, at a stop, or armed).
#include "engine/game_mc.h"
#include "engine/hints/hints.h"
#include "engine/scene_rules.h"
#include "levels/starter1/starter1.h"

namespace starter1 {

using engine::GameMc;
using engine::on;
using engine::Scene;
using engine::SceneKind;
using engine::SceneMessage;
using platform::Clip;
using platform::Pointer;

namespace {

using ClipPtr = std::shared_ptr<Clip>;
using GuidePtr = std::shared_ptr<Guide>;

constexpr const char* kPickSound = "itemcollect_291";
constexpr platform::Millis kRevealDelay = 200;
constexpr platform::Millis kLockDelay = 300;
constexpr platform::Millis kReturnDelay = 100;
constexpr platform::Millis kMessageTime = 3500;

// A step that runs only while the clip still exists.
template <class F> auto guarded(const ClipPtr& clip, F f) {
    return [weak = std::weak_ptr<Clip>(clip), f] {
        if (auto self = weak.lock()) {
            f(self);
        }
    };
}

void later(const ClipPtr& clip, platform::Millis ms, std::function<void(const ClipPtr&)> step) {
    clip->after(ms, guarded(clip, std::move(step)));
}

// The pick-up child `oc` of a clip (or the clip itself): hidden once taken, else a press takes it.
void pickup(GameMc& g, const std::shared_ptr<platform::DisplayObject>& it, int item, const char* flag,
            bool step) {
    if (!it) {
        return;
    }
    if (on(g, flag)) {
        it->setVisible(false);
        return;
    }
    it->setHandCursor(true);
    it->on(Pointer::Down, "takeFun1",
           [&g, weak = std::weak_ptr<platform::DisplayObject>(it), item, flag, step] {
               auto self = weak.lock();
               if (!self || g.pickingUp()) {
                   return;
               }
               g.playsound(kPickSound);
               if (g.clickFunction(item, flag)) {
                   self->setVisible(false);
                   self->off(Pointer::Down, "takeFun1");
                   if (step) {
                       g.NProgresscheck();
                   }
               }
           });
}

// A reveal click (`conefun`): while `gate` holds, the flag is set, input goes off and the clip plays
// from `from` 200 ms later; `pressed` adds the clip's own steps at the click.
void armReveal(GameMc& g, const ClipPtr& clip, const char* flag, std::function<bool()> gate,
               std::function<void()> pressed, int from = 2) {
    clip->setHandCursor(true);
    clip->on(Pointer::Click, "conefun", guarded(clip, [&g, flag, gate, pressed, from](const ClipPtr& self) {
                 if (gate && !gate()) {
                     return;
                 }
                 g.playsound("ClickSnd1");
                 g.GlowVisFalseFun();
                 g.state().set(flag, true);
                 g.enablefalse();
                 self->off(Pointer::Click, "conefun");
                 self->setHandCursor(false);
                 if (pressed) {
                     pressed();
                 }
                 later(self, kRevealDelay, [from](const ClipPtr& c) { c->gotoAndPlay(from); });
             }));
}

void sound(GameMc& g, const ClipPtr& clip, int frame, const char* name) {
    clip->frameAction(frame, [&g, name] { g.playsound(name); });
}

// After an end frame, a close-up that sends the game back to the room view.
void backToRoom(GameMc& g, const ClipPtr& clip, const char* view) {
    if (g.currentLabel() == view) {
        later(clip, kReturnDelay, [&g, view](const ClipPtr&) {
            if (g.currentLabel() == view) {
                g.gotoAndStop("main1");
            }
        });
    }
}

// --- main1 -----------------------------------------------------------------------------------------

void bindTowel(GameMc& g) {
    auto towel = g.child<Clip>("cloth_49");
    if (!towel) {
        return;
    }
    // Entering the room view always gives input back: the electric box and the reader rely on it.
    g.enabletrue();
    pickup(g, towel, Towel, "towel_taken1", false);
}

void bindCone(GameMc& g) {
    auto cone = g.child<Clip>("trafficcone_50");
    if (!cone) {
        return;
    }
    constexpr int kEnd = 7;
    sound(g, cone, 2, "cone");
    cone->frameAction(kEnd, guarded(cone, [&g](const ClipPtr& self) {
                          self->stop();
                          g.enabletrue();
                          pickup(g, self->child("oc"), Hammer, "hammer", true);
                      }));
    if (on(g, "puzzle_solvd1")) {
        cone->gotoAndStop(kEnd);
        return;
    }
    armReveal(g, cone, "puzzle_solvd1", [&g] { return freePlay(g) || on(g, "towel_taken1"); }, {});
}

void bindWoodenBox(GameMc& g) {
    auto box = g.child<Clip>("woodani_35");
    if (!box) {
        return;
    }
    constexpr int kEnd = 10;
    sound(g, box, 3, "boxfall");
    box->frameAction(kEnd, guarded(box, [&g](const ClipPtr& self) {
                         self->stop();
                         g.enabletrue();
                         if (auto spot = self->child("zoom2")) {
                             spot->setVisible(!on(g, "num4_Corrected"));
                         }
                     }));
    // Its small panel shows the finished panel as soon as the Hammer was used on it.
    if (auto panel = box->child<Clip>("WAnim"); panel && on(g, "hammer_hit")) {
        panel->gotoAndStop(panel->totalFrames());
    }
    if (on(g, "Frame_Clicked1")) {
        box->gotoAndStop(kEnd);
        return;
    }
    if (auto spot = box->child("zoom2")) {
        spot->setVisible(false);
    }
    armReveal(g, box, "Frame_Clicked1", [&g] { return freePlay(g) || on(g, "towel_taken2"); }, {});
}

void bindDoor(GameMc& g) {
    auto door = g.child<Clip>("door_73");
    if (!door) {
        return;
    }
    constexpr int kEnd = 37;
    door->frameAction(2, [&g] {
        g.enablefalse();
        g.playsound("door");
    });
    door->frameAction(kEnd, guarded(door, [&g](const ClipPtr& self) {
                          self->stop();
                          g.enabletrue();
                          if (!on(g, "task2")) {
                              g.completeTask(2);
                          }
                      }));
    if (on(g, "card_hit")) {
        g.enablefalse();
        door->gotoAndPlay(2);
    }
}

// --- close-ups -------------------------------------------------------------------------------------

void bindBricks(GameMc& g, const GuidePtr& guide) {
    auto bricks = g.child<Clip>("bricks_71");
    if (!bricks) {
        return;
    }
    constexpr int kEnd = 6;
    sound(g, bricks, 2, "brick");
    bricks->frameAction(kEnd, guarded(bricks, [&g, guide](const ClipPtr& self) {
                            self->stop();
                            g.enabletrue();
                            guide->hintcheck = true;
                            pickup(g, self->child("oc"), Tape, "tape_taken", true);
                        }));
    if (on(g, "puzzle_solvd3")) {
        bricks->gotoAndStop(kEnd);
        return;
    }
    armReveal(
        g, bricks, "puzzle_solvd3", [&g] { return g.currentLabel() == "zoom4"; },
        [&g, guide] {
            guide->hintcheck = false;
            g.NProgresscheck();
        });
}

// The bucket and its copy: the dipped Towel waits at the end frame.
void bindBucket(GameMc& g, const GuidePtr& guide, const ClipPtr& bucket, bool working) {
    if (!bucket) {
        return;
    }
    const int end = working ? 23 : 40;
    if (working) {
        sound(g, bucket, 3, "toweldip");
    }
    bucket->frameAction(end, guarded(bucket, [&g, guide, working](const ClipPtr& self) {
                            self->stop();
                            g.enabletrue();
                            pickup(g, self->child("oc"), DippedTowel, "towel_taken2", working);
                            if (working) {
                                guide->hintcheck = true;
                            }
                        }));
    if (on(g, "towel_hit1")) {
        bucket->gotoAndStop(end);
    }
}

// The wooden panel: stops "a2" (after the Hammer), "a3" (pressed open) and the end (the dipped Towel).
void bindPanel(GameMc& g, const GuidePtr& guide) {
    auto panel = g.child<Clip>("WAnim");
    if (!panel) {
        return;
    }
    const int end = panel->totalFrames();
    sound(g, panel, 17, "screw");
    sound(g, panel, 34, "screw");
    sound(g, panel, 51, "brick");
    sound(g, panel, 68, "towel");
    panel->frameAction("a2", guarded(panel, [&g, guide](const ClipPtr& self) {
                           self->stop();
                           guide->hintcheck = true;
                           g.enabletrue();
                           if (on(g, "puzzle_solvd2")) {
                               self->gotoAndStop("a3");
                               return;
                           }
                           armReveal(
                               g, self, "puzzle_solvd2", [&g] { return on(g, "hammer_hit"); },
                               [guide] { guide->hintcheck = false; }, self->frameOf("a2") + 1);
                       }));
    panel->frameAction("a3", guarded(panel, [&g, guide, end](const ClipPtr& self) {
                           self->stop();
                           guide->hintcheck = true;
                           g.enabletrue();
                           if (on(g, "towel_hit2")) {
                               self->gotoAndStop(end);
                           }
                       }));
    panel->frameAction(end, guarded(panel, [&g, guide](const ClipPtr& self) {
                           self->stop();
                           g.enabletrue();
                           guide->hintcheck = true;
                       }));
    if (on(g, "hammer_hit")) {
        panel->gotoAndStop("a2");
    }
}

struct Lock {
    const char* path;
    bool working; // the close-up's lock: dials wrap, the guide and the demonstration follow it
};

// The three-dial lock: dial S<k> turned by its button N<k>; faces 7, 8, 5 with the towel stage open it.
void bindLock(GameMc& g, const GuidePtr& guide, Lock spec) {
    auto lock = g.child<Clip>(spec.path);
    if (!lock) {
        return;
    }
    if (on(g, "num4_Corrected")) {
        if (spec.working) {
            lock->setVisible(false);
        } else {
            lock->gotoAndStop(lock->totalFrames());
        }
        return;
    }
    static constexpr int kAnswer[] = {7, 8, 5};
    for (int k = 1; k <= 3; ++k) {
        if (auto face = lock->child<Clip>("S" + std::to_string(k))) {
            face->gotoAndStop(1);
        }
        auto button = lock->child("N" + std::to_string(k));
        if (!button) {
            continue;
        }
        button->setHandCursor(true);
        button->on(Pointer::Click, "clickFun2", guarded(lock, [&g, guide, spec, k](const ClipPtr& self) {
                       auto face = self->child<Clip>("S" + std::to_string(k));
                       if (!face || on(g, "num4_Corrected")) {
                           return;
                       }
                       g.playsound("ClickSnd1");
                       const int last = face->totalFrames();
                       if (spec.working) {
                           face->gotoAndStop(face->currentFrame() >= last ? 1 : face->currentFrame() + 1);
                       } else {
                           face->gotoAndStop(std::min(face->currentFrame() + 1, last));
                       }
                       // clickFun21
                       for (int j = 1; j <= 3; ++j) {
                           auto f = self->child<Clip>("S" + std::to_string(j));
                           if (!f || f->currentFrame() != kAnswer[j - 1]) {
                               return;
                           }
                       }
                       if (!on(g, "towel_hit2")) {
                           return;
                       }
                       g.state().set("num4_Corrected", true);
                       if (spec.working) {
                           guide->hintcheck = false;
                           if (auto demo = g.child("puzhint")) {
                               demo->setVisible(false);
                           }
                       }
                       for (int j = 1; j <= 3; ++j) {
                           if (auto b = self->child("N" + std::to_string(j))) {
                               b->off(Pointer::Click, "clickFun2");
                           }
                       }
                       if (spec.working) {
                           g.NProgresscheck();
                       }
                       self->setVisible(false);
                       g.enablefalse();
                       // The box's end gives input back; a copy solved where no box stands does it here.
                       g.after(kLockDelay, [&g] {
                           if (auto box = g.child<Clip>("box")) {
                               box->gotoAndPlay(2);
                           } else {
                               g.enabletrue();
                           }
                       });
                   }));
    }
}

// The lock's opening with the Access card, and its copy without the pick-up.
void bindLocker(GameMc& g, const GuidePtr& guide, const ClipPtr& box, bool working) {
    if (!box) {
        return;
    }
    constexpr int kEnd = 28;
    if (working) {
        sound(g, box, 3, "Slide1");
    }
    box->frameAction(kEnd, guarded(box, [&g, guide, working](const ClipPtr& self) {
                         self->stop();
                         g.enabletrue();
                         if (working) {
                             guide->hintcheck = true;
                             pickup(g, self->child("oc"), AccessCard, "rem_taken2", false);
                         } else if (auto card = self->child("oc"); card && on(g, "rem_taken2")) {
                             card->setVisible(false);
                         }
                     }));
    if (on(g, "num4_Corrected")) {
        box->gotoAndStop(kEnd);
    }
}

void bindCellotape(GameMc& g, const GuidePtr& guide) {
    auto tape = g.child<Clip>("cellotape_234");
    if (!tape) {
        return;
    }
    constexpr int kEnd = 6;
    sound(g, tape, 2, "tape");
    tape->frameAction(kEnd, guarded(tape, [&g, guide](const ClipPtr& self) {
                          self->stop();
                          g.enabletrue();
                          guide->hintcheck = true;
                          pickup(g, self->child("oc"), TapePiece, "tape_piece", true);
                      }));
    if (on(g, "puzzle_solvd4")) {
        tape->gotoAndStop(kEnd);
        return;
    }
    armReveal(g, tape, "puzzle_solvd4", {}, [guide] { guide->hintcheck = false; });
}

void bindElectricBox(GameMc& g) {
    auto box = g.child<Clip>("SAnim");
    if (!box) {
        return;
    }
    constexpr int kEnd = 10;
    sound(g, box, 6, "tape");
    // Input stays off until the room view shows.
    box->frameAction(kEnd, guarded(box, [&g](const ClipPtr& self) {
                         self->stop();
                         backToRoom(g, self, "zoom5");
                     }));
    if (on(g, "tape_hit")) {
        box->gotoAndStop(kEnd);
    }
    // It loops over its frames from 2 while "zoom5" shows.
    if (auto spark = g.child<Clip>("Symbol5copy2_69")) {
        spark->frameAction(1, guarded(spark, [&g](const ClipPtr& self) {
                               if (g.currentLabel() == "zoom5") {
                                   self->gotoAndPlay(2);
                               } else {
                                   self->stop();
                               }
                           }));
        if (g.currentLabel() == "zoom5") {
            spark->gotoAndPlay(2);
        }
    }
}

void bindCardReader(GameMc& g) {
    auto reader = g.child<Clip>("SAnim");
    if (!reader) {
        return;
    }
    constexpr int kEnd = 31;
    if (auto light = reader->child<Clip>("light")) {
        light->gotoAndStop(on(g, "tape_hit") ? 2 : 1);
    }
    sound(g, reader, 11, "cardscan");
    reader->frameAction(kEnd, guarded(reader, [&g](const ClipPtr& self) {
                            self->stop();
                            g.NProgresscheck();
                            backToRoom(g, self, "zoom6");
                        }));
    if (on(g, "card_hit")) {
        reader->gotoAndStop(kEnd);
    }
}

// --- views -----------------------------------------------------------------------------------------

void main1(GameMc& g) {
    if (auto skip = g.child("tutorialskip")) {
        skip->setVisible(on(g, "starttuto") && !on(g, "tutovar"));
    }
    zoomfalse(g);
    bindTowel(g);
    bindCone(g);
    bindWoodenBox(g);
    bindDoor(g);
}

Scene closeup(const char* label, std::function<void(GameMc&)> script, SceneMessage message = {}) {
    return Scene{.label = label,
                 .kind = SceneKind::Closeup,
                 .backFrame = "main1",
                 .script = std::move(script),
                 .message = message};
}

SceneMessage page(int n, const char* whileFalse) {
    return {.rule = SceneMessage::Rule::Page, .page = n, .ms = kMessageTime, .whileFalse = whileFalse};
}

} // namespace

void addScenes(engine::LevelDefinition& d, const GuidePtr& guide) {
    const GuidePtr noGuide = std::make_shared<Guide>(); // the copies leave the real guide alone
    d.scenes = {
        Scene{.label = "main1",
              .kind = SceneKind::Room,
              .script =
                  [guide, noGuide](GameMc& g) {
                      main1(g);
                      bindTutorial(g, guide);
                      bindBucket(g, noGuide, g.child<Clip>("bucket_52"), false);
                      bindLock(g, noGuide, {"lock1_211", false});
                      bindLocker(g, noGuide, g.child<Clip>("locker_59"), false);
                  }},
        closeup("zoom1", [guide](GameMc& g) { bindBucket(g, guide, g.child<Clip>("SAnim"), true); }),
        closeup(
            "zoom2", [guide](GameMc& g) { bindPanel(g, guide); }, page(5, "hammer_hit")),
        closeup(
            "zoom3",
            [guide](GameMc& g) {
                if (auto demo = g.child<Clip>("puzhint")) {
                    demo->gotoAndStop(1);
                }
                bindLock(g, guide, {"lock1_61", true});
                bindLocker(g, guide, g.child<Clip>("box"), true);
            },
            page(4, "towel_hit2")),
        closeup("zoom4", [guide](GameMc& g) { bindBricks(g, guide); }),
        closeup("zoom5", [](GameMc& g) { bindElectricBox(g); }),
        closeup(
            "zoom6",
            [](GameMc& g) {
                bindCardReader(g);
                if (on(g, "tape_hit") && !on(g, "card_hit")) {
                    g.MTxtFun(5, kMessageTime);
                }
            },
            page(8, "tape_hit")),
        Scene{.label = "iner1",
              .kind = SceneKind::Inner,
              .script =
                  [guide](GameMc& g) {
                      guide->hintcheck = true;
                      bindCellotape(g, guide);
                  }},
    };
    d.scorePage = [](GameMc& g) {
        if (auto* shell = g.Mc_root(); shell != nullptr && shell->earnbtn1()) {
            shell->earnbtn1()->setVisible(false);
        }
        if (auto next = g.child("Symbol9copy8_264")) {
            next->on(Pointer::Down, "onclickNextFun", [&g] {
                if (auto* shell = g.Mc_root()) {
                    shell->onclickNextFun();
                }
            });
        }
    };
    // Tape leaves the inventory once its piece was cut: at the game start and on closing its view.
    d.hidingHook = [](GameMc& g) {
        if (on(g, "tape_piece")) {
            g.visiblefalse(Tape);
        }
    };
    d.closeRules = [](GameMc& g, int) {
        if (on(g, "tape_piece")) {
            g.visiblefalse(Tape);
        }
    };
}

} // namespace starter1

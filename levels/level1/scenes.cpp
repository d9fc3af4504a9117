// Level 1's scenes: hide rules, messages and clue flags on entry, and the clips of each view.
#include "engine/hints/hints.h"
#include "levels/level1/level1.h"
#include "levels/level1/puzzles.h"

namespace level1 {

using engine::GameMc;
using engine::Scene;
using engine::SceneKind;

namespace {

constexpr platform::Millis kMessageTime = 3500;
constexpr int kClueMissing = 4; // message page: a lock whose clue was not seen yet
constexpr int kItemMissing = 5; // message page: an item still has to be used here

bool on(const GameMc& g, const char* flag) {
    return g.state().flag(flag);
}

void set(GameMc& g, const char* flag) {
    g.state().set(flag, true);
}

void hideWhen(GameMc& g, const std::string& path, bool hidden) {
    if (auto spot = g.child(path); spot && hidden) {
        spot->setVisible(false);
    }
}

// The room hint passes over a clue spot whose clue was shown.
void suppressWhen(GameMc& g, int hid, bool shown) {
    auto& list = g.hints().seeHintArr;
    if (shown && hid >= 0 && static_cast<std::size_t>(hid) < list.size()) {
        list[static_cast<std::size_t>(hid)] = 1;
    }
}

void after(const ClipPtr& clip, platform::Millis ms, std::function<void(const ClipPtr&)> step) {
    clip->after(ms, [weak = std::weak_ptr<platform::Clip>(clip), step] {
        if (auto self = weak.lock()) {
            step(self);
        }
    });
}

// The common opening of a solved lock: "Slide" (or another sound) and play from frame 2, 500 ms on.
std::function<void(const ClipPtr&)> openLater(GameMc& g, std::string sound, bool inputOff = false) {
    return [&g, sound, inputOff](const ClipPtr& lock) {
        if (inputOff) {
            g.enablefalse();
        }
        after(lock, 500, [&g, sound](const ClipPtr& self) {
            g.playsound(sound);
            self->gotoAndPlay(2);
        });
    };
}

// --- Room views -------------------------------------------------------------------------------------

void main1(GameMc& g) {
    hideWhen(g, "zoom1", on(g, "key_taken1"));
    hideWhen(g, "zoom8", on(g, "keychain_taken1"));
    hideWhen(g, "zoom12", on(g, "Frame_Clicked") && on(g, "mirror_saw"));
    if (auto arrows = g.child("room1.DownHintpath_mc1")) {
        arrows->setVisible(false);
        arrows->setPointerInput(false);
    }
    // The exit door opens again on every entry once its lock was opened.
    auto door = clipAt(g, "room1.Symbol130_79");
    if (!door) {
        return;
    }
    door->frameAction(2, [&g] {
        g.enablefalse();
        g.GlowVisFalseFun();
    });
    door->frameAction(19, [&g] { g.stopSound(); });
    door->frameAction(20, [&g] { g.playsound("Escape"); });
    timeline(g, door, 0, 0, 38, [&g](const ClipPtr&) {
        g.enabletrue();
        g.NProgresscheck();
        g.completeTask(3);
    });
    if (on(g, "i15_Hit")) {
        g.playsound("dooropen_1");
        door->gotoAndPlay(2);
    }
}

void main2(GameMc& g) {
    hideWhen(g, "zoom10", on(g, "star_taken1"));
    hideWhen(g, "zoom9", on(g, "symbol_taken1"));
    hideWhen(g, "zoom3", on(g, "food_taken1") && on(g, "scroll_taken1"));
    hideWhen(g, "zoom18", on(g, "num5_Corrected") && on(g, "wheel_done"));
    suppressWhen(g, 5, on(g, "Clue_saw5"));
}

void main3(GameMc& g) {
    hideWhen(g, "zoom7", on(g, "num2_Corrected"));
    hideWhen(g, "zoom17", on(g, "symbol_taken2"));
    hideWhen(g, "zoom11", on(g, "spray_taken1"));
    hideWhen(g, "zoom5", on(g, "book_taken6"));
    suppressWhen(g, 8, on(g, "Clue_saw2"));
}

void main4(GameMc& g) {
    hideWhen(g, "zoom6", on(g, "jug_taken1"));
    hideWhen(g, "zoom4", on(g, "net_taken1"));
    hideWhen(g, "zoom16", on(g, "num3_Corrected"));
    hideWhen(g, "zoom20", on(g, "key_taken4"));
    hideWhen(g, "zoom15", on(g, "mirror_taken1"));
    suppressWhen(g, 14, on(g, "Clue_saw3"));
}

// --- Close-ups --------------------------------------------------------------------------------------

// The fish tank: fed after Fish Food, netted after the Net, then Key 1.
void zoom1(GameMc& g) {
    if (auto caption = g.child<platform::Clip>("close1.txt")) {
        if (auto* shell = g.Mc_root()) {
            caption->gotoAndStop(shell->languge());
        }
        caption->setVisible(false);
        if (g.hints().fields.ComeId == 2 && !on(g, "Clue_saw1")) {
            caption->setVisible(true);
            g.enablefalse();
            caption->after(2000, [&g, weak = std::weak_ptr<platform::Clip>(caption)] {
                g.enabletrue();
                if (auto self = weak.lock()) {
                    self->setVisible(false);
                }
            });
        }
    }
    set(g, "Clue_saw1");
    auto holder = clipAt(g, "close1.TAnim");
    if (!holder) {
        return;
    }
    holder->frameAction(2, [&g, weak = std::weak_ptr<platform::Clip>(holder)] {
        auto self = weak.lock();
        auto tank = self ? self->child<platform::Clip>("T") : nullptr;
        if (!tank) {
            return;
        }
        self->stop();
        tank->frameAction(2, [&g] { g.enablefalse(); });
        tank->frameAction(50, [&g] { g.enabletrue(); });
        tank->frameAction("a", [&g, weak = std::weak_ptr<platform::Clip>(tank)] {
            auto t = weak.lock();
            if (!t) {
                return;
            }
            t->stop();
            set(g, "fish_ate");
            if (on(g, "i4_Hit")) {
                t->gotoAndStop(t->totalFrames());
            }
        });
        tank->frameAction("a1", [&g] { g.enablefalse(); });
        timeline(g, tank, 0, 128, tank->totalFrames(),
                 [&g](const ClipPtr& self) { pickup(g, self, "oc", Key1, "key_taken1"); });
        if (on(g, "fish_ate")) {
            tank->gotoAndStop("a");
        } else {
            tank->play();
        }
    });
    if (on(g, "i2_Hit")) {
        holder->gotoAndStop(2);
    }
}

void zoom3(GameMc& g) {
    auto lock = clipAt(g, "close3.Symbol25_355");
    timeline(g, lock, 2, 11, 12, [&g](const ClipPtr& self) {
        pickup(g, self, "oc", FishFood, "food_taken1", 1);
        pickup(g, self, "oc1", Scroll, "scroll_taken1", 1);
    });
    bindDialLock(g, lock,
                 {.target = {4, 3, 4, 4},
                  .gate = "Clue_saw1",
                  .done = "num1_Corrected",
                  .sound = "ClickSnd1",
                  .solved = [&g](const ClipPtr& self) {
                      g.NProgresscheck();
                      openLater(g, "Slide")(self);
                  }});
}

void zoom4(GameMc& g) {
    pickup(g, clipAt(g, "close4.Symbol148_331"), "oc", Net, "net_taken1", 1);
}

// The key lock, behind it the scroll-order panel and the book compartment.
void zoom5(GameMc& g) {
    auto lock = clipAt(g, "close5.KAnim");
    timeline(g, lock, 2, 16, 17, [&g](const ClipPtr& self) {
        auto compartment = self->child<platform::Clip>("bk");
        timeline(g, compartment, 0, 0, 16, [&g](const ClipPtr& bk) {
            set(g, "book_came");
            pickup(g, bk, "oc", Book, "book_taken6");
        });
        if (on(g, "Frame_Clicked1")) {
            if (compartment) {
                compartment->gotoAndStop("ends");
            }
            return;
        }
        armPressOrder(g, self,
                      {.buttons = 5,
                       .gate = "sym_Saw",
                       .done = "Frame_Clicked1",
                       .sound = "ClickSnd1",
                       .solved = [&g](const ClipPtr& solved) {
                           g.visiblefalse(Scroll);
                           after(solved, 200, [](const ClipPtr& panel) {
                               if (auto bk = panel->child<platform::Clip>("bk")) {
                                   bk->gotoAndPlay(2);
                               }
                           });
                       }});
    });
    if (lock && on(g, "i1_Hit")) {
        lock->gotoAndStop(17);
    }
}

void zoom6(GameMc& g) {
    pickup(g, clipAt(g, "close6.Symbol72_310"), "oc", WaterJug, "jug_taken1", 1);
}

// The jug target: its animation shows lock 2's code.
void zoom7(GameMc& g) {
    auto target = clipAt(g, "close7.WAnim");
    if (!target) {
        return;
    }
    for (int frame : {10, 43, 65, 101}) {
        target->frameAction(frame, [&g] { g.playsound("L1Snd5"); });
    }
    for (int frame : {36, 56, 90, 120}) {
        target->frameAction(frame, [&g] { g.stopSound(); });
    }
    timeline(g, target, 2, 148, 149, [&g](const ClipPtr&) { set(g, "Clue_saw2"); });
    if (on(g, "i6_Hit")) {
        target->gotoAndStop(149);
    }
}

void zoom8(GameMc& g) {
    auto lock = clipAt(g, "close8.Symbol79_58");
    timeline(g, lock, 2, 11, 11,
             [&g](const ClipPtr& self) { pickup(g, self, "oc", Keychain, "keychain_taken1"); });
    bindDialLock(g, lock,
                 {.target = {3, 4, 2, 5},
                  .gate = "Clue_saw2",
                  .done = "num2_Corrected",
                  .sound = "L1Snd1",
                  .solved = openLater(g, "Slide", true)});
}

// The tile picture: solved (or skipped) it opens on a keyhole for Key 14, which gives Symbol 8.
void zoom9(GameMc& g) {
    auto board = clipAt(g, "close9.KAnim");
    if (!board) {
        return;
    }
    board->frameAction(2, [&g] {
        g.enablefalse();
        for (const char* button : {"close9.skip", "close9.video"}) {
            if (auto b = g.child(button)) {
                b->setVisible(false);
            }
        }
    });
    board->frameAction(16, [&g] { g.enabletrue(); });
    board->frameAction("a", [&g, weak = std::weak_ptr<platform::Clip>(board)] {
        auto self = weak.lock();
        if (!self) {
            return;
        }
        self->stop();
        if (on(g, "i14_Hit")) {
            self->gotoAndStop(self->totalFrames());
        }
    });
    board->frameAction("a1", [&g] { g.enablefalse(); });
    board->frameAction(48, [&g] {
        g.enabletrue();
        g.visiblefalse(Keychain);
    });
    timeline(g, board, 0, 0, 49,
             [&g](const ClipPtr& self) { pickup(g, self, "oc", Symbol8, "symbol_taken1", 1); });
    if (on(g, "i14_Hit")) {
        board->gotoAndStop(49);
    } else if (on(g, "elepuzzlesolved1")) {
        board->gotoAndStop("a");
    } else {
        armTileSwap(g, board,
                    {.target = {9, 8, 4, 7, 2, 5, 3, 6, 1},
                     .gate = "key_clue",
                     .done = "elepuzzlesolved1",
                     .solved = [&g](const ClipPtr& self) {
                         if (on(g, "key_taken3")) {
                             g.visiblefalse(Keychain);
                         }
                         g.NProgresscheck();
                         after(self, 500, [](const ClipPtr& b) { b->gotoAndPlay(2); });
                     }});
    }
}

void zoom10(GameMc& g) {
    auto spot = clipAt(g, "close10.Symbol128_257");
    timeline(g, spot, 2, 14, 15,
             [&g](const ClipPtr& self) { pickup(g, self, "oc", Star, "star_taken1", 1); });
    if (!spot) {
        return;
    }
    if (on(g, "puzzle_solvd1")) {
        spot->gotoAndStop(15);
        return;
    }
    armReveal(g, spot, [&g] {
        g.playsound("Move");
        set(g, "puzzle_solvd1");
        g.NProgresscheck();
    });
}

void zoom11(GameMc& g) {
    auto target = clipAt(g, "close11.SAnim");
    timeline(g, target, 2, 19, 20,
             [&g](const ClipPtr& self) { pickup(g, self, "oc", WaterSpray, "spray_taken1"); });
    if (target && on(g, "i9_Hit")) {
        target->gotoAndStop(20);
    }
}

// The spray target: its animation shows the mirror panel's order.
void zoom12(GameMc& g) {
    auto target = clipAt(g, "close12.PAnim");
    if (!target) {
        return;
    }
    target->frameAction(10, [&g] { g.playsound("Spray"); });
    target->frameAction(41, [&g] { g.stopSound(); });
    timeline(g, target, 2, 74, 75, [&g](const ClipPtr&) { set(g, "flower_Saw"); });
    target->frameAction(2, [&g] {
        g.enablefalse();
        set(g, "flower_Saw");
    });
    if (on(g, "i10_Hit")) {
        target->gotoAndStop(75);
    }
}

void zoom13(GameMc& g) {
    set(g, "flower_Saw");
}

// The mirror panel, and its display copy in "zoom14".
void mirrorPanel(GameMc& g, const std::string& path, bool buttons) {
    auto panel = clipAt(g, path);
    timeline(g, panel, 2, 13, 14, [&g](const ClipPtr& self) {
        set(g, "mirror_saw");
        pickup(g, self, "oc", Mirror, "mirror_taken1");
    });
    if (!panel) {
        return;
    }
    if (on(g, "Frame_Clicked")) {
        panel->gotoAndStop("ends");
        return;
    }
    if (buttons) {
        armPressOrder(g, panel,
                      {.buttons = 4,
                       .gate = "flower_Saw",
                       .done = "Frame_Clicked",
                       .sound = "ClickSnd1",
                       .solved = [&g](const ClipPtr& self) {
                           g.NProgresscheck();
                           g.playsound("Slide1");
                           self->gotoAndPlay(2);
                       }});
    }
}

void zoom16(GameMc& g) {
    auto target = clipAt(g, "close16.MAnim");
    if (!target) {
        return;
    }
    target->frameAction(10, [&g] { g.playsound("ObjectFix"); });
    timeline(g, target, 2, 24, 25, [&g](const ClipPtr&) { set(g, "Clue_saw3"); });
    if (on(g, "i11_Hit")) {
        target->gotoAndStop(25);
    }
}

void zoom17(GameMc& g) {
    auto lock = clipAt(g, "close17.HAnim");
    timeline(g, lock, 2, 10, 11,
             [&g](const ClipPtr& self) { pickup(g, self, "oc", Symbol12, "symbol_taken2"); });
    bindDialLock(g, lock,
                 {.target = {3, 2, 4},
                  .gate = "Clue_saw3",
                  .done = "num3_Corrected",
                  .sound = "ClickSnd1",
                  .solved = [&g](const ClipPtr& self) {
                      g.NProgresscheck();
                      openLater(g, "Slide")(self);
                  }});
}

// The symbol sockets; the receiver's animation shows the wheel lock's code.
void zoom18(GameMc& g) {
    auto receiver = clipAt(g, "close18.pinkAnim");
    if (!receiver) {
        return;
    }
    timeline(g, receiver, 2, 33, 34, [&g](const ClipPtr&) { set(g, "Clue_saw5"); });
    for (int k = 1; k <= 3; ++k) {
        auto socket = receiver->child<platform::Clip>("i" + std::to_string(k));
        timeline(g, socket, 0, 0, 12);
        if (socket && g.state().flag("minkhit" + std::to_string(k))) {
            socket->gotoAndStop(12);
        }
    }
    if (on(g, "minksolved1")) {
        receiver->gotoAndStop(34);
    }
}

// The wheel lock: solved in "zoom20" it shows itself open in "zoom19".
void wheelLock(GameMc& g, const std::string& path, bool openView) {
    auto lock = clipAt(g, path);
    timeline(g, lock, 2, 9, 10, [&g, openView](const ClipPtr& self) {
        if (openView) {
            set(g, "wheel_done");
        }
        pickup(g, self, "oc", Key15, "key_taken4", 1);
    });
    auto solved = openView ? std::function<void(const ClipPtr&)>([&g](const ClipPtr& self) {
        g.NProgresscheck();
        g.playsound("Slide1");
        self->gotoAndPlay(2);
    })
                           : std::function<void(const ClipPtr&)>([&g](const ClipPtr& self) {
                                 if (auto panel = g.child("hint9")) {
                                     panel->setVisible(false);
                                 }
                                 after(self, 500, [&g](const ClipPtr&) { g.gotoAndStop("zoom19"); });
                             });
    bindDialLock(g, lock,
                 {.target = {6, 3, 9},
                  .gate = "Clue_saw5",
                  .done = "num5_Corrected",
                  .sound = openView ? "ClickSnd1" : "",
                  .stepButtons = true,
                  .solved = solved});
}

// The exit door's lock: once open, the game goes on to "main1", where the door opens.
void zoom22(GameMc& g) {
    auto lock = clipAt(g, "close22.KAnim");
    timeline(g, lock, 2, 0, 14, [&g](const ClipPtr&) {
        g.NProgresscheck();
        g.gotoAndStop("main1");
    });
    if (lock && on(g, "i15_Hit")) {
        lock->gotoAndStop(14);
    }
}

// --- Inner views ------------------------------------------------------------------------------------

void iner1(GameMc& g) {
    auto scroll = clipAt(g, "inner1.xvcxdvdxvsdv_417");
    timeline(g, scroll, 2, 44, 45, [&g](const ClipPtr&) { set(g, "sym_Saw"); });
    if (!scroll) {
        return;
    }
    if (on(g, "puzzle_solvd2")) {
        scroll->gotoAndStop(45);
        return;
    }
    armReveal(g, scroll, [&g] {
        g.playsound("ClickSnd1");
        g.NProgresscheck();
        set(g, "puzzle_solvd2");
        g.enablefalse();
        g.playsound("ScrollOpn");
    });
}

void iner2(GameMc& g) {
    auto book = clipAt(g, "inner2.PAnim");
    timeline(g, book, 2, 23, 24,
             [&g](const ClipPtr& self) { pickup(g, self, "oc", Symbol13, "symbol_taken3"); });
    if (!book) {
        return;
    }
    if (on(g, "puzzle_solvd3")) {
        book->gotoAndStop(24);
        return;
    }
    armReveal(g, book, [&g] {
        g.playsound("Book");
        g.NProgresscheck();
        set(g, "puzzle_solvd3");
    });
}

void iner3(GameMc& g) {
    auto keychain = clipAt(g, "inner3.PAnim");
    timeline(g, keychain, 2, 11, 12, [&g](const ClipPtr& self) {
        set(g, "key_clue");
        pickup(g, self, "oc", Key14, "key_taken3", 1);
    });
    if (!keychain) {
        return;
    }
    if (on(g, "puzzle_solvd4")) {
        keychain->gotoAndStop(12);
        return;
    }
    armReveal(g, keychain, [&g] {
        g.playsound("ClickSnd1");
        set(g, "puzzle_solvd4");
    });
}

using engine::SceneMessage;

// Message page shown for 3500 ms on entry while the flag is false.
SceneMessage page(int n, const char* whileFalse) {
    return {SceneMessage::Rule::Page, n, kMessageTime, whileFalse};
}
const SceneMessage kHide{};
const SceneMessage kKeep{SceneMessage::Rule::Keep, 0, kMessageTime, ""};

Scene closeup(int n, const char* back, std::function<void(GameMc&)> script = {},
              SceneMessage message = kHide) {
    return {"zoom" + std::to_string(n), SceneKind::Closeup, back, std::move(script), std::nullopt, message};
}

} // namespace

void addScenes(engine::LevelDefinition& d) {
    d.scenes = {
        {"main1", SceneKind::Room, "", main1, false, kHide},
        {"main2", SceneKind::Room, "main1", main2, true, kHide},
        {"main3", SceneKind::Room, "main1", main3, true, kHide},
        {"main4", SceneKind::Room, "main1", main4, true, kHide},
        closeup(1, "main1", zoom1),
        closeup(2, "main1"),
        closeup(3, "main2", zoom3, page(kClueMissing, "Clue_saw1")),
        closeup(4, "main4", zoom4),
        closeup(5, "main3", zoom5, page(kItemMissing, "i1_Hit")),
        closeup(6, "main4", zoom6),
        closeup(7, "main3", zoom7, kKeep),
        closeup(8, "main1", zoom8, page(kClueMissing, "Clue_saw2")),
        closeup(9, "main2", zoom9, page(kClueMissing, "key_clue")),
        closeup(10, "main2", zoom10),
        closeup(11, "main3", zoom11, page(kItemMissing, "i9_Hit")),
        closeup(12, "main1", zoom12, kKeep),
        closeup(13, "main1", zoom13),
        closeup(14, "main4", [](GameMc& g) { mirrorPanel(g, "close14.GAnim", false); }),
        closeup(15, "main4", [](GameMc& g) { mirrorPanel(g, "close15.GAnim", true); }),
        closeup(16, "main4", zoom16),
        closeup(17, "main3", zoom17, page(kClueMissing, "Clue_saw3")),
        closeup(18, "main2", zoom18, kKeep),
        closeup(
            19, "main4", [](GameMc& g) { wheelLock(g, "close19.AAnim", true); },
            page(kClueMissing, "Clue_saw5")),
        closeup(20, "main4", [](GameMc& g) { wheelLock(g, "close20.AAnim", false); }),
        closeup(21, "main1"),
        closeup(22, "main1", zoom22, page(kItemMissing, "i15_Hit")),
        closeup(23, "main2", {}, kKeep),
        closeup(24, "main2", {}, kKeep),
        {"iner1", SceneKind::Inner, "", iner1, std::nullopt, kKeep},
        {"iner2", SceneKind::Inner, "", iner2, std::nullopt, kKeep},
        {"iner3", SceneKind::Inner, "", iner3, std::nullopt, kKeep},
    };
    d.setUp = [](GameMc& g) {
        // Messages lie over the scene without taking its presses.
        if (auto message = g.child("Mtxt")) {
            message->setPointerInput(false);
        }
        if (auto link = g.child("linkbtn")) {
            link->setHandCursor(true);
            link->on(platform::Pointer::Down, "linkFun", [&g] {
                if (auto* shell = g.Mc_root()) {
                    shell->openStorePage();
                }
            });
        }
    };
}

} // namespace level1

/*
 * Builds a table from kind name to script, then registers a clip factory under each kind name and
 * under the aliases that name a known kind. A clip made this way waits for its frame 1, finds the
 * game clip above it and hands itself and that game clip to its script. The script sets the
 * starting frame and wires pointer handlers. The handlers hold a plain reference to the game clip,
 * so it must outlive them, and they ask it for the shell at the moment of the press, doing without
 * the shell's part when there is none.
 */
#include "engine/level_ui.h"

#include "engine/api/text.h"
#include "engine/game_mc.h"
#include "engine/hints/hints.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {

using platform::Clip;
using platform::Pointer;

namespace {

// The search starts at the parent, so the nearest game clip above wins and the clip itself is not
// considered. The result is null when the clip sits under no game clip, and its script then does
// not run.
GameMc* gameOf(const platform::DisplayObject& clip) {
    for (auto* p = clip.parent(); p != nullptr; p = p->parent()) {
        if (auto* game = dynamic_cast<GameMc*>(p)) {
            return game;
        }
    }
    return nullptr;
}

// A clip whose script runs on its first frame with the game clip it sits in.
class UiClip : public Clip {
public:
    using Script = std::function<void(UiClip&, GameMc&)>;
    // The game clip is looked up when frame 1 runs, not here, because a clip under construction
    // has no parent yet.
    explicit UiClip(Script script) : script_(std::move(script)) {
        frameAction(1, [this] {
            if (auto* game = gameOf(*this)) {
                script_(*this, *game);
            }
        });
    }

private:
    // A copy of its own for each clip, so it does not depend on the table that the script came
    // from.
    Script script_;
};

// Without a shell the key is empty; `showLanguageFrame` takes that as no language, and the name
// label as any language but "thailand".
std::string languageOf(const GameMc& game) {
    auto* shell = game.Mc_root();
    return shell != nullptr ? shell->languge() : std::string();
}

// Stops on the frame named after the language key, or where it stands when there is none.
void showLanguageFrame(Clip& c, const GameMc& g) {
    // `frameOf` giving 0 stands for a label that the clip lacks, so art without a frame for this
    // language stays where it is instead of being sent to an unknown label.
    const std::string key = languageOf(g);
    if (!key.empty() && c.frameOf(key) != 0) {
        c.gotoAndStop(key);
    } else {
        c.stop();
    }
}

using Kinds = std::map<std::string, UiClip::Script>;

// A name added twice keeps its first script, as `emplace` leaves an existing entry alone.
void add(Kinds& kinds, const std::string& name, UiClip::Script script) {
    kinds.emplace(name, std::move(script));
}

} // namespace

void addLevelUiClips(platform::ClassSpace& space, const std::map<std::string, std::string>& aliases) {
    Kinds kinds;
    auto& k = kinds;
    add(k, "WalkthroughButton", [](UiClip& c, GameMc& g) {
        c.stop();
        c.setHandCursor(true);
        c.on(Pointer::Down, "walkthrough", [&g] { g.hints().walkthrough(); });
    });
    add(k, "LanguageButton", [](UiClip& c, GameMc& g) {
        auto b = c.child("lan_btn");
        if (!b) {
            return;
        }
        b->setHandCursor(true);
        // Which pointer event counts as the press is settled once, when the script runs; the sound
        // and its order are read again at each press.
        b->on(pointerOf(g.level().hints.settings.languagePress), "main_langfun", [&g] {
            const HintSettings& s = g.level().hints.settings;
            const auto click = [&g, &s] {
                if (s.languageOwnPlayer) {
                    g.playsound1(s.languageSound);
                } else {
                    g.playsound(s.languageSound);
                }
            };
            // The two tests exclude each other, so the sound is played once per press, before or
            // after the switch. It is played even when there is no shell to switch the language.
            if (s.languageSoundFirst) {
                click();
            }
            if (auto* shell = g.Mc_root()) {
                shell->main_langfun();
            }
            if (!s.languageSoundFirst) {
                click();
            }
        });
    });
    // The title page's form: silent from its first frame, and its press stops every sound before the
    // shell switches the language.
    add(k, "SilentLanguageButton", [](UiClip& c, GameMc& g) {
        g.stopAllSounds();
        auto b = c.child("lan_btn");
        if (!b) {
            return;
        }
        b->setHandCursor(true);
        b->on(Pointer::Click, "main_langfun", [&g] {
            g.stopAllSounds();
            if (auto* shell = g.Mc_root()) {
                shell->main_langfun();
            }
            // Played last: started before `stopAllSounds`, it would be cut off with the rest.
            g.playsound1(g.level().hints.settings.silentLanguageSound);
        });
    });
    add(k, "RateButton", [](UiClip& c, GameMc& g) {
        showLanguageFrame(c, g);
        c.setHandCursor(true);
        c.on(Pointer::Down, "rFun", [&g] { g.rFun(); });
    });
    // Goes straight to the shell on a click, while `RateButton` goes through the game clip as the
    // pointer goes down.
    add(k, "RateHolder", [](UiClip& c, GameMc& g) {
        c.setHandCursor(true);
        c.on(Pointer::Click, "rFun", [&g] {
            if (auto* shell = g.Mc_root()) {
                shell->rFun();
            }
        });
    });
    add(k, "EarnButton", [](UiClip& c, GameMc& g) {
        c.setHandCursor(true);
        c.on(Pointer::Down, "earnCoins", [&g] {
            if (auto* shell = g.Mc_root()) {
                shell->earnCoins(0);
            }
        });
    });
    // Opens the maker's social page outside the app; the level keeps running.
    add(k, "SocialButton", [](UiClip& c, GameMc& g) {
        c.setHandCursor(true);
        c.on(pointerOf(g.level().hints.settings.socialPress), "socialLink", [&g] {
            if (auto* shell = g.Mc_root()) {
                shell->openAddress(g.level().hints.settings.socialUrl);
            }
        });
    });
    add(k, "LevelNumberLabel", [](UiClip& c, GameMc& g) {
        auto* shell = g.Mc_root();
        // Written once, on the first frame. If either the text child or the shell is missing, the
        // text stays as the art has it.
        if (auto t = c.child("txt"); t && shell != nullptr) {
            setText(*t, std::to_string(shell->ssst()));
        }
    });
    // Frame 1 is for "thailand" alone; any other key, the empty one included, shows frame 2.
    add(k, "NameLabel", [](UiClip& c, GameMc& g) { c.gotoAndStop(languageOf(g) == "thailand" ? 1 : 2); });
    add(k, "CluePanel", [](UiClip& c, GameMc&) {
        c.stop();
        c.setVisible(false);
    });
    add(k, "PlainButton", [](UiClip& c, GameMc&) {
        c.gotoAndStop(1);
        c.setHandCursor(true);
    });
    // A list of languages that opens upwards from its face; a choice only changes the face.
    add(k, "LanguageMenu", [](UiClip& c, GameMc& g) {
        // The order is the frame order of the flag and name clips: entry n is shown by frame n +
        // 1, so "Italian" at index 2 uses frame 3. The entries also become the items' instance
        // names.
        static const char* const kNames[] = {"English", "French",  "Italian", "Japanese",
                                             "Spanish", "Russian", "Chinese", "german"};
        constexpr double kStep = 22;
        c.stop();
        auto face = c.child<Clip>("fullmenu");
        if (!face) {
            return;
        }
        // Weak, because the items' own handlers hold this list through `toggle`; strong pointers
        // would make a ring that keeps the items alive for good. The list itself is shared, so
        // `toggle` sees items pushed after it was made.
        auto items = std::make_shared<std::vector<std::weak_ptr<Clip>>>();
        // Flips the items one by one. They all start hidden and are flipped together, so they open
        // and close as one.
        const auto toggle = [items] {
            for (const auto& weak : *items) {
                if (auto item = weak.lock()) {
                    item->setVisible(!item->visible());
                }
            }
        };
        const auto hover = [](Clip& clip) {
            // A plain pointer is enough, since the handler belongs to the clip it points to; a
            // shared one would make the clip hold itself.
            Clip* self = &clip;
            clip.on(Pointer::Over, "rollover", [self] { self->gotoAndStop(2); });
            clip.on(Pointer::Out, "rollout", [self] { self->gotoAndStop(1); });
        };
        const auto showLanguage = [](Clip& clip, int id) {
            for (const char* part : {"flag", "countryName"}) {
                if (auto p = clip.child<Clip>(part)) {
                    p->gotoAndStop(id);
                }
            }
        };
        for (int n = 0; n < 8; ++n) {
            // Without this library clip the script ends before the face gets its handlers, so
            // pressing the face opens nothing.
            auto item = g.libraryClip("submenu");
            if (!item) {
                return;
            }
            item->setName(kNames[n]);
            item->stop();
            showLanguage(*item, n + 1);
            // The row offset is inside the negation, so later items stand higher. With the face at
            // y 10 the rows are at -10, -32, -54 and so on up to -164.
            item->setPosition(face->x(), -(face->y() + kStep * n));
            item->setVisible(false);
            hover(*item);
            item->on(Pointer::Down, "selectitem", [face, toggle, showLanguage, n] {
                showLanguage(*face, n + 1);
                toggle();
            });
            c.addChild(item);
            items->push_back(item);
        }
        hover(*face);
        face->on(Pointer::Down, "showmenu", toggle);
    });
    add(k, "CoinCaption", [](UiClip& c, GameMc& g) {
        // The language frames are in the child `txt`, not in this clip.
        if (auto t = c.child<Clip>("txt")) {
            t->gotoAndStop(languageOf(g));
        }
    });
    // A caption drawn in the level's language: the frame named after the language key.
    add(k, "LanguageCaption", [](UiClip& c, GameMc& g) { showLanguageFrame(c, g); });
    // Waits on frame 1; a click plays it once through, and the wrap back to frame 1 stops it there.
    add(k, "PressAnimation", [](UiClip& c, GameMc&) {
        c.stop();
        c.setHandCursor(true);
        c.on(Pointer::Click, "play", [&c] { c.play(); });
    });
    // The in-game menu button, drawn in the level's language: a press takes the level's input off and
    // leaves through the shell, once.
    add(k, "MenuButton", [](UiClip& c, GameMc& g) {
        showLanguageFrame(c, g);
        c.setHandCursor(true);
        // The game clip wires the press itself and takes a shared pointer to this button. That
        // needs a clip owned by a shared pointer, as the factories below make it.
        g.armMenuButton(c.shared_from_this(), GameMc::MenuForm::Leave);
    });
    // The play screen's menu button: its child `MainMeneumc` leaves through the shell.
    add(k, "PlayMenuButton", [](UiClip& c, GameMc& g) {
        c.stop();
        auto b = c.child("MainMeneumc");
        if (!b) {
            return;
        }
        b->setHandCursor(true);
        b->on(pointerOf(g.level().hints.settings.menuPress), "ff", [&g] {
            const HintSettings& s = g.level().hints.settings;
            if (s.menuSoundFirst) {
                g.playsound1(s.menuSound);
            }
            if (auto* shell = g.Mc_root()) {
                shell->MainMenu();
            }
            // With the sound second, the game clip is used after `MainMenu` returns, so it must
            // still exist then.
            if (!s.menuSoundFirst) {
                g.playsound1(s.menuSound);
            }
        });
    });
    for (const auto& [name, script] : kinds) {
        // The factory takes a copy of the script because `kinds` is gone when this function
        // returns.
        space.add(name, [s = script] { return std::make_shared<UiClip>(s); });
    }
    // An alias must name a kind from the table; one that names another alias or an unknown kind is
    // passed over without a report.
    for (const auto& [name, kind] : aliases) {
        if (const auto found = kinds.find(kind); found != kinds.end()) {
            space.add(name, [script = found->second] { return std::make_shared<UiClip>(script); });
        }
    }
}

} // namespace engine

/*
 * Shows a panel page by page and wires the buttons again at each page, since every page has its
 * own. A set hiding flag ends the binding early, with no steps run and no hooks added. Otherwise
 * the opening steps run first, then the page hooks are added and page 1 is shown and wired.
 */
#include "engine/kit/kinds/paged_panel.h"

#include "engine/kit/common.h"
#include "engine/kit/kit_face.h"

namespace engine::kit {

void addRefs(Refs& refs, const PagedPanel& k) {
    refs.flags(k.hiddenWhen);
}

namespace detail {

using platform::Clip;
using platform::Pointer;

namespace {

// The buttons of the page the panel shows (each page has its own).
void wirePage(KitFace& game, Clip& panel, const PagedPanel& k) {
    KitFace* g = &game;
    const auto next =
        [g, weak = std::weak_ptr<Clip>(std::static_pointer_cast<Clip>(panel.shared_from_this())), &k] {
            if (auto p = weak.lock()) {
                sound(*g, k.pressSound);
                const int page = p->currentFrame();
                // With skipFrom 2 and skipTo 5, page 2 turns to 5 and page 1 to 2. The default
                // skipFrom 0 matches no page, as frames count from 1.
                p->gotoAndStop(page == k.skipFrom ? k.skipTo : page + 1);
            }
        };
    if (auto yes = panel.child(k.yes)) {
        yes->on(Pointer::Down, k.turnHandler, next);
    }
    if (auto no = panel.child(k.no)) {
        no->on(Pointer::Down, k.noHandler, [g, &k] {
            sound(*g, k.pressSound);
            runSteps(*g, k.declined);
        });
    }
    if (auto close = panel.child(k.close)) {
        // With 3 pages, close turns on pages 1 and 2 and finishes on 3.
        if (panel.currentFrame() < k.pages) {
            close->on(Pointer::Down, k.turnHandler, next);
        } else {
            close->on(Pointer::Down, k.doneHandler, [g, &k] {
                sound(*g, k.pressSound);
                runSteps(*g, k.finished);
            });
        }
    }
    showLanguage(game, panel, k.text);
}

} // namespace

void bindKind(const Env& env, const PagedPanel& k) {
    if (anySet(env.game, k.hiddenWhen)) {
        env.clip.setVisible(false);
        return;
    }
    runSteps(env.game, k.opened);
    Env e = env;
    for (int page = 1; page <= k.pages; ++page) {
        env.hooks.at(page, [e, &k] { wirePage(e.game, e.clip, k); });
    }
    env.clip.gotoAndStop(1);
    wirePage(env.game, env.clip, k);
}

} // namespace detail
} // namespace engine::kit

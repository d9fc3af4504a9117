/*
 * Hides the dialog at binding and connects three buttons: the opener in the game clip shows it and
 * raises it among its siblings, No hides it, and Yes only runs the level's steps. The row is held
 * by reference and must outlive the handlers.
 */
#include "engine/kit/kinds/ask_dialog.h"

#include "engine/kit/common.h"
#include "engine/kit/kit_face.h"

namespace engine::kit {

void addRefs(Refs& refs, const AskDialog& k) {
    if (!k.opener.empty()) {
        refs.paths.push_back(k.opener);
    }
}

namespace detail {

using platform::Clip;
using platform::Pointer;

void bindKind(const Env& env, const AskDialog& k) {
    env.clip.setVisible(false);
    showLanguage(env.game, env.clip, k.text);
    KitFace* g = &env.game;
    Clip* dialog = &env.clip;
    if (auto opener = env.game.child(k.opener)) {
        opener->on(
            Pointer::Down, k.openHandler,
            [g, &k, weak = std::weak_ptr<Clip>(std::static_pointer_cast<Clip>(dialog->shared_from_this()))] {
                // The opener lies outside the dialog and may outlive it, so it holds it weakly and
                // does nothing once it is gone.
                auto d = weak.lock();
                if (!d) {
                    return;
                }
                d->setVisible(true);
                if (auto* parent = d->parent()) {
                    parent->moveToTop(d);
                }
                runSteps(*g, k.opened);
            });
    }
    if (auto no = env.clip.child(k.no)) {
        no->on(Pointer::Down, k.noHandler, [g, dialog, &k] {
            sound(*g, k.answerSound);
            dialog->setVisible(false);
            runSteps(*g, k.declined);
        });
    }
    if (auto yes = env.clip.child(k.yes)) {
        // Yes leaves the dialog showing; closing or leaving is up to the accepted steps.
        yes->on(Pointer::Down, k.yesHandler, [g, &k] {
            sound(*g, k.answerSound);
            runSteps(*g, k.accepted);
        });
    }
}

} // namespace detail
} // namespace engine::kit

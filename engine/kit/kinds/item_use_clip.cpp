#include "engine/kit/kinds/item_use_clip.h"

#include "engine/kit/common.h"

namespace engine::kit {

void addRefs(Refs& refs, const ItemUseClip& k) {
    refs.child(k.pressPlays.part);
    refs.child(k.pressPlays.plays);
}

namespace detail {

using platform::Clip;

void bindKind(const Env& env, const ItemUseClip& k) {
    if (!k.pressPlays.part.empty()) {
        // Armed before the entry's go-to to the end, so it answers in every state.
        Env e = env;
        env.hooks.at(1, [e, &k] {
            if (auto part = e.clip.child(k.pressPlays.part)) {
                arm(*part, k.pressPlays.press, [e, &k] {
                    if (auto played = e.clip.child<Clip>(k.pressPlays.plays)) {
                        played->play();
                    }
                });
            }
        });
    }
    // The drop rule starts it; the entry only shows the end once its use flag is set.
    bindEntry(env, k.kit, [] {});
    bindTimeline(env, k.kit.timeline);
}

} // namespace detail
} // namespace engine::kit

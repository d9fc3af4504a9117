#include "engine/kit/kinds/counting_panel.h"

#include "engine/kit/common.h"
#include "engine/kit/kit_face.h"

#include <algorithm>

namespace engine::kit {

void addRefs(Refs& refs, const CountingPanel& k) {
    refs.child(k.button);
    refs.child(k.light);
    refs.flags(k.armWhen);
}

namespace detail {

using platform::Clip;

namespace {

void playLight(const Clip& panel, const CountingPanel& k) {
    if (auto light = panel.child<Clip>(k.light)) {
        light->play();
    }
}

// The panel on its face with input on, counting from 0.
void armPanel(KitFace& game, Clip& panel, const CountingPanel& k) {
    auto button = panel.child(k.button);
    if (!button || !allSet(game, k.armWhen)) {
        return;
    }
    panel.gotoAndStop(k.armedFace);
    game.enabletrue();
    auto count = std::make_shared<int>(0);
    Clip* p = &panel;
    KitFace* g = &game;
    arm(*button, k.press, k.handler, [g, p, count, &k] {
        const int n = ++*count;
        if (std::find(k.counts.begin(), k.counts.end(), n) != k.counts.end()) {
            playLight(*p, k);
        }
        if (!k.counts.empty() && n == k.counts.back()) {
            g->enablefalse();
            p->after(k.roundWait, [p, count, &k] {
                *count = 0;
                playLight(*p, k);
            });
        }
    });
}

} // namespace

void bindKind(const Env& env, const CountingPanel& k) {
    armPanel(env.game, env.clip, k);
    Env e = env;
    env.hooks.at(k.armedFace, [e, &k] { armPanel(e.game, e.clip, k); });
}

} // namespace detail
} // namespace engine::kit

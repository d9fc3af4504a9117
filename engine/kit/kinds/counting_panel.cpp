#include "engine/kit/kinds/counting_panel.h"

#include "engine/kit/common.h"
#include "engine/kit/kit_face.h"

#include <algorithm>

namespace engine::kit {

void addRefs(Refs& refs, const CountingPanel& k) {
    refs.child(k.button);
    refs.child(k.light);
    refs.flags(k.armWhen);
    refs.flags(k.roundSets);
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
            // The round's end is owed: its wait dies with the view, so a leave first stores what the
            // light's last run would have.
            auto onTime = std::make_shared<bool>(false);
            auto end = g->owe(*p, [g, p, count, onTime, &k] {
                if (!*onTime) {
                    for (const auto& f : k.roundSets) {
                        setFlag(*g, f);
                    }
                    return;
                }
                *count = 0;
                playLight(*p, k);
            });
            p->after(k.roundWait, [end, onTime] {
                *onTime = true;
                end->make();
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

/*
 * Lets the player pick a tile in each group and step its face with the group's button. A tile
 * press moves the group's marker and arms the button; a button press steps the chosen tile and
 * runs the check. The check solves the panel when the faces of all groups equal the target and the
 * gate is open. Entry rebuilds the groups, so no choice carries over.
 */
#include "engine/kit/kinds/stepper_panel.h"

#include "engine/kit/cells.h"
#include "engine/kit/common.h"
#include "engine/kit/kit_face.h"
#include "engine/kit/models.h"

namespace engine::kit {

namespace detail {

using platform::Clip;

void bindKind(const Env& env, const StepperPanel& k) {
    struct Group {
        Cells tiles;
        std::weak_ptr<Clip> button;
        int chosen = 0;
    };
    struct State {
        std::vector<Group> groups;
    };
    auto st = std::make_shared<State>();
    Env e = env;
    auto check = [e, st, &k] {
        // One flat list in group order: the default groups of 4, 2 and 4 tiles give ten faces,
        // with the second group's first tile at index 4. A missing tile still counts, as face 1,
        // so the later positions do not shift.
        std::vector<int> faces;
        Cells all;
        for (const auto& g : st->groups) {
            for (const auto& weak : g.tiles) {
                auto t = weak.lock();
                faces.push_back(t ? t->currentFrame() : 1);
            }
            all.insert(all.end(), g.tiles.begin(), g.tiles.end());
            // The buttons go to `solveBoard` along with the tiles.
            all.push_back(g.button);
        }
        if (!isDone(e.game, k.kit) && faces == k.target && gateOpen(e.game, k.kit.gate)) {
            solveBoard(e, k.kit, all);
        }
    };
    bindEntry(env, k.kit, [e, st, &k, check] {
        st->groups.clear();
        for (const auto& spec : k.groups) {
            st->groups.push_back(
                {cellsOf(e.clip, spec.tilePrefix, spec.tiles), control(e.clip, spec.button), 0});
        }
        for (std::size_t g = 0; g < st->groups.size(); ++g) {
            const auto& spec = k.groups[g];
            for (int t = 1; t <= spec.tiles; ++t) {
                auto tile = cell(st->groups[g].tiles, t);
                if (!tile)
                    continue;
                setFace(control(*tile, spec.marker), 1);
                arm(*tile, k.kit.press, [e, st, &k, &spec, g, t, check] {
                    if (isDone(e.game, k.kit))
                        return;
                    auto& group = st->groups[g];
                    for (int other = 1; other <= spec.tiles; ++other) {
                        // Exactly the pressed tile's marker shows face 2, which also clears the
                        // group's earlier choice.
                        if (auto o = cell(group.tiles, other))
                            setFace(control(*o, spec.marker), other == t ? 2 : 1);
                    }
                    group.chosen = t;
                    auto button = group.button.lock();
                    if (!button)
                        return;
                    // This is the only place that arms the button, so it needs a chosen tile
                    // first. Its handler looks up `chosen` when pressed, not when armed.
                    arm(*button, k.kit.press, [e, st, &k, g, check] {
                        const auto& chosen = st->groups[g];
                        auto stepped = cell(chosen.tiles, chosen.chosen);
                        if (isDone(e.game, k.kit) || !stepped)
                            return;
                        sound(e.game, k.kit.pressSound);
                        stepped->gotoAndStop(nextFace(stepped->currentFrame(), stepped->totalFrames()));
                        check();
                    });
                });
            }
        }
    });
    bindTimeline(env, k.kit.timeline);
}

} // namespace detail
} // namespace engine::kit

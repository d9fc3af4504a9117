/*
 * Plays a puzzle on 25 cells. Each entry builds a fresh model from the start faces and looks up
 * the cells; a press goes to the model, and a redraw then copies every face and the selection back
 * to the clips. The entry and press handlers share one state, so model and cells must be set
 * before the first draw.
 */
#include "engine/kit/kinds/token_grid.h"

#include "engine/kit/cells.h"
#include "engine/kit/common.h"
#include "engine/kit/kit_face.h"
#include "engine/kit/models.h"

namespace engine::kit {

void addRefs(Refs& refs, const TokenGrid& k) {
    refs.children(k.cellPrefix, 25);
}

namespace detail {

using platform::Clip;

void bindKind(const Env& env, const TokenGrid& k) {
    struct State {
        std::optional<TokenGridModel> model;
        Cells cells;
    };
    auto st = std::make_shared<State>();
    Env e = env;
    bindEntry(env, k.kit, [e, st, &k] {
        st->model.emplace(facesOr(k.start, 25));
        st->cells = cellsOf(e.clip, k.cellPrefix, 25);
        auto draw = [st, &k] {
            for (int c = 1; c <= 25; ++c) {
                if (auto token = cell(st->cells, c)) {
                    token->gotoAndStop(st->model->face(c));
                    // Only the chosen cell's marker shows frame 2; redrawing all 25 also clears
                    // the previous choice.
                    setFace(control(*token, k.marker), st->model->chosen() == c ? 2 : 1);
                }
            }
        };
        draw();
        for (int c = 1; c <= 25; ++c) {
            auto token = cell(st->cells, c);
            if (!token)
                continue;
            arm(*token, k.kit.press, [e, st, &k, c, draw] {
                if (isDone(e.game, k.kit))
                    return;
                sound(e.game, "ClickSnd1");
                const auto outcome = st->model->press(c);
                draw();
                // The gate counts only at a press that ends Home: opening it later solves nothing
                // until another such press.
                if (outcome == TokenGridModel::Outcome::Home && st->model->home() >= k.tokens &&
                    gateOpen(e.game, k.kit.gate)) {
                    solveBoard(e, k.kit, st->cells);
                }
            });
        }
    });
    bindTimeline(env, k.kit.timeline);
}

} // namespace detail
} // namespace engine::kit

/*
 * Runs a board of nine tiles in one of two forms. In the Position form a completed pair of presses
 * exchanges the places of two clips and checks the board at once. In the other form the clips stay
 * put and exchange faces after a wait, as a step owed to the game. Both build their model at
 * entry, and both solve only when the model matches the target with the gate open.
 */
#include "engine/kit/kinds/tile_swap_board.h"

#include "engine/kit/cells.h"
#include "engine/kit/common.h"
#include "engine/kit/kit_face.h"
#include "engine/kit/models.h"

#include <optional>

namespace engine::kit {

namespace {
constexpr int kTiles = 9;
constexpr Millis kSwapWait = 500; // the face swap's wait, during which presses are ignored
} // namespace

void addRefs(Refs& refs, const TileSwapBoard& k) {
    refs.children(k.tilePrefix, kTiles);
}

namespace detail {

using platform::Clip;

void bindKind(const Env& env, const TileSwapBoard& k) {
    Env e = env;
    if (k.form == TileSwapBoard::Form::Position) {
        struct State {
            std::optional<TileSwapModel> model;
            Cells tiles;
        };
        auto st = std::make_shared<State>();
        // Runs at entry and after a completed swap, so the glow of a first press lasts until its
        // pair is made. It reads the model, which must have been built by then.
        auto check = [e, st, &k] {
            for (const auto& weak : st->tiles) {
                if (auto t = weak.lock(); t && k.feedback)
                    t->setGlow(false);
            }
            if (!isDone(e.game, k.kit) && st->model->solved(k.target) && gateOpen(e.game, k.kit.gate)) {
                solveBoard(e, k.kit, st->tiles);
            }
        };
        bindEntry(env, k.kit, [e, st, &k, check] {
            if (!gateOpen(e.game, k.kit.gate)) {
                return; // without the gate no tile is armed
            }
            st->model.emplace(kTiles);
            st->tiles = cellsOf(e.clip, k.tilePrefix, kTiles);
            for (int j = 1; j <= kTiles; ++j) {
                auto tile = cell(st->tiles, j);
                if (!tile)
                    continue;
                arm(*tile, k.kit.press, [e, st, &k, check, j, raw = tile.get()] {
                    if (isDone(e.game, k.kit))
                        return;
                    if (k.feedback) {
                        sound(e.game, "ClickSnd1");
                        raw->setGlow(true);
                    }
                    const auto swap = st->model->press(j);
                    // Tiles count from 1, so 0 means that this press made no swap; its glow stays
                    // on.
                    if (swap.a == 0)
                        return;
                    auto a = cell(st->tiles, swap.a), b = cell(st->tiles, swap.b);
                    if (a && b) {
                        // The first tile's place is saved because the next line overwrites it:
                        // from (10, 20) and (60, 20), `a` moves to 60 and `b` to the saved 10.
                        const double ax = a->x(), ay = a->y();
                        a->setPosition(b->x(), b->y());
                        b->setPosition(ax, ay);
                    }
                    check();
                });
            }
            // A starting order that already matches the target is solved without a press.
            check();
        });
    } else {
        struct State {
            std::optional<FaceSwapModel> model;
            Cells tiles;
        };
        auto st = std::make_shared<State>();
        auto marker = [st, &k](int tile, int face) {
            if (auto t = cell(st->tiles, tile))
                setFace(control(*t, k.marker), face);
        };
        bindEntry(env, k.kit, [e, st, &k, marker] {
            st->model.emplace(facesOr(k.start, kTiles));
            st->tiles = cellsOf(e.clip, k.tilePrefix, kTiles);
            for (int j = 1; j <= kTiles; ++j) {
                // Entry paints the faces from the new model and clears the markers, so a half-made
                // pair from an earlier entry is not shown.
                setFace(cell(st->tiles, j), st->model->face(j));
                marker(j, 1);
                auto tile = cell(st->tiles, j);
                if (!tile)
                    continue;
                arm(*tile, k.kit.press, [e, st, &k, marker, j] {
                    if (isDone(e.game, k.kit))
                        return;
                    const auto outcome = st->model->press(j);
                    // An ignored press is silent and leaves its marker alone. Any other outcome
                    // sounds and marks the tile, but only `Pending` goes on to schedule a swap.
                    if (outcome == FaceSwapModel::Outcome::Ignored)
                        return;
                    sound(e.game, k.kit.pressSound);
                    marker(j, 2);
                    if (outcome != FaceSwapModel::Outcome::Pending)
                        return;
                    // Both tiles pressed, the swap is made: a leave in its wait makes it at once, and a
                    // swap that solves the board records the solve (the flag shows the end next time).
                    KitFace* game = &e.game;
                    auto swap =
                        e.game.owe(e.clip, [e, game, st, &k, marker, board = e.clip.weak_from_this()] {
                            // The swap reaches the model here and not at the press, so `solved`
                            // has to be asked after it.
                            const auto pair = st->model->commit();
                            const bool solves = st->model->solved(k.target) && gateOpen(*game, k.kit.gate);
                            const auto shown = board.lock();
                            // The step may run once the board is gone or off the stage. Then only
                            // the solve is recorded, through `game`; `e` refers to the clip and is
                            // used only past this test.
                            if (shown == nullptr || shown->stage() == nullptr) {
                                if (solves) {
                                    solveUnseen(*game, k.kit);
                                }
                                return;
                            }
                            // Only the two swapped tiles have changed, so just these are repainted
                            // and their markers put back to face 1.
                            for (int t : pair) {
                                setFace(cell(st->tiles, t), st->model->face(t));
                                marker(t, 1);
                            }
                            if (solves) {
                                solveBoard(e, k.kit, st->tiles);
                            }
                        });
                    // The timer makes the same owed step that a leave would, so the swap is
                    // written in one place for both.
                    e.clip.after(kSwapWait, [swap] { swap->make(); });
                });
            }
        });
    }
    bindTimeline(env, k.kit.timeline);
}

} // namespace detail
} // namespace engine::kit

// Bindings of the boards: tile swaps (position and face forms), hex slides, ring rotations, the token
// grid and the stepper panel.
#include "engine/kit/kinds.h"
#include "engine/kit/models.h"

#include <optional>

namespace engine::kit::detail {

using platform::Clip;

namespace {

constexpr int kTiles = 9;
constexpr Millis kSwapWait = 500; // the face swap's wait, during which presses are ignored

using Cells = std::vector<std::shared_ptr<Clip>>;

Cells cellsOf(const Clip& clip, const std::string& prefix, int count) {
    Cells cells;
    for (int j = 1; j <= count; ++j) {
        cells.push_back(control(clip, prefix + std::to_string(j)));
    }
    return cells;
}

void disarmCells(const Cells& cells, Press press) {
    for (const auto& c : cells) {
        if (c) {
            disarm(*c, press);
        }
    }
}

std::vector<int> facesOr(const std::vector<int>& start, std::size_t n) {
    std::vector<int> faces = start;
    faces.resize(n, 1);
    return faces;
}

// Solving with the board's controls disarmed first.
void solveBoard(const Env& e, const Common& kit, const Cells& cells) {
    disarmCells(cells, kit.press);
    solveCommon(e, kit);
}

} // namespace

void bindKind(const Env& env, const TileSwapBoard& k) {
    Env e = env;
    if (k.form == TileSwapBoard::Form::Position) {
        struct State {
            std::optional<TileSwapModel> model;
            Cells tiles;
        };
        auto st = std::make_shared<State>();
        auto check = [e, st, &k] {
            for (auto& t : st->tiles) {
                if (t && k.feedback)
                    t->setGlow(false);
            }
            if (!isDone(e.game, k.kit) && st->model->solved(k.target) && allSet(e.game, k.kit.gate.flags)) {
                solveBoard(e, k.kit, st->tiles);
            }
        };
        bindEntry(env, k.kit, [e, st, &k, check] {
            if (!allSet(e.game, k.kit.gate.flags)) {
                return; // without the gate no tile is armed
            }
            st->model.emplace(kTiles);
            st->tiles = cellsOf(e.clip, k.tilePrefix, kTiles);
            for (int j = 1; j <= kTiles; ++j) {
                auto tile = st->tiles[j - 1];
                if (!tile)
                    continue;
                arm(*tile, k.kit.press, [e, st, &k, check, j, tile] {
                    if (isDone(e.game, k.kit))
                        return;
                    if (k.feedback) {
                        sound(e.game, "ClickSnd1");
                        tile->setGlow(true);
                    }
                    const auto swap = st->model->press(j);
                    if (swap.a == 0)
                        return;
                    auto a = st->tiles[swap.a - 1], b = st->tiles[swap.b - 1];
                    if (a && b) {
                        const double ax = a->x(), ay = a->y();
                        a->setPosition(b->x(), b->y());
                        b->setPosition(ax, ay);
                    }
                    check();
                });
            }
            check();
        });
    } else {
        struct State {
            std::optional<FaceSwapModel> model;
            Cells tiles;
        };
        auto st = std::make_shared<State>();
        auto marker = [st, &k](int tile, int face) {
            if (auto t = st->tiles[tile - 1])
                setFace(control(*t, k.marker), face);
        };
        bindEntry(env, k.kit, [e, st, &k, marker] {
            st->model.emplace(facesOr(k.start, kTiles));
            st->tiles = cellsOf(e.clip, k.tilePrefix, kTiles);
            for (int j = 1; j <= kTiles; ++j) {
                setFace(st->tiles[j - 1], st->model->face(j));
                marker(j, 1);
                auto tile = st->tiles[j - 1];
                if (!tile)
                    continue;
                arm(*tile, k.kit.press, [e, st, &k, marker, j] {
                    if (isDone(e.game, k.kit))
                        return;
                    const auto outcome = st->model->press(j);
                    if (outcome == FaceSwapModel::Outcome::Ignored)
                        return;
                    sound(e.game, k.kit.pressSound);
                    marker(j, 2);
                    if (outcome != FaceSwapModel::Outcome::Pending)
                        return;
                    e.clip.after(kSwapWait, [e, st, &k, marker] {
                        const auto pair = st->model->commit();
                        for (int t : pair) {
                            setFace(st->tiles[t - 1], st->model->face(t));
                            marker(t, 1);
                        }
                        if (st->model->solved(k.target) && allSet(e.game, k.kit.gate.flags)) {
                            solveBoard(e, k.kit, st->tiles);
                        }
                    });
                });
            }
        });
    }
    bindTimeline(env, k.kit.timeline);
}

namespace {

struct SlideState {
    std::optional<SlideModel> model;
    Cells cells;
};

// Cell presses of a slide board: choose a piece, then an empty neighbour; the check after each.
void armSlideCells(const Env& e, const Common& kit, const std::shared_ptr<SlideState>& st,
                   const std::vector<int>& target, bool glow, const std::string& pressSound,
                   const Cells& alsoDisarm) {
    for (std::size_t j = 1; j <= st->cells.size(); ++j) {
        auto cell = st->cells[j - 1];
        if (!cell)
            continue;
        arm(*cell, kit.press, [e, &kit, st, &target, glow, pressSound, alsoDisarm, j] {
            if (isDone(e.game, kit))
                return;
            sound(e.game, pressSound);
            const auto outcome = st->model->press(static_cast<int>(j));
            if (outcome == SlideModel::Outcome::Moved) {
                for (std::size_t c = 1; c <= st->cells.size(); ++c) {
                    setFace(st->cells[c - 1], st->model->face(static_cast<int>(c)));
                }
            }
            if (glow) {
                for (std::size_t c = 0; c < st->cells.size(); ++c) {
                    if (st->cells[c]) {
                        st->cells[c]->setGlow(outcome != SlideModel::Outcome::Moved && c + 1 == j);
                    }
                }
            }
            if (st->model->solved(target) && allSet(e.game, kit.gate.flags)) {
                Cells all = st->cells;
                all.insert(all.end(), alsoDisarm.begin(), alsoDisarm.end());
                solveBoard(e, kit, all);
            }
        });
    }
}

} // namespace

void bindKind(const Env& env, const HexSlideBoard& k) {
    auto st = std::make_shared<SlideState>();
    Env e = env;
    bindEntry(env, k.kit, [e, st, &k] {
        st->model.emplace(facesOr(k.start, 19), hexAdjacency());
        st->cells = cellsOf(e.clip, k.cellPrefix, 19);
        for (int c = 1; c <= 19; ++c) {
            setFace(st->cells[c - 1], st->model->face(c));
        }
        armSlideCells(e, k.kit, st, k.target, k.glow, k.kit.pressSound, {});
    });
    bindTimeline(env, k.kit.timeline);
}

void bindKind(const Env& env, const RingRotationBoard& k) {
    auto st = std::make_shared<SlideState>();
    Env e = env;
    bindEntry(env, k.kit, [e, st, &k] {
        st->model.emplace(facesOr(k.start, 25), ringAdjacency());
        st->cells = cellsOf(e.clip, k.cellPrefix, 25);
        for (int c = 1; c <= 25; ++c) {
            setFace(st->cells[c - 1], st->model->face(c));
        }
        const Cells buttons = cellsOf(e.clip, k.ringPrefix, 3);
        for (std::size_t r = 0; r < buttons.size(); ++r) {
            if (!buttons[r])
                continue;
            Clip* button = buttons[r].get();
            arm(*buttons[r], k.kit.press, [e, st, &k, r, button] {
                if (isDone(e.game, k.kit))
                    return;
                sound(e.game, k.ringSound);
                button->gotoAndPlay(2);
                st->model->turn(rings()[r]);
                for (int c : rings()[r]) {
                    setFace(st->cells[c - 1], st->model->face(c));
                }
            });
        }
        armSlideCells(e, k.kit, st, k.target, false, k.kit.pressSound, buttons);
    });
    bindTimeline(env, k.kit.timeline);
}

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
                if (auto cell = st->cells[c - 1]) {
                    cell->gotoAndStop(st->model->face(c));
                    setFace(control(*cell, k.marker), st->model->chosen() == c ? 2 : 1);
                }
            }
        };
        draw();
        for (int c = 1; c <= 25; ++c) {
            if (!st->cells[c - 1])
                continue;
            arm(*st->cells[c - 1], k.kit.press, [e, st, &k, c, draw] {
                if (isDone(e.game, k.kit))
                    return;
                sound(e.game, "ClickSnd1");
                const auto outcome = st->model->press(c);
                draw();
                if (outcome == TokenGridModel::Outcome::Home && st->model->home() >= k.tokens &&
                    allSet(e.game, k.kit.gate.flags)) {
                    solveBoard(e, k.kit, st->cells);
                }
            });
        }
    });
    bindTimeline(env, k.kit.timeline);
}

void bindKind(const Env& env, const StepperPanel& k) {
    struct Group {
        Cells tiles;
        std::shared_ptr<Clip> button;
        int chosen = 0;
    };
    struct State {
        std::vector<Group> groups;
    };
    auto st = std::make_shared<State>();
    Env e = env;
    auto all = [st] {
        Cells c;
        for (auto& g : st->groups) {
            c.insert(c.end(), g.tiles.begin(), g.tiles.end());
            c.push_back(g.button);
        }
        return c;
    };
    auto check = [e, st, &k, all] {
        std::vector<int> faces;
        for (auto& g : st->groups) {
            for (auto& t : g.tiles)
                faces.push_back(t ? t->currentFrame() : 1);
        }
        if (!isDone(e.game, k.kit) && faces == k.target && allSet(e.game, k.kit.gate.flags)) {
            solveBoard(e, k.kit, all());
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
            auto& group = st->groups[g];
            for (std::size_t t = 0; t < group.tiles.size(); ++t) {
                if (!group.tiles[t])
                    continue;
                setFace(control(*group.tiles[t], spec.marker), 1);
                arm(*group.tiles[t], k.kit.press, [e, st, &k, &spec, g, t, check] {
                    if (isDone(e.game, k.kit))
                        return;
                    auto& grp = st->groups[g];
                    for (auto& tile : grp.tiles) {
                        if (tile)
                            setFace(control(*tile, spec.marker), 1);
                    }
                    setFace(control(*grp.tiles[t], spec.marker), 2);
                    grp.chosen = static_cast<int>(t) + 1;
                    if (grp.button) {
                        arm(*grp.button, k.kit.press, [e, st, &k, g, check] {
                            auto& gr = st->groups[g];
                            if (isDone(e.game, k.kit) || gr.chosen == 0)
                                return;
                            sound(e.game, k.kit.pressSound);
                            auto tile = gr.tiles[gr.chosen - 1];
                            tile->gotoAndStop(nextFace(tile->currentFrame(), tile->totalFrames()));
                            check();
                        });
                    }
                });
            }
        }
    });
    bindTimeline(env, k.kit.timeline);
}

} // namespace engine::kit::detail

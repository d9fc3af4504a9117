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

// Weak: the cells' handlers hold the board's state, which must not hold the cells back.
using Cells = std::vector<std::weak_ptr<Clip>>;

// Prefix "t" with count 3 looks up t1, t2 and t3. Every number gets an entry, so cell n stays at
// index n - 1 whichever clips are present.
Cells cellsOf(const Clip& clip, const std::string& prefix, int count) {
    Cells cells;
    for (int j = 1; j <= count; ++j) {
        cells.push_back(control(clip, prefix + std::to_string(j)));
    }
    return cells;
}

// Numbers start at 1 like the clip names. Zero, a number past the end and a clip that no longer
// exists all give null, so callers need only one test.
std::shared_ptr<Clip> cell(const Cells& cells, int number) {
    return number >= 1 && number <= static_cast<int>(cells.size()) ? cells[number - 1].lock() : nullptr;
}

void disarmCells(const Cells& cells, Press press) {
    for (const auto& weak : cells) {
        if (auto c = weak.lock()) {
            disarm(*c, press);
        }
    }
}

// Start {3, 2} with n = 4 becomes {3, 2, 1, 1}; a list longer than n is cut to n.
std::vector<int> facesOr(const std::vector<int>& start, std::size_t n) {
    std::vector<int> faces = start;
    faces.resize(n, 1);
    return faces;
}

// Solving with the board's controls disarmed first.
void solveBoard(const Env& e, const Common& kit, const Cells& cells) {
    // The press kind has to be the one the cells were armed with, which is why both sides read it
    // from kit.press.
    disarmCells(cells, kit.press);
    solveCommon(e, kit);
}

} // namespace

// Each form keeps its model and tiles in a State shared by the handlers, filled when the entry
// handler runs. The handlers hold k by reference, so the row has to outlive them.
void bindKind(const Env& env, const TileSwapBoard& k) {
    Env e = env;
    if (k.form == TileSwapBoard::Form::Position) {
        struct State {
            std::optional<TileSwapModel> model;
            Cells tiles;
        };
        auto st = std::make_shared<State>();
        // Runs on entry and after each completed swap. The glow is cleared whether or not the
        // board is solved, so with feedback on, the first tile of a pair glows until the second
        // one completes the swap.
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
            // The gate is read here on entry and again in check. A gate that opens later arms no
            // tile until the entry handler runs again.
            if (!gateOpen(e.game, k.kit.gate)) {
                return; // without the gate no tile is armed
            }
            st->model.emplace(kTiles);
            st->tiles = cellsOf(e.clip, k.tilePrefix, kTiles);
            for (int j = 1; j <= kTiles; ++j) {
                auto tile = cell(st->tiles, j);
                if (!tile)
                    continue;
                // The handler keeps a plain pointer to its own tile; a shared one would let the
                // tile's handler keep the tile alive.
                arm(*tile, k.kit.press, [e, st, &k, check, j, raw = tile.get()] {
                    if (isDone(e.game, k.kit))
                        return;
                    if (k.feedback) {
                        sound(e.game, "ClickSnd1");
                        raw->setGlow(true);
                    }
                    const auto swap = st->model->press(j);
                    // An `a` of 0 means that this press completed no pair, so nothing moves and
                    // the check is not run.
                    if (swap.a == 0)
                        return;
                    auto a = cell(st->tiles, swap.a), b = cell(st->tiles, swap.b);
                    if (a && b) {
                        // The position of a is saved before a moves. With a at x = 10 and b at x =
                        // 60, a goes to 60 and b to the saved 10; reading a again after its move
                        // would leave both at 60.
                        const double ax = a->x(), ay = a->y();
                        a->setPosition(b->x(), b->y());
                        b->setPosition(ax, ay);
                    }
                    check();
                });
            }
            // A layout that already meets the target is solved on entry, without a press.
            check();
        });
    } else {
        struct State {
            std::optional<FaceSwapModel> model;
            Cells tiles;
        };
        auto st = std::make_shared<State>();
        // Marker face 2 shows a pressed tile, face 1 one at rest.
        auto marker = [st, &k](int tile, int face) {
            if (auto t = cell(st->tiles, tile))
                setFace(control(*t, k.marker), face);
        };
        bindEntry(env, k.kit, [e, st, &k, marker] {
            st->model.emplace(facesOr(k.start, kTiles));
            st->tiles = cellsOf(e.clip, k.tilePrefix, kTiles);
            for (int j = 1; j <= kTiles; ++j) {
                setFace(cell(st->tiles, j), st->model->face(j));
                marker(j, 1);
                auto tile = cell(st->tiles, j);
                if (!tile)
                    continue;
                arm(*tile, k.kit.press, [e, st, &k, marker, j] {
                    if (isDone(e.game, k.kit))
                        return;
                    const auto outcome = st->model->press(j);
                    // An ignored press leaves before the sound and the marker, so it has no
                    // visible or audible effect.
                    if (outcome == FaceSwapModel::Outcome::Ignored)
                        return;
                    sound(e.game, k.kit.pressSound);
                    marker(j, 2);
                    // Only Pending starts the exchange. After any other accepted press the tile
                    // just stays marked until a later one.
                    if (outcome != FaceSwapModel::Outcome::Pending)
                        return;
                    // The timer belongs to the board's clip, not to the tile. The faces change
                    // only when it fires, so both markers stay visible during the wait; then the
                    // tiles returned by commit are redrawn and unmarked.
                    e.clip.after(kSwapWait, [e, st, &k, marker] {
                        const auto pair = st->model->commit();
                        for (int t : pair) {
                            setFace(cell(st->tiles, t), st->model->face(t));
                            marker(t, 1);
                        }
                        if (st->model->solved(k.target) && gateOpen(e.game, k.kit.gate)) {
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

// Used by the hex and the ring board. The model is empty until startSlide has run, so no handler
// that reads it may be armed earlier.
struct SlideState {
    std::optional<SlideModel> model;
    Cells cells;
};

// The start layout on the cells.
void startSlide(SlideState& st, const Clip& clip, const std::vector<int>& start,
                const SlideModel::Adjacency& adjacency, const std::string& prefix) {
    // The adjacency table sets the number of cells; a shorter start list is padded to that size.
    const int n = static_cast<int>(adjacency.size());
    st.model.emplace(facesOr(start, adjacency.size()), adjacency);
    st.cells = cellsOf(clip, prefix, n);
    for (int c = 1; c <= n; ++c) {
        setFace(cell(st.cells, c), st.model->face(c));
    }
}

// Cell presses of a slide board: choose a piece, then an empty neighbour; the check after each.
void armSlideCells(const Env& e, const Common& kit, const std::shared_ptr<SlideState>& st,
                   const std::vector<int>& target, bool glow, const std::string& pressSound,
                   const Cells& alsoDisarm) {
    for (std::size_t j = 1; j <= st->cells.size(); ++j) {
        auto piece = cell(st->cells, static_cast<int>(j));
        if (!piece)
            continue;
        // The target is copied into each handler because the callers pass a temporary from
        // facesOr. The kit is held by reference and has to outlive the handlers.
        arm(*piece, kit.press, [e, &kit, st, target, glow, pressSound, alsoDisarm, j] {
            if (isDone(e.game, kit))
                return;
            sound(e.game, pressSound);
            const auto outcome = st->model->press(static_cast<int>(j));
            // A move changes more than the pressed cell, so all faces are drawn again from the
            // model.
            if (outcome == SlideModel::Outcome::Moved) {
                for (std::size_t c = 1; c <= st->cells.size(); ++c) {
                    setFace(cell(st->cells, c), st->model->face(static_cast<int>(c)));
                }
            }
            if (glow) {
                for (std::size_t c = 0; c < st->cells.size(); ++c) {
                    if (auto other = cell(st->cells, static_cast<int>(c) + 1)) {
                        // c counts from 0 and j from 1. After a press on cell 4 that moves
                        // nothing, only c = 3 gives true and cell 4 alone glows; after a move no
                        // cell does.
                        other->setGlow(outcome != SlideModel::Outcome::Moved && c + 1 == j);
                    }
                }
            }
            if (st->model->solved(target) && gateOpen(e.game, kit.gate)) {
                // The ring buttons are not among the cells, so they are added here; otherwise they
                // would stay armed after the solving.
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
        startSlide(*st, e.clip, k.start, hexAdjacency(), k.cellPrefix);
        // The start is padded to the size of the adjacency table but the target to the 19 given
        // here, so a change of the table's size needs a change here too.
        armSlideCells(e, k.kit, st, facesOr(k.target, 19), k.glow, k.kit.pressSound, {});
    });
    bindTimeline(env, k.kit.timeline);
}

// A slide board with three extra buttons, which turn rings of cells in the same model. Slides and
// turns therefore act on one shared layout.
void bindKind(const Env& env, const RingRotationBoard& k) {
    auto st = std::make_shared<SlideState>();
    Env e = env;
    bindEntry(env, k.kit, [e, st, &k] {
        startSlide(*st, e.clip, k.start, ringAdjacency(), k.cellPrefix);
        const Cells buttons = cellsOf(e.clip, k.ringPrefix, 3);
        // r counts from 0 and picks both the button and its entry in rings(), so the button named
        // with number 1 turns rings()[0].
        for (std::size_t r = 0; r < buttons.size(); ++r) {
            auto ring = buttons[r].lock();
            if (!ring)
                continue;
            Clip* button = ring.get();
            arm(*ring, k.kit.press, [e, st, &k, r, button] {
                if (isDone(e.game, k.kit))
                    return;
                sound(e.game, k.ringSound);
                button->gotoAndPlay(2);
                st->model->turn(rings()[r]);
                // Only the cells of the turned ring are redrawn, unlike after a slide, which
                // redraws the whole board.
                for (int c : rings()[r]) {
                    setFace(cell(st->cells, c), st->model->face(c));
                }
            });
        }
        // The buttons go along to be disarmed with the cells when the board is solved.
        armSlideCells(e, k.kit, st, facesOr(k.target, 25), false, k.kit.pressSound, buttons);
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
        // The model's face is used directly as the token's frame number, and the marker shows 2 on
        // the chosen cell and 1 on the others.
        auto draw = [st, &k] {
            for (int c = 1; c <= 25; ++c) {
                if (auto token = cell(st->cells, c)) {
                    token->gotoAndStop(st->model->face(c));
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
                // Drawn before the solved test, so the last move is on screen when solving starts.
                draw();
                // Only a press that brings a token home can finish the board. With k.tokens = 4,
                // the press that raises home() to 4 solves it and one that reaches 3 does not.
                if (outcome == TokenGridModel::Outcome::Home && st->model->home() >= k.tokens &&
                    gateOpen(e.game, k.kit.gate)) {
                    solveBoard(e, k.kit, st->cells);
                }
            });
        }
    });
    bindTimeline(env, k.kit.timeline);
}

// There is no model here: the current frames of the tile clips are the puzzle's state. A tile
// press chooses within its group, and the group's button then steps the chosen tile.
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
    // Frames are listed group by group in tile order: groups of 3 and 2 tiles give five numbers,
    // and the target needs the same length and order. A tile that is gone counts as frame 1.
    auto check = [e, st, &k] {
        std::vector<int> faces;
        Cells all;
        for (const auto& g : st->groups) {
            for (const auto& weak : g.tiles) {
                auto t = weak.lock();
                faces.push_back(t ? t->currentFrame() : 1);
            }
            all.insert(all.end(), g.tiles.begin(), g.tiles.end());
            all.push_back(g.button);
        }
        if (!isDone(e.game, k.kit) && faces == k.target && gateOpen(e.game, k.kit.gate)) {
            solveBoard(e, k.kit, all);
        }
    };
    bindEntry(env, k.kit, [e, st, &k, check] {
        // Without this, running the entry handler again would append a second set of groups and
        // check would compare too many frames.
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
                // spec refers into the row's own group list, so it remains valid after this loop.
                // The state's group is reached by index g.
                arm(*tile, k.kit.press, [e, st, &k, &spec, g, t, check] {
                    if (isDone(e.game, k.kit))
                        return;
                    auto& group = st->groups[g];
                    for (int other = 1; other <= spec.tiles; ++other) {
                        if (auto o = cell(group.tiles, other))
                            setFace(control(*o, spec.marker), other == t ? 2 : 1);
                    }
                    group.chosen = t;
                    auto button = group.button.lock();
                    if (!button)
                        return;
                    // The button is armed only from a tile press, so it does nothing before a
                    // choice. Its handler reads the choice when pressed instead of capturing t, so
                    // after tile 1 and then tile 3 it steps tile 3.
                    arm(*button, k.kit.press, [e, st, &k, g, check] {
                        const auto& chosen = st->groups[g];
                        auto stepped = cell(chosen.tiles, chosen.chosen);
                        if (isDone(e.game, k.kit) || !stepped)
                            return;
                        sound(e.game, k.kit.pressSound);
                        // The new frame is set before check runs, since check reads the frames
                        // from the clips.
                        stepped->gotoAndStop(nextFace(stepped->currentFrame(), stepped->totalFrames()));
                        check();
                    });
                });
            }
        }
    });
    bindTimeline(env, k.kit.timeline);
}

} // namespace engine::kit::detail

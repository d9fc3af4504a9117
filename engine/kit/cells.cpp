/*
 * Gives boards access to their cells by number and runs the boards with sliding pieces on top of
 * it. cellsOf gathers the clips as weak pointers, and cell turns a number back into a live clip or
 * null. startSlide has to run before armSlideCells, because it creates the model and fills the
 * cell list that the other walks. The press handlers share that one SlideState, and a solving
 * press ends in solveBoard.
 */
#include "engine/kit/cells.h"

#include "engine/kit/kit_face.h"

namespace engine::kit::detail {

using platform::Clip;

Cells cellsOf(const Clip& clip, const std::string& prefix, int count) {
    Cells cells;
    for (int j = 1; j <= count; ++j) {
        cells.push_back(control(clip, prefix + std::to_string(j)));
    }
    return cells;
}

std::shared_ptr<Clip> cell(const Cells& cells, int number) {
    // Number 1 is index 0; the range test comes first, so 0 never reaches the list.
    return number >= 1 && number <= static_cast<int>(cells.size()) ? cells[number - 1].lock() : nullptr;
}

void disarmCells(const Cells& cells, Press press) {
    for (const auto& weak : cells) {
        if (auto c = weak.lock()) {
            disarm(*c, press);
        }
    }
}

std::vector<int> facesOr(const std::vector<int>& start, std::size_t n) {
    std::vector<int> faces = start;
    // Resizing works both ways: {4} with n = 3 becomes {4, 1, 1}, and surplus faces are dropped.
    faces.resize(n, 1);
    return faces;
}

void solveBoard(const Env& e, const Common& kit, const Cells& cells) {
    disarmCells(cells, kit.press);
    solveCommon(e, kit);
}
void startSlide(SlideState& st, const Clip& clip, const std::vector<int>& start,
                const SlideModel::Adjacency& adjacency, const std::string& prefix) {
    const int n = static_cast<int>(adjacency.size());
    st.model.emplace(facesOr(start, adjacency.size()), adjacency);
    st.cells = cellsOf(clip, prefix, n);
    for (int c = 1; c <= n; ++c) {
        setFace(cell(st.cells, c), st.model->face(c));
    }
}

void armSlideCells(const Env& e, const Common& kit, const std::shared_ptr<SlideState>& st,
                   const std::vector<int>& target, bool glow, const std::string& pressSound,
                   const Cells& alsoDisarm) {
    for (std::size_t j = 1; j <= st->cells.size(); ++j) {
        auto piece = cell(st->cells, static_cast<int>(j));
        if (!piece)
            continue;
        // Everything but kit is captured by value, so the caller's target and button list may be
        // temporaries.
        arm(*piece, kit.press, [e, &kit, st, target, glow, pressSound, alsoDisarm, j] {
            if (isDone(e.game, kit))
                return;
            sound(e.game, pressSound);
            const auto outcome = st->model->press(static_cast<int>(j));
            if (outcome == SlideModel::Outcome::Moved) {
                for (std::size_t c = 1; c <= st->cells.size(); ++c) {
                    setFace(cell(st->cells, c), st->model->face(static_cast<int>(c)));
                }
            }
            if (glow) {
                for (std::size_t c = 0; c < st->cells.size(); ++c) {
                    if (auto other = cell(st->cells, static_cast<int>(c) + 1)) {
                        // Any outcome other than a move lights the pressed cell alone; a move
                        // turns every glow off.
                        other->setGlow(outcome != SlideModel::Outcome::Moved && c + 1 == j);
                    }
                }
            }
            if (st->model->solved(target) && gateOpen(e.game, kit.gate)) {
                Cells all = st->cells;
                // The extra controls are disarmed with the same press kind as the cells, so they
                // must have been armed with it.
                all.insert(all.end(), alsoDisarm.begin(), alsoDisarm.end());
                solveBoard(e, kit, all);
            }
        });
    }
}

} // namespace engine::kit::detail

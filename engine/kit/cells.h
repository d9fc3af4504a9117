// Shared by the boards: their cells held weakly, faces at entry, solving with the cells disarmed,
// and the presses of the slide boards.
#pragma once
#include "engine/kit/common.h"
#include "engine/kit/models.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine::kit::detail {

// Weak: the cells' handlers hold the board's state, which must not hold the cells back.
using Cells = std::vector<std::weak_ptr<platform::Clip>>;

Cells cellsOf(const platform::Clip& clip, const std::string& prefix, int count);
std::shared_ptr<platform::Clip> cell(const Cells& cells, int number);
void disarmCells(const Cells& cells, Press press);
// The start faces, padded with face 1 to n.
std::vector<int> facesOr(const std::vector<int>& start, std::size_t n);
// Solving with the board's controls disarmed first.
void solveBoard(const Env& e, const Common& kit, const Cells& cells);

struct SlideState {
    std::optional<SlideModel> model;
    Cells cells;
};
// The start layout on the cells.
void startSlide(SlideState& st, const platform::Clip& clip, const std::vector<int>& start,
                const SlideModel::Adjacency& adjacency, const std::string& prefix);
// Cell presses of a slide board: choose a piece, then an empty neighbour; the check after each.
void armSlideCells(const Env& e, const Common& kit, const std::shared_ptr<SlideState>& st,
                   const std::vector<int>& target, bool glow, const std::string& pressSound,
                   const Cells& alsoDisarm);

} // namespace engine::kit::detail

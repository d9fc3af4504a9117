/*
 * Holds the moves of the puzzle models, which take a press or a letter, change their own vectors
 * and strings, and report the result as an enum, a bool or a pair of tiles. Tiles, cells and faces
 * count from 1, so each vector access subtracts 1, and a choice of 0 means nothing is chosen;
 * dials alone are indexed from 0. Two-press moves keep the first press in the model until the
 * second completes or cancels it. The adjacency and ring tables further down give the board shapes
 * that SlideModel works on.
 */
#include "engine/kit/models.h"

#include <algorithm>
#include <cstdlib>

namespace engine::kit {

int nextFace(int face, int faces) {
    return face >= faces ? 1 : face + 1;
}

DialModel::DialModel(std::vector<int> start, std::vector<int> faceCounts)
    : faces_(std::move(start)), counts_(std::move(faceCounts)) {
    // A dial without a count gets 1, so advance() can index counts_ by any valid dial; nextFace
    // then returns 1 for it at every step.
    counts_.resize(faces_.size(), 1);
}

void DialModel::advance(std::size_t dial) {
    if (dial < faces_.size()) {
        faces_[dial] = nextFace(faces_[dial], counts_[dial]);
    }
}

void KeypadModel::type(char c) {
    entered_.push_back(c);
    // Typing past the limit still grows entered_ while display_ keeps its last value: with limit
    // 4, typing 12345 leaves display_ at 1234, so matches() can differ between the two.
    if (static_cast<int>(entered_.size()) <= limit_) {
        display_ = entered_;
    }
}

void KeypadModel::reset() {
    entered_.clear();
    display_.clear();
}

bool KeypadModel::matches(const std::string& code, bool compareDisplay) const {
    return (compareDisplay ? display_ : entered_) == code;
}

void WordModel::letter(const std::string& l) {
    verdict_.clear();
    word_ += l;
}

void WordModel::clear() {
    verdict_.clear();
    word_.clear();
}

bool WordModel::submit(const std::string& answer, bool gate) {
    // A closed gate gives the same verdict as a wrong word and empties it too; a correct word
    // stays in place.
    if (gate && word_ == answer) {
        verdict_ = "Correct.";
        return true;
    }
    verdict_ = "Incorrect.";
    word_.clear();
    return false;
}

PressOrderModel::Outcome PressOrderModel::compare() {
    const std::size_t at = entered_.size() - 1;
    // With an empty entry the subtraction above wraps round to a huge index, so the empty test
    // must come before entered_ is indexed.
    if (entered_.empty() || at >= target_.size() || entered_[at] != target_[at]) {
        entered_.clear();
        return Outcome::Wrong;
    }
    return entered_ == target_ ? Outcome::Complete : Outcome::Right;
}

TileSwapModel::TileSwapModel(int tiles) {
    for (int j = 1; j <= tiles; ++j) {
        ids_.push_back(j);
    }
}

TileSwapModel::Swap TileSwapModel::press(int tile) {
    if (tile < 1 || tile > static_cast<int>(ids_.size()) ||
        std::find(chosen_.begin(), chosen_.end(), tile) != chosen_.end()) {
        return {};
    }
    chosen_.push_back(tile);
    if (chosen_.size() < 2) {
        return {};
    }
    const Swap s{chosen_[0], chosen_[1]};
    std::swap(ids_[s.a - 1], ids_[s.b - 1]);
    chosen_.clear();
    return s;
}

FaceSwapModel::Outcome FaceSwapModel::press(int tile) {
    // Once two tiles are chosen, presses are ignored until commit() clears the pair.
    if (tile < 1 || tile > static_cast<int>(faces_.size()) || second_ != 0) {
        return Outcome::Ignored;
    }
    if (first_ == 0) {
        first_ = tile;
        return Outcome::Chosen;
    }
    second_ = tile;
    return Outcome::Pending;
}

std::array<int, 2> FaceSwapModel::commit() {
    const std::array<int, 2> pair{first_, second_};
    if (first_ != 0 && second_ != 0) {
        std::swap(faces_[first_ - 1], faces_[second_ - 1]);
    }
    first_ = second_ = 0;
    return pair;
}

SlideModel::Outcome SlideModel::press(int cell) {
    if (cell < 1 || cell > static_cast<int>(faces_.size())) {
        return Outcome::Nothing;
    }
    if (faces_[cell - 1] != 1) {
        chosen_ = cell;
        return Outcome::Chosen;
    }
    if (chosen_ == 0) {
        return Outcome::Nothing;
    }
    const int from = chosen_;
    // The choice is dropped before the neighbour test, so a press on an empty cell out of reach
    // also cancels it.
    chosen_ = 0;
    const auto& near = adj_.at(from - 1);
    if (std::find(near.begin(), near.end(), cell) == near.end()) {
        return Outcome::Cleared;
    }
    faces_[cell - 1] = faces_[from - 1];
    faces_[from - 1] = 1;
    return Outcome::Moved;
}

void SlideModel::turn(const std::vector<int>& ring) {
    if (ring.empty()) {
        return;
    }
    const int last = faces_.at(ring.back() - 1);
    // Runs from the back so each face is read before it is overwritten; faces 5, 6, 7 along a ring
    // become 7, 5, 6.
    for (std::size_t i = ring.size() - 1; i > 0; --i) {
        faces_.at(ring[i] - 1) = faces_.at(ring[i - 1] - 1);
    }
    faces_.at(ring.front() - 1) = last;
}

const SlideModel::Adjacency& hexAdjacency() {
    // Static because SlideModel keeps only a reference to its adjacency, which must outlive the
    // model.
    static const SlideModel::Adjacency table = {
        {2, 6, 7},
        {1, 3, 7, 8},
        {2, 4, 8},
        {3, 5, 8, 9},
        {4, 9, 10},
        {1, 7, 11, 12},
        {1, 2, 6, 8, 12, 13},
        {2, 3, 4, 7, 9, 13},
        {4, 5, 8, 10, 13, 14},
        {5, 9, 14, 15},
        {6, 12, 16},
        {6, 7, 11, 13, 16, 17},
        {7, 8, 9, 12, 14, 17},
        {9, 10, 13, 15, 17, 18},
        {10, 14, 18},
        {11, 12, 17, 19},
        {12, 13, 14, 16, 18, 19},
        {14, 15, 17, 19},
        {16, 17, 18},
    };
    return table;
}

const SlideModel::Adjacency& ringAdjacency() {
    static const SlideModel::Adjacency table = {
        {2, 6, 22},
        {1, 3, 7},
        {2, 4, 8},
        {3, 5, 9},
        {4, 10, 24},
        {1, 7, 11, 19},
        {2, 6, 8, 12},
        {3, 7, 9, 13},
        {4, 8, 10, 14},
        {5, 9, 15, 21},
        {6, 12, 16, 25},
        {7, 11, 13, 25},
        {8, 12, 14, 25},
        {9, 13, 15, 25},
        {10, 14, 18, 25},
        {11, 17, 19, 25},
        {16, 18, 20, 25},
        {15, 17, 21, 25},
        {6, 16, 20, 22},
        {17, 19, 21, 23},
        {10, 18, 20, 24},
        {1, 19, 23},
        {20, 22, 24},
        {5, 21, 23},
        {11, 12, 13, 14, 15, 16, 17, 18},
    };
    return table;
}

const std::array<std::vector<int>, 3>& rings() {
    // Consecutive entries, and the last with the first, are neighbours in ringAdjacency(); cell 25
    // is in no ring, so these turns leave it alone.
    static const std::array<std::vector<int>, 3> r = {
        std::vector<int>{1, 2, 3, 4, 5, 24, 23, 22},
        std::vector<int>{6, 7, 8, 9, 10, 21, 20, 19},
        std::vector<int>{11, 12, 13, 14, 15, 18, 17, 16},
    };
    return r;
}

namespace {
bool orthogonal(int a, int b) {
    // Comparing row and column keeps row ends apart: 5 is row 0, column 4 and 6 is row 1, column
    // 0, so they are not neighbours.
    const int ra = (a - 1) / 5, ca = (a - 1) % 5, rb = (b - 1) / 5, cb = (b - 1) % 5;
    return (ra == rb && std::abs(ca - cb) == 1) || (ca == cb && std::abs(ra - rb) == 1);
}
} // namespace

TokenGridModel::Outcome TokenGridModel::press(int cell) {
    if (cell < 1 || cell > static_cast<int>(faces_.size())) {
        return Outcome::Nothing;
    }
    const int f = faces_[cell - 1];
    if (f == 2) {
        if (chosen_ == cell) {
            chosen_ = 0;
            return Outcome::Unchosen;
        }
        chosen_ = cell;
        return Outcome::Chosen;
    }
    if (chosen_ == 0 || !orthogonal(chosen_, cell)) {
        return Outcome::Nothing;
    }
    faces_[chosen_ - 1] = 3;
    if (f == 3) {
        faces_[cell - 1] = 2;
        chosen_ = cell;
        return Outcome::Moved;
    }
    // The goal keeps its face, so it can take further tokens; the token itself is gone from the
    // grid and counted in home_.
    chosen_ = 0;
    ++home_;
    return Outcome::Home;
}

} // namespace engine::kit

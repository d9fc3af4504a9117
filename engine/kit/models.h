// The pure state machines of the puzzle kit: per-visit state (faces, entries, layouts, choices) and
// the moves on it. No display, no flags: the binding reads the gate and saves the done flag.
#pragma once
#include <array>
#include <string>
#include <vector>

namespace engine::kit {

// One face on: from the last face back to face 1.
int nextFace(int face, int faces);

// Dials (or switches, stepper tiles) with their face counts.
class DialModel {
public:
    DialModel(std::vector<int> start, std::vector<int> faceCounts);
    void advance(std::size_t dial); // from 0
    int face(std::size_t dial) const { return faces_.at(dial); }
    bool matches(const std::vector<int>& target) const { return faces_ == target; }

private:
    std::vector<int> faces_;
    std::vector<int> counts_;
};

class KeypadModel {
public:
    explicit KeypadModel(int displayLimit) : limit_(displayLimit) {}
    void type(char c);
    void reset();
    bool matches(const std::string& code, bool compareDisplay) const;
    const std::string& entered() const { return entered_; }
    const std::string& display() const { return display_; }

private:
    int limit_;
    std::string entered_, display_;
};

class WordModel {
public:
    void letter(const std::string& l);
    void clear();
    // Right: "Correct."; wrong: "Incorrect." and the word emptied.
    bool submit(const std::string& answer, bool gate);
    const std::string& word() const { return word_; }
    const std::string& verdict() const { return verdict_; }

private:
    std::string word_, verdict_;
};

// The entry of button names, compared name by name with the target.
class PressOrderModel {
public:
    enum class Outcome { Wrong, Right, Complete };
    explicit PressOrderModel(std::vector<std::string> target) : target_(std::move(target)) {}
    void append(const std::string& name) { entered_.push_back(name); }
    // Compares the last name with the one expected at its place; wrong empties the entry.
    Outcome compare();
    const std::vector<std::string>& entered() const { return entered_; }

private:
    std::vector<std::string> target_, entered_;
};

// Position form: tile j carries the position it occupies (j at entry); a pair of presses swaps two.
class TileSwapModel {
public:
    struct Swap {
        int a = 0, b = 0; // tiles from 1; 0: no swap
    };
    explicit TileSwapModel(int tiles);
    Swap press(int tile);
    int id(int tile) const { return ids_.at(tile - 1); }
    bool solved(const std::vector<int>& target) const { return ids_ == target; }

private:
    std::vector<int> ids_;
    std::vector<int> chosen_;
};

// Face form: two choices, then (after the wait) the faces are exchanged.
class FaceSwapModel {
public:
    enum class Outcome { Chosen, Pending, Ignored };
    explicit FaceSwapModel(std::vector<int> faces) : faces_(std::move(faces)) {}
    Outcome press(int tile);
    // Exchanges the two chosen tiles' faces and empties the choice; gives the two tiles.
    std::array<int, 2> commit();
    int face(int tile) const { return faces_.at(tile - 1); }
    bool solved(const std::vector<int>& target) const { return faces_ == target; }

private:
    std::vector<int> faces_;
    int first_ = 0, second_ = 0;
};

// Pieces slid into empty neighbours (face 1 empty), with rings that turn.
class SlideModel {
public:
    enum class Outcome { Nothing, Chosen, Moved, Cleared };
    using Adjacency = std::vector<std::vector<int>>; // [cell - 1]: neighbours from 1
    SlideModel(std::vector<int> faces, const Adjacency& adjacency)
        : faces_(std::move(faces)), adj_(adjacency) {}
    Outcome press(int cell);
    // Each cell of the ring takes the face of the cell before it; the first takes the last's.
    void turn(const std::vector<int>& ring);
    int face(int cell) const { return faces_.at(cell - 1); }
    int chosen() const { return chosen_; }
    bool solved(const std::vector<int>& target) const { return faces_ == target; }
    const std::vector<int>& faces() const { return faces_; }

private:
    std::vector<int> faces_;
    const Adjacency& adj_;
    int chosen_ = 0;
};
const SlideModel::Adjacency& hexAdjacency();
const SlideModel::Adjacency& ringAdjacency();
const std::array<std::vector<int>, 3>& rings();

// Tokens walked orthogonally on a 5 x 5 grid into the goal (1 goal, 2 token, 3 free).
class TokenGridModel {
public:
    enum class Outcome { Nothing, Chosen, Unchosen, Moved, Home };
    explicit TokenGridModel(std::vector<int> faces) : faces_(std::move(faces)) {}
    Outcome press(int cell);
    int face(int cell) const { return faces_.at(cell - 1); }
    int chosen() const { return chosen_; }
    int home() const { return home_; }

private:
    std::vector<int> faces_;
    int chosen_ = 0, home_ = 0;
};

} // namespace engine::kit

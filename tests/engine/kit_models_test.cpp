// The puzzle kit's models alone: dials, keypads, words, press orders and the boards' moves.
#include "engine/kit/models.h"

#include <gtest/gtest.h>

namespace {

using namespace engine::kit;

TEST(KitDials, PressesReachTheTargetAndWrapPastTheLastFace) {
    struct Case {
        std::vector<int> start, target, presses;
    };
    // A press adds one face, and after the last face comes 1. In the second case dial 0 goes 5, 1,
    // 2 in two presses and dial 1 goes 5, 1, 2, 3, 4 in four.
    const Case cases[] = {
        {{1, 1, 1, 1}, {4, 3, 4, 4}, {3, 2, 3, 3}}, // from face 1
        {{5, 5, 5, 5}, {2, 4, 1, 3}, {2, 4, 1, 3}}, // every dial passes its last face
    };
    for (const Case& c : cases) {
        DialModel dials(c.start, {5, 5, 5, 5});
        for (std::size_t d = 0; d < c.presses.size(); ++d) {
            // This holds because each dial in the cases needs at least one press. A row ending in
            // 0 presses would already match here, before its last dial's turn.
            EXPECT_FALSE(dials.matches(c.target));
            for (int p = 0; p < c.presses[d]; ++p) {
                dials.advance(d);
            }
        }
        EXPECT_TRUE(dials.matches(c.target));
    }
    // One press too many on dial 1: it needs the whole round again.
    DialModel dials({4, 3, 4, 4}, {5, 5, 5, 5});
    // Dial 0 starts on its target 4. The first press shows 5, the second wraps to 1, and three
    // more would be needed to show 4 again.
    dials.advance(0);
    EXPECT_EQ(dials.face(0), 5);
    dials.advance(0);
    EXPECT_EQ(dials.face(0), 1);
    EXPECT_FALSE(dials.matches({4, 3, 4, 4}));
    EXPECT_EQ(nextFace(2, 2), 1); // a two-face switch flips
}

TEST(KitKeypad, TheDisplayStopsAtItsLimitAndTheComparisonChoosesItsText) {
    KeypadModel pad(3);
    for (char c : std::string("1035")) {
        pad.type(c);
    }
    EXPECT_EQ(pad.display(), "103");
    EXPECT_EQ(pad.entered(), "1035");
    // The limit of 3 cuts the display alone. The flag picks the text to compare: true takes the
    // display "103", false the full entry "1035".
    EXPECT_TRUE(pad.matches("103", true));
    EXPECT_FALSE(pad.matches("103", false));
    pad.reset();
    EXPECT_EQ(pad.display(), "");
    EXPECT_FALSE(pad.matches("103", true));
}

TEST(KitWord, AWrongWordIsEmptiedAndTheNextLetterClearsTheVerdict) {
    WordModel word;
    word.letter("D");
    word.letter("O");
    EXPECT_FALSE(word.submit("CAT", true));
    EXPECT_EQ(word.verdict(), "Incorrect.");
    EXPECT_EQ(word.word(), "");
    word.letter("C");
    EXPECT_EQ(word.verdict(), "");
    word.letter("A");
    word.letter("T");
    // The right letters with a false gate count as a wrong answer and are emptied too. Were they
    // kept, the loop below would build "CATCAT" and the last submit would fail.
    EXPECT_FALSE(word.submit("CAT", false)) << "the gate is missing";
    for (const char* l : {"C", "A", "T"}) {
        word.letter(l);
    }
    EXPECT_TRUE(word.submit("CAT", true));
    EXPECT_EQ(word.verdict(), "Correct.");
}

TEST(KitPressOrder, NamesAreComparedOneByOneAndAWrongPressEmptiesTheEntry) {
    using O = PressOrderModel::Outcome;
    struct Case {
        std::vector<std::string> target, presses;
        std::vector<O> outcomes;
    };
    const Case cases[] = {
        {{"S1", "S2", "S3", "S4", "S5"}, {"S1", "S2", "S4"}, {O::Right, O::Right, O::Wrong}},
        {{"S1", "S2", "S3", "S4", "S5"},
         {"S1", "S2", "S3", "S4", "S5"},
         {O::Right, O::Right, O::Right, O::Right, O::Complete}},
        // Same digit on another button is wrong; a button occurs at each of its turns.
        {{"V9", "Y1", "U7", "K8", "L7"}, {"V9", "Y1", "L7"}, {O::Right, O::Right, O::Wrong}},
        {{"S1", "S2", "S1"}, {"S1", "S2", "S1"}, {O::Right, O::Right, O::Complete}},
        // After a wrong press the entry starts again from the first name.
        {{"S2", "S1"}, {"S1", "S2", "S1"}, {O::Wrong, O::Right, O::Complete}},
    };
    for (const Case& c : cases) {
        PressOrderModel panel(c.target);
        for (std::size_t i = 0; i < c.presses.size(); ++i) {
            panel.append(c.presses[i]);
            EXPECT_EQ(panel.compare(), c.outcomes[i]) << c.presses[i] << " at " << i;
        }
    }
    PressOrderModel full({"S1"});
    full.append("S1");
    full.append("S1"); // beyond the target's end
    // Two appends with no compare between them leave two names against a target of one, so the
    // comparison must not look up a second target name.
    EXPECT_EQ(full.compare(), O::Wrong);
    EXPECT_TRUE(full.entered().empty());
}

TEST(KitTileSwap, PairsOfPressesExchangePositions) {
    const std::vector<int> target{9, 8, 4, 7, 2, 5, 3, 6, 1};
    TileSwapModel board(9);
    EXPECT_EQ(board.press(1).a, 0);
    const auto swap = board.press(9);
    EXPECT_EQ(swap.a, 1);
    EXPECT_EQ(swap.b, 9);
    EXPECT_EQ(board.id(1), 9);
    EXPECT_EQ(board.id(9), 1);
    // A second press on a chosen tile is ignored: 3, 3, 4 swaps 3 and 4.
    EXPECT_EQ(board.press(3).a, 0);
    EXPECT_EQ(board.press(3).a, 0);
    EXPECT_EQ(board.press(4).b, 4);
    EXPECT_EQ(board.id(3), 4);
    EXPECT_EQ(board.id(4), 3);
    // The target reached by swaps along its cycles.
    TileSwapModel solve(9);
    // The pairs are positions, not tile numbers. After {1, 9} and {2, 8} the board reads 9 8 3 4 5
    // 6 7 2 1, so {8, 6} moves tile 2, which now lies at position 8, to position 6, and {6, 5}
    // takes it on to its place at 5.
    for (auto [a, b] : std::vector<std::pair<int, int>>{{1, 9}, {2, 8}, {8, 6}, {6, 5}, {3, 4}, {4, 7}}) {
        EXPECT_FALSE(solve.solved(target));
        solve.press(a);
        solve.press(b);
    }
    EXPECT_TRUE(solve.solved(target));
}

TEST(KitFaceSwap, TheSecondChoiceWaitsAndTheSameTileSwapsWithItself) {
    using O = FaceSwapModel::Outcome;
    FaceSwapModel board({2, 1, 3});
    EXPECT_EQ(board.press(1), O::Chosen);
    // A second press on the chosen tile counts here, while the tile swap board ignores it. The
    // swap is held back until commit, and a press made in between changes nothing.
    EXPECT_EQ(board.press(1), O::Pending);
    EXPECT_EQ(board.press(2), O::Ignored);
    board.commit();
    EXPECT_EQ(board.face(1), 2);
    EXPECT_EQ(board.press(1), O::Chosen);
    EXPECT_EQ(board.press(2), O::Pending);
    board.commit();
    EXPECT_TRUE(board.solved({1, 2, 3}));
}

TEST(KitSlides, TablesAreSymmetricAndRingsTurnOnce) {
    for (const auto* table : {&hexAdjacency(), &ringAdjacency()}) {
        for (std::size_t c = 1; c <= table->size(); ++c) {
            // Cells count from 1 and the table's rows from 0, hence the two subtractions. A
            // one-sided entry would let a piece slide into a cell and not back.
            for (int n : (*table)[c - 1]) {
                const auto& back = (*table)[static_cast<std::size_t>(n) - 1];
                EXPECT_NE(std::find(back.begin(), back.end(), static_cast<int>(c)), back.end())
                    << c << " and " << n;
            }
        }
    }
    EXPECT_EQ(hexAdjacency().size(), 19u);
    EXPECT_EQ(ringAdjacency().size(), 25u);
    std::vector<int> faces(25, 1);
    for (int c = 1; c <= 25; ++c) {
        // The faces run 2, 3, 4, 1 and over again, so cells with consecutive numbers differ. With
        // equal faces a turn that moves nothing would pass.
        faces[static_cast<std::size_t>(c) - 1] = 1 + c % 4;
    }
    for (const auto& ring : rings()) {
        SlideModel board(faces, ringAdjacency());
        board.turn(ring);
        EXPECT_EQ(board.face(ring[1]), faces[static_cast<std::size_t>(ring[0]) - 1]);
        EXPECT_EQ(board.face(ring[0]), faces[static_cast<std::size_t>(ring.back()) - 1]);
        // One turn is already done, so the loop adds seven to make eight. The comparison after it
        // covers the whole board, so cells outside the ring must have kept their faces as well.
        for (int i = 1; i < 8; ++i) {
            board.turn(ring);
        }
        EXPECT_EQ(board.faces(), faces) << "eight turns restore the ring";
    }
}

TEST(KitSlides, APieceMovesOnlyIntoAnEmptyNeighbour) {
    using O = SlideModel::Outcome;
    // Face 1 is an empty cell here, so only cells 1 and 2 hold pieces.
    std::vector<int> faces(19, 1);
    faces[0] = 2;
    faces[1] = 3;
    SlideModel hex(faces, hexAdjacency());
    EXPECT_EQ(hex.press(5), O::Nothing) << "empty, nothing chosen";
    EXPECT_EQ(hex.press(1), O::Chosen);
    EXPECT_EQ(hex.press(2), O::Chosen) << "the choice moves to the other piece";
    EXPECT_EQ(hex.press(1), O::Chosen);
    // Cell 19 is empty but no neighbour of cell 1, so the press drops the choice and leaves the
    // piece where it was.
    EXPECT_EQ(hex.press(19), O::Cleared);
    EXPECT_EQ(hex.face(19), 1);
    EXPECT_EQ(hex.chosen(), 0);
    EXPECT_EQ(hex.press(1), O::Chosen);
    EXPECT_EQ(hex.press(7), O::Moved);
    EXPECT_EQ(hex.face(7), 2);
    EXPECT_EQ(hex.face(1), 1);
}

TEST(KitTokenGrid, CornerTokensWalkToTheCentreGoal) {
    using O = TokenGridModel::Outcome;
    // Face 3 is an empty cell, 2 a token and 1 the goal, which goes on cell 13, index 12.
    std::vector<int> faces(25, 3);
    for (int c : {1, 5, 21, 25}) {
        faces[static_cast<std::size_t>(c) - 1] = 2;
    }
    faces[12] = 1;
    TokenGridModel grid(faces);
    EXPECT_EQ(grid.press(13), O::Nothing) << "the goal with no token chosen";
    EXPECT_EQ(grid.press(1), O::Chosen);
    EXPECT_EQ(grid.press(1), O::Unchosen);
    EXPECT_EQ(grid.press(7), O::Nothing) << "diagonal";
    // Each corner token: two steps to a cell beside the centre, then home.
    const std::vector<std::vector<int>> walks = {{1, 2, 7, 8, 13}, {5, 10, 9, 14, 13}, {21, 22, 17, 18, 13}};
    // The first press of a walk chooses the corner token and the later ones move it. The choice
    // travels with the token, so it needs no new press between steps.
    for (const auto& walk : walks) {
        for (int c : walk) {
            grid.press(c);
        }
    }
    EXPECT_EQ(grid.home(), 3);
    EXPECT_EQ(grid.face(1), 3);
    for (int c : {25, 20, 15, 14}) {
        EXPECT_NE(grid.press(c), O::Nothing) << c;
    }
    EXPECT_EQ(grid.press(13), O::Home);
    EXPECT_EQ(grid.home(), 4);
    EXPECT_EQ(grid.face(13), 1) << "the goal stays and takes every token";
}

} // namespace

// Jigsaw frames: pieces placed on the frame, the frame opening once all are placed.
#pragma once
#include "engine/kit/parts.h"

namespace engine::kit {

struct JigsawFrame {
    struct Piece {
        int item = 0;
        std::string picture; // "p1"
        std::string flag;
    };
    Common kit; // the receiver
    std::vector<Piece> pieces;
    std::string fillSound = "ObjectFix";
    bool pieceProgress = false; // each piece placed takes a progress step
    // Each piece's picture is a holder that plays in from its frame 2 (input off, on again one frame
    // before its last); its last frame, also shown on entry once placed, tests the frame, which then
    // opens (its done flag comes from its own timeline) or shows its end.
    bool piecesPlay = false;
};

// The paths and flags it names besides those of its place and common part.
void addRefs(Refs& refs, const JigsawFrame& k);

namespace detail {
void bindKind(const Env& env, const JigsawFrame& k);
// The check once a piece has been placed, and the drop of a piece (true when used).
void filled(KitFace& game, platform::Clip& receiver, const JigsawFrame& k);
bool dropOn(KitFace& game, int item, int slot, const JigsawFrame& k);
} // namespace detail

} // namespace engine::kit

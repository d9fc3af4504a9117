/*
 * Places pieces dropped on a frame and opens the frame once every piece's flag is set. A drop
 * stores the piece's flag and then either calls the check directly or plays the piece's holder,
 * whose last frame calls it. The flags are the only record of what is placed, so showing the clip
 * again rebuilds the pictures from them.
 */
#include "engine/kit/kinds/jigsaw_frame.h"

#include "engine/kit/common.h"
#include "engine/kit/kit_face.h"

#include <vector>

namespace engine::kit {

void addRefs(Refs& refs, const JigsawFrame& k) {
    for (const auto& p : k.pieces) {
        refs.child(p.picture);
        refs.flag(p.flag);
    }
}

namespace detail {

using platform::Clip;

void filled(KitFace& game, Clip& receiver, const JigsawFrame& k) {
    if (k.piecesPlay && isDone(game, k.kit)) {
        receiver.gotoAndStop(endOf(receiver, k.kit.timeline));
        return;
    }
    for (const auto& piece : k.pieces) {
        if (!game.state().flag(piece.flag)) {
            return;
        }
    }
    if (isDone(game, k.kit) || (k.piecesPlay && receiver.currentFrame() != 1)) {
        return; // done, or already opening (holders shown at entry each test it)
    }
    // Playing pieces leave the done flag to the frame's timeline; otherwise it is stored here,
    // before the opening starts.
    if (!k.piecesPlay) {
        setFlag(game, k.kit.doneFlag);
    }
    Hooks none;
    startOpening(Env{game, receiver, none}, k.kit.opening);
}

void bindKind(const Env& env, const JigsawFrame& k) {
    Env e = env;
    env.hooks.at(1, [e, &k] {
        for (const auto& piece : k.pieces) {
            if (auto p = e.clip.child(piece.picture)) {
                p->setVisible(e.game.state().flag(piece.flag));
            }
        }
    });
    // The choice yields a temporary list that ends with the loop, so the hook below copies the
    // piece's flag and keeps no reference to it.
    for (const auto& piece : k.piecesPlay ? k.pieces : std::vector<JigsawFrame::Piece>{}) {
        auto holder = control(env.clip, piece.picture);
        // The hooks need a rest frame, a start and an end: with 2 frames, input would come back on
        // frame 1, the rest frame. With 10, it comes back on 9 and the check runs on 10.
        if (!holder || holder->totalFrames() < 3) {
            continue;
        }
        Hooks own;
        Clip* h = holder.get();
        KitFace* game = &e.game;
        own.at(1, [game, h, flag = piece.flag] {
            h->stop();
            if (game->state().flag(flag)) {
                h->gotoAndStop(h->totalFrames());
            }
        });
        own.at(2, [game] { game->enablefalse(); });
        own.at(holder->totalFrames() - 1, [game] { game->enabletrue(); });
        own.at(holder->totalFrames(), [e, h, &k] {
            h->stop();
            filled(e.game, e.clip, k);
        });
        own.install(*holder);
    }
    bindEntry(env, k.kit, [] {});
    bindTimeline(env, k.kit.timeline);
}

bool dropOn(KitFace& game, int item, int slot, const JigsawFrame& k) {
    auto receiver = game.child<Clip>(k.kit.at.path);
    // Off frame 1 the frame is already opening or open, and the drop is refused.
    if (!receiver || receiver->currentFrame() != 1 || !touches(game, slot, *receiver)) {
        return false;
    }
    for (const auto& piece : k.pieces) {
        // Placed pieces are passed over, so two pieces sharing an item are filled in list order,
        // one per drop.
        if (piece.item != item || game.state().flag(piece.flag)) {
            continue;
        }
        useItem(game, item, slot);
        if (auto p = receiver->child(piece.picture)) {
            p->setVisible(true);
        }
        setFlag(game, piece.flag);
        sound(game, k.fillSound);
        if (k.pieceProgress) {
            game.NProgresscheck();
        }
        if (auto holder = k.piecesPlay ? control(*receiver, piece.picture) : nullptr) {
            holder->gotoAndPlay(2);
        } else {
            filled(game, *receiver, k);
        }
        return true;
    }
    return false;
}

} // namespace detail
} // namespace engine::kit

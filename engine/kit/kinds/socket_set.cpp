/*
 * Takes items dropped into sockets and completes the receiver once each socket's flag is set. A
 * drop uses the item, plays the socket and sets its flag. The completion check then runs at once
 * in the Engine form, or at the last frame of the socket's own timeline in the Clip form. The
 * flags carry the progress, and a socket's frame 1 reads its flag to show it filled again.
 */
#include "engine/kit/kinds/socket_set.h"

#include "engine/kit/common.h"
#include "engine/kit/kit_face.h"

#include <utility>

namespace engine::kit {

namespace {
// `j` counts from 0 but the generated names from 1: with two entries in `flags`, socket 2 falls
// back to `prefix` + "3".
std::string socketFlag(const SocketSet& k, std::size_t j) {
    return j < k.flags.size() ? k.flags[j] : k.prefix + std::to_string(j + 1);
}

bool allFilled(const KitFace& game, const SocketSet& k) {
    for (std::size_t j = 0; j < k.sockets.size(); ++j) {
        if (!game.state().flag(socketFlag(k, j))) {
            return false;
        }
    }
    return true;
}
} // namespace

void addRefs(Refs& refs, const SocketSet& k) {
    for (std::size_t j = 0; j < k.sockets.size(); ++j) {
        refs.child(k.sockets[j].child);
        refs.flag(socketFlag(k, j));
    }
    refs.flag(k.usedList);
}

namespace detail {

using platform::Clip;

// The Clip form only moves the receiver, to its end when done or to frame 2 when all are filled.
// The Engine form sets the done flag, applies the solve and starts the opening itself.
void filled(KitFace& game, Clip& receiver, const SocketSet& k) {
    if (k.form == SocketSet::Form::Clip) {
        if (isFlaggedDone(game, k.kit)) {
            receiver.gotoAndStop(endOf(receiver, k.kit.timeline));
        } else if (allFilled(game, k)) {
            if (k.kit.opening.stopOn) {
                receiver.gotoAndStop(2);
            } else {
                receiver.gotoAndPlay(2);
            }
        }
        return;
    }
    // The done flag is tested first, so a later call cannot apply the solve twice.
    if (isFlaggedDone(game, k.kit) || !allFilled(game, k)) {
        return;
    }
    if (k.stackedItem != 0) {
        const int kind = game.settings().stackKind(k.stackedItem);
        // Copies of the stacked item still in the state hold the completion back: for kind 4, the
        // count of "Gobj4" must be 0.
        if (kind != 0 && game.state().count("Gobj" + std::to_string(kind)) > 0) {
            return;
        }
    }
    // The set's progress step comes before its flag, so no moment between them can lose it.
    Solve rest = k.kit.solve;
    // Clearing `progress` in the copy keeps `applySolve` from stepping it a second time.
    if (std::exchange(rest.progress, false)) {
        game.NProgresscheck();
    }
    setFlag(game, k.kit.doneFlag);
    Hooks none;
    const Env env{game, receiver, none};
    applySolve(env, rest);
    startOpening(env, k.kit.opening);
}

void bindKind(const Env& env, const SocketSet& k) {
    Env e = env;
    bindEntry(env, k.kit, [] {});
    bindTimeline(env, k.kit.timeline);
    for (std::size_t j = 0; j < k.sockets.size(); ++j) {
        auto socket = control(env.clip, k.sockets[j].child);
        if (!socket) {
            continue;
        }
        // The socket's own timeline: filled at entry when its flag is set; its end may run the check.
        Hooks own;
        Clip* s = socket.get();
        const std::string flag = socketFlag(k, j);
        own.at(1, [e, s, flag] {
            s->stop();
            if (e.game.state().flag(flag)) {
                s->gotoAndStop(s->totalFrames());
            }
        });
        own.at(socket->totalFrames(), [e, s, &k] {
            s->stop();
            if (k.form == SocketSet::Form::Clip) {
                filled(e.game, e.clip, k);
            }
        });
        KitFace* game = &e.game;
        own.at(k.socketInputOff, [game] { game->enablefalse(); });
        // With 40 frames and `socketInputOn` -1, input comes back on frame 39.
        own.at(k.socketInputOn < 0 ? socket->totalFrames() + k.socketInputOn : k.socketInputOn,
               [game] { game->enabletrue(); });
        own.install(*socket);
    }
}

bool dropOn(KitFace& game, int item, int slot, const SocketSet& k) {
    auto receiver = k.kitDrops ? game.child<Clip>(k.kit.at.path) : nullptr;
    // A receiver that has left frame 1 takes no drop.
    if (!receiver || receiver->currentFrame() != 1) {
        return false;
    }
    for (std::size_t j = 0; j < k.sockets.size(); ++j) {
        const std::string flag = socketFlag(k, j);
        auto socket = control(*receiver, k.sockets[j].child);
        // The first socket that fits wins, so when two take the same item, an occupied or playing
        // one is passed over for the next one touched.
        if (k.sockets[j].item != item || game.state().flag(flag) || !socket || socket->currentFrame() != 1 ||
            !touches(game, slot, *socket)) {
            continue;
        }
        useItem(game, item, slot);
        if (!k.usedList.empty()) {
            game.state().append(k.usedList, 0);
        }
        sound(game, k.fillSound);
        socket->setVisible(true); // a socket that shows only once filled
        socket->gotoAndPlay(2);
        // The flag must be set before the check below, which counts this socket too.
        setFlag(game, flag);
        if (k.form == SocketSet::Form::Engine) {
            filled(game, *receiver, k);
        }
        return true;
    }
    return false;
}

} // namespace detail
} // namespace engine::kit

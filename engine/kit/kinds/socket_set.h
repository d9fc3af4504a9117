// Socket sets: items dropped into sockets, the receiver opening once all are filled.
#pragma once
#include "engine/kit/parts.h"

namespace engine::kit {

struct SocketSet {
    enum class Form { Engine, Clip };
    struct Socket {
        std::string child; // "i1"
        int item = 0;
    };
    Common
        kit; // the receiver: done flag = set flag; solve = at the set's completion; opening = delay and sound
    std::vector<Socket> sockets;
    std::string prefix;             // socket flags prefix + 1 .. prefix + k
    std::vector<std::string> flags; // or the sockets' own use flags, in order
    Form form = Form::Engine;
    int stackedItem = 0; // the sockets take copies of this stackable item
    std::string fillSound = "ObjectFix";
    std::string usedList;   // a list flag that takes one entry (0) per socket filled
    int socketInputOff = 0; // a socket's fill turns input off on this frame (0: never)
    int socketInputOn = 0;  // and on again on this one (negative: counted back from its last frame)
    bool kitDrops = true;   // false: the level's drop rules fill the sockets, the kit takes no drop
};

// The paths and flags it names besides those of its place and common part.
void addRefs(Refs& refs, const SocketSet& k);

namespace detail {
void bindKind(const Env& env, const SocketSet& k);
// The check once a socket has been filled (either form), and the engine form's drop (true when used).
void filled(KitFace& game, platform::Clip& receiver, const SocketSet& k);
bool dropOn(KitFace& game, int item, int slot, const SocketSet& k);
} // namespace detail

} // namespace engine::kit

// Drop targets: clips a drop rule starts, their done flag the use flag.
#pragma once
#include "engine/kit/parts.h"

namespace engine::kit {

// A press on `part` plays the child `plays` on from its current frame, in every state of the clip
// (a figure's idle animation); it changes no flag.
struct PressPlays {
    std::string part;
    std::string plays;
    Press press = Press::Click;
};

// A drop target: its done flag is its use flag; the drop rule starts it.
struct ItemUseClip {
    Common kit;
    PressPlays pressPlays; // empty part: none
};
// The inner view's target of a combination is a drop target whose end gives the new item.
using CombineView = ItemUseClip;

// The paths and flags it names besides those of its place and common part.
void addRefs(Refs& refs, const ItemUseClip& k);

namespace detail {
void bindKind(const Env& env, const ItemUseClip& k);
} // namespace detail

} // namespace engine::kit

// One binding per kind: the kind's controls armed on its clip, its model per visit, its flags.
#pragma once
#include "engine/kit/common.h"

namespace engine::kit::detail {

void bindKind(const Env& env, const DialLock& k);
void bindKind(const Env& env, const KeypadLock& k);
void bindKind(const Env& env, const WordLock& k);
void bindKind(const Env& env, const PressOrderPanel& k);
void bindKind(const Env& env, const TileSwapBoard& k);
void bindKind(const Env& env, const HexSlideBoard& k);
void bindKind(const Env& env, const RingRotationBoard& k);
void bindKind(const Env& env, const TokenGrid& k);
void bindKind(const Env& env, const StepperPanel& k);
void bindKind(const Env& env, const PickupClip& k);
void bindKind(const Env& env, const ItemUseClip& k);
void bindKind(const Env& env, const ClickReveal& k);
void bindKind(const Env& env, const StagedClip& k);
void bindKind(const Env& env, const DrawerClip& k);
void bindKind(const Env& env, const ClueClip& k);
void bindKind(const Env& env, const TakenHider& k);
void bindKind(const Env& env, const TaskClip& k);
void bindKind(const Env& env, const SocketSet& k);
void bindKind(const Env& env, const JigsawFrame& k);

// The socket set's check when a socket has been filled (either form).
void socketFilled(GameMc& game, platform::Clip& receiver, const SocketSet& k);
// The engine-form drops of the socket sets and jigsaw frames in the current view.
bool dropOnKit(GameMc& game, int item, int slot);
// The jigsaw frame's check when a piece has been placed.
void jigsawPlaced(GameMc& game, platform::Clip& receiver, const JigsawFrame& k);

} // namespace engine::kit::detail

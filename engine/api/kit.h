// The puzzle kit: the recurring kinds of clip every level is built from. A level lists its instances
// as rows (one struct per kind, written as aggregate initialisers in field order); the kit binds each
// row to its clip by art class (every instance of that class, nested ones included) or, without a
// class, by instance path on entry into its view. Only flags persist: faces, entries and layouts live
// in the clip and die with the view.
//
// Each kind is one file under kinds/: its row, its binding and what it names for the definition
// check. A new kind adds its file, its include here and its place in the list below.
#pragma once
#include "engine/kit/kinds/ask_dialog.h"
#include "engine/kit/kinds/click_reveal.h"
#include "engine/kit/kinds/clue_clip.h"
#include "engine/kit/kinds/counting_panel.h"
#include "engine/kit/kinds/dial_lock.h"
#include "engine/kit/kinds/drawer_clip.h"
#include "engine/kit/kinds/hex_slide_board.h"
#include "engine/kit/kinds/item_use_clip.h"
#include "engine/kit/kinds/jigsaw_frame.h"
#include "engine/kit/kinds/keypad_lock.h"
#include "engine/kit/kinds/loop_clip.h"
#include "engine/kit/kinds/paged_panel.h"
#include "engine/kit/kinds/pickup_clip.h"
#include "engine/kit/kinds/press_button.h"
#include "engine/kit/kinds/press_order_panel.h"
#include "engine/kit/kinds/ring_rotation_board.h"
#include "engine/kit/kinds/socket_set.h"
#include "engine/kit/kinds/staged_clip.h"
#include "engine/kit/kinds/stepper_panel.h"
#include "engine/kit/kinds/taken_hider.h"
#include "engine/kit/kinds/task_clip.h"
#include "engine/kit/kinds/tile_swap_board.h"
#include "engine/kit/kinds/token_grid.h"
#include "engine/kit/kinds/word_lock.h"

#include <string>
#include <variant>
#include <vector>

namespace engine::kit {

using Instance = std::variant<DialLock, KeypadLock, WordLock, PressOrderPanel, TileSwapBoard, HexSlideBoard,
                              RingRotationBoard, TokenGrid, StepperPanel, PickupClip, ItemUseClip,
                              ClickReveal, StagedClip, DrawerClip, ClueClip, TakenHider, TaskClip, SocketSet,
                              JigsawFrame, PressButton, CountingPanel, LoopClip, PagedPanel, AskDialog>;
using Instances = std::vector<Instance>;

const Place& placeOf(const Instance& instance);
// The done flag the hint rules and the skip test ("" for kinds without one).
const std::string& doneFlagOf(const Instance& instance);
// Paths in the game clip that the instance names: the clip and its controls.
std::vector<std::string> pathsOf(const Instance& instance);
// Every flag the instance reads or sets, for checking them against the level's table.
std::vector<std::string> flagsOf(const Instance& instance);

} // namespace engine::kit

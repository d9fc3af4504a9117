// Checks of what the art shows a player, over a display tree as the renderer draws it and over a
// module's art: captions that are the art's inner names (instance, class and label names) rather than
// a player's words, and texts drawn across each other or across a box. The art tests run them over
// every shipped class; a walk through the levels can run them on each view it enters.
#pragma once

#include "app/harness/fonts.h"
#include "platform/runtime/class_space.h"
#include "platform/runtime/display_object.h"

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace arttest {

// The inner names of a module's art.
struct InnerNames {
    std::set<std::string, std::less<>> names; // class, instance and frame-label names
    // The letters that lead its numbered names, lower case ("zoom" of "zoom18", "symbol" of
    // "Symbol9_27"), so that "Symbol 8" reads as a name too.
    std::set<std::string, std::less<>> stems;
};
InnerNames innerNames(const platform::ClassSpace& space);

// Why a caption reads as an inner name of the art (the word that does); none when it reads as a
// player's words.
std::optional<std::string> innerNameIn(std::string_view caption, const InnerNames& names);

// Why a caption tells a player what to do or what a thing is for rather than what it is (the words
// that do: "Stone: tie a rope", "Fire pit: needs wood"); none when it describes.
std::optional<std::string> instructionIn(std::string_view caption);

// Rectangles in one space that share more than a sliver, and one that lies within another; art laid
// edge to edge neither overlaps nor sticks out.
bool overlaps(const platform::Rect& a, const platform::Rect& b);
bool inside(const platform::Rect& in, const platform::Rect& out);

// The part of r inside clip (no clip: all of r); none when they share no area.
std::optional<platform::Rect> clipped(const platform::Rect& r, const std::optional<platform::Rect>& clip);
// An object's path under its parent's: its instance name, or its class when it has none.
std::string pathOf(const std::string& parent, const platform::DisplayObject& object);

struct Finding {
    std::string where; // a path of instance names, or a class of the art
    std::string what;
};

// Every caption and preset text of the module's art (each frame's caption, each child's look and
// text) that reads as an inner name; of the classes `only` lists, when given.
std::vector<Finding> artCaptionsThatAreNames(const platform::ClassSpace& space, const InnerNames& names,
                                             const std::set<std::string>* only = nullptr);
// Every caption and text the tree shows now that reads as an inner name.
std::vector<Finding> shownCaptionsThatAreNames(const platform::DisplayObject& root, const InnerNames& names);

// Every caption and text the tree shows now that tells a player what to do.
std::vector<Finding> shownInstructions(const platform::DisplayObject& root);

// The size a code that a player needs (two numbers or more in a row: "4 3 2") is drawn at, at least.
inline constexpr double kClueTextSize = 24;
// Codes the tree shows now only in letters smaller than that (a view's title, a small label).
std::vector<Finding> smallCodes(app::Fonts& fonts, const platform::DisplayObject& root);

// A clue as a view shows it: words a text field or a caption shows ("4 3 2"), or, with `instance`,
// a thing drawn at that path under the tree's root, on `frame` when it is not 0.
struct ShownClue {
    std::string text;
    std::string instance;
    int frame = 0;
};
// Why a player cannot read the clue in `area` (stage units) of what the tree shows now: it is not
// there, hidden, outside the area or smaller than kClueTextSize; empty when it reads.
std::string clueShown(app::Fonts& fonts, const platform::DisplayObject& root, const platform::Rect& area,
                      const ShownClue& clue);

// Every caption of the module's art that holds a code on a frame where no text field of its class (or
// beside it) draws that code at the clue's size; classes in `skip` (panels that hints open) and clips
// too small to hold the code at that size (a room's copy of a close-up) aside.
std::vector<Finding> artCodesDrawnSmall(const platform::ClassSpace& space, const std::set<std::string>& skip);

// Texts the tree shows now that a player cannot read whole: a text drawn across another one, or
// across the edge of a box drawn under or over it (a hotspot's caption over the clip it stands on).
// A text that a box drawn later hides wholly (a panel over a view) is not shown and not reported.
std::vector<Finding> crossedTexts(app::Fonts& fonts, const platform::DisplayObject& root);

// Hotspots (shown objects named like one of `scenes`, the views a press on them opens) over which the
// tree shows no text: neither a caption of their own nor one of the clip they stand on.
std::vector<Finding> silentHotspots(app::Fonts& fonts, const platform::DisplayObject& root,
                                    const std::set<std::string>& scenes);

// Shown objects that `counts` (something a player presses or picks up) that show a placeholder box
// (a fill, an outline or a caption) with no drawing of their own or below them.
std::vector<Finding> undrawnThings(const platform::DisplayObject& root,
                                   const std::function<bool(const platform::DisplayObject&)>& counts);

} // namespace arttest

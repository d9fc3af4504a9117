// How the renderer shows a caption (a clip's own text), and the bar every shown text has to clear at
// 1280x720: a contrast ratio against the fill it is drawn on (relative luminance as WCAG 2 defines it)
// and a smallest size. The art is held to the same numbers by a test over every placed text.
#pragma once

#include "app/harness/fonts.h"
#include "platform/runtime/display_object.h"
#include "platform/runtime/geometry.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

inline constexpr double kMinTextContrast = 4.5; // WCAG 2 level AA for body text
inline constexpr double kMinTextSize = 12;      // stage units, one pixel each at 1280x720
inline constexpr double kMaxCaptionSize = 22;

// Relative luminance of 0xRRGGBB, 0 (black) to 1 (white).
double relativeLuminance(std::uint32_t rgb);
// (lighter + 0.05) / (darker + 0.05): 1 for equal colours, 21 for black on white.
double contrastRatio(std::uint32_t a, std::uint32_t b);

// A caption's size follows its clip's height, never below the readable size. A clip that holds
// children shows its caption as a small label along its top edge, clear of what it holds.
inline constexpr double kHolderCaptionSize = 14;
double captionFontSize(const platform::Size& clipSize, bool holdsChildren);
// The size a caption is drawn at: its own size, made smaller (never below the readable size) until
// every word fits the caption box's width and all its lines the box's height.
// A clip about as large as the stage is a view or a page: its caption is a title along its top edge,
// laid out as a holder's label, so the view's content does not cut through it.
bool viewSized(const platform::Size& clipSize);
int fittedCaptionSize(Fonts& fonts, const std::string& caption, const platform::Size& clipSize,
                      bool holdsChildren);
// Where and how large a caption is drawn: at its fitted size in its caption box. A caption that
// does not fit even at the readable size (a small placeholder's name) is not drawn at all.
struct CaptionLayout {
    int pixels = 0;
    platform::Rect box;
    platform::Size ink; // the lines as drawn
    bool shown = false;
};
CaptionLayout layOutCaption(Fonts& fonts, const std::string& caption, const platform::Size& clipSize,
                            bool holdsChildren);
// Where a holder's label goes, in the clip's own units: along the top edge, else along the bottom
// edge; none when its children cover both (it would not show).
std::optional<platform::Rect> placeHolderLabel(const CaptionLayout& layout,
                                               const std::vector<platform::Rect>& children);
// Whether the renderer shows an object's caption as a holder's label: a view, a clip with a child
// that draws something, or a drawing whose caption is its label.
bool showsCaptionAsLabel(const platform::DisplayObject& object);
// Where the renderer draws an object's laid-out caption, in the object's own units: the lines
// centred in the caption box, or a holder's label clear of the children that show and cover it;
// none when the caption is not drawn (nor one a drawing shows as none).
std::optional<platform::Rect> captionInk(const CaptionLayout& layout, const platform::DisplayObject& object,
                                         bool asLabel);
// Whether the text, wrapped at the box's width, keeps every word whole and its lines within `height`
// (a caption's lines may use its clip's margin). Words of scripts written without spaces may break
// anywhere.
bool fitsBox(Fonts& fonts, const std::string& text, int pixelSize, const platform::Rect& box, double height);
// The box a caption is laid into, in the clip's own units: the clip less a small margin.
platform::Rect captionBox(const platform::Size& clipSize);
// Black or white, whichever reads better on the fill under the caption.
std::uint32_t captionColour(std::uint32_t fillUnder);

} // namespace app

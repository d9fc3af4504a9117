/*
 * Paints the stage's object tree through an SDL renderer, parents before their children. A draw
 * clears the output and walks the tree, handing down the transform, the alpha, the clip and the
 * colour that captions are set against; the painting helpers take rectangles in an object's own
 * units and turn them into output pixels. Texts and drawings are made as textures at their shown
 * pixel size and cached across draws, stamped with a frame counter so that unused ones can be
 * dropped. The textures belong to the SDL renderer, so this object must go before it does.
 */
#include "app/harness/stage_renderer.h"

#include "app/harness/text_look.h"
#include "platform/runtime/text_field.h"

#include <SDL.h>
#include <SDL_image.h>
#include <algorithm>
#include <cmath>
#include <vector>

namespace app {

namespace {

using platform::Rect;
using platform::Transform;

constexpr double kOutlinePixels = 2.0;
constexpr std::uint64_t kTextKeptFrames = 240; // texts and drawings unused this long are dropped
constexpr double kLabelPlate = 3.0;            // the plate's margin round a caption over a drawing

// Each cast keeps the low byte of its shift: 0x123456 gives 0x12, 0x34 and 0x56. Alpha is clamped
// first, as a value above 1 would wrap in a byte; 0.5 becomes 128.
SDL_Color colourOf(std::uint32_t rgb, double alpha) {
    return {static_cast<Uint8>(rgb >> 16), static_cast<Uint8>(rgb >> 8), static_cast<Uint8>(rgb),
            static_cast<Uint8>(std::lround(std::clamp(alpha, 0.0, 1.0) * 255))};
}

// Output pixels per own unit along each axis of the transform.
double scaleX(const Transform& t) {
    // The length of the transformed axis, so it holds under rotation too: a = 0 and b = 2, a
    // quarter turn at double size, still gives 2.
    return std::hypot(t.a, t.b);
}
double scaleY(const Transform& t) {
    return std::hypot(t.c, t.d);
}

// No rotation or skew: a rectangle stays a rectangle, drawn in one piece. (Two triangles would blend
// the pixels of their shared diagonal twice, which shows on translucent fills and glyph edges.)
bool axisAligned(const Transform& t) {
    return t.b == 0 && t.c == 0;
}

SDL_FRect outputRect(const Transform& t, const Rect& r) {
    const Rect o = t.apply(r);
    return {static_cast<float>(o.x), static_cast<float>(o.y), static_cast<float>(o.width),
            static_cast<float>(o.height)};
}

// Negative amounts shrink: x 10 and width 100 with dx -2 give x 12 and width 96.
Rect grown(const Rect& r, double dx, double dy) {
    return {r.x - dx, r.y - dy, r.width + 2 * dx, r.height + 2 * dy};
}

} // namespace

void StageRenderer::TextureFree::operator()(SDL_Texture* texture) const {
    SDL_DestroyTexture(texture);
}

StageRenderer::StageRenderer(SDL_Renderer* renderer) : renderer_(renderer) {}

StageRenderer::~StageRenderer() = default;

void StageRenderer::draw(const platform::Stage& stage, int width, int height) {
    // Counted up before drawing, so whatever this draw uses is stamped with the current frame and
    // survives the clean-up at the end.
    ++frame_;
    SDL_RenderSetClipRect(renderer_, nullptr);
    const SDL_Color bg = colourOf(kBackground, 1);
    SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, 255);
    SDL_RenderClear(renderer_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    // Each axis has its own scale, so an output of another aspect ratio stretches the picture. The
    // inverse in the call below cancels the stage's own transform, which drawObject multiplies in
    // again.
    const Transform toOutput{width / platform::Stage::kWidth, 0, 0, height / platform::Stage::kHeight, 0, 0};
    // The stage's own placement is the window's: only its look and children are drawn.
    drawObject(stage, toOutput * stage.localTransform().inverted(), 1.0, Clip{}, kBackground);
    SDL_RenderSetClipRect(renderer_, nullptr);
    // An entry last used in frame 10 stays through frame 250 and goes in frame 251. The sum is on
    // this side because subtracting from a small unsigned frame number would wrap.
    std::erase_if(texts_,
                  [&](const auto& entry) { return entry.second.lastUsed + kTextKeptFrames < frame_; });
    std::erase_if(drawings_,
                  [&](const auto& entry) { return entry.second.lastUsed + kTextKeptFrames < frame_; });
}

void StageRenderer::applyClip(const Clip& clip) {
    if (!clip.active) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    const SDL_Rect r{clip.x, clip.y, clip.w, clip.h};
    SDL_RenderSetClipRect(renderer_, &r);
}

// Paints glow, fill or drawing, outline and text in that order, then the children on top. The
// colour in under is the nearest fill at or above the object, and caption colours are chosen from
// it. An object that is hidden or has no alpha takes its whole subtree with it.
void StageRenderer::drawObject(const platform::DisplayObject& object, const Transform& toParentOutput,
                               double parentAlpha, Clip clip, std::uint32_t under) {
    if (!object.visible()) {
        return;
    }
    // Alphas multiply down the tree: 0.5 inside 0.5 shows at 0.25.
    const double alpha = parentAlpha * object.alpha();
    if (alpha <= 0) {
        return;
    }
    const Transform t = toParentOutput * object.localTransform();
    // Set anew for each object, since the subtree of an earlier sibling may have left a narrower
    // clip behind.
    applyClip(clip);
    if (object.glow()) {
        glow(t, object.localBounds(), alpha);
    }
    const platform::Look& look = object.look();
    const platform::Size size = object.size();
    const Rect own{0, 0, size.width, size.height};
    // A drawing stands in for the placeholder's fill and outline; the fill stays the colour its
    // caption and its children's are set against.
    const std::string& file = object.drawing();
    // The call both paints the drawing and tells whether it could; on false the placeholder's fill
    // and outline are painted as if no file were named.
    const bool drawn = !file.empty() && drawing(t, own, file, alpha);
    if (look.fill) {
        if (!drawn) {
            fill(t, own, *look.fill, alpha);
        }
        under = *look.fill;
    }
    // Offset -2 with thickness 2 puts the ring just inside the edge, so it does not spill over
    // neighbours.
    if (look.outline && !drawn) {
        outline(t, own, *look.outline, alpha, kOutlinePixels, -kOutlinePixels);
    }
    // A text field shows its text and never reaches the caption branch, even when the text is
    // empty.
    if (const auto* field = dynamic_cast<const platform::TextField*>(&object)) {
        drawText(*field, t, alpha, own);
    } else if (const std::string caption = object.caption(); !caption.empty()) {
        // A clip with children keeps its caption along its top edge, clear of what it holds.
        const bool asLabel = showsCaptionAsLabel(object);
        const CaptionLayout& layout = captionLayout(caption, size, asLabel);
        if (const auto ink = captionInk(layout, object, asLabel)) {
            if (drawn) {
                // On a plate of the colour it is set against, so it reads over any drawing.
                fill(t, grown(*ink, kLabelPlate, kLabelPlate), under, alpha);
            }
            // A label is placed at the height of its measured ink and drawn from the top; other
            // captions are centred in the layout's box.
            if (asLabel) {
                text(t, {layout.box.x, ink->y, layout.box.width, ink->height}, caption, layout.pixels,
                     captionColour(under), TextAlign::Centre, false, alpha);
            } else {
                text(t, layout.box, caption, layout.pixels, captionColour(under), TextAlign::Centre, true,
                     alpha);
            }
        }
    }

    // The mask limits the children only: the object's own fill, outline and text are already
    // painted with the clip it was given.
    Clip inner = clip;
    if (object.mask()) {
        const Rect r = t.apply(*object.mask());
        // Rounded outwards so that partly covered edge pixels still show: 10.4 to 20.2 becomes 10
        // to 21, a width of 11.
        const int left = static_cast<int>(std::floor(r.x));
        const int top = static_cast<int>(std::floor(r.y));
        const int right = static_cast<int>(std::ceil(r.right()));
        const int bottom = static_cast<int>(std::ceil(r.bottom()));
        Clip masked{true, left, top, right - left, bottom - top};
        // A nested mask can only narrow the clip it inherits, so a child never shows outside an
        // outer mask.
        if (clip.active) {
            const SDL_Rect a{clip.x, clip.y, clip.w, clip.h};
            const SDL_Rect b{masked.x, masked.y, masked.w, masked.h};
            SDL_Rect both{};
            if (!SDL_IntersectRect(&a, &b, &both)) {
                return; // nothing of the children can show
            }
            masked = Clip{true, both.x, both.y, both.w, both.h};
        }
        // A mask without area hides all the children.
        if (masked.w <= 0 || masked.h <= 0) {
            return;
        }
        inner = masked;
    }
    // Later children are painted over earlier ones. Each gets this object's full transform and
    // alpha, and the narrowed clip.
    for (const auto& child : object.children()) {
        drawObject(*child, t, alpha, inner, under);
    }
}

const CaptionLayout& StageRenderer::captionLayout(const std::string& caption, const platform::Size& size,
                                                  bool holds) {
    // The "h" keeps the layout of a caption that shares its object with children apart from the
    // plain one of the same text and size. The caption comes last, so its characters cannot be
    // confused with the other parts.
    std::string key =
        std::to_string(size.width) + 'x' + std::to_string(size.height) + (holds ? "h:" : ":") + caption;
    auto found = captionLayouts_.find(key);
    if (found == captionLayouts_.end()) {
        found = captionLayouts_.emplace(std::move(key), layOutCaption(fonts_, caption, size, holds)).first;
    }
    return found->second;
}

void StageRenderer::drawText(const platform::TextField& field, const Transform& t, double alpha,
                             const Rect& own) {
    const auto& style = field.style();
    // Without a width there is no edge or middle to align to, so such a field goes left whatever
    // its style says.
    const TextAlign align = own.width <= 0 || style.align == platform::TextField::Align::Left
                                ? TextAlign::Left
                            : style.align == platform::TextField::Align::Right ? TextAlign::Right
                                                                               : TextAlign::Centre;
    // A field without a size shows its text on one line from its corner.
    const Rect box = own.width > 0 ? own : Rect{0, 0, platform::Stage::kWidth * 4, style.fontSize * 2};
    text(t, box, field.text(), style.fontSize, style.colour, align, false, alpha);
}

// Upright rectangles take SDL's rectangle fill, turned or skewed ones two triangles. An empty
// rectangle paints nothing, so callers such as outline need not test their strips.
void StageRenderer::fill(const Transform& t, const Rect& r, std::uint32_t colour, double alpha) {
    if (r.empty()) {
        return;
    }
    const SDL_Color c = colourOf(colour, alpha);
    if (axisAligned(t)) {
        const SDL_FRect o = outputRect(t, r);
        SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
        // An opaque fill is a plain copy: blending every pixel is the software renderer's main cost.
        SDL_SetRenderDrawBlendMode(renderer_, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_RenderFillRectF(renderer_, &o);
        // The triangle path below sets no mode of its own: without a texture, SDL_RenderGeometry
        // blends by the renderer's draw mode, so blending has to be back on.
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        return;
    }
    const platform::Point corners[4] = {
        t.apply(platform::Point{r.x, r.y}), t.apply(platform::Point{r.right(), r.y}),
        t.apply(platform::Point{r.x, r.bottom()}), t.apply(platform::Point{r.right(), r.bottom()})};
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i) {
        v[i] = SDL_Vertex{{static_cast<float>(corners[i].x), static_cast<float>(corners[i].y)}, c, {0, 0}};
    }
    // The corners run top left, top right, bottom left, bottom right; the two triangles share the
    // diagonal from 1 to 2.
    static constexpr int kIndices[6] = {0, 1, 2, 1, 3, 2};
    SDL_RenderGeometry(renderer_, nullptr, v, 4, kIndices, 6);
}

// The ring runs from offset to offset + thickness, measured outwards from the edge of r. At scale
// 2, offset -2 and thickness 2 give an inner rectangle one own unit inside r and an outer one
// equal to r.
void StageRenderer::outline(const Transform& t, const Rect& r, std::uint32_t colour, double alpha,
                            double thickness, double offset) {
    const double sx = scaleX(t);
    const double sy = scaleY(t);
    // The scales are divisors below, so an object squashed flat must leave here.
    if (sx <= 0 || sy <= 0 || r.empty()) {
        return;
    }
    // A ring between two rectangles, sized in output pixels whatever the object's scale.
    const Rect in = grown(r, offset / sx, offset / sy);
    const Rect out = grown(r, (offset + thickness) / sx, (offset + thickness) / sy);
    // Too small to have a hole: 3 pixels across with a 2 pixel ring on both sides leaves nothing
    // inside, so the whole is painted solid.
    if (in.empty()) {
        fill(t, out, colour, alpha);
        return;
    }
    // The top and bottom strips take the full width and the side strips only the height between
    // them. No corner is painted twice, which would show as a darker spot on a translucent ring.
    fill(t, {out.x, out.y, out.width, in.y - out.y}, colour, alpha);
    fill(t, {out.x, in.bottom(), out.width, out.bottom() - in.bottom()}, colour, alpha);
    fill(t, {out.x, in.y, in.x - out.x, in.height}, colour, alpha);
    fill(t, {in.right(), in.y, out.right() - in.right(), in.height}, colour, alpha);
}

void StageRenderer::glow(const Transform& t, const Rect& r, double alpha) {
    // Rings fading outwards: a halo that shows on any fill and on none.
    static constexpr double kRingAlpha[] = {0.85, 0.6, 0.4, 0.22, 0.1};
    constexpr double kRing = 3.0;
    // Ring i covers 3i to 3i + 3 output pixels outside the edge, so the five rings touch without
    // overlapping and the halo reaches 15 pixels out.
    for (std::size_t i = 0; i < std::size(kRingAlpha); ++i) {
        outline(t, r, kGlow, alpha * kRingAlpha[i], kRing, kRing * static_cast<double>(i));
    }
}

// Draws through a cached texture, made the first time this text is shown with this size, colour,
// wrap width and alignment. The box only limits the width; taller text is not cut off.
void StageRenderer::text(const Transform& t, const Rect& box, const std::string& utf8, double fontSize,
                         std::uint32_t colour, TextAlign align, bool centreVertically, double alpha) {
    const double sy = scaleY(t);
    if (utf8.empty() || sy <= 0 || box.width <= 0 || !fonts_.available()) {
        return;
    }
    // Glyphs are made at the size they show, then stretched with the stage like everything else.
    const int pixels = static_cast<int>(std::lround(fontSize * sy));
    // The vertical scale serves for the width too, because the texture is divided by sy again
    // below. At sy 1.5 a box 100 wide wraps at 150 pixels, and a texture that wide comes back as
    // 100 own units.
    const int wrap = std::max(1, static_cast<int>(box.width * sy));
    // Alpha and position are left out of the key, as they are applied when copying: a text that
    // fades or moves reuses its texture.
    std::string key = std::to_string(pixels) + ':' + std::to_string(colour) + ':' + std::to_string(wrap) +
                      ':' + std::to_string(static_cast<int>(align)) + ':' + utf8;
    auto found = texts_.find(key);
    if (found == texts_.end()) {
        CachedText cached;
        // When rendering fails the entry is stored without a texture, so the attempt is not
        // repeated each frame while the text stays in use.
        if (SurfacePtr surface = fonts_.render(utf8, pixels, colour, wrap, align)) {
            keep(*surface, cached);
        }
        found = texts_.emplace(std::move(key), std::move(cached)).first;
    }
    CachedText& cached = found->second;
    cached.lastUsed = frame_;
    if (!cached.texture) {
        return;
    }
    const double w = cached.width / sy;
    const double h = cached.height / sy;
    const double x = align == TextAlign::Left    ? box.x
                     : align == TextAlign::Right ? box.right() - w
                                                 : box.x + (box.width - w) / 2;
    const double y = centreVertically ? box.y + (box.height - h) / 2 : box.y;
    copy(cached.texture.get(), t, {x, y, w, h}, alpha);
}

// The texture is a copy, so the surface stays the caller's to free. Width and height are in output
// pixels; a null texture, not a zero size, is the mark of failure that callers test.
void StageRenderer::keep(SDL_Surface& surface, CachedText& cached) {
    cached.texture.reset(SDL_CreateTextureFromSurface(renderer_, &surface));
    cached.width = surface.w;
    cached.height = surface.h;
    if (cached.texture) {
        SDL_SetTextureBlendMode(cached.texture.get(), SDL_BLENDMODE_BLEND);
    }
}

void StageRenderer::copy(SDL_Texture* texture, const Transform& t, const Rect& r, double alpha) {
    if (axisAligned(t)) {
        SDL_SetTextureAlphaMod(texture, colourOf(0, alpha).a);
        // Whole output pixels: images made at their shown size stay sharp.
        SDL_FRect o = outputRect(t, r);
        // Only the corner is rounded, not the size: rounding the size as well could stretch an
        // image by a pixel and blur it.
        o.x = std::round(o.x);
        o.y = std::round(o.y);
        SDL_RenderCopyF(renderer_, texture, nullptr, &o);
        return;
    }
    SDL_SetTextureAlphaMod(texture, 255);
    const platform::Point corners[4] = {
        t.apply(platform::Point{r.x, r.y}), t.apply(platform::Point{r.right(), r.y}),
        t.apply(platform::Point{r.x, r.bottom()}), t.apply(platform::Point{r.right(), r.bottom()})};
    // In the same order as the corners above; a mismatch would mirror or twist the image.
    static constexpr SDL_FPoint kUv[4] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    // White leaves the texture's colours as they are, and the alpha goes in with the corners.
    const SDL_Color c = colourOf(0xFFFFFF, alpha);
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i) {
        v[i] = SDL_Vertex{{static_cast<float>(corners[i].x), static_cast<float>(corners[i].y)}, c, kUv[i]};
    }
    static constexpr int kIndices[6] = {0, 1, 2, 1, 3, 2};
    SDL_RenderGeometry(renderer_, texture, v, 4, kIndices, 6);
}

// Returns false when nothing was painted, because the shown size rounds to zero or the file gave
// no image; the caller then paints its placeholder.
bool StageRenderer::drawing(const Transform& t, const Rect& r, const std::string& file, double alpha) {
    const double sx = scaleX(t);
    const double sy = scaleY(t);
    const int width = static_cast<int>(std::lround(r.width * sx));
    const int height = static_cast<int>(std::lround(r.height * sy));
    if (width <= 0 || height <= 0) {
        return false;
    }
    // The pixel size is part of the key, so an object that changes scale gets a new texture for
    // each size it passes through. Those left behind go after the kept frames.
    std::string key = std::to_string(width) + 'x' + std::to_string(height) + ':' + file;
    auto found = drawings_.find(key);
    if (found == drawings_.end()) {
        // Read and rasterised at the size it shows, the first time it shows at that size.
        CachedDrawing cached;
        // A file that cannot be opened or read also leaves an entry without a texture, which
        // spares the disk a new attempt on each draw.
        if (SDL_RWops* in = SDL_RWFromFile(file.c_str(), "rb")) {
            SurfacePtr surface(IMG_LoadSizedSVG_RW(in, width, height));
            // IMG_LoadSizedSVG_RW does not close the stream, so it is closed here whether or not
            // an image came back.
            SDL_RWclose(in);
            if (surface) {
                keep(*surface, cached);
            }
        }
        found = drawings_.emplace(std::move(key), std::move(cached)).first;
    }
    CachedDrawing& cached = found->second;
    cached.lastUsed = frame_;
    if (!cached.texture) {
        return false;
    }
    // The image may be narrower or lower than asked, so its real size is used and centred: 60
    // pixels in a rectangle 100 wide at scale 1 leave 20 on each side.
    const double w = cached.width / sx;
    const double h = cached.height / sy;
    copy(cached.texture.get(), t, {r.x + (r.width - w) / 2, r.y + (r.height - h) / 2, w, h}, alpha);
    return true;
}

} // namespace app

// Draws the display tree into an SDL renderer: the window's and the screenshot's software one alike.
// The stage is stretched over the whole output (exact fit, aspect not kept). Each object is drawn in
// depth order with its drawing (an SVG file, rasterised at the size it shows when first drawn and kept)
// or its placeholder look (fill, outline), its caption or its text, honouring visibility, alpha,
// scale, rotation, masks and the glow flag.
#pragma once

#include "app/harness/fonts.h"
#include "app/harness/text_look.h"
#include "platform/runtime/stage.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Rect;

namespace platform {
class TextField;
}

namespace app {

class StageRenderer {
public:
    explicit StageRenderer(SDL_Renderer* renderer); // not owned; must outlive this object
    ~StageRenderer();
    StageRenderer(const StageRenderer&) = delete;
    StageRenderer& operator=(const StageRenderer&) = delete;

    // Clears the output (width x height pixels) and draws the stage over it; the caller presents.
    void draw(const platform::Stage& stage, int width, int height);

    // How many texts it has rendered into images so far (measuring included).
    std::uint64_t textRenders() const { return fonts_.renders(); }

    // Colours the renderer uses where the art gives none.
    static constexpr std::uint32_t kBackground = 0x1E1E24;
    static constexpr std::uint32_t kGlow = 0xFFD84A;

private:
    struct Clip {
        bool active = false;
        int x = 0, y = 0, w = 0, h = 0;
    };
    struct TextureFree {
        void operator()(SDL_Texture* texture) const;
    };
    struct CachedText {
        std::unique_ptr<SDL_Texture, TextureFree> texture;
        int width = 0;
        int height = 0;
        std::uint64_t lastUsed = 0;
    };
    using CachedDrawing = CachedText; // an empty texture: the file could not be drawn

    // under: the fill the object is drawn over (its nearest filled ancestor's, else the background),
    // which a caption without a fill of its own is coloured against.
    void drawObject(const platform::DisplayObject& object, const platform::Transform& toOutput, double alpha,
                    Clip clip, std::uint32_t under);
    void drawText(const platform::TextField& field, const platform::Transform& t, double alpha,
                  const platform::Rect& own);
    void fill(const platform::Transform& t, const platform::Rect& r, std::uint32_t colour, double alpha);
    void outline(const platform::Transform& t, const platform::Rect& r, std::uint32_t colour, double alpha,
                 double thickness, double offset);
    void glow(const platform::Transform& t, const platform::Rect& r, double alpha);
    // The SVG file fitted into r (aspect kept, centred); false when it cannot be drawn.
    bool drawing(const platform::Transform& t, const platform::Rect& r, const std::string& file,
                 double alpha);
    // A texture of w x h pixels laid over r (own units) as it stands.
    // The surface as a blended texture of its size, kept in `cached`.
    void keep(SDL_Surface& surface, CachedText& cached);
    void copy(SDL_Texture* texture, const platform::Transform& t, const platform::Rect& r, double alpha);
    // Text laid into box (own coordinates) at fontSize stage units.
    void text(const platform::Transform& t, const platform::Rect& box, const std::string& utf8,
              double fontSize, std::uint32_t colour, TextAlign align, bool centreVertically, double alpha);
    void applyClip(const Clip& clip);
    // Fitted once, then kept.
    const CaptionLayout& captionLayout(const std::string& caption, const platform::Size& size,
                                       bool holdsChildren);

    SDL_Renderer* renderer_;
    Fonts fonts_;
    std::unordered_map<std::string, CachedText> texts_;
    std::unordered_map<std::string, CachedDrawing> drawings_; // by file and pixel size
    std::unordered_map<std::string, CaptionLayout> captionLayouts_;
    std::uint64_t frame_ = 0;
};

} // namespace app

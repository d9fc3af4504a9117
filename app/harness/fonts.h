// Text for the renderer: DejaVu Sans first, then fonts that cover the scripts it lacks (Devanagari,
// Thai, Chinese, Japanese, Korean), each text shaped for its script and direction as far as SDL2_ttf's
// HarfBuzz allows.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct SDL_Surface;
typedef struct _TTF_Font TTF_Font;

namespace app {

struct SurfaceFree {
    void operator()(SDL_Surface* surface) const;
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceFree>;

enum class TextAlign { Left, Centre, Right };

// The script a text is written in, as far as shaping needs it.
struct TextScript {
    const char* script = "Latn"; // ISO 15924, as HarfBuzz names it
    bool rightToLeft = false;
};
TextScript detectScript(std::u32string_view text);
std::u32string decodeUtf8(std::string_view text); // bad bytes become U+FFFD

class Fonts {
public:
    Fonts();
    ~Fonts();
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;

    // False when no font file could be found: text is then not drawn.
    bool available() const { return !faces_.empty(); }

    // Whether one of the fonts has every glyph of the text.
    bool covers(std::string_view text);

    // The text in 0xRRGGBB at pixelSize, wrapped at wrapWidth pixels (0: one line per '\n'),
    // or nullptr for empty text or no font.
    SurfacePtr render(std::string_view text, int pixelSize, std::uint32_t colour, int wrapWidth,
                      TextAlign align);

    // Width and height in pixels of the text as render() would make it, from the font's metrics (nothing
    // is rendered); 0 x 0 for empty text or no font.
    struct Extent {
        int width = 0;
        int height = 0;
    };
    Extent measure(std::string_view text, int pixelSize, int wrapWidth);

    // How many texts have been rendered into images so far.
    std::uint64_t renders() const { return renders_; }

private:
    struct FontClose {
        void operator()(TTF_Font* font) const;
    };
    TTF_Font* font(std::size_t face, int pixelSize);
    // The font render() uses for the text, set up to shape it for its script and direction.
    TTF_Font* shaping(std::string_view text, int pixelSize);
    static std::vector<std::size_t> lineStarts(TTF_Font* font, std::string& text, int wrap);
    // The first face that has every glyph, else the one that misses fewest; missing counts those.
    std::size_t faceFor(const std::u32string& text, int pixelSize, std::size_t* missing = nullptr);

    bool ttfStarted_ = false;
    std::uint64_t renders_ = 0;
    std::vector<std::string> faces_; // font files, in order of preference
    std::map<std::pair<std::size_t, int>, std::unique_ptr<TTF_Font, FontClose>> open_;
};

} // namespace app

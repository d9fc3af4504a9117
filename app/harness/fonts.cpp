#include "app/harness/fonts.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <algorithm>
#include <filesystem>
#include <optional>

namespace app {

namespace {

// Font files looked for, best first; the first that exists of each group is used.
const std::vector<std::vector<const char*>> kFaceCandidates{
    {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "/usr/share/fonts/dejavu/DejaVuSans.ttf"},
    {"/usr/share/fonts/truetype/freefont/FreeSans.ttf", "/usr/share/fonts/gnu-free/FreeSans.ttf"},
    {"/usr/share/fonts/truetype/freefont/FreeSerif.ttf", "/usr/share/fonts/gnu-free/FreeSerif.ttf"},
    {"/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", "/usr/share/fonts/wqy-microhei/wqy-microhei.ttc"},
};

bool within(char32_t c, char32_t first, char32_t last) {
    return c >= first && c <= last;
}

// One character of UTF-8 text as SDL_ttf's line breaking steps over it: its code point where the
// breaking looks at it (a break character, a byte order mark; anything else may come out as U+FFFD)
// and the bytes it takes. A lead byte claims up to five more bytes; the step ends early at the first
// byte that does not continue it, or at the end of the text.
std::pair<char32_t, std::size_t> stepUtf8(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    const std::size_t claimed = lead >= 0xFE   ? 0
                                : lead >= 0xFC ? 5
                                : lead >= 0xF8 ? 4
                                : lead >= 0xF0 ? 3
                                : lead >= 0xE0 ? 2
                                : lead >= 0xC0 ? 1
                                               : 0;
    char32_t c = lead < 0x80 ? lead : lead >= 0xC0 && lead < 0xFE ? lead & (0x3F >> claimed) : U'\uFFFD';
    std::size_t used = 1;
    while (used <= claimed && used < text.size()) {
        const auto next = static_cast<unsigned char>(text[used]);
        if ((next & 0xC0) != 0x80) {
            return {U'\uFFFD', used};
        }
        c = (c << 6) | (next & 0x3F);
        ++used;
    }
    return {used <= claimed ? U'\uFFFD' : c, used};
}

} // namespace

// Where each line of the wrapped rendering starts, as SDL_ttf breaks the text: as many characters as
// its measure fits in wrap pixels (at least one), then back to just after the last space, tab or line
// break among them, unless the text ends there; a line break ends a line at once and becomes a NUL of
// `text`. Without a wrap width only '\n' breaks lines. Empty when the measure fails.
std::vector<std::size_t> Fonts::lineStarts(TTF_Font* font, std::string& text, int wrap) {
    std::vector<std::size_t> starts;
    std::size_t at = 0;
    do {
        starts.push_back(at);
        int extent = 0;
        int fitting = 0;
        if (TTF_MeasureUTF8(font, text.c_str() + at, wrap, &extent, &fitting) != 0) {
            return {};
        }
        if (wrap != 0 && fitting == 0) {
            fitting = 1;
        }
        int counted = 0;
        std::optional<std::size_t> afterBreak;
        while (at < text.size()) {
            const auto [c, used] = stepUtf8(std::string_view(text).substr(at));
            at += used;
            if (c == U'\uFEFF') {
                continue;
            }
            ++counted;
            const bool breaks = wrap > 0 ? c == U' ' || c == U'\t' || c == U'\r' || c == U'\n' : c == U'\n';
            if (breaks) {
                afterBreak = at;
                if (c == U'\n' || c == U'\r') {
                    text[at - 1] = '\0';
                    break;
                }
            }
            if (counted == fitting) {
                break;
            }
        }
        if (afterBreak && at < text.size()) {
            at = *afterBreak;
        }
    } while (at < text.size());
    return starts;
}

void SurfaceFree::operator()(SDL_Surface* surface) const {
    SDL_FreeSurface(surface);
}
void Fonts::FontClose::operator()(TTF_Font* font) const {
    TTF_CloseFont(font);
}

std::u32string decodeUtf8(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        int extra = lead < 0x80           ? 0
                    : (lead >> 5) == 0x6  ? 1
                    : (lead >> 4) == 0xE  ? 2
                    : (lead >> 3) == 0x1E ? 3
                                          : -1;
        char32_t c = extra == 0 ? lead : extra == 1 ? lead & 0x1F : extra == 2 ? lead & 0x0F : lead & 0x07;
        bool ok = extra >= 0 && i + static_cast<std::size_t>(extra) < text.size();
        for (int k = 1; ok && k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            ok = (next & 0xC0) == 0x80;
            c = (c << 6) | (next & 0x3F);
        }
        if (!ok) {
            out.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        out.push_back(c);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

TextScript detectScript(std::u32string_view text) {
    for (const char32_t c : text) {
        if (within(c, 0x0600, 0x06FF) || within(c, 0x0750, 0x077F) || within(c, 0xFB50, 0xFDFF) ||
            within(c, 0xFE70, 0xFEFF)) {
            return {"Arab", true};
        }
        if (within(c, 0x0590, 0x05FF)) {
            return {"Hebr", true};
        }
        if (within(c, 0x0900, 0x097F)) {
            return {"Deva", false};
        }
        if (within(c, 0x0E00, 0x0E7F)) {
            return {"Thai", false};
        }
    }
    return {};
}

Fonts::Fonts() {
    if (TTF_Init() != 0) {
        return;
    }
    ttfStarted_ = true;
    for (const auto& group : kFaceCandidates) {
        for (const char* path : group) {
            std::error_code ec;
            if (std::filesystem::is_regular_file(path, ec)) {
                faces_.emplace_back(path);
                break;
            }
        }
    }
}

Fonts::~Fonts() {
    open_.clear();
    if (ttfStarted_) {
        TTF_Quit(); // counted: other users of SDL_ttf keep it running
    }
}

TTF_Font* Fonts::font(std::size_t face, int pixelSize) {
    const auto key = std::make_pair(face, pixelSize);
    auto found = open_.find(key);
    if (found == open_.end()) {
        found =
            open_
                .emplace(key,
                         std::unique_ptr<TTF_Font, FontClose>(TTF_OpenFont(faces_[face].c_str(), pixelSize)))
                .first;
    }
    return found->second.get();
}

bool Fonts::covers(std::string_view text) {
    if (faces_.empty()) {
        return false;
    }
    std::size_t missing = 0;
    faceFor(decodeUtf8(text), 16, &missing);
    return missing == 0;
}

std::size_t Fonts::faceFor(const std::u32string& text, int pixelSize, std::size_t* missingOut) {
    std::size_t best = 0;
    std::size_t bestMissing = SIZE_MAX;
    for (std::size_t face = 0; face < faces_.size(); ++face) {
        TTF_Font* f = font(face, pixelSize);
        if (f == nullptr) {
            continue;
        }
        std::size_t missing = 0;
        for (const char32_t c : text) {
            if (c > U' ' && c != U'\uFFFD' && !TTF_GlyphIsProvided32(f, static_cast<Uint32>(c))) {
                ++missing;
            }
        }
        if (missing < bestMissing) {
            best = face;
            bestMissing = missing;
        }
        if (missing == 0) {
            break;
        }
    }
    if (missingOut != nullptr) {
        *missingOut = bestMissing;
    }
    return best;
}

TTF_Font* Fonts::shaping(std::string_view text, int pixelSize) {
    const std::u32string codepoints = decodeUtf8(text);
    TTF_Font* f = font(faceFor(codepoints, pixelSize), pixelSize);
    if (f != nullptr) {
        const TextScript script = detectScript(codepoints);
        TTF_SetFontDirection(f, script.rightToLeft ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
        TTF_SetFontScriptName(f, script.script);
    }
    return f;
}

SurfacePtr Fonts::render(std::string_view text, int pixelSize, std::uint32_t colour, int wrapWidth,
                         TextAlign align) {
    if (text.empty() || faces_.empty()) {
        return nullptr;
    }
    pixelSize = std::clamp(pixelSize, 4, 400);
    TTF_Font* f = shaping(text, pixelSize);
    if (f == nullptr) {
        return nullptr;
    }
    TTF_SetFontWrappedAlign(f, align == TextAlign::Left    ? TTF_WRAPPED_ALIGN_LEFT
                               : align == TextAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                           : TTF_WRAPPED_ALIGN_CENTER);
    const SDL_Color c{static_cast<Uint8>(colour >> 16), static_cast<Uint8>(colour >> 8),
                      static_cast<Uint8>(colour), 255};
    const std::string utf8(text);
    ++renders_;
    // The wrapped form also breaks lines at '\n'.
    return SurfacePtr(
        TTF_RenderUTF8_Blended_Wrapped(f, utf8.c_str(), c, static_cast<Uint32>(std::max(wrapWidth, 0))));
}

Fonts::Extent Fonts::measure(std::string_view text, int pixelSize, int wrapWidth) {
    if (text.empty() || faces_.empty()) {
        return {};
    }
    pixelSize = std::clamp(pixelSize, 4, 400);
    TTF_Font* f = shaping(text, pixelSize);
    if (f == nullptr) {
        return {};
    }
    // What the wrapped rendering makes: it stops at a NUL, as C text does.
    std::string line(text.substr(0, text.find('\0')));
    const int wrap = std::max(wrapWidth, 0);
    int width = 0;
    int height = 0;
    if (TTF_SizeUTF8(f, line.c_str(), &width, &height) != 0 || width == 0) {
        return {};
    }
    const std::vector<std::size_t> starts = lineStarts(f, line, wrap);
    if (starts.empty()) {
        return {};
    }
    const int lines = static_cast<int>(starts.size());
    if (wrap > 0) {
        width = lines > 1 ? wrap : std::min(wrap, width);
    } else if (lines > 1) {
        // Each line as far as the next one's start or the end of its own ('\n' made a NUL).
        width = 0;
        for (std::size_t i = 0; i < starts.size(); ++i) {
            const std::size_t end = i + 1 < starts.size() ? starts[i + 1] : line.size();
            const std::string one = line.substr(starts[i], end - starts[i]);
            int w = 0;
            int h = 0;
            if (TTF_SizeUTF8(f, one.c_str(), &w, &h) == 0) {
                width = std::max(width, w);
            }
        }
    }
    const int skip = TTF_FontLineSkip(f);
    return {width, std::max(height, skip) + skip * (lines - 1)};
}

} // namespace app

#include "app/harness/fonts.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <algorithm>
#include <filesystem>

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

} // namespace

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

SurfacePtr Fonts::render(std::string_view text, int pixelSize, std::uint32_t colour, int wrapWidth,
                         TextAlign align) {
    if (text.empty() || faces_.empty()) {
        return nullptr;
    }
    pixelSize = std::clamp(pixelSize, 4, 400);
    const std::u32string codepoints = decodeUtf8(text);
    TTF_Font* f = font(faceFor(codepoints, pixelSize), pixelSize);
    if (f == nullptr) {
        return nullptr;
    }
    const TextScript script = detectScript(codepoints);
    TTF_SetFontDirection(f, script.rightToLeft ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
    TTF_SetFontScriptName(f, script.script);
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
    const SurfacePtr surface = render(text, pixelSize, 0xFFFFFF, wrapWidth, TextAlign::Left);
    return surface ? Extent{surface->w, surface->h} : Extent{};
}

} // namespace app

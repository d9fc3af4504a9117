/*
 * Draws the stage into a surface in memory through a software renderer, then saves that surface as
 * a PNG or reads single pixels from it. A failed drawing comes back as a null surface, which
 * saveScreenshot turns into an error text.
 */
#include "app/harness/screenshot.h"

#include "app/harness/stage_renderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <cstring>
#include <memory>

namespace app {

namespace {

struct RendererFree {
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
};

} // namespace

SurfacePtr renderStage(const platform::Stage& stage, int width, int height) {
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!surface) {
        return nullptr;
    }
    std::unique_ptr<SDL_Renderer, RendererFree> renderer(SDL_CreateSoftwareRenderer(surface.get()));
    if (!renderer) {
        return nullptr;
    }
    {
        StageRenderer painter(renderer.get());
        painter.draw(stage, width, height);
        // SDL may still hold drawing commands in a queue; presenting runs them, so the pixels are
        // in the surface before the renderer goes.
        SDL_RenderPresent(renderer.get());
    } // textures go before their renderer
    renderer.reset();
    return surface;
}

std::string saveScreenshot(const platform::Stage& stage, const std::string& path, int width, int height) {
    const SurfacePtr surface = renderStage(stage, width, height);
    if (!surface) {
        return std::string("cannot draw the stage: ") + SDL_GetError();
    }
    if (IMG_SavePNG(surface.get(), path.c_str()) != 0) {
        return "cannot write " + path + ": " + IMG_GetError();
    }
    return {};
}

std::uint32_t pixelAt(const SDL_Surface& surface, int x, int y) {
    // A point outside the surface gives 0, the same as a black pixel.
    if (x < 0 || y < 0 || x >= surface.w || y >= surface.h) {
        return 0;
    }
    // Rows lie pitch bytes apart, which can be more than width * 4.
    const auto* row =
        static_cast<const std::uint8_t*>(surface.pixels) + static_cast<std::ptrdiff_t>(y) * surface.pitch;
    std::uint32_t argb = 0;
    std::memcpy(&argb, row + static_cast<std::ptrdiff_t>(x) * 4, 4);
    // The top byte is alpha: 0xFF102030 becomes 0x102030.
    return argb & 0xFFFFFF;
}

} // namespace app

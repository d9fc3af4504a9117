// The stage as a picture, drawn by SDL's software renderer with the window's drawing code: needs no
// display.
#pragma once

#include "app/harness/fonts.h"
#include "platform/runtime/stage.h"

#include <string>

namespace app {

// The stage drawn into a new width x height surface (32-bit ARGB); nullptr when SDL cannot make one.
SurfacePtr renderStage(const platform::Stage& stage, int width = 1280, int height = 720);

// Writes the stage as a PNG file; returns an empty text, or why it failed.
std::string saveScreenshot(const platform::Stage& stage, const std::string& path, int width = 1280,
                           int height = 720);

// The colour 0xRRGGBB of one pixel of a surface made by renderStage.
std::uint32_t pixelAt(const SDL_Surface& surface, int x, int y);

} // namespace app

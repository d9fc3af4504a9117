/*
 * Renders stages into memory and reads single pixels back, so that fills, alpha, masks, rotation,
 * glow, drawings and captions are checked by colour at known places. The first tests share one
 * scene of plain boxes, while later ones build their own or start the real game to photograph a
 * popup over a page. The text tests go below the stage to the fonts: which scripts they cover, how
 * broken UTF-8 is decoded, and whether measuring agrees with rendering. Sample points are worked
 * out from the positions given to the objects, so moving an object means moving its samples too.
 */
#include "app/harness/fonts.h"
#include "app/harness/harness.h"
#include "app/harness/screenshot.h"
#include "app/harness/stage_renderer.h"
#include "app_fixture.h"
#include "platform/runtime/stage.h"
#include "platform/runtime/text_field.h"

#include <SDL.h>
#include <array>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace {

using platform::DisplayObject;
using platform::Look;

// Adds a plain rectangle with neither outline nor caption to the parent and returns it, so that
// the caller can go on to change its alpha, mask, scale or glow. Positions are relative to the
// parent; colours are 0xRRGGBB.
std::shared_ptr<DisplayObject> box(DisplayObject& parent, const char* name, double x, double y, double w,
                                   double h, std::uint32_t fill) {
    auto object = std::make_shared<DisplayObject>();
    object->setName(name);
    object->setPosition(x, y);
    object->setSize({w, h});
    object->setLook(Look{fill, std::nullopt, ""});
    parent.addChild(object);
    return object;
}

// Known boxes, one for each thing the renderer must honour.
std::unique_ptr<app::Game> boxes(app::Core& core) {
    platform::Stage& stage = core.stage();
    box(stage, "red", 100, 100, 100, 100, 0xFF0000);
    box(stage, "hidden", 300, 100, 100, 100, 0x00FF00)->setVisible(false);
    auto half = box(stage, "half", 500, 100, 100, 100, 0xFFFFFF);
    half->setAlpha(0.5);
    auto strip = box(stage, "strip", 700, 100, 100, 100, 0x000080);
    // The mask is in the strip's own coordinates, so it covers 700..800 by 100..200 on the stage.
    // The child would reach from 750 to 850 and is cut at 800.
    strip->setMask(platform::Rect{0, 0, 100, 100});
    box(*strip, "inside", 50, 50, 100, 100, 0xFFFF00); // only its top-left quarter shows
    auto turned = box(stage, "turned", 100, 400, 200, 20, 0x00FFFF);
    // The turn is about the object's top-left corner: its far corner (200, 20) goes to (-20, 200),
    // which puts the bar to the left of x 100.
    turned->setRotation(90); // now covers x 80..100, y 400..600
    auto big = box(stage, "big", 400, 400, 50, 50, 0xFF00FF);
    big->setScale(2); // covers 400..500
    box(stage, "lamp", 700, 400, 100, 100, 0x404040)->setGlow(true);
    auto parent = box(stage, "faded", 1000, 400, 100, 100, 0xFFFFFF);
    parent->setAlpha(0.5);
    box(*parent, "child", 0, 0, 50, 50, 0x000000); // alpha multiplies down the tree
    // No game object is needed: the boxes already hang on the stage, and that is what gets
    // rendered.
    return nullptr;
}

TEST(Screenshot, DrawsKnownBoxesWithTheirLooks) {
    app::Harness harness(boxes);
    const app::SurfacePtr shot = app::renderStage(harness.stage());
    ASSERT_TRUE(shot);
    const auto at = [&](int x, int y) { return app::pixelAt(*shot, x, y); };
    const std::uint32_t bg = app::StageRenderer::kBackground;
    EXPECT_EQ(at(150, 150), 0xFF0000u);
    // One pixel left of the red box, which starts at x 100, so an edge that is off by one shows
    // up.
    EXPECT_EQ(at(99, 150), bg);
    EXPECT_EQ(at(350, 150), bg); // hidden
    const std::uint32_t half = at(550, 150);
    // White at half alpha gives the mean of the two red channels, (255 + 30) / 2 = 142; the 2
    // allows for rounding.
    EXPECT_NEAR(static_cast<int>(half >> 16), (0xFF + 0x1E) / 2, 2);
    EXPECT_EQ(at(760, 160), 0xFFFF00u); // the shown part of the masked child
    EXPECT_EQ(at(790, 190), 0xFFFF00u);
    EXPECT_EQ(at(820, 160), bg); // outside the mask
    // Ten pixels below the mask's lower edge at y 200, though still inside the child's own
    // rectangle, which runs to y 250.
    EXPECT_EQ(at(760, 210), bg);
    EXPECT_EQ(at(90, 500), 0x00FFFFu); // turned
    EXPECT_EQ(at(200, 410), bg);
    EXPECT_EQ(at(490, 490), 0xFF00FFu); // scaled
    EXPECT_EQ(at(750, 450), 0x404040u);
    // The lamp ends at x 800. The glow must reach 2 pixels past it but have ended 30 pixels past
    // it, as the check at 830 asks.
    const std::uint32_t halo = at(802, 450);
    EXPECT_NE(halo, bg);
    EXPECT_GT(halo >> 16 & 0xFF, bg >> 16 & 0xFF); // yellowish light around the box
    EXPECT_EQ(at(830, 450), bg);
    const std::uint32_t child = at(1020, 420);
    // The parent has already brought this place to about 142; black at the inherited 0.5 halves
    // that to 71, which is (255 + 30) / 4. A child drawn at full alpha would give 0.
    EXPECT_NEAR(static_cast<int>(child >> 16), (0xFF + 0x1E) / 4, 2); // black at 0.5 over white at 0.5
}

TEST(Screenshot, StretchesTheStageToFitExactly) {
    app::Harness harness(boxes);
    const app::SurfacePtr shot = app::renderStage(harness.stage(), 640, 1440); // half as wide, twice as tall
    ASSERT_TRUE(shot);
    EXPECT_EQ(app::pixelAt(*shot, 51, 202), 0xFF0000u);
    EXPECT_EQ(app::pixelAt(*shot, 99, 398), 0xFF0000u);
    EXPECT_EQ(app::pixelAt(*shot, 101, 300), app::StageRenderer::kBackground);
    EXPECT_EQ(app::pixelAt(*shot, 75, 402), app::StageRenderer::kBackground);
}

// A drawing stands in for the box: its own pixels where it paints, nothing of the placeholder's fill or
// outline where it does not; a caption over it sits on a plate of the fill; a file that cannot be
// drawn leaves the placeholder.
TEST(Screenshot, ADrawingShowsInPlaceOfItsPlaceholderBox) {
    apptest::ScratchFolder dir;
    const std::string half = dir.path() + "/half.svg";
    // Paints only the left half of its view box. On a box 200 wide placed at x 100, that is
    // 100..200 painted and 200..300 left empty.
    std::ofstream(half) << R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100">)"
                        << R"(<rect x="0" y="0" width="50" height="100" fill="#ff0000"/></svg>)";
    const std::string whole = dir.path() + "/whole.svg";
    std::ofstream(whole) << R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100">)"
                         << R"(<rect width="100" height="100" fill="#ff0000"/></svg>)";
    app::Harness harness([&](app::Core& core) -> std::unique_ptr<app::Game> {
        platform::Stage& stage = core.stage();
        const auto drawn = [&](const char* name, double x, const std::string& file, const char* caption,
                               platform::CaptionAs as) {
            auto object = box(stage, name, x, 100, 200, 200, 0x00FF00);
            // Replaces the green that box() set: the placeholder is now white with a blue outline,
            // two colours the red drawings do not contain, so any trace of it is easy to tell.
            object->setLook(Look{0xFFFFFF, 0x0000FF, caption});
            object->setDrawing(file);
            object->setCaptionAs(as);
        };
        drawn("half", 100, half, "", platform::CaptionAs::Label);
        drawn("digit", 400, whole, "8", platform::CaptionAs::Text);
        drawn("silent", 700, whole, "8", platform::CaptionAs::None);
        drawn("missing", 1000, dir.path() + "/none.svg", "", platform::CaptionAs::Label);
        return nullptr;
    });
    const app::SurfacePtr shot = app::renderStage(harness.stage());
    ASSERT_TRUE(shot);
    const auto at = [&](int x, int y) { return app::pixelAt(*shot, x, y); };
    const std::uint32_t bg = app::StageRenderer::kBackground;
    EXPECT_EQ(at(150, 200), 0xFF0000u);
    EXPECT_EQ(at(250, 200), bg); // no fill where the drawing paints nothing
    // The last pixel column of the box, where the placeholder's outline would run.
    EXPECT_EQ(at(299, 200), bg); // nor an outline
    // Looks for one pure white pixel in a square of 41 by 41 around the point. A single sample
    // could fall on a stroke of the caption and miss the plate.
    const auto whiteNear = [&](int cx, int cy) {
        for (int y = cy - 20; y <= cy + 20; ++y) {
            for (int x = cx - 20; x <= cx + 20; ++x) {
                if (at(x, y) == 0xFFFFFFu) {
                    return true;
                }
            }
        }
        return false;
    };
    // The drawing here is red all over, so white can only come from behind the caption.
    EXPECT_TRUE(whiteNear(500, 200)); // the digit's plate
    // Same drawing and same caption as the digit, but with CaptionAs::None there must be no plate.
    EXPECT_FALSE(whiteNear(800, 200));
    EXPECT_EQ(at(1100, 200), 0xFFFFFFu); // the placeholder's fill
    EXPECT_EQ(at(1001, 200), 0x0000FFu); // and outline
}

TEST(Screenshot, ScriptCommandWritesAPng) {
    apptest::ScratchFolder data;
    const std::string file = data.path() + "/room.png";
    const auto run =
        apptest::playDemo("click demo.playbtn\nscreenshot " + file + "\n", data.path() + "/storage");
    ASSERT_TRUE(run.outcome.passed()) << run.err;
    std::ifstream in(file, std::ios::binary);
    // Zeroed, so a missing or short file fails the comparison below instead of comparing leftover
    // memory.
    char magic[8] = {};
    in.read(magic, 8);
    // A PNG signature starts with a non-text byte, followed by the letters PNG; hence the offset
    // of 1.
    EXPECT_EQ(std::string(magic + 1, 3), "PNG");

    // The folders in this path do not exist. The command must fail the run and say so, not create
    // them or pass quietly.
    const auto bad =
        apptest::playDemo("screenshot " + data.path() + "/no/such/dir/x.png\n", data.path() + "/storage");
    EXPECT_FALSE(bad.outcome.passed());
    EXPECT_NE(bad.outcome.error.find("cannot write"), std::string::npos);
}

// A popup over a page: the page beside it shows dimmed, the popup itself as it was, its caption still
// drawn along its top edge, and a press beside it reaches nothing beneath.
TEST(Screenshot, APopupDimsThePageBesideItAndKeepsItsCaption) {
    apptest::ScratchFolder data;
    app::Harness harness(app::createGame, app::CoreOptions{data.path() + "/data", {}});
    harness.wait(6658);
    // click() answers with an empty string when the press went through and with a message
    // otherwise.
    ASSERT_EQ(harness.click("MainScreen.languagePanel.l1"), "");
    ASSERT_EQ(harness.click("MainScreen.Titlecontinue5"), "");
    // Taken before the popup comes up, as the reference that the dimmed picture is compared with,
    // pixel by pixel.
    const app::SurfacePtr page = app::renderStage(harness.stage());
    harness.background(); // the continue popup (440, 220, 400 x 280) shows over the home page
    const app::SurfacePtr dimmed = app::renderStage(harness.stage());
    ASSERT_TRUE(page && dimmed);
    const auto channels = [](std::uint32_t c) {
        return std::array<int, 3>{int(c >> 16 & 0xFF), int(c >> 8 & 0xFF), int(c & 0xFF)};
    };
    // Three points outside the popup's 440..840 by 220..500: to its left, to its upper right and
    // below it.
    for (const auto& [x, y] : {std::pair{100, 360}, std::pair{1000, 100}, std::pair{640, 700}}) {
        const auto before = channels(app::pixelAt(*page, x, y));
        const auto after = channels(app::pixelAt(*dimmed, x, y));
        for (int k = 0; k < 3; ++k) {
            // Each channel must keep roughly 30 to 60 percent of its value: 200 has to end between
            // 58 and 122. The extra 2 lets very dark channels pass, since 0 can get no darker.
            EXPECT_LT(after[k], before[k] * 0.6 + 2) << x << "," << y << " is not dimmed";
            EXPECT_GT(after[k], before[k] * 0.3 - 2) << x << "," << y << " is blacked out";
        }
    }
    EXPECT_EQ(app::pixelAt(*dimmed, 460, 300), 0x26384Au) << "the popup's board is not dimmed";
    int light = 0;
    for (int y = 224; y < 242; ++y) { // below the outline
        for (int x = 560; x < 720; ++x) {
            // Adds 1 for each pixel whose green channel is above 192, over 160 columns and 18
            // rows. The count need only pass 20, so the exact wording and font of the caption do
            // not matter.
            light += (app::pixelAt(*dimmed, x, y) >> 8 & 0xFF) > 0xC0;
        }
    }
    EXPECT_GT(light, 20) << "the popup's caption shows along its top edge";
    // Here a non-empty answer is the success: the tile is there but the press is refused.
    EXPECT_NE(harness.click("MainScreen.gameselection.TotalLevel.L1"), "") << "the tile beside it is covered";
}

TEST(Text, DrawsTextFieldsInTheirColour) {
    app::Harness harness([](app::Core& core) -> std::unique_ptr<app::Game> {
        auto field = std::make_shared<platform::TextField>();
        field->setName("t");
        field->setPosition(100, 100);
        field->setSize({400, 80});
        field->setStyle({60, 0x00FF00, platform::TextField::Align::Left});
        field->setText("HHHH");
        core.stage().addChild(field);
        return nullptr;
    });
    const app::SurfacePtr shot = app::renderStage(harness.stage());
    ASSERT_TRUE(shot);
    int green = 0;
    for (int y = 100; y < 180; ++y) {
        for (int x = 100; x < 500; ++x) {
            // Counts only pure green; the smoothed edges of the letters are blends and fall out,
            // so the total stays well below the area of the strokes.
            green += app::pixelAt(*shot, x, y) == 0x00FF00u;
        }
    }
    EXPECT_GT(green, 500); // the strokes of the H's
    // Right of the field, which ends at x 500.
    EXPECT_EQ(app::pixelAt(*shot, 600, 140), app::StageRenderer::kBackground);
}

TEST(Text, FontsCoverTheScriptsOfEveryLanguage) {
    app::Fonts fonts;
    ASSERT_TRUE(fonts.available());
    for (const char* name : {"English", "العربية", "Ελληνικά", "日本語", "한국어", "Русский", "Tiếng Việt",
                             "简体中文", "繁體中文", "Čeština", "हिन्दी", "ภาษาไทย", "Türkçe", "Magyar"}) {
        EXPECT_TRUE(fonts.covers(name)) << name;
    }
    EXPECT_EQ(std::string(app::detectScript(app::decodeUtf8("مرحبا")).script), "Arab");
    EXPECT_TRUE(app::detectScript(app::decodeUtf8("مرحبا")).rightToLeft);
    EXPECT_EQ(std::string(app::detectScript(app::decodeUtf8("नमस्ते")).script), "Deva");
    EXPECT_EQ(std::string(app::detectScript(app::decodeUtf8("สวัสดี")).script), "Thai");
    // The literal is split because "\xffb" would be read as one hex escape. The byte 0xFF cannot
    // occur in UTF-8: it becomes one U+FFFD and decoding goes on with the b.
    EXPECT_EQ(app::decodeUtf8("a\xff"
                              "b"),
              std::u32string(U"a\uFFFDb"));
    // The first two bytes of a three-byte character. Each stray byte gets its own U+FFFD, so two
    // come out, not one.
    EXPECT_EQ(app::decodeUtf8("\xe2\x82"), std::u32string(U"\uFFFD\uFFFD")); // cut short
}

// A redrawn page renders none of its texts again; a text is rendered anew only when its string, size
// or colour changes, and a caption's fitting measures without rendering.
TEST(Text, ARedrawRendersOnlyTheTextsThatChanged) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(surface, nullptr);
    // Draws into the memory surface, so the test needs no window.
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(renderer, nullptr);
    {
        // The inner scope makes the painter and the stage go away before the renderer that the
        // painter draws with is destroyed below.
        platform::Scheduler clock;
        platform::Stage stage(clock);
        auto field = std::make_shared<platform::TextField>();
        field->setSize({400, 80});
        field->setStyle({30, 0x000000, platform::TextField::Align::Left});
        field->setText("Score 10");
        stage.addChild(field);
        auto labelled = std::make_shared<DisplayObject>();
        labelled->setPosition(0, 200);
        labelled->setSize({300, 60});
        labelled->setLook(Look{0xFFFFFF, std::nullopt, "Open the drawer"});
        stage.addChild(labelled);

        // One painter serves all the draws: what it remembers between them, and its running count
        // of renders, are what is tested.
        app::StageRenderer painter(renderer);
        painter.draw(stage, 1280, 720);
        EXPECT_EQ(painter.textRenders(), 2u); // the field and the caption, each once
        painter.draw(stage, 1280, 720);
        EXPECT_EQ(painter.textRenders(), 2u);
        field->setText("Score 20");
        painter.draw(stage, 1280, 720);
        EXPECT_EQ(painter.textRenders(), 3u);
        field->setStyle({30, 0xFF0000, platform::TextField::Align::Left});
        painter.draw(stage, 1280, 720);
        field->setStyle({24, 0xFF0000, platform::TextField::Align::Left});
        painter.draw(stage, 1280, 720);
        painter.draw(stage, 1280, 720);
        // The count goes 2 for the first draw, 3 after the new string, 4 after the new colour and
        // 5 after the new size; the last draw changes nothing and adds nothing.
        EXPECT_EQ(painter.textRenders(), 5u);
    }
    // The renderer goes first, as it still refers to the surface.
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}

// Layout reads the font's metrics in place of rendering: they must give the very size the rendered
// text has, or captions would be fitted and placed against a size that is not drawn.
TEST(Text, MeasureGivesTheRenderedSize) {
    app::Fonts fonts;
    ASSERT_TRUE(fonts.available());
    struct Case {
        const char* text;
        int pixels;
        int wrap;
    };
    // Chosen for the places where line breaking can go wrong: breaks at the start, doubled or with
    // a carriage return, trailing spaces, tabs, a byte order mark, broken UTF-8, scripts written
    // without spaces, and a single letter far wider than its wrap width.
    const Case cases[] = {
        {"Play", 22, 0},
        {"Play", 22, 200},
        {"Play", 22, 10}, // narrower than the word: broken inside it
        {"Find the key under the old clock before the lights go out", 16, 180},
        {"Find the key under the old clock before the lights go out", 16, 0},
        {"Unbreakablewordthatisfartoolongforitsbox and more", 14, 90},
        {"Two\nlines", 18, 0},
        {"Two\nlines of a longer text\n\nafter an empty one", 18, 120},
        {"Windows\r\nline end", 18, 300},
        {"\nstarts with a break", 14, 0},
        {"ends with spaces   ", 14, 60},
        {"tab\tseparated\twords", 14, 70},
        {"\xef\xbb\xbf"
         "after a byte order mark",
         14, 100},
        {"bad \xff\xfe bytes and \xe2\x82 a cut one", 14, 80},
        {"مرحبا بكم في اللعبة الجديدة", 20, 120},
        {"ภาษาไทยไม่มีช่องว่างระหว่างคำเลย", 20, 100},
        {"简体中文的文字没有空格可以在任何地方换行", 20, 90},
        {"हिन्दी में लिखा हुआ एक वाक्य", 20, 110},
        {"Ελληνικά και Русский вместе", 12, 1},
        {"x", 400, 3},
    };
    for (const Case& c : cases) {
        const app::SurfacePtr surface =
            fonts.render(c.text, c.pixels, 0x000000, c.wrap, app::TextAlign::Left);
        ASSERT_TRUE(surface) << c.text;
        const app::Fonts::Extent extent = fonts.measure(c.text, c.pixels, c.wrap);
        // Exact equality, with no tolerance: one pixel of difference could already break a line
        // elsewhere.
        EXPECT_EQ(extent.width, surface->w) << c.text << " at " << c.pixels << ", wrap " << c.wrap;
        EXPECT_EQ(extent.height, surface->h) << c.text << " at " << c.pixels << ", wrap " << c.wrap;
    }
    const std::uint64_t rendered = fonts.renders();
    // A string not rendered above, so no earlier render can stand in for the measuring.
    fonts.measure("measured only", 16, 100);
    EXPECT_EQ(fonts.renders(), rendered);
    EXPECT_EQ(fonts.measure("", 16, 100).width, 0);
}

} // namespace

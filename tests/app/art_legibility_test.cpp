// Every text the art places, over the shell's, the common UI's and every shipped level's art: it reads
// (contrast against the fill it is drawn on, size), it fits its box without breaking a word, it lies
// inside its panel, and it does not run into a sibling's text or box. (Texts over what a neighbour holds
// in a view, a hotspot's caption over the clip it stands on: art_captions_test.cpp.)
#include "app/harness/fonts.h"
#include "app/harness/stage_renderer.h"
#include "app/harness/text_look.h"
#include "art_checks.h"
#include "engine/packaged_level.h"
#include "levels/packaged_levels.h"
#include "platform/runtime/class_space.h"
#include "platform/runtime/text_field.h"

#include <SDL.h>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <tuple>

namespace {

namespace fs = std::filesystem;
using arttest::inside;
using arttest::overlaps;
using platform::ChildArt;
using platform::ClassArt;
using platform::Look;
using platform::Rect;
using platform::Size;

// A text field's size: the art's, else the field's own unless code sets one.
double fieldSize(const ChildArt& child) {
    return child.textSize.value_or(platform::TextField::Style{}.fontSize);
}

std::string hex(std::uint32_t c) {
    std::ostringstream out;
    out << '#' << std::hex;
    out.width(6);
    out.fill('0');
    out << c;
    return out.str();
}

bool spansMeet(const ChildArt& a, const ChildArt& b, int frames) {
    const int aTo = a.to == 0 ? frames : a.to;
    const int bTo = b.to == 0 ? frames : b.to;
    return a.from <= bTo && b.from <= aTo;
}

// One placed child as the renderer will show it.
struct Shown {
    const ChildArt* art = nullptr;
    const ClassArt* own = nullptr; // null for a text field or a plain clip
    Rect rect;                     // in its parent's units
    Look look;
    std::vector<std::string> texts; // its captions, or a text field's text
    bool field = false;
    bool ui = false; // a control or panel, whose texts fit inside it; else a placeholder of the scenery
    Rect ink;        // where its texts show, in its parent's units; empty without text
    // A drawing's caption shows as its label, as text or not at all; without a drawing, as a box's.
    std::optional<platform::CaptionAs> drawnAs;

    bool hasText() const { return !ink.empty(); }
    std::string name() const { return art->name.empty() ? art->className : art->name; }
};

// A page or a view: its children are scenery, pages and popups that code shows in turn, and its
// placeholder label lies under them by design.
bool scenery(const Rect& r) {
    return r.width * r.height >= platform::Stage::kWidth * platform::Stage::kHeight * 0.6;
}

// A panel holds what it shows; a button may wear a badge or a label past its edge.
bool isPanel(const Rect& r) {
    return r.width >= 200 && r.height >= 120 && !scenery(r);
}

Rect offset(const Rect& r, const Rect& by) {
    return {r.x + by.x, r.y + by.y, r.width, r.height};
}

class Checker {
public:
    explicit Checker(app::Fonts& fonts) : fonts_(fonts) {}

    // uiClasses: the classes whose texts must fit inside them (and everything they hold); all of
    // them when null.
    void walkSpace(const std::string& module, const platform::ClassSpace& space,
                   const std::set<std::string>* uiClasses) {
        space_ = &space;
        module_ = module;
        uiClasses_ = uiClasses;
        std::set<std::string> placed;
        for (const auto& name : space.classNames()) {
            if (const ClassArt* art = space.art(name)) {
                for (const ChildArt& child : art->children) {
                    placed.insert(child.className);
                }
            }
        }
        for (const auto& name : space.classNames()) {
            const ClassArt* art = space.art(name);
            if (art == nullptr || placed.count(name) != 0) {
                continue;
            }
            // A class no art places is put on the stage by code, over the bare background.
            ChildArt root;
            root.name = name;
            root.className = name;
            const Shown shownRoot = shown(root, false);
            const std::uint32_t under = art->look.fill.value_or(app::StageRenderer::kBackground);
            checkTexts(module + ":" + name, shownRoot, under, std::nullopt);
            walkClass(module + ":" + name, *art, shownRoot, under, 0);
        }
    }

    const std::map<std::string, std::string>& problems() const { return problems_; }

private:
    static std::vector<std::string> textsOf(const ClassArt& art, const Look& look) {
        std::set<std::string> texts;
        for (const auto& [frame, caption] : art.captions) {
            if (!caption.empty()) {
                texts.insert(caption);
            }
        }
        if (!look.caption.empty() && static_cast<int>(art.captions.size()) < art.frames) {
            texts.insert(look.caption);
        }
        return {texts.begin(), texts.end()};
    }

    Shown shown(const ChildArt& child, bool inUi) {
        Shown s;
        s.art = &child;
        s.ui = inUi || uiClasses_ == nullptr || uiClasses_->count(child.className) != 0;
        s.field = child.className == platform::kTextFieldClass;
        s.own = s.field ? nullptr : space_->art(child.className);
        const Size size = child.size ? *child.size : s.own && s.own->size ? *s.own->size : Size{};
        s.rect = {child.position.x, child.position.y, size.width, size.height};
        s.look = child.look ? *child.look : s.own ? s.own->look : Look{};
        if (s.field) {
            if (child.text && !child.text->empty()) {
                s.texts.push_back(*child.text);
            }
        } else if (s.own) {
            s.texts = textsOf(*s.own, s.look);
            if (child.drawing || s.own->drawing || !s.own->drawings.empty()) {
                s.drawnAs = child.captionAs.value_or(s.own->captionAs);
            }
            if (s.drawnAs == platform::CaptionAs::None) {
                s.texts.clear();
            }
        } else if (!s.look.caption.empty()) {
            s.texts.push_back(s.look.caption);
        }
        if (s.field && s.texts.empty()) {
            s.ink = s.rect; // filled in by code: all of it may show text
        }
        for (const std::string& text : s.texts) {
            Rect at;
            if (s.field) {
                const auto e = fonts_.measure(text, static_cast<int>(fieldSize(child)),
                                              size.width > 0 ? static_cast<int>(size.width) : 0);
                at = {0, 0, static_cast<double>(e.width), static_cast<double>(e.height)};
            } else {
                const Rect box = app::captionBox(size);
                if (box.width <= 0 || box.height <= 0) {
                    continue;
                }
                const app::CaptionLayout layout = app::layOutCaption(fonts_, text, size, holds(s));
                if (!layout.shown) {
                    continue; // not drawn; a control's caption is reported as not fitting
                }
                if (holds(s)) {
                    std::vector<Rect> children;
                    for (const ChildArt& inner : s.own ? s.own->children : std::vector<ChildArt>{}) {
                        if (inner.visible && coversLabel(inner)) {
                            children.push_back(extent(inner));
                        }
                    }
                    if (const auto label = app::placeHolderLabel(layout, children)) {
                        s.ink = s.ink.united(offset(*label, s.rect));
                    }
                    continue;
                }
                const auto e = fonts_.measure(text, layout.pixels, static_cast<int>(layout.box.width));
                at = {layout.box.x + (layout.box.width - e.width) / 2, box.y + (box.height - e.height) / 2,
                      static_cast<double>(e.width), static_cast<double>(e.height)};
            }
            s.ink = s.ink.united(offset(at, s.rect));
        }
        return s;
    }

    // Whether a clip shows its caption as a holder's label: it has children that show, or a drawing
    // whose caption is its label.
    static bool holds(const Shown& s) {
        return app::viewSized({s.rect.width, s.rect.height}) || s.drawnAs == platform::CaptionAs::Label ||
               (s.own && std::any_of(s.own->children.begin(), s.own->children.end(),
                                     [](const ChildArt& c) { return c.visible; }));
    }

    // Where the texts of a placed thing and of everything it holds show, in its parent's units.
    std::vector<Rect> inks(const Shown& s, int depth) {
        std::vector<Rect> out;
        if (s.hasText()) {
            out.push_back(s.ink);
        }
        if (s.own == nullptr || depth > 12) {
            return out;
        }
        for (const ChildArt& child : s.own->children) {
            if (!child.visible) {
                continue;
            }
            for (const Rect& r : inks(shown(child, s.ui), depth + 1)) {
                out.push_back(offset(r, s.rect));
            }
        }
        return out;
    }

    // Whether a child hides what lies under it: a fill, a text or children of its own; an outline
    // alone (a selection mark) does not.
    bool coversLabel(const ChildArt& child) const {
        if (child.className == platform::kTextFieldClass) {
            return true;
        }
        const ClassArt* own = space_->art(child.className);
        const Look look = child.look ? *child.look : own ? own->look : Look{};
        const bool captioned =
            own && std::any_of(own->captions.begin(), own->captions.end(),
                               [](const auto& caption) { return !caption.second.empty(); });
        return look.fill || !look.caption.empty() || captioned || (own && !own->children.empty());
    }

    // A child's rectangle as placed, in its parent's units (its class's size unless it gives one).
    Rect extent(const ChildArt& child) const {
        const ClassArt* own = space_->art(child.className);
        const Size size = child.size ? *child.size : own && own->size ? *own->size : Size{};
        return {child.position.x, child.position.y, size.width, size.height};
    }

    void report(const std::string& path, const std::string& what) {
        // Engine art sits in every level: one line per path below the module is enough.
        const std::string key = path.substr(path.find(':') + 1) + " " + what;
        problems_.emplace(key, path + ": " + what);
    }

    // Contrast, size and fit of one object's texts.
    void checkTexts(const std::string& path, const Shown& s, std::uint32_t under,
                    std::optional<std::uint32_t> fieldColour) {
        if (!s.field && s.texts.empty()) {
            return;
        }
        const Size size{s.rect.width, s.rect.height};
        const std::uint32_t colour = s.field ? fieldColour.value_or(0) : app::captionColour(under);
        if (const double ratio = app::contrastRatio(colour, under); ratio < app::kMinTextContrast) {
            std::ostringstream what;
            what.precision(2);
            what << "text " << hex(colour) << " on " << hex(under) << " has contrast " << ratio;
            report(path, what.str());
        }
        for (const std::string& text : s.texts) {
            const int pixels = s.field ? static_cast<int>(fieldSize(*s.art))
                                       : app::fittedCaptionSize(fonts_, text, size, holds(s));
            if (pixels < app::kMinTextSize) {
                report(path, "text size " + std::to_string(pixels) + " is too small");
            }
            const Rect box = s.field ? Rect{0, 0, size.width, size.height} : app::captionBox(size);
            if (s.ui && !app::fitsBox(fonts_, text, pixels, box, size.height)) {
                report(path, "\"" + text + "\" does not fit its " +
                                 std::to_string(static_cast<int>(size.width)) + "x" +
                                 std::to_string(static_cast<int>(size.height)) + " box");
            }
        }
    }

    void walkClass(const std::string& path, const ClassArt& art, const Shown& self, std::uint32_t under,
                   int depth) {
        const Look& look = self.look;
        if (depth > 24 ||
            !seen_.insert({module_, art.name, under, self.rect.width, self.rect.height}).second) {
            return;
        }
        // The clip's own caption on each frame, in its own units, placed clear of the children of
        // that frame where it can be: those children are drawn over it.
        std::vector<Rect> label(static_cast<std::size_t>(art.frames) + 1);
        const Size own{self.rect.width, self.rect.height};
        for (int f = 1; f <= art.frames && !self.field; ++f) {
            const auto framed = art.captions.find(f);
            const std::string text = framed != art.captions.end() ? framed->second : look.caption;
            if (text.empty() || app::captionBox(own).width <= 0) {
                continue;
            }
            std::vector<Rect> present;
            for (const ChildArt& child : art.children) {
                if (child.visible && coversLabel(child) && child.from <= f &&
                    (child.to == 0 || f <= child.to)) {
                    present.push_back(extent(child));
                }
            }
            const app::CaptionLayout layout = app::layOutCaption(fonts_, text, own, true);
            if (present.empty() || !layout.shown) {
                continue;
            }
            if (const auto placed = app::placeHolderLabel(layout, present)) {
                label[static_cast<std::size_t>(f)] = *placed;
            } else if (self.ui) {
                report(path, "\"" + text + "\" has no room clear of its children");
            }
        }
        std::vector<Shown> kids;
        for (const ChildArt& child : art.children) {
            kids.push_back(shown(child, self.ui));
        }
        const Rect panel{0, 0, self.rect.width, self.rect.height};
        for (std::size_t i = 0; i < kids.size(); ++i) {
            const Shown& kid = kids[i];
            const ChildArt& child = *kid.art;
            const std::string at = path + "." + kid.name();
            // A panel holds its texts and buttons.
            if (look.fill && isPanel(panel) && (kid.hasText() || kid.look.fill || kid.look.outline) &&
                (!inside(kid.rect, panel) || (kid.hasText() && !inside(kid.ink, panel)))) {
                report(at, "lies outside its panel " + path);
            }
            for (int f = child.from; f <= (child.to == 0 ? art.frames : child.to) && f <= art.frames; ++f) {
                const Rect& caption = label[static_cast<std::size_t>(f)];
                if (!scenery(panel) && !caption.empty() && child.visible &&
                    ((kid.look.fill && overlaps(caption, kid.rect)) ||
                     (kid.hasText() && overlaps(caption, kid.ink)))) {
                    report(at, "covers the caption of " + path);
                    break;
                }
            }
            std::uint32_t below = under;
            for (std::size_t j = 0; j < i; ++j) {
                const Shown& other = kids[j];
                if (!spansMeet(child, *other.art, art.frames) || !child.visible || !other.art->visible) {
                    continue;
                }
                // An earlier filled sibling that holds this child's text is the fill it shows on.
                if (kid.hasText() && other.look.fill && inside(kid.ink, other.rect)) {
                    below = *other.look.fill;
                } else if (!scenery(panel) && kid.hasText() && other.look.fill &&
                           overlaps(kid.ink, other.rect)) {
                    report(at, "text runs off the edge of " + other.name());
                }
                // A later sibling's fill or text hides what it covers of an earlier one's text.
                if (!scenery(panel) && other.hasText() &&
                    ((kid.look.fill && overlaps(other.ink, kid.rect)) ||
                     (kid.hasText() && overlaps(other.ink, kid.ink)))) {
                    report(at, "covers the text of " + other.name());
                }
            }
            // Texts of two placed things never cross, wherever they lie (a hotspot's caption over
            // the copy under it included); a view's own label lies under its content by design.
            // (On a view, a filled thing over others is a popup or a later state drawn over them.)
            if (!scenery(kid.rect) && !(scenery(panel) && kid.look.fill)) {
                const std::vector<Rect> mine = inks(kid, 0);
                for (std::size_t j = 0; j < i; ++j) {
                    const Shown& other = kids[j];
                    // On a page or a view, controls and popups come and go over the rest.
                    if (scenery(other.rect) || (scenery(panel) && (kid.ui || other.ui)) || !child.visible ||
                        !other.art->visible || !spansMeet(child, *other.art, art.frames)) {
                        continue;
                    }
                    // A text that this one's fill hides wholly does not show to cross.
                    bool crossed = false;
                    for (const Rect& a : inks(other, 0)) {
                        if (kid.look.fill && inside(a, kid.rect)) {
                            continue;
                        }
                        for (const Rect& b : mine) {
                            crossed = crossed || overlaps(a, b);
                        }
                    }
                    if (crossed) {
                        report(at, "has text over a text of " + other.name());
                    }
                }
            }
            const std::uint32_t fillUnder = kid.look.fill.value_or(below);
            checkTexts(at, kid, fillUnder, child.textColour);
            if (kid.own) {
                walkClass(at, *kid.own, kid, fillUnder, depth + 1);
            }
        }
    }

    app::Fonts& fonts_;
    const platform::ClassSpace* space_ = nullptr;
    std::string module_;
    const std::set<std::string>* uiClasses_ = nullptr;
    // Each class once per module, fill under it and size: a class of one name is drawn by each level's art.
    std::set<std::tuple<std::string, std::string, std::uint32_t, double, double>> seen_;
    std::map<std::string, std::string> problems_;
};

TEST(ArtLegibility, EveryPlacedTextReadsFitsAndKeepsClear) {
    app::Fonts fonts;
    if (!fonts.available()) {
        GTEST_SKIP() << "no font to measure text with";
    }
    const fs::path resources = fs::path(GAME_SOURCE_DIR) / "resources";
    Checker checker(fonts);
    for (const char* module : {"shell", "commonui"}) {
        platform::ClassSpace space(module);
        const auto error = space.loadArtFolder(resources / module);
        ASSERT_FALSE(error.has_value()) << error->text();
        checker.walkSpace(module, space, nullptr);
    }
    // In a level, the engine's parts and the level's UI clips are controls; the rest is scenery.
    std::set<std::string> engineClasses;
    for (const auto& file : fs::directory_iterator(resources / "engine")) {
        if (file.path().extension() != ".json") {
            continue; // its drawings
        }
        std::ifstream in(file.path());
        const auto art = nlohmann::json::parse(in, nullptr, false);
        ASSERT_TRUE(art.is_object() && art.contains("classes")) << file.path();
        for (const auto& [name, value] : art["classes"].items()) {
            engineClasses.insert(name);
        }
    }
    for (const auto& shipped : levels::packagedLevels()) {
        const engine::LevelDefinition level = shipped.definition();
        std::set<std::string> ui = engineClasses;
        for (const auto& [name, kind] : level.uiClasses) {
            ui.insert(name);
        }
        platform::ClassSpace space(engine::moduleName(shipped.id));
        const auto error =
            engine::loadLevelArt(space, resources / "engine", resources / engine::moduleName(shipped.id),
                                 engine::gameClassName(level.settings));
        ASSERT_FALSE(error.has_value()) << error->text();
        checker.walkSpace(engine::moduleName(shipped.id), space, &ui);
    }
    std::string problems;
    for (const auto& [key, text] : checker.problems()) {
        problems += text + "\n";
    }
    EXPECT_TRUE(problems.empty()) << checker.problems().size() << " problems:\n" << problems;
}

// The task panel of each level has its title and names the tasks the level has, on the rows that
// tick for them, and shows no placeholder where a level gives no text.
TEST(ArtLegibility, TaskPanelsNameEachTaskOfTheirLevel) {
    const fs::path resources = fs::path(GAME_SOURCE_DIR) / "resources";
    for (const auto& shipped : levels::packagedLevels()) {
        SCOPED_TRACE(shipped.id);
        const engine::LevelDefinition level = shipped.definition();
        platform::ClassSpace space(engine::moduleName(shipped.id));
        ASSERT_FALSE(engine::loadLevelArt(space, resources / "engine",
                                          resources / engine::moduleName(shipped.id),
                                          engine::gameClassName(level.settings)));
        const auto panel = space.create("TaskPanel");
        ASSERT_NE(panel, nullptr);
        const std::vector<int> tasks = level.settings.tasks();
        for (int k = 1; k <= 3; ++k) {
            const auto row = panel->child("Mission" + std::to_string(k));
            const bool used = std::find(tasks.begin(), tasks.end(), k) != tasks.end();
            const std::string caption = row ? row->caption() : "";
            EXPECT_EQ(!caption.empty(), used) << "Mission" << k << ": \"" << caption << "\"";
        }
        // The panel says what it is; its other two language clips show no placeholder.
        for (const auto& [path, caption] : {std::pair{"txt", "Tasks"}, {"txt1", ""}, {"mpan.Tbtn.txt", ""}}) {
            const auto label = panel->child<platform::Clip>(path);
            ASSERT_NE(label, nullptr) << path;
            label->gotoAndStop("english");
            EXPECT_EQ(label->caption(), caption) << path;
        }
    }
}

// The engine's `Lang` class is a placeholder ("Text" in a yellow box): a language-frame holder that
// the art places shows the words of its page through its parent or its own class, never this one.
TEST(ArtLegibility, NoPlacedClipShowsThePlaceholderText) {
    const fs::path resources = fs::path(GAME_SOURCE_DIR) / "resources";
    std::string placed;
    for (const auto& file : fs::recursive_directory_iterator(resources)) {
        if (file.path().extension() != ".json") {
            continue;
        }
        std::ifstream in(file.path());
        const auto art = nlohmann::json::parse(in, nullptr, false);
        if (!art.is_object() || !art.contains("classes")) {
            continue;
        }
        for (const auto& [name, cls] : art["classes"].items()) {
            if (!cls.is_object() || !cls.contains("children")) {
                continue;
            }
            for (const auto& child : cls["children"]) {
                if (child.value("class", "") == "Lang") {
                    placed += fs::relative(file.path(), resources).string() + ": " + name + "." +
                              child.value("name", "?") + "\n";
                }
            }
        }
    }
    EXPECT_TRUE(placed.empty()) << placed;
}

// A hotspot over a room's copy of what it opens: their captions cross only where the renderer draws
// both over each other, a drawing's caption being its label along the top edge or not drawn at all.
TEST(ArtLegibility, AHotspotsCaptionCrossesItsCopysOnlyWhereBothAreDrawn) {
    app::Fonts fonts;
    if (!fonts.available()) {
        GTEST_SKIP() << "no font to measure text with";
    }
    struct Case {
        const char* what;
        const char* spot; // the hotspot's drawing, if any
        const char* copy; // the copy's
        int copyY;        // the copy's top, in the hotspot's frame
        bool crossed;
    };
    const Case cases[] = {
        {"two boxes, each caption in its middle", "", "", 30, true},
        {"a label over a copy whose caption is not drawn", R"("drawing": "box",)",
         R"("drawing": "box", "captionAs": "none",)", 30, false},
        {"a label over a copy whose label is lower", R"("drawing": "box",)", R"("drawing": "box",)", 30,
         false},
        {"two labels along one top edge", R"("drawing": "box",)", R"("drawing": "box",)", 0, true},
    };
    for (const Case& c : cases) {
        const std::string art = R"({"module": "m", "classes": {
            "Spot": {"size": [140, 140], )" +
                                std::string(c.spot) +
                                R"( "look": {"caption": "an old chest", "outline": "#ffff00"}},
            "Chest": {"size": [140, 100], )" +
                                std::string(c.copy) +
                                R"( "look": {"fill": "#806040", "caption": "the chest"}},
            "Room": {"size": [1160, 720], "children": [
                {"name": "chest", "class": "Chest", "x": 300, "y": )" +
                                std::to_string(300 + c.copyY) + R"(},
                {"name": "zoom1", "class": "Spot", "x": 300, "y": 300}]}}})";
        platform::ClassSpace space("m");
        const auto error = space.loadArt(art, "room.json");
        ASSERT_FALSE(error.has_value()) << c.what << ": " << error->text();
        Checker checker(fonts);
        const std::set<std::string> scenery; // no control: the room's things
        checker.walkSpace("m", space, &scenery);
        const bool crossed =
            std::any_of(checker.problems().begin(), checker.problems().end(), [](const auto& p) {
                return p.second.find("has text over a text of chest") != std::string::npos;
            });
        EXPECT_EQ(crossed, c.crossed) << c.what;
    }
}

} // namespace

// A box's caption moves to a small label only when something is drawn over the box: a selection mark
// (an outline alone), a name set beside the box, an empty text or holder leave it whole at its size.
TEST(ArtLegibility, ACaptionBecomesALabelOnlyUnderWhatCoversItsBox) {
    struct Case {
        const char* what;
        std::function<void(platform::DisplayObject&)> add;
        bool label;
    };
    const auto child = [](platform::DisplayObject& box, double x, double y, platform::Look look) {
        auto c = std::make_shared<platform::DisplayObject>();
        c->setPosition(x, y);
        c->setSize({40, 20});
        c->setLook(std::move(look));
        box.addChild(c);
        return c;
    };
    const std::vector<Case> cases = {
        {"nothing", [](platform::DisplayObject&) {}, false},
        {"a filled part",
         [&](platform::DisplayObject& b) {
             child(b, 10, 10, {0x202020, std::nullopt, ""});
         },
         true},
        {"a captioned part",
         [&](platform::DisplayObject& b) {
             child(b, 10, 10, {std::nullopt, std::nullopt, "1"});
         },
         true},
        {"a selection mark",
         [&](platform::DisplayObject& b) {
             child(b, 0, 0, {std::nullopt, 0xFFE000, ""});
         },
         false},
        {"a name above the box",
         [&](platform::DisplayObject& b) {
             child(b, 0, -40, {std::nullopt, std::nullopt, "Music"});
         },
         false},
        {"a hidden part",
         [&](platform::DisplayObject& b) {
             child(b, 10, 10, {0x202020, std::nullopt, ""})->setVisible(false);
         },
         false},
        {"an empty text",
         [](platform::DisplayObject& b) {
             auto t = std::make_shared<platform::TextField>();
             t->setSize({40, 20});
             b.addChild(t);
         },
         false},
        {"a drawing whose caption is its label", [](platform::DisplayObject& b) { b.setDrawing("box.svg"); },
         true},
    };
    for (const Case& c : cases) {
        platform::DisplayObject box;
        box.setSize({240, 64});
        box.setLook({0x40607a, 0xFFFFFF, "On"});
        c.add(box);
        EXPECT_EQ(app::showsCaptionAsLabel(box), c.label) << c.what;
    }
}

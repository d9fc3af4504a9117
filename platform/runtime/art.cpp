/*
 * Turns JSON art descriptions into an ArtModule, checking them on the way and reporting the first
 * error with its file and entry. The reader is a template over the document type, and the small
 * overloads near the top let nlohmann's json and JsonNode pass through the same code. Control runs
 * in a fixed order: shape and values class by class, then the classes that children name, then
 * cycles, then sizes and positions. Loading from disk adds a last step that ties drawing names to
 * files. A folder is merged into one document first, so its files may use each other's classes.
 */
#include "platform/runtime/art.h"

#include "platform/core/json_text.h"
#include "platform/core/json_tree.h"
#include "platform/runtime/language.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

namespace platform {

namespace {

using nlohmann::json;

constexpr double kLayoutGap = 8;
constexpr double kDefaultParentWidth = 1280; // the stage's design width

// Where an entry lies ("classes.DemoScreen.children[2].frames"): a chain of parts, written out only
// for an error.
struct Path {
    // Points at the parent Path without owning it. A parent must therefore outlive the paths made
    // from it, and part must view text that lives as long.
    const Path* up = nullptr;
    std::string_view part;            // appended as it is: "classes.", a class name, ".frames"
    std::optional<std::size_t> index; // then "[index]"

    // Costs no allocation, so a path can be made for each value read even though most are never
    // printed.
    Path at(std::string_view next) const { return Path{this, next, std::nullopt}; }
    Path item(std::string_view next, std::size_t i) const { return Path{this, next, i}; }
    // Recurses to the root first, so the parts come out from left to right: "classes.",
    // "DemoScreen", then ".children" with index 2 gives "classes.DemoScreen.children[2]".
    std::string text() const {
        std::string s = up != nullptr ? up->text() : std::string();
        s += part;
        if (index) {
            s += '[';
            s += std::to_string(*index);
            s += ']';
        }
        return s;
    }
};

// The questions the art reader asks of a document, answered alike for nlohmann's and for the tree's,
// so that a file read either way gives the same art and the same errors.
bool isObject(const json& v) {
    return v.is_object();
}
bool isArray(const json& v) {
    return v.is_array();
}
bool isNumber(const json& v) {
    return v.is_number();
}
// True for signed and unsigned whole numbers alike, but not for 2.0, which the parser stores as a
// floating-point value.
bool isInteger(const json& v) {
    return v.is_number_integer();
}
bool isBoolean(const json& v) {
    return v.is_boolean();
}
bool isString(const json& v) {
    return v.is_string();
}
// Throws for a value of another type, so callers ask isNumber first. The same holds for whole and
// truth with their own tests.
double number(const json& v) {
    return v.get<double>();
}
int whole(const json& v) {
    return v.get<int>();
}
bool truth(const json& v) {
    return v.get<bool>();
}
// Serves as a type test too: get_ptr gives null for a value that is not a string, and callers take
// the empty optional as "not text". The view points into the document, so whatever is kept in the
// art is copied to a std::string.
std::optional<std::string_view> text(const json& v) {
    const std::string* s = v.get_ptr<const std::string*>();
    return s != nullptr ? std::optional<std::string_view>(*s) : std::nullopt;
}
std::size_t count(const json& v) {
    return v.size();
}
// The index is not checked here. Callers compare it with count first.
const json& item(const json& v, std::size_t i) {
    return v[i];
}
// The member of an object, or nullptr (also for a value that is no object).
const json* member(const json& object, std::string_view key) {
    if (!object.is_object()) {
        return nullptr;
    }
    const auto found = object.find(key);
    return found != object.end() ? &*found : nullptr;
}
// Calls each(key, value) for the members of an object in key order until it returns false.
template <class Each> bool eachMember(const json& object, Each each) {
    // This json type stores its members sorted by key, so the order is that of the key names and
    // not that of the text. It decides which of several errors is met first.
    for (const auto& [key, value] : object.items()) {
        if (!each(std::string_view(key), value)) {
            return false;
        }
    }
    return true;
}

bool isObject(const JsonNode& v) {
    return v.isObject();
}
bool isArray(const JsonNode& v) {
    return v.isArray();
}
bool isNumber(const JsonNode& v) {
    return v.isNumber();
}
bool isInteger(const JsonNode& v) {
    return v.isInteger();
}
bool isBoolean(const JsonNode& v) {
    return v.isBoolean();
}
bool isString(const JsonNode& v) {
    return v.isString();
}
double number(const JsonNode& v) {
    return v.number();
}
int whole(const JsonNode& v) {
    return v.toInt();
}
bool truth(const JsonNode& v) {
    return v.boolean();
}
std::optional<std::string_view> text(const JsonNode& v) {
    return v.text();
}
std::size_t count(const JsonNode& v) {
    return v.items().size();
}
const JsonNode& item(const JsonNode& v, std::size_t i) {
    return *v.items()[i];
}
const JsonNode* member(const JsonNode& object, std::string_view key) {
    return object.member(key);
}
template <class Each> bool eachMember(const JsonNode& object, Each each) {
    for (const JsonMember& m : object.members()) {
        if (!each(m.key, *m.value)) {
            return false;
        }
    }
    return true;
}

// A key of a per-frame map that gives the frame by number ("12") rather than by label.
bool numericKey(std::string_view key) {
    // The limit of six digits keeps std::stoi in frameKey from overflowing. "0" passes here and is
    // turned down later by the range check, while "1234567" is taken for a label.
    return !key.empty() && key.size() <= 6 && key.find_first_not_of("0123456789") == std::string_view::npos;
}

// Reads one document of type J. The methods return false once something is wrong and the caller
// passes that straight up, so reading stops at the first error. Output parameters may be half
// filled by then and are not to be used after a failure.
template <class J> struct Parser {
    std::string file;
    std::optional<ArtError> error;

    // Returns false in each case, so a check can report and leave in one statement. An error
    // already recorded is kept, since the first one is nearest to the cause.
    bool fail(std::string entry, std::string message) {
        if (!error) {
            error = ArtError{file, std::move(entry), std::move(message)};
        }
        return false;
    }
    bool fail(const Path& entry, std::string message) { return fail(entry.text(), std::move(message)); }

    // Turns a misspelt optional key into an error; without this it would be ignored and the
    // default used in silence.
    bool onlyKeys(const J& object, const Path& entry, std::initializer_list<std::string_view> allowed) {
        return eachMember(object, [&](std::string_view key, const J&) {
            if (std::find(allowed.begin(), allowed.end(), key) == allowed.end()) {
                return fail(entry.text() + "." + std::string(key), "unknown entry");
            }
            return true;
        });
    }

    // The length and digit tests come before the conversion, so std::stoul gets exactly six hex
    // digits and cannot throw. "#ff8000" becomes 0xff8000, which is 16744448.
    bool colour(const J& v, const Path& entry, std::optional<Colour>& out) {
        const std::optional<std::string_view> t = text(v);
        if (!t || t->size() != 7 || (*t)[0] != '#' ||
            t->find_first_not_of("0123456789abcdefABCDEF", 1) != std::string_view::npos) {
            return fail(entry, "a colour is written \"#rrggbb\"");
        }
        out = static_cast<Colour>(std::stoul(std::string(t->substr(1)), nullptr, 16));
        return true;
    }

    bool size(const J& v, const Path& entry, std::optional<Size>& out) {
        // The order of the tests matters: the list and its length are settled before an item is
        // fetched, and an item is known to be a number before its value is read. Zero is accepted
        // for either side.
        if (!isArray(v) || count(v) != 2 || !isNumber(item(v, 0)) || !isNumber(item(v, 1)) ||
            number(item(v, 0)) < 0 || number(item(v, 1)) < 0) {
            return fail(entry, "a size is [width, height], neither negative");
        }
        out = Size{number(item(v, 0)), number(item(v, 1))};
        return true;
    }

    bool look(const J& v, const Path& entry, Look& out) {
        if (!isObject(v)) {
            return fail(entry, "a look is an object");
        }
        if (!onlyKeys(v, entry, {"fill", "outline", "caption"})) {
            return false;
        }
        if (const J* fill = member(v, "fill");
            fill != nullptr && !colour(*fill, entry.at(".fill"), out.fill)) {
            return false;
        }
        if (const J* line = member(v, "outline");
            line != nullptr && !colour(*line, entry.at(".outline"), out.outline)) {
            return false;
        }
        if (const J* caption = member(v, "caption")) {
            if (!isString(*caption)) {
                return fail(entry.at(".caption"), "a caption is text");
            }
            out.caption = std::string(*text(*caption));
        }
        return true;
    }

    // Records the name only. The file behind it is filled in by findDrawings, which needs folders
    // that are not known here. The permitted characters leave out dots and slashes, so a name
    // cannot carry a path or an extension.
    bool drawingName(const J& v, const Path& entry, std::optional<Drawing>& out) {
        const std::optional<std::string_view> name = text(v);
        if (!name || name->empty() ||
            name->find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789-") != std::string_view::npos) {
            return fail(entry, "a drawing is named in lower-case letters, digits and '-'");
        }
        out = Drawing{std::string(*name), {}};
        return true;
    }

    bool captionAs(const J& v, const Path& entry, std::optional<CaptionAs>& out) {
        const std::optional<std::string_view> as = text(v);
        if (as && *as == "label") {
            out = CaptionAs::Label;
        } else if (as && *as == "text") {
            out = CaptionAs::Text;
        } else if (as && *as == "none") {
            out = CaptionAs::None;
        } else {
            return fail(entry, "captionAs is \"label\", \"text\" or \"none\"");
        }
        return true;
    }

    // A frame given by number or by one of the class's labels.
    bool frameNumber(int n, const Path& entry, const ClassArt& c, int& out) {
        // Frames count from 1 and c.frames is included, so a class of 3 frames accepts 1, 2 and 3.
        // The class's frame count must be final before this is called.
        out = n;
        if (out < 1 || out > c.frames) {
            return fail(entry, "frame " + std::to_string(out) + " is outside 1.." + std::to_string(c.frames));
        }
        return true;
    }
    bool frameLabel(std::string_view label, const Path& entry, const ClassArt& c, int& out) {
        // Zero can stand for "not found" because no frame has that number.
        out = 0;
        // The labels are keyed by frame, so finding one by name means going through them. If two
        // frames carried the same label, the later one visited would win.
        for (const auto& [f, name] : c.labels) {
            if (name == label) {
                out = f;
            }
        }
        if (out == 0) {
            return fail(entry, "no frame is labelled \"" + std::string(label) + "\"");
        }
        return frameNumber(out, entry, c, out);
    }
    // Text is always a label here, even when it consists of digits: "12" looks for a frame
    // labelled 12. Only keys of per-frame maps, which JSON forces to be text, go through frameKey
    // and have digits read as a number. A fraction such as 2.5 is neither and fails.
    bool frame(const J& v, const Path& entry, const ClassArt& c, int& out) {
        if (isInteger(v)) {
            return frameNumber(whole(v), entry, c, out);
        }
        if (const std::optional<std::string_view> label = text(v)) {
            return frameLabel(*label, entry, c, out);
        }
        return fail(entry, "a frame is a number or a label");
    }
    // A key of a per-frame map: a frame number written out, or a label.
    bool frameKey(std::string_view key, const Path& entry, const ClassArt& c, int& out) {
        return numericKey(key) ? frameNumber(std::stoi(std::string(key)), entry, c, out)
                               : frameLabel(key, entry, c, out);
    }

    // The parent's frame count and labels must be complete before this runs, because the child's
    // span is resolved against them. On success, placed tells whether the art gave a position;
    // layout uses it to leave such a child where it is.
    bool child(const J& v, const Path& entry, const ClassArt& parent, ChildArt& out, bool& placed) {
        if (!isObject(v)) {
            return fail(entry, "a child is an object");
        }
        if (!onlyKeys(v, entry,
                      {"name", "class", "frames", "x", "y", "size", "look", "text", "textColour", "textSize",
                       "visible", "drawing", "captionAs"})) {
            return false;
        }
        if (const J* name = member(v, "name")) {
            if (!isString(*name)) {
                return fail(entry.at(".name"), "an instance name is text");
            }
            out.name = std::string(*text(*name));
        }
        // Read ahead of the text entries below, which are accepted or refused by the class name
        // stored here.
        const J* cls = member(v, "class");
        const std::optional<std::string_view> className = cls != nullptr ? text(*cls) : std::nullopt;
        if (!className || className->empty()) {
            return fail(entry.at(".class"), "every child names its class");
        }
        out.className = std::string(*className);
        // A pair gives the first and last frame, both included, and a single value stands for a
        // span of one frame. With the label "over" on frame 2, ["over", 4] becomes 2 to 4 and
        // "over" alone becomes 2 to 2. Without the entry, ChildArt's initial span stays.
        if (const J* span = member(v, "frames")) {
            if (isArray(*span)) {
                if (count(*span) != 2) {
                    return fail(entry.at(".frames"), "a span is [first, last]");
                }
                if (!frame(item(*span, 0), entry.item(".frames", 0), parent, out.from) ||
                    !frame(item(*span, 1), entry.item(".frames", 1), parent, out.to)) {
                    return false;
                }
                if (out.to < out.from) {
                    return fail(entry.at(".frames"), "the span ends before it begins");
                }
            } else {
                if (!frame(*span, entry.at(".frames"), parent, out.from)) {
                    return false;
                }
                out.to = out.from;
            }
        }
        const J* x = member(v, "x");
        const J* y = member(v, "y");
        // One coordinate is enough to count as placed, and the other is then 0: a child with only
        // x 20 lies at (20, 0) and takes no part in the automatic flow.
        placed = x != nullptr || y != nullptr;
        if (x != nullptr && !isNumber(*x)) {
            return fail(entry.at(".x"), "a position is a number");
        }
        if (y != nullptr && !isNumber(*y)) {
            return fail(entry.at(".y"), "a position is a number");
        }
        out.position = {x != nullptr ? number(*x) : 0.0, y != nullptr ? number(*y) : 0.0};
        if (const J* s = member(v, "size"); s != nullptr && !size(*s, entry.at(".size"), out.size)) {
            return false;
        }
        if (const J* l = member(v, "look")) {
            // Read into a separate Look so that the child's optional is set only once the whole
            // look is good. An empty object still sets it, which differs from having no look
            // entry.
            Look shown;
            if (!look(*l, entry.at(".look"), shown)) {
                return false;
            }
            out.look = shown;
        }
        if (const J* t = member(v, "text")) {
            if (!isString(*t)) {
                return fail(entry.at(".text"), "a text is text");
            }
            if (out.className != kTextFieldClass) {
                return fail(entry.at(".text"), "only a TextField child has a text");
            }
            out.text = std::string(*text(*t));
        }
        if (const J* colourOf = member(v, "textColour")) {
            if (out.className != kTextFieldClass) {
                return fail(entry.at(".textColour"), "only a TextField child has a text colour");
            }
            if (!colour(*colourOf, entry.at(".textColour"), out.textColour)) {
                return false;
            }
        }
        if (const J* sizeOf = member(v, "textSize")) {
            if (out.className != kTextFieldClass) {
                return fail(entry.at(".textSize"), "only a TextField child has a text size");
            }
            if (!isNumber(*sizeOf) || number(*sizeOf) <= 0 || number(*sizeOf) > 200) {
                return fail(entry.at(".textSize"), "a text size is a number above 0 and at most 200");
            }
            out.textSize = number(*sizeOf);
        }
        if (const J* visible = member(v, "visible")) {
            if (!isBoolean(*visible)) {
                return fail(entry.at(".visible"), "visible is true or false");
            }
            out.visible = truth(*visible);
        }
        if (const J* d = member(v, "drawing");
            d != nullptr && !drawingName(*d, entry.at(".drawing"), out.drawing)) {
            return false;
        }
        if (const J* as = member(v, "captionAs");
            as != nullptr && !captionAs(*as, entry.at(".captionAs"), out.captionAs)) {
            return false;
        }
        return true;
    }

    // Gives the class one frame per language key, labelled in the order of the key list: the key
    // at index 0 labels frame 1. The caller has already refused frames and labels of the class's
    // own, so the labels are empty here and nothing is overwritten.
    bool localise(const J& v, const Path& entry, ClassArt& c) {
        const std::optional<std::string_view> kind = text(v);
        if (!kind || (*kind != "full" && *kind != "short")) {
            return fail(entry.at(".localised"), "localised is \"full\" or \"short\"");
        }
        const auto& keys = *kind == "full" ? kLanguageKeys : kShortLanguageKeys;
        c.frames = static_cast<int>(keys.size());
        for (std::size_t i = 0; i < keys.size(); ++i) {
            // Frame numbers rise through the loop, so each new label belongs at the end, and the
            // hint spares a search.
            c.labels.emplace_hint(c.labels.end(), static_cast<int>(i) + 1, std::string(keys[i]));
        }
        // Keeps the clip on one language's frame instead of letting it play through them.
        c.stopped = true;
        return true;
    }

    // The order of the steps is a dependency: localised or frames sets the frame count, labels are
    // checked against it, and captions, drawings and children may then name frames by number or
    // label. Moving a later step up would make valid labels fail. The vector placed gets one entry
    // per child, at the same index as in c.children.
    bool cls(std::string_view name, const J& v, ClassArt& c, std::vector<bool>& placed) {
        const Path classes{nullptr, "classes.", std::nullopt};
        const Path entry = classes.at(name);
        c.name = std::string(name);
        if (!isObject(v)) {
            return fail(entry, "a class is an object");
        }
        if (!onlyKeys(v, entry,
                      {"frames", "labels", "size", "look", "captions", "stop", "children", "localised",
                       "drawing", "drawings", "captionAs"})) {
            return false;
        }
        // These three are fetched together because localised excludes the other two, and its
        // presence is asked about again for stop and captions.
        const J* localised = member(v, "localised");
        const J* frames = member(v, "frames");
        const J* labels = member(v, "labels");
        if (localised != nullptr) {
            if (frames != nullptr || labels != nullptr) {
                return fail(entry.at(".localised"),
                            "a localised class has one frame per key and no other labels");
            }
            if (!localise(*localised, entry, c)) {
                return false;
            }
        }
        if (frames != nullptr) {
            if (!isInteger(*frames) || whole(*frames) < 1) {
                return fail(entry.at(".frames"), "a class has at least 1 frame");
            }
            c.frames = whole(*frames);
        }
        if (labels != nullptr) {
            if (!isObject(*labels)) {
                return fail(entry.at(".labels"), "labels map a label to its frame");
            }
            const bool labelsOk = eachMember(*labels, [&](std::string_view label, const J& f) {
                // A function and not a string, so the text is built only when a label is wrong.
                const auto at = [&] { return entry.text() + ".labels." + std::string(label); };
                if (label.empty() || !isInteger(f) || whole(f) < 1 || whole(f) > c.frames) {
                    return fail(at(), "a label names a frame in 1.." + std::to_string(c.frames));
                }
                // A frame holds one label at most. The test comes before the assignment below,
                // which would otherwise replace the earlier label without notice.
                if (c.labels.count(whole(f)) != 0) {
                    return fail(at(), "frame " + std::to_string(whole(f)) + " already has the label \"" +
                                          c.labels[whole(f)] + "\"");
                }
                c.labels[whole(f)] = std::string(label);
                return true;
            });
            if (!labelsOk) {
                return false;
            }
        }
        if (const J* s = member(v, "size"); s != nullptr && !size(*s, entry.at(".size"), c.size)) {
            return false;
        }
        if (const J* l = member(v, "look"); l != nullptr && !look(*l, entry.at(".look"), c.look)) {
            return false;
        }
        if (const J* stop = member(v, "stop")) {
            if (!isBoolean(*stop)) {
                return fail(entry.at(".stop"), "stop is true or false");
            }
            // A localised class stays stopped even when the art says stop is false. If the entry
            // is absent, the value set by localise stands.
            c.stopped = truth(*stop) || localised != nullptr;
        }
        if (const J* captions = member(v, "captions")) {
            if (!isObject(*captions)) {
                return fail(entry.at(".captions"), "captions map a label or frame to its text");
            }
            // Held in a named variable because the path of each key points back to it.
            const Path captionsAt = entry.at(".captions.");
            const bool captionsOk = eachMember(*captions, [&](std::string_view key, const J& t) {
                const Path at = captionsAt.at(key);
                int f = 0;
                if (!isString(t)) {
                    return fail(at, "a caption is text");
                }
                if (!frameKey(key, at, c, f)) {
                    return false;
                }
                // Two keys can mean the same frame, such as "1" and the label of frame 1; the one
                // visited later then supplies the caption.
                c.captions[f] = std::string(*text(t));
                return true;
            });
            if (!captionsOk) {
                return false;
            }
            // Frames with no caption of their own borrow that of frame 1. With 3 frames and
            // captions "Play" on 1 and "Jouer" on 3, frame 2 becomes "Play" and frame 3 keeps
            // "Jouer", since try_emplace leaves existing entries alone. Without a caption on frame
            // 1 nothing is filled in.
            if (localised != nullptr) {
                const auto english = c.captions.find(1);
                for (int f = 2; f <= c.frames && english != c.captions.end(); ++f) {
                    c.captions.try_emplace(f, english->second);
                }
            }
        }
        if (const J* d = member(v, "drawing");
            d != nullptr && !drawingName(*d, entry.at(".drawing"), c.drawing)) {
            return false;
        }
        if (const J* drawings = member(v, "drawings")) {
            if (!isObject(*drawings)) {
                return fail(entry.at(".drawings"), "drawings map a label or frame to a drawing");
            }
            const Path drawingsAt = entry.at(".drawings.");
            const bool drawingsOk = eachMember(*drawings, [&](std::string_view key, const J& drawn) {
                const Path at = drawingsAt.at(key);
                int f = 0;
                std::optional<Drawing> d;
                if (!frameKey(key, at, c, f) || !drawingName(drawn, at, d)) {
                    return false;
                }
                c.drawings[f] = *d;
                return true;
            });
            if (!drawingsOk) {
                return false;
            }
        }
        if (const J* as = member(v, "captionAs")) {
            // The shared reader writes to an optional, as a child's setting may be absent. After
            // success it holds a value, so it can be read directly.
            std::optional<CaptionAs> shown;
            if (!captionAs(*as, entry.at(".captionAs"), shown)) {
                return false;
            }
            c.captionAs = *shown;
        }
        if (const J* children = member(v, "children")) {
            if (!isArray(*children)) {
                return fail(entry.at(".children"), "children are a list");
            }
            c.children.reserve(count(*children));
            for (std::size_t i = 0; i < count(*children); ++i) {
                ChildArt ch;
                bool hasPosition = false;
                if (!child(item(*children, i), entry.item(".children", i), c, ch, hasPosition)) {
                    return false;
                }
                // Both lists grow together and only after a good child, which keeps their indexes
                // in step for layout.
                c.children.push_back(std::move(ch));
                placed.push_back(hasPosition);
            }
        }
        return true;
    }
};

// Gives each child the size it is created with and a position when the art has none: children of
// the same span flow left to right in rows inside the parent's width.
void layout(ArtModule& art, std::map<std::string, std::vector<bool>>& placed) {
    for (auto& [name, c] : art.classes) {
        // A parent without a size is laid out as if it were as wide as the stage.
        const double width = c.size ? c.size->width : kDefaultParentWidth;
        struct Flow {
            double x = kLayoutGap, y = kLayoutGap, row = 0;
        };
        // One flow for each distinct pair of first and last frame. Children of different spans
        // each start again at the top left, so those on frame 1 alone and those on frames 1 to 5
        // may cover each other.
        std::map<std::pair<int, int>, Flow> flows;
        for (std::size_t i = 0; i < c.children.size(); ++i) {
            ChildArt& ch = c.children[i];
            const auto found = art.classes.find(ch.className);
            const ClassArt* own = found != art.classes.end() ? &found->second : nullptr;
            // The built-in classes are not in the map and count as leaves. A class with children
            // but no size is left without one, so that the placeholder does not stand in for the
            // extent of its contents.
            const bool leaf = own == nullptr || own->children.empty();
            if (!ch.size && (own == nullptr || !own->size) && leaf) {
                ch.size = kPlaceholderSize;
            }
            if (placed[name][i]) {
                continue;
            }
            // The child's own size comes before its class's. The placeholder is used for spacing
            // even where no size was recorded on the child.
            const Size extent = ch.size                       ? *ch.size
                                : own != nullptr && own->size ? *own->size
                                                              : kPlaceholderSize;
            Flow& flow = flows[{ch.from, ch.to}];
            // The first child of a row never wraps, so one wider than the parent still gets a
            // place. With a width of 100 and children of 40 by 20, the first lies at (8, 8) and
            // moves x to 56. The second would need 56 + 40 + 8 = 104, so it starts a new row at
            // (8, 36).
            if (flow.x > kLayoutGap && flow.x + extent.width + kLayoutGap > width) {
                flow.x = kLayoutGap;
                flow.y += flow.row + kLayoutGap;
                flow.row = 0;
            }
            ch.position = {flow.x, flow.y};
            flow.x += extent.width + kLayoutGap;
            // The tallest child of a row decides how far down the next one begins.
            flow.row = std::max(flow.row, extent.height);
        }
    }
}

// The later passes need the complete set of classes, because a child may name a class that comes
// after its parent in the document. Layout runs last and only on art that passed the checks, so a
// failed result holds no computed positions.
template <class J> ArtResult artFrom(const J& root, const std::string& fileLabel) {
    ArtResult result;
    result.art.file = fileLabel;
    Parser<J> p{fileLabel, std::nullopt};
    std::map<std::string, std::vector<bool>> placed;
    // Called on the spot, so each failed check can simply return and the error is copied to the
    // result in one place.
    const bool shapeOk = [&] {
        if (!isObject(root)) {
            return p.fail("(file)", "the file holds one object");
        }
        if (!p.onlyKeys(root, Path{nullptr, "(file)", std::nullopt}, {"module", "classes"})) {
            return false;
        }
        const J* module = member(root, "module");
        if (module == nullptr || !isString(*module)) {
            return p.fail("module", "the module's name is missing");
        }
        result.art.module = std::string(*text(*module));
        const J* classes = member(root, "classes");
        if (classes == nullptr || !isObject(*classes)) {
            return p.fail("classes", "the classes are missing");
        }
        return eachMember(*classes, [&](std::string_view name, const J& value) {
            // Refused because the later checks accept these two names without a definition in the
            // module.
            if (name == kPlainClipClass || name == kTextFieldClass) {
                return p.fail("classes." + std::string(name), "a built-in class cannot be redefined");
            }
            ClassArt c;
            if (!p.cls(name, value, c, placed[std::string(name)])) {
                return false;
            }
            result.art.classes.emplace(std::string(name), std::move(c));
            return true;
        });
    }();
    if (!shapeOk) {
        result.error = p.error;
        return result;
    }
    // Every child's class exists here, and no class contains itself.
    for (const auto& [name, c] : result.art.classes) {
        for (std::size_t i = 0; i < c.children.size(); ++i) {
            const std::string& k = c.children[i].className;
            if (k != kPlainClipClass && k != kTextFieldClass && result.art.classes.count(k) == 0) {
                p.fail("classes." + name + ".children[" + std::to_string(i) + "].class",
                       "no class \"" + k + "\" in this module");
                result.error = p.error;
                return result;
            }
        }
    }
    // A depth-first walk: path holds the classes being entered and done those whose contents were
    // fully walked without a cycle. Shared classes are thus walked once, however many parents use
    // them.
    std::set<std::string> done;
    std::vector<std::string> path;
    std::function<bool(const std::string&)> visit = [&](const std::string& name) {
        // Meeting a name that is still on the path closes a cycle. If A holds B and B holds A, the
        // path is A, B when A comes up again, and the message reads "A > B > A". The text starts
        // where the walk began, so it may show steps that lead to the cycle.
        if (std::find(path.begin(), path.end(), name) != path.end()) {
            std::string cycle;
            for (const auto& step : path) {
                cycle += step + " > ";
            }
            return p.fail("classes." + name, "contains itself: " + cycle + name);
        }
        if (done.count(name) != 0) {
            return true;
        }
        path.push_back(name);
        const auto found = result.art.classes.find(name);
        // Built-in classes are not found here and end the branch, as they have no children in the
        // art.
        if (found != result.art.classes.end()) {
            for (const ChildArt& ch : found->second.children) {
                if (!visit(ch.className)) {
                    return false;
                }
            }
        }
        path.pop_back();
        done.insert(name);
        return true;
    };
    for (const auto& [name, c] : result.art.classes) {
        if (!visit(name)) {
            result.error = p.error;
            return result;
        }
    }
    layout(result.art, placed);
    return result;
}

} // namespace

// Text that nests too deeply or is not JSON gives an ArtError on "(file)" and no exception.
ArtResult parseArt(std::string_view text, const std::string& fileLabel) {
    json root;
    // Measured on the raw text, before any document is built from it.
    if (!jsonNestedWithin(text, kJsonTextMaxDepth)) {
        ArtResult result;
        result.art.file = fileLabel;
        result.error = ArtError{fileLabel, "(file)", "not JSON: " + jsonTooDeep(kJsonTextMaxDepth)};
        return result;
    }
    try {
        root = json::parse(text.begin(), text.end());
    } catch (const json::parse_error& e) {
        ArtResult result;
        result.art.file = fileLabel;
        result.error = ArtError{fileLabel, "(file)", std::string("not JSON: ") + e.what()};
        return result;
    }
    return artFromJson(root, fileLabel);
}

ArtResult artFromJson(const json& root, const std::string& fileLabel) {
    return artFrom(root, fileLabel);
}

ArtResult artFromTree(const JsonNode& root, const std::string& fileLabel) {
    return artFrom(root, fileLabel);
}

namespace {

// Empty only when the file cannot be opened; a file with nothing in it gives an empty string.
// Binary mode keeps the bytes as they are on disk.
std::optional<std::string> readWhole(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace

// Merges the folder's files into one document and reads that as a single module. The merge checks
// what would be lost by merging: the same module name in each file, no class defined twice, and no
// foreign top-level entries.
ArtResult loadArtFolder(const std::filesystem::path& folder) {
    ArtResult result;
    result.art.file = folder.string();
    auto fail = [&](std::string file, std::string entry, std::string message) {
        result.error = ArtError{std::move(file), std::move(entry), std::move(message)};
        return result;
    };
    std::error_code ec;
    std::vector<std::filesystem::path> files;
    // A folder that cannot be opened sets ec and gives no entries, so it ends in the same error as
    // one without any .json file.
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        if (entry.path().extension() == ".json") {
            files.push_back(entry.path());
        }
    }
    if (ec || files.empty()) {
        return fail(folder.string(), "(folder)", "holds no art file");
    }
    // Directory order is unspecified. Sorting makes the file that is blamed for a clash the same
    // on each run.
    std::sort(files.begin(), files.end());

    nlohmann::json merged = nlohmann::json::object();
    // Used twice: to name the other file when a class is defined again, and after the merge to
    // find the file an error belongs to.
    std::map<std::string, std::string, std::less<>> fileOfClass;
    for (const auto& path : files) {
        const auto text = readWhole(path);
        if (!text) {
            return fail(path.string(), "(file)", "cannot be read");
        }
        // Each file must stand as art on its own shape-wise; class references are checked together.
        auto parsed = parseJsonOrDiscarded(*text);
        if (parsed.is_discarded() || !parsed.is_object()) {
            return fail(path.string(), "(file)", "is not a JSON object");
        }
        if (!parsed.contains("module") || !parsed["module"].is_string()) {
            return fail(path.string(), "module", "the module's name is missing");
        }
        // The first file sets the module name and creates the empty classes object that the loop
        // below fills.
        if (!merged.contains("module")) {
            merged["module"] = parsed["module"];
            merged["classes"] = nlohmann::json::object();
        } else if (merged["module"] != parsed["module"]) {
            return fail(path.string(), "module", "differs from the other files of the folder");
        }
        if (!parsed.contains("classes") || !parsed["classes"].is_object()) {
            return fail(path.string(), "classes", "the classes are missing");
        }
        for (auto& [name, value] : parsed["classes"].items()) {
            if (const auto seen = fileOfClass.find(name); seen != fileOfClass.end()) {
                return fail(path.string(), "classes." + name, "is defined in " + seen->second + " too");
            }
            fileOfClass.emplace(name, path.string());
            // Moves the class out of parsed to avoid copying it. Its key stays behind, and nothing
            // reads the value there again.
            merged["classes"][name] = std::move(value);
        }
        // Has to happen here: only module and classes are carried into the merged document, so
        // artFromJson would never see another key.
        for (auto& [key, value] : parsed.items()) {
            if (key != "module" && key != "classes") {
                return fail(path.string(), key, "unknown entry");
            }
        }
    }
    ArtResult whole = artFromJson(merged, folder.string());
    // Drawings are looked up only for art that is sound so far. The lookup returns no error on
    // success, so the result stays ok.
    if (whole.ok()) {
        whole.error = findDrawings(whole.art, {folder});
    }
    if (!whole.ok()) {
        // Name the file that holds the wrong class.
        const std::string& entry = whole.error->entry;
        // Errors from the merged document name the folder as their file. For
        // "classes.DemoScreen.children[2].frames", dropping the 8 characters of "classes." and
        // cutting at the first '.' or '[' leaves "DemoScreen", whose file is then put in. Entries
        // that belong to no known class keep the folder.
        if (entry.rfind("classes.", 0) == 0) {
            const std::string rest = entry.substr(8);
            const std::string name = rest.substr(0, rest.find_first_of(".["));
            if (const auto found = fileOfClass.find(name); found != fileOfClass.end()) {
                whole.error->file = found->second;
            }
        }
    }
    return whole;
}

// Reads one file as a complete module, so its children can only use its own classes and the
// built-in ones. Drawings are looked for in the drawings folder beside the file.
ArtResult loadArtFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        ArtResult result;
        result.art.file = path.string();
        result.error = ArtError{path.string(), "(file)", "cannot be read"};
        return result;
    }
    std::ostringstream text;
    text << in.rdbuf();
    ArtResult result = parseArt(text.str(), path.string());
    if (result.ok()) {
        result.error = findDrawings(result.art, {path.parent_path()});
    }
    return result;
}

// Changes the art in place by filling in the file of each drawing it can find. A missing one does
// not stop the walk: the others are still resolved, and only the first missing is returned.
std::optional<ArtError> findDrawings(ArtModule& art, const std::vector<std::filesystem::path>& artFolders) {
    // Listed once per load; the first folder that has a name keeps it.
    std::map<std::string, std::string, std::less<>> files;
    for (const auto& folder : artFolders) {
        // A folder without a drawings subfolder adds no names and is no error in itself; it
        // matters only if a drawing is then not found.
        std::error_code ec;
        for (const auto& entry : std::filesystem::directory_iterator(folder / kDrawingsFolder, ec)) {
            if (entry.path().extension() == ".svg") {
                // The name is the file name without its extension, so "arrow-left.svg" answers to
                // "arrow-left". try_emplace does not replace an earlier entry, which gives the
                // order of artFolders its meaning.
                files.try_emplace(entry.path().stem().string(), entry.path().string());
            }
        }
    }
    std::optional<ArtError> error;
    const auto find = [&](Drawing& d, const std::string& entry) {
        if (const auto found = files.find(d.name); found != files.end()) {
            d.file = found->second;
        } else if (!error) {
            error = ArtError{art.file, entry,
                             "no drawing \"" + d.name + "\" (" + d.name + ".svg in a " +
                                 std::string(kDrawingsFolder) + " folder)"};
        }
    };
    for (auto& [name, c] : art.classes) {
        const std::string at = "classes." + name;
        if (c.drawing) {
            find(*c.drawing, at + ".drawing");
        }
        for (auto& [frame, d] : c.drawings) {
            // The entry shows the frame's number even where the art used a label as the key, since
            // only the number was kept.
            find(d, at + ".drawings." + std::to_string(frame));
        }
        for (std::size_t i = 0; i < c.children.size(); ++i) {
            if (c.children[i].drawing) {
                find(*c.children[i].drawing, at + ".children[" + std::to_string(i) + "].drawing");
            }
        }
    }
    return error;
}

} // namespace platform

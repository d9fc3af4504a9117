#include "platform/runtime/art.h"

#include "platform/core/json_text.h"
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
    const Path* up = nullptr;
    std::string_view part;            // appended as it is: "classes.", a class name, ".frames"
    std::optional<std::size_t> index; // then "[index]"

    Path at(std::string_view next) const { return Path{this, next, std::nullopt}; }
    Path item(std::string_view next, std::size_t i) const { return Path{this, next, i}; }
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

// The member of an object, or nullptr (also for a value that is no object).
const json* member(const json& object, std::string_view key) {
    if (!object.is_object()) {
        return nullptr;
    }
    const auto found = object.find(key);
    return found != object.end() ? &*found : nullptr;
}

// A key of a per-frame map that gives the frame by number ("12") rather than by label.
bool numericKey(const std::string& key) {
    return !key.empty() && key.size() <= 6 && key.find_first_not_of("0123456789") == std::string::npos;
}

struct Parser {
    std::string file;
    std::optional<ArtError> error;

    bool fail(std::string entry, std::string message) {
        if (!error) {
            error = ArtError{file, std::move(entry), std::move(message)};
        }
        return false;
    }
    bool fail(const Path& entry, std::string message) { return fail(entry.text(), std::move(message)); }

    bool onlyKeys(const json& object, const Path& entry, std::initializer_list<std::string_view> allowed) {
        for (const auto& [key, value] : object.items()) {
            if (std::find(allowed.begin(), allowed.end(), key) == allowed.end()) {
                return fail(entry.text() + "." + key, "unknown entry");
            }
        }
        return true;
    }

    bool colour(const json& v, const Path& entry, std::optional<Colour>& out) {
        const std::string* text = v.get_ptr<const std::string*>();
        if (text == nullptr || text->size() != 7 || (*text)[0] != '#' ||
            text->find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos) {
            return fail(entry, "a colour is written \"#rrggbb\"");
        }
        out = static_cast<Colour>(std::stoul(text->substr(1), nullptr, 16));
        return true;
    }

    bool size(const json& v, const Path& entry, std::optional<Size>& out) {
        if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number() ||
            v[0].get<double>() < 0 || v[1].get<double>() < 0) {
            return fail(entry, "a size is [width, height], neither negative");
        }
        out = Size{v[0].get<double>(), v[1].get<double>()};
        return true;
    }

    bool look(const json& v, const Path& entry, Look& out) {
        if (!v.is_object()) {
            return fail(entry, "a look is an object");
        }
        if (!onlyKeys(v, entry, {"fill", "outline", "caption"})) {
            return false;
        }
        if (const json* fill = member(v, "fill");
            fill != nullptr && !colour(*fill, entry.at(".fill"), out.fill)) {
            return false;
        }
        if (const json* line = member(v, "outline");
            line != nullptr && !colour(*line, entry.at(".outline"), out.outline)) {
            return false;
        }
        if (const json* caption = member(v, "caption")) {
            if (!caption->is_string()) {
                return fail(entry.at(".caption"), "a caption is text");
            }
            out.caption = caption->get<std::string>();
        }
        return true;
    }

    bool drawingName(const json& v, const Path& entry, std::optional<Drawing>& out) {
        const std::string* name = v.get_ptr<const std::string*>();
        if (name == nullptr || name->empty() ||
            name->find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789-") != std::string::npos) {
            return fail(entry, "a drawing is named in lower-case letters, digits and '-'");
        }
        out = Drawing{*name, {}};
        return true;
    }

    bool captionAs(const json& v, const Path& entry, std::optional<CaptionAs>& out) {
        const std::string* as = v.get_ptr<const std::string*>();
        if (as != nullptr && *as == "label") {
            out = CaptionAs::Label;
        } else if (as != nullptr && *as == "text") {
            out = CaptionAs::Text;
        } else if (as != nullptr && *as == "none") {
            out = CaptionAs::None;
        } else {
            return fail(entry, "captionAs is \"label\", \"text\" or \"none\"");
        }
        return true;
    }

    // A frame given by number or by one of the class's labels.
    bool frame(const json& v, const Path& entry, const ClassArt& c, int& out) {
        if (v.is_number_integer()) {
            out = v.get<int>();
        } else if (const std::string* label = v.get_ptr<const std::string*>()) {
            out = 0;
            for (const auto& [f, name] : c.labels) {
                if (name == *label) {
                    out = f;
                }
            }
            if (out == 0) {
                return fail(entry, "no frame is labelled \"" + *label + "\"");
            }
        } else {
            return fail(entry, "a frame is a number or a label");
        }
        if (out < 1 || out > c.frames) {
            return fail(entry, "frame " + std::to_string(out) + " is outside 1.." + std::to_string(c.frames));
        }
        return true;
    }

    bool child(const json& v, const Path& entry, const ClassArt& parent, ChildArt& out, bool& placed) {
        if (!v.is_object()) {
            return fail(entry, "a child is an object");
        }
        if (!onlyKeys(v, entry,
                      {"name", "class", "frames", "x", "y", "size", "look", "text", "textColour", "textSize",
                       "visible", "drawing", "captionAs"})) {
            return false;
        }
        if (const json* name = member(v, "name")) {
            if (!name->is_string()) {
                return fail(entry.at(".name"), "an instance name is text");
            }
            out.name = name->get<std::string>();
        }
        const json* cls = member(v, "class");
        const std::string* className = cls != nullptr ? cls->get_ptr<const std::string*>() : nullptr;
        if (className == nullptr || className->empty()) {
            return fail(entry.at(".class"), "every child names its class");
        }
        out.className = *className;
        if (const json* span = member(v, "frames")) {
            if (span->is_array()) {
                if (span->size() != 2) {
                    return fail(entry.at(".frames"), "a span is [first, last]");
                }
                if (!frame((*span)[0], entry.item(".frames", 0), parent, out.from) ||
                    !frame((*span)[1], entry.item(".frames", 1), parent, out.to)) {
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
        const json* x = member(v, "x");
        const json* y = member(v, "y");
        placed = x != nullptr || y != nullptr;
        if (x != nullptr && !x->is_number()) {
            return fail(entry.at(".x"), "a position is a number");
        }
        if (y != nullptr && !y->is_number()) {
            return fail(entry.at(".y"), "a position is a number");
        }
        out.position = {x != nullptr ? x->get<double>() : 0.0, y != nullptr ? y->get<double>() : 0.0};
        if (const json* s = member(v, "size"); s != nullptr && !size(*s, entry.at(".size"), out.size)) {
            return false;
        }
        if (const json* l = member(v, "look")) {
            Look shown;
            if (!look(*l, entry.at(".look"), shown)) {
                return false;
            }
            out.look = shown;
        }
        if (const json* text = member(v, "text")) {
            if (!text->is_string()) {
                return fail(entry.at(".text"), "a text is text");
            }
            if (out.className != kTextFieldClass) {
                return fail(entry.at(".text"), "only a TextField child has a text");
            }
            out.text = text->get<std::string>();
        }
        if (const json* colourOf = member(v, "textColour")) {
            if (out.className != kTextFieldClass) {
                return fail(entry.at(".textColour"), "only a TextField child has a text colour");
            }
            if (!colour(*colourOf, entry.at(".textColour"), out.textColour)) {
                return false;
            }
        }
        if (const json* sizeOf = member(v, "textSize")) {
            if (out.className != kTextFieldClass) {
                return fail(entry.at(".textSize"), "only a TextField child has a text size");
            }
            if (!sizeOf->is_number() || sizeOf->get<double>() <= 0 || sizeOf->get<double>() > 200) {
                return fail(entry.at(".textSize"), "a text size is a number above 0 and at most 200");
            }
            out.textSize = sizeOf->get<double>();
        }
        if (const json* visible = member(v, "visible")) {
            if (!visible->is_boolean()) {
                return fail(entry.at(".visible"), "visible is true or false");
            }
            out.visible = visible->get<bool>();
        }
        if (const json* d = member(v, "drawing");
            d != nullptr && !drawingName(*d, entry.at(".drawing"), out.drawing)) {
            return false;
        }
        if (const json* as = member(v, "captionAs");
            as != nullptr && !captionAs(*as, entry.at(".captionAs"), out.captionAs)) {
            return false;
        }
        return true;
    }

    bool localise(const json& v, const Path& entry, ClassArt& c) {
        const std::string* kind = v.get_ptr<const std::string*>();
        if (kind == nullptr || (*kind != "full" && *kind != "short")) {
            return fail(entry.at(".localised"), "localised is \"full\" or \"short\"");
        }
        const auto& keys = *kind == "full" ? kLanguageKeys : kShortLanguageKeys;
        c.frames = static_cast<int>(keys.size());
        for (std::size_t i = 0; i < keys.size(); ++i) {
            c.labels.emplace_hint(c.labels.end(), static_cast<int>(i) + 1, std::string(keys[i]));
        }
        c.stopped = true;
        return true;
    }

    bool cls(const std::string& name, const json& v, ClassArt& c, std::vector<bool>& placed) {
        const Path classes{nullptr, "classes.", std::nullopt};
        const Path entry = classes.at(name);
        c.name = name;
        if (!v.is_object()) {
            return fail(entry, "a class is an object");
        }
        if (!onlyKeys(v, entry,
                      {"frames", "labels", "size", "look", "captions", "stop", "children", "localised",
                       "drawing", "drawings", "captionAs"})) {
            return false;
        }
        const json* localised = member(v, "localised");
        const json* frames = member(v, "frames");
        const json* labels = member(v, "labels");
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
            if (!frames->is_number_integer() || frames->get<int>() < 1) {
                return fail(entry.at(".frames"), "a class has at least 1 frame");
            }
            c.frames = frames->get<int>();
        }
        if (labels != nullptr) {
            if (!labels->is_object()) {
                return fail(entry.at(".labels"), "labels map a label to its frame");
            }
            for (const auto& item : labels->items()) {
                const std::string& label = item.key();
                const json& f = item.value();
                const auto at = [&] { return entry.text() + ".labels." + label; };
                if (label.empty() || !f.is_number_integer() || f.get<int>() < 1 || f.get<int>() > c.frames) {
                    return fail(at(), "a label names a frame in 1.." + std::to_string(c.frames));
                }
                if (c.labels.count(f.get<int>()) != 0) {
                    return fail(at(), "frame " + std::to_string(f.get<int>()) + " already has the label \"" +
                                          c.labels[f.get<int>()] + "\"");
                }
                c.labels[f.get<int>()] = label;
            }
        }
        if (const json* s = member(v, "size"); s != nullptr && !size(*s, entry.at(".size"), c.size)) {
            return false;
        }
        if (const json* l = member(v, "look"); l != nullptr && !look(*l, entry.at(".look"), c.look)) {
            return false;
        }
        if (const json* stop = member(v, "stop")) {
            if (!stop->is_boolean()) {
                return fail(entry.at(".stop"), "stop is true or false");
            }
            c.stopped = stop->get<bool>() || localised != nullptr;
        }
        if (const json* captions = member(v, "captions")) {
            if (!captions->is_object()) {
                return fail(entry.at(".captions"), "captions map a label or frame to its text");
            }
            const Path captionsAt = entry.at(".captions.");
            for (const auto& [key, text] : captions->items()) {
                const Path at = captionsAt.at(key);
                int f = 0;
                if (!text.is_string()) {
                    return fail(at, "a caption is text");
                }
                if (!frame(numericKey(key) ? json(std::stoi(key)) : json(key), at, c, f)) {
                    return false;
                }
                c.captions[f] = text.get<std::string>();
            }
            if (localised != nullptr) {
                const auto english = c.captions.find(1);
                for (int f = 2; f <= c.frames && english != c.captions.end(); ++f) {
                    c.captions.try_emplace(f, english->second);
                }
            }
        }
        if (const json* d = member(v, "drawing");
            d != nullptr && !drawingName(*d, entry.at(".drawing"), c.drawing)) {
            return false;
        }
        if (const json* drawings = member(v, "drawings")) {
            if (!drawings->is_object()) {
                return fail(entry.at(".drawings"), "drawings map a label or frame to a drawing");
            }
            const Path drawingsAt = entry.at(".drawings.");
            for (const auto& [key, drawn] : drawings->items()) {
                const Path at = drawingsAt.at(key);
                int f = 0;
                std::optional<Drawing> d;
                if (!frame(numericKey(key) ? json(std::stoi(key)) : json(key), at, c, f) ||
                    !drawingName(drawn, at, d)) {
                    return false;
                }
                c.drawings[f] = *d;
            }
        }
        if (const json* as = member(v, "captionAs")) {
            std::optional<CaptionAs> shown;
            if (!captionAs(*as, entry.at(".captionAs"), shown)) {
                return false;
            }
            c.captionAs = *shown;
        }
        if (const json* children = member(v, "children")) {
            if (!children->is_array()) {
                return fail(entry.at(".children"), "children are a list");
            }
            c.children.reserve(children->size());
            for (std::size_t i = 0; i < children->size(); ++i) {
                ChildArt ch;
                bool hasPosition = false;
                if (!child((*children)[i], entry.item(".children", i), c, ch, hasPosition)) {
                    return false;
                }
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
        const double width = c.size ? c.size->width : kDefaultParentWidth;
        struct Flow {
            double x = kLayoutGap, y = kLayoutGap, row = 0;
        };
        std::map<std::pair<int, int>, Flow> flows;
        for (std::size_t i = 0; i < c.children.size(); ++i) {
            ChildArt& ch = c.children[i];
            const auto found = art.classes.find(ch.className);
            const ClassArt* own = found != art.classes.end() ? &found->second : nullptr;
            const bool leaf = own == nullptr || own->children.empty();
            if (!ch.size && (own == nullptr || !own->size) && leaf) {
                ch.size = kPlaceholderSize;
            }
            if (placed[name][i]) {
                continue;
            }
            const Size extent = ch.size                       ? *ch.size
                                : own != nullptr && own->size ? *own->size
                                                              : kPlaceholderSize;
            Flow& flow = flows[{ch.from, ch.to}];
            if (flow.x > kLayoutGap && flow.x + extent.width + kLayoutGap > width) {
                flow.x = kLayoutGap;
                flow.y += flow.row + kLayoutGap;
                flow.row = 0;
            }
            ch.position = {flow.x, flow.y};
            flow.x += extent.width + kLayoutGap;
            flow.row = std::max(flow.row, extent.height);
        }
    }
}

} // namespace

ArtResult parseArt(std::string_view text, const std::string& fileLabel) {
    json root;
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
    ArtResult result;
    result.art.file = fileLabel;
    Parser p{fileLabel, std::nullopt};
    std::map<std::string, std::vector<bool>> placed;
    const bool shapeOk = [&] {
        if (!root.is_object()) {
            return p.fail("(file)", "the file holds one object");
        }
        if (!p.onlyKeys(root, Path{nullptr, "(file)", std::nullopt}, {"module", "classes"})) {
            return false;
        }
        if (!root.contains("module") || !root["module"].is_string()) {
            return p.fail("module", "the module's name is missing");
        }
        result.art.module = root["module"].get<std::string>();
        if (!root.contains("classes") || !root["classes"].is_object()) {
            return p.fail("classes", "the classes are missing");
        }
        for (const auto& [name, value] : root["classes"].items()) {
            if (name == kPlainClipClass || name == kTextFieldClass) {
                return p.fail("classes." + name, "a built-in class cannot be redefined");
            }
            ClassArt c;
            if (!p.cls(name, value, c, placed[name])) {
                return false;
            }
            result.art.classes.emplace(name, std::move(c));
        }
        return true;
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
    std::set<std::string> done;
    std::vector<std::string> path;
    std::function<bool(const std::string&)> visit = [&](const std::string& name) {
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

namespace {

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

ArtResult loadArtFolder(const std::filesystem::path& folder) {
    ArtResult result;
    result.art.file = folder.string();
    auto fail = [&](std::string file, std::string entry, std::string message) {
        result.error = ArtError{std::move(file), std::move(entry), std::move(message)};
        return result;
    };
    std::error_code ec;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        if (entry.path().extension() == ".json") {
            files.push_back(entry.path());
        }
    }
    if (ec || files.empty()) {
        return fail(folder.string(), "(folder)", "holds no art file");
    }
    std::sort(files.begin(), files.end());

    nlohmann::json merged = nlohmann::json::object();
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
            merged["classes"][name] = std::move(value);
        }
        for (auto& [key, value] : parsed.items()) {
            if (key != "module" && key != "classes") {
                return fail(path.string(), key, "unknown entry");
            }
        }
    }
    ArtResult whole = artFromJson(merged, folder.string());
    if (whole.ok()) {
        whole.error = findDrawings(whole.art, {folder});
    }
    if (!whole.ok()) {
        // Name the file that holds the wrong class.
        const std::string& entry = whole.error->entry;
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

std::optional<ArtError> findDrawings(ArtModule& art, const std::vector<std::filesystem::path>& artFolders) {
    // Listed once per load; the first folder that has a name keeps it.
    std::map<std::string, std::string, std::less<>> files;
    for (const auto& folder : artFolders) {
        std::error_code ec;
        for (const auto& entry : std::filesystem::directory_iterator(folder / kDrawingsFolder, ec)) {
            if (entry.path().extension() == ".svg") {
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

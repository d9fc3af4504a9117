#include "platform/runtime/art.h"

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

struct Parser {
    std::string file;
    std::optional<ArtError> error;

    bool fail(std::string entry, std::string message) {
        if (!error) {
            error = ArtError{file, std::move(entry), std::move(message)};
        }
        return false;
    }

    bool onlyKeys(const json& object, const std::string& entry,
                  std::initializer_list<std::string_view> allowed) {
        for (const auto& [key, value] : object.items()) {
            if (std::find(allowed.begin(), allowed.end(), key) == allowed.end()) {
                return fail(entry + "." + key, "unknown entry");
            }
        }
        return true;
    }

    bool colour(const json& v, const std::string& entry, std::optional<Colour>& out) {
        const std::string text = v.is_string() ? v.get<std::string>() : std::string();
        if (text.size() != 7 || text[0] != '#' ||
            text.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos) {
            return fail(entry, "a colour is written \"#rrggbb\"");
        }
        out = static_cast<Colour>(std::stoul(text.substr(1), nullptr, 16));
        return true;
    }

    bool size(const json& v, const std::string& entry, std::optional<Size>& out) {
        if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number() ||
            v[0].get<double>() < 0 || v[1].get<double>() < 0) {
            return fail(entry, "a size is [width, height], neither negative");
        }
        out = Size{v[0].get<double>(), v[1].get<double>()};
        return true;
    }

    bool look(const json& v, const std::string& entry, Look& out) {
        if (!v.is_object()) {
            return fail(entry, "a look is an object");
        }
        if (!onlyKeys(v, entry, {"fill", "outline", "caption"})) {
            return false;
        }
        if (v.contains("fill") && !colour(v["fill"], entry + ".fill", out.fill)) {
            return false;
        }
        if (v.contains("outline") && !colour(v["outline"], entry + ".outline", out.outline)) {
            return false;
        }
        if (v.contains("caption")) {
            if (!v["caption"].is_string()) {
                return fail(entry + ".caption", "a caption is text");
            }
            out.caption = v["caption"].get<std::string>();
        }
        return true;
    }

    // A frame given by number or by one of the class's labels.
    bool frame(const json& v, const std::string& entry, const ClassArt& c, int& out) {
        if (v.is_number_integer()) {
            out = v.get<int>();
        } else if (v.is_string()) {
            out = 0;
            for (const auto& [f, label] : c.labels) {
                if (label == v.get<std::string>()) {
                    out = f;
                }
            }
            if (out == 0) {
                return fail(entry, "no frame is labelled \"" + v.get<std::string>() + "\"");
            }
        } else {
            return fail(entry, "a frame is a number or a label");
        }
        if (out < 1 || out > c.frames) {
            return fail(entry, "frame " + std::to_string(out) + " is outside 1.." + std::to_string(c.frames));
        }
        return true;
    }

    bool child(const json& v, const std::string& entry, const ClassArt& parent, ChildArt& out, bool& placed) {
        if (!v.is_object()) {
            return fail(entry, "a child is an object");
        }
        if (!onlyKeys(
                v, entry,
                {"name", "class", "frames", "x", "y", "size", "look", "text", "textColour", "visible"})) {
            return false;
        }
        if (v.contains("name")) {
            if (!v["name"].is_string()) {
                return fail(entry + ".name", "an instance name is text");
            }
            out.name = v["name"].get<std::string>();
        }
        if (!v.contains("class") || !v["class"].is_string() || v["class"].get<std::string>().empty()) {
            return fail(entry + ".class", "every child names its class");
        }
        out.className = v["class"].get<std::string>();
        if (v.contains("frames")) {
            const json& span = v["frames"];
            if (span.is_array()) {
                if (span.size() != 2) {
                    return fail(entry + ".frames", "a span is [first, last]");
                }
                if (!frame(span[0], entry + ".frames[0]", parent, out.from) ||
                    !frame(span[1], entry + ".frames[1]", parent, out.to)) {
                    return false;
                }
                if (out.to < out.from) {
                    return fail(entry + ".frames", "the span ends before it begins");
                }
            } else {
                if (!frame(span, entry + ".frames", parent, out.from)) {
                    return false;
                }
                out.to = out.from;
            }
        }
        placed = v.contains("x") || v.contains("y");
        for (const char* axis : {"x", "y"}) {
            if (v.contains(axis) && !v[axis].is_number()) {
                return fail(entry + "." + axis, "a position is a number");
            }
        }
        out.position = {v.value("x", 0.0), v.value("y", 0.0)};
        if (v.contains("size") && !size(v["size"], entry + ".size", out.size)) {
            return false;
        }
        if (v.contains("look")) {
            Look l;
            if (!look(v["look"], entry + ".look", l)) {
                return false;
            }
            out.look = l;
        }
        if (v.contains("text")) {
            if (!v["text"].is_string()) {
                return fail(entry + ".text", "a text is text");
            }
            if (out.className != kTextFieldClass) {
                return fail(entry + ".text", "only a TextField child has a text");
            }
            out.text = v["text"].get<std::string>();
        }
        if (v.contains("textColour")) {
            if (out.className != kTextFieldClass) {
                return fail(entry + ".textColour", "only a TextField child has a text colour");
            }
            if (!colour(v["textColour"], entry + ".textColour", out.textColour)) {
                return false;
            }
        }
        if (v.contains("visible")) {
            if (!v["visible"].is_boolean()) {
                return fail(entry + ".visible", "visible is true or false");
            }
            out.visible = v["visible"].get<bool>();
        }
        return true;
    }

    bool localise(const json& v, const std::string& entry, ClassArt& c) {
        if (!v.is_string() || (v.get<std::string>() != "full" && v.get<std::string>() != "short")) {
            return fail(entry + ".localised", "localised is \"full\" or \"short\"");
        }
        const auto& keys = v.get<std::string>() == "full" ? kLanguageKeys : kShortLanguageKeys;
        c.frames = static_cast<int>(keys.size());
        for (std::size_t i = 0; i < keys.size(); ++i) {
            c.labels[static_cast<int>(i) + 1] = std::string(keys[i]);
        }
        c.stopped = true;
        return true;
    }

    bool cls(const std::string& name, const json& v, ClassArt& c, std::vector<bool>& placed) {
        const std::string entry = "classes." + name;
        c.name = name;
        if (!v.is_object()) {
            return fail(entry, "a class is an object");
        }
        if (!onlyKeys(v, entry,
                      {"frames", "labels", "size", "look", "captions", "stop", "children", "localised"})) {
            return false;
        }
        if (v.contains("localised")) {
            if (v.contains("frames") || v.contains("labels")) {
                return fail(entry + ".localised",
                            "a localised class has one frame per key and no other labels");
            }
            if (!localise(v["localised"], entry, c)) {
                return false;
            }
        }
        if (v.contains("frames")) {
            if (!v["frames"].is_number_integer() || v["frames"].get<int>() < 1) {
                return fail(entry + ".frames", "a class has at least 1 frame");
            }
            c.frames = v["frames"].get<int>();
        }
        if (v.contains("labels")) {
            if (!v["labels"].is_object()) {
                return fail(entry + ".labels", "labels map a label to its frame");
            }
            for (const auto& [label, f] : v["labels"].items()) {
                const std::string at = entry + ".labels." + label;
                if (label.empty() || !f.is_number_integer() || f.get<int>() < 1 || f.get<int>() > c.frames) {
                    return fail(at, "a label names a frame in 1.." + std::to_string(c.frames));
                }
                if (c.labels.count(f.get<int>()) != 0) {
                    return fail(at, "frame " + std::to_string(f.get<int>()) + " already has the label \"" +
                                        c.labels[f.get<int>()] + "\"");
                }
                c.labels[f.get<int>()] = label;
            }
        }
        if (v.contains("size") && !size(v["size"], entry + ".size", c.size)) {
            return false;
        }
        if (v.contains("look") && !look(v["look"], entry + ".look", c.look)) {
            return false;
        }
        if (v.contains("stop")) {
            if (!v["stop"].is_boolean()) {
                return fail(entry + ".stop", "stop is true or false");
            }
            c.stopped = v["stop"].get<bool>() || v.contains("localised");
        }
        if (v.contains("captions")) {
            if (!v["captions"].is_object()) {
                return fail(entry + ".captions", "captions map a label or frame to its text");
            }
            for (const auto& [key, text] : v["captions"].items()) {
                int f = 0;
                if (!text.is_string()) {
                    return fail(entry + ".captions." + key, "a caption is text");
                }
                const bool numeric = !key.empty() && key.size() <= 6 &&
                                     key.find_first_not_of("0123456789") == std::string::npos;
                if (!frame(numeric ? json(std::stoi(key)) : json(key), entry + ".captions." + key, c, f)) {
                    return false;
                }
                c.captions[f] = text.get<std::string>();
            }
            if (v.contains("localised")) {
                const auto english = c.captions.find(1);
                for (int f = 2; f <= c.frames && english != c.captions.end(); ++f) {
                    c.captions.try_emplace(f, english->second);
                }
            }
        }
        if (v.contains("children")) {
            if (!v["children"].is_array()) {
                return fail(entry + ".children", "children are a list");
            }
            for (std::size_t i = 0; i < v["children"].size(); ++i) {
                ChildArt ch;
                bool hasPosition = false;
                if (!child(v["children"][i], entry + ".children[" + std::to_string(i) + "]", c, ch,
                           hasPosition)) {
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
        if (!p.onlyKeys(root, "(file)", {"module", "classes"})) {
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
        auto parsed = nlohmann::json::parse(*text, nullptr, false);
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
    return parseArt(text.str(), path.string());
}

} // namespace platform

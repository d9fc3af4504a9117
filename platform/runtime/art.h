// Art as data: the shape of a module's clip classes, read from resources/<module>/<name>.json.
// Per class: frame count, labels, own size, placeholder look, per-frame captions, whether it starts
// stopped, and its children (instance name, class, frame span, position and size when given). A
// child without a position is laid out automatically inside its parent, so art can come later.
//
//   { "module": "demo",
//     "classes": {
//       "DemoScreen": { "frames": 3, "labels": { "start": 1, "game": 2 }, "size": [1280, 720],
//                       "look": { "fill": "#203040", "outline": "#ffffff", "caption": "Demo" },
//                       "stop": true,
//                       "children": [ { "name": "playbtn", "class": "DemoButton", "frames": ["start",
//                       "start"],
//                                       "x": 100, "y": 200, "size": [160, 48] },
//                                     { "name": "score", "class": "TextField", "text": "0" } ] },
//       "DemoTitle": { "localised": "full", "captions": { "english": "Play", "french": "Jouer" } } } }
//
// A class may carry a vector drawing in place of its placeholder look, by name ("drawing": "door"),
// and per frame or label where its frames look different ("drawings": { "open": "door-open" }); a
// child may give its own ("drawing": "key"). "captionAs" says how an object with a drawing shows its
// caption: "label" (the default), "text" or "none". A name is the SVG file <name>.svg of a drawings/
// folder: the module's own first, then the engine's shared ones (see findDrawings).
//
// Child classes are the module's own classes or the built-in "Clip" and "TextField". A localised
// class ("full" or "short" keys) has one frame per language key, labelled by it, and starts stopped
// at "english"; a key without a caption shows the English one.
#pragma once

#include "platform/runtime/display_object.h"

#include <filesystem>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class JsonNode;

// A drawing as the art names it, and the SVG file it was found as (empty until findDrawings).
struct Drawing {
    std::string name;
    std::string file;
    bool operator==(const Drawing&) const = default;
};

struct ChildArt {
    std::string name;
    std::string className;
    int from = 1;
    int to = 0;     // 0: to the last frame
    Point position; // laid out automatically when the file gives none
    std::optional<Size> size;
    std::optional<Look> look;
    std::optional<std::string> text;  // initial text of a TextField
    std::optional<Colour> textColour; // a TextField's text colour; black when the file gives none
    std::optional<double> textSize;   // a TextField's font size in stage units; the field's own otherwise
    bool visible = true;
    std::optional<Drawing> drawing;
    std::optional<CaptionAs> captionAs;
    bool operator==(const ChildArt&) const = default;
};

struct ClassArt {
    std::string name;
    int frames = 1;
    std::map<int, std::string> labels;
    std::optional<Size> size;
    Look look;
    std::map<int, std::string> captions; // by frame
    std::optional<Drawing> drawing;
    std::map<int, Drawing> drawings; // by frame, over `drawing`
    CaptionAs captionAs = CaptionAs::Label;
    bool stopped = false;
    std::vector<ChildArt> children;
    bool operator==(const ClassArt&) const = default;
};

struct ArtModule {
    std::string module;
    std::string file;
    std::map<std::string, ClassArt, std::less<>> classes;
};

// What is wrong and where: the file, the entry (a path such as "classes.DemoScreen.children[2].frames").
struct ArtError {
    std::string file;
    std::string entry;
    std::string message;
    std::string text() const { return file + ": " + entry + ": " + message; }
};

struct ArtResult {
    ArtModule art;
    std::optional<ArtError> error;
    bool ok() const { return !error.has_value(); }
};

// Built-in classes a child may name besides the module's own.
inline constexpr std::string_view kPlainClipClass = "Clip";
inline constexpr std::string_view kTextFieldClass = "TextField";
// Size of a child placeholder that the art gives no size for.
inline constexpr Size kPlaceholderSize{96, 48};

ArtResult parseArt(std::string_view json, const std::string& fileLabel);
// The same for art already read as JSON (an object of "module" and "classes", as a file holds), so that
// files merged as JSON are turned into art once, never written out and read again.
ArtResult artFromJson(const nlohmann::json& root, const std::string& fileLabel);
// The same for a document read as a JsonTree (json_tree.h), the faster way for files read on every load;
// the art and every error are the same as from the same text read by nlohmann::json.
ArtResult artFromTree(const JsonNode& root, const std::string& fileLabel);
// One art file; the drawings it names are those of the folder that holds it.
ArtResult loadArtFile(const std::filesystem::path& path);
// Every *.json file of a folder as one module, so a module's art can be split by page: a child may
// name a class of any file of the folder. Files are read in name order; all must name the same
// module, and a class defined in two files is an error naming both. Its drawings are the folder's.
ArtResult loadArtFolder(const std::filesystem::path& folder);

// The folder of a module's drawings, inside its art folder.
inline constexpr std::string_view kDrawingsFolder = "drawings";
// Gives every drawing the art names its SVG file: <name>.svg in the drawings/ folder of the first of
// `artFolders` that has one (a level's own folder before the engine's). Only the folders are listed
// here; the files are read when first drawn. An unknown name is an error naming its entry.
std::optional<ArtError> findDrawings(ArtModule& art, const std::vector<std::filesystem::path>& artFolders);

} // namespace platform

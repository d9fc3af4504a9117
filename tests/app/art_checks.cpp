/*
 * Looks through level art for captions, codes and boxes that a player should not meet, and returns
 * findings made of a path and a message; an empty list means nothing was found. Some checks read
 * the class data of a ClassSpace and so cover frames that no instance stands on, while others walk
 * a live display tree and skip what is hidden. Checks that depend on position first flatten the
 * tree with Marks into a list in drawing order, then compare a text with the marks before and
 * after it. The word tests, innerNameIn and instructionIn, work on plain strings and serve both
 * kinds of check.
 */
#include "art_checks.h"

#include "app/harness/text_look.h"
#include "platform/runtime/clip.h"
#include "platform/runtime/stage.h"
#include "platform/runtime/text_field.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>
#include <set>
#include <utility>

namespace arttest {

namespace {

using platform::Rect;
using platform::Transform;

constexpr double kSlack = 0.5; // texts and boxes laid edge to edge do not overlap

bool isLetter(char c) {
    // The cast is needed because std::isalpha is undefined for negative values, which the bytes of
    // UTF-8 text beyond ASCII have where char is signed.
    return std::isalpha(static_cast<unsigned char>(c)) != 0;
}
bool isDigit(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}
std::string lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// Short names the art gives its instances that are no player's words ("bg", "txt", "mpan"): a
// caption word that is one of them and an instance name of the art reads as that name.
const std::set<std::string, std::less<>> kShortNames = {"bg",  "txt", "mpan", "btn", "mc",  "lbl",
                                                        "obj", "img", "pic",  "spr", "tmp", "inv"};

// A word as players write it: letters only, capital at most at its start ("Coins", "door").
bool plainWord(std::string_view word) {
    // The capital test starts at the second character, so "Coins" passes and "btnClose" fails. The
    // empty test must come first, as begin() + 1 would be invalid for an empty word.
    return !word.empty() && std::all_of(word.begin(), word.end(), isLetter) &&
           std::none_of(word.begin() + 1, word.end(),
                        [](char c) { return std::isupper(static_cast<unsigned char>(c)); });
}

// The words of a caption: runs of ASCII letters, digits and underscores (other scripts are a
// translation's words, never a name of the art).
std::vector<std::string_view> wordsOf(std::string_view text) {
    // The views point into the caller's text, which must outlive them. innerNameIn also depends on
    // this when it inspects the characters between two neighbouring words.
    std::vector<std::string_view> words;
    std::size_t at = 0;
    while (at < text.size()) {
        const auto inWord = [&](std::size_t k) {
            return isLetter(text[k]) || isDigit(text[k]) || text[k] == '_';
        };
        // Bytes outside ASCII count as separators in the C locale, so "Schlüssel" gives the two
        // words "Schl" and "ssel".
        while (at < text.size() && !inWord(at)) {
            ++at;
        }
        std::size_t end = at;
        while (end < text.size() && inWord(end)) {
            ++end;
        }
        // Separators at the end of the text leave end equal to at, and no empty word is stored.
        if (end > at) {
            words.push_back(text.substr(at, end - at));
        }
        at = end;
    }
    return words;
}

// The letters that lead a numbered name ("zoom18", "Symbol9_27", "item_2"), lower case; empty for
// other names.
std::string stemOf(std::string_view name) {
    std::size_t letters = 0;
    while (letters < name.size() && isLetter(name[letters])) {
        ++letters;
    }
    // In "item_2" the letters end at index 4 and the underscore is skipped, so digit is 5 and the
    // stem is "item". "Symbol9_27" has its digit straight after the letters and gives "symbol".
    // "btnClose" runs out of characters here and gives an empty stem.
    std::size_t digit = letters;
    while (digit < name.size() && name[digit] == '_') {
        ++digit;
    }
    return letters > 0 && digit < name.size() && isDigit(name[digit]) ? lower(name.substr(0, letters)) : "";
}

// One thing the renderer draws: a box (a fill) or a text, in stage units, in drawing order.
struct Mark {
    // For a drawn mark this is the part that masks leave; for a spot it is the whole box, uncut.
    Rect at;
    bool text = false;
    // Borrowed from the tree, which must outlive the marks. Comparing owners keeps an object's own
    // fill and text from being reported against each other.
    const platform::DisplayObject* owner = nullptr;
    std::string path;
    // The text of a text mark, the object's name for a spot, and empty for a fill.
    std::string words;
    double pixels = 0; // a text's letter size on the stage
};

// Flattens a display tree into a list of marks. An object goes in before its children and the
// children go in their stored order, so a higher index means drawn later, and the checks rely on
// that to tell over from under.
class Marks {
public:
    // `spots`: the names of the objects whose boxes are kept as well (hotspots).
    Marks(app::Fonts& fonts, std::set<std::string> spots = {})
        : fonts_(fonts), spotNames_(std::move(spots)) {}

    void walk(const platform::DisplayObject& object, const Transform& toStage, std::optional<Rect> clip,
              const std::string& parentPath) {
        // A hidden or fully faded object takes its whole subtree with it, so neither marks nor
        // spots come from below it.
        if (!object.visible() || object.alpha() <= 0) {
            return;
        }
        const Transform t = toStage * object.localTransform();
        const std::string path = pathOf(parentPath, object);
        const platform::Size size = object.size();
        // Spots are kept apart from the marks because a hotspot often draws nothing itself and
        // must not count as a box that covers a text.
        if (spotNames_.count(object.name()) != 0 && size.width > 0 && size.height > 0) {
            spots_.push_back(
                {t.apply(Rect{0, 0, size.width, size.height}), false, &object, path, object.name()});
        }
        // The fill goes in before the object's own text, so a caption lies on its own box and is
        // not hidden by it.
        if (object.look().fill && size.width > 0 && size.height > 0) {
            add(t.apply(Rect{0, 0, size.width, size.height}), clip, object, path, std::nullopt);
        }
        if (const auto ink = inkOf(object)) {
            const auto* field = dynamic_cast<const platform::TextField*>(&object);
            add(t.apply(*ink), clip, object, path, field ? field->text() : object.caption());
            // add stores nothing when a mask cuts the text off whole. The last mark is then
            // another object's, or this object's own fill, and must not be given a letter size.
            if (!marks_.empty() && marks_.back().owner == &object && marks_.back().text) {
                // Scales the letter size to the stage: with c = 0 and d = 2, letters of 20 px
                // count as 40. lastPixels_ still belongs to this object because the children are
                // walked later.
                marks_.back().pixels = lastPixels_ * std::hypot(t.c, t.d);
            }
        }
        // Applied only after the object's own fill and text, so the mask cuts the children and not
        // the object itself. Nested masks intersect, and when nothing is left of the area the
        // branch ends.
        if (object.mask()) {
            clip = clipped(t.apply(*object.mask()), clip);
            if (!clip) {
                return;
            }
        }
        for (const auto& child : object.children()) {
            walk(*child, t, clip, path);
        }
    }

    const std::vector<Mark>& marks() const { return marks_; }
    // The shown objects named like a spot, with their own boxes.
    const std::vector<Mark>& spots() const { return spots_; }

private:
    // Where the object's own text shows, in its own units.
    std::optional<Rect> inkOf(const platform::DisplayObject& object) {
        // Text fields and captions are laid out by different rules, so the field case is settled
        // first and returns. Both paths set lastPixels_ next to the rectangle, and walk reads it
        // right after.
        if (const auto* field = dynamic_cast<const platform::TextField*>(&object)) {
            if (field->text().empty()) {
                return std::nullopt;
            }
            const auto& style = field->style();
            const platform::Size size = object.size();
            // A field without a width is measured against four stage widths, which leaves an
            // ordinary line unwrapped.
            const double width = size.width > 0 ? size.width : platform::Stage::kWidth * 4;
            const auto e =
                fonts_.measure(field->text(), static_cast<int>(style.fontSize), static_cast<int>(width));
            lastPixels_ = style.fontSize;
            // The ink is narrower than the field, so the alignment decides where it starts: 80
            // units of text in a field of 200 begin at 0, 120 or 60 for left, right and centre.
            // Without a width there is nothing to align to, and the text starts at 0.
            const double x = size.width <= 0 || style.align == platform::TextField::Align::Left ? 0
                             : style.align == platform::TextField::Align::Right ? width - e.width
                                                                                : (width - e.width) / 2;
            return Rect{x, 0, static_cast<double>(e.width), static_cast<double>(e.height)};
        }
        const std::string caption = object.caption();
        if (caption.empty()) {
            return std::nullopt;
        }
        // The same flag must go to the layout and to captionInk, or the rectangle would not belong
        // to the text that was laid out.
        const bool asLabel = app::showsCaptionAsLabel(object);
        const app::CaptionLayout layout = app::layOutCaption(fonts_, caption, object.size(), asLabel);
        lastPixels_ = layout.pixels;
        return app::captionInk(layout, object, asLabel);
    }

    // A box, or a text when it has words; what a mask cuts off is not drawn.
    void add(const Rect& at, const std::optional<Rect>& clip, const platform::DisplayObject& object,
             const std::string& path, std::optional<std::string> words) {
        // Passing words at all makes the mark a text, even if they are empty; a fill passes
        // nullopt.
        if (const auto shown = clipped(at, clip)) {
            marks_.push_back({*shown, words.has_value(), &object, path, words.value_or("")});
        }
    }

    app::Fonts& fonts_;
    double lastPixels_ = 0; // the letter size of the text inkOf laid out last
    std::set<std::string> spotNames_;
    std::vector<Mark> marks_;
    std::vector<Mark> spots_;
};

// Whether a text shows: no box drawn after it hides it whole.
bool shown(const std::vector<Mark>& all, std::size_t text) {
    // Boxes are tested one at a time, so two that cover the text only together do not hide it. A
    // box over just a part of the text does not hide it either; crossedTexts reports that case.
    return std::none_of(all.begin() + static_cast<std::ptrdiff_t>(text) + 1, all.end(),
                        [&](const Mark& box) { return !box.text && inside(all[text].at, box.at); });
}

void addCaption(std::vector<Finding>& out, const std::string& where, const std::string& caption,
                const InnerNames& names) {
    // An empty caption has no words and gives no result, so callers pass captions on without
    // testing them.
    if (const auto why = innerNameIn(caption, names)) {
        out.push_back({where, "\"" + caption + "\" reads as the art's name " + *why});
    }
}

void walkShown(std::vector<Finding>& out, const platform::DisplayObject& object,
               const std::string& parentPath, const InnerNames& names) {
    // Only the visible flag counts here, and no positions are worked out, so this walk needs no
    // fonts.
    if (!object.visible()) {
        return;
    }
    const std::string path = pathOf(parentPath, object);
    const auto* field = dynamic_cast<const platform::TextField*>(&object);
    addCaption(out, path, field ? field->text() : object.caption(), names);
    for (const auto& child : object.children()) {
        walkShown(out, *child, path, names);
    }
}

// A lower-case name no word is spelt like: no vowel ("bg", "txt") or an opening no word has ("mpan").
bool unspeakable(std::string_view word) {
    // Counting y as a vowel keeps words such as "dry" from looking like a name.
    const auto vowel = [](char c) { return std::string_view("aeiouy").find(c) != std::string_view::npos; };
    const std::string w = lower(word);
    // Single letters and words without a vowel end here, which also guarantees that w[0] and w[1]
    // exist below. An empty word gives false.
    if (w.size() < 2 || std::none_of(w.begin(), w.end(), vowel)) {
        return !w.empty();
    }
    if (vowel(w[0]) || vowel(w[1])) {
        return false;
    }
    const std::string_view opening(w.data(), 2);
    // Two opening consonants are accepted when words do start that way: "tree" and "bricks" pass
    // by their r, "snail" by its s. "mpan" meets none of the conditions and is reported as
    // unspeakable.
    return std::string_view("hlrw").find(w[1]) == std::string_view::npos && w[0] != 's' && opening != "kn" &&
           opening != "gn" && opening != "ps" && opening != "qu" && opening != "pt";
}

// The words that tell a player what to do, at the start of a caption or of a part after a colon
// ("Stone: tie a rope"), and the phrases that say what a thing is for ("needs wood", "goes here").
constexpr std::string_view kCommands[] = {
    "press", "pull", "push", "turn",  "tie",  "cut",    "use",  "put", "feed", "fill",    "hang",
    "break", "lift", "move", "shoot", "drag", "insert", "give", "try", "find", "open it", "call"};
// Unlike the commands, these are searched for anywhere in a caption, so "a net to cut" is caught
// while "the cut net" is not. Entries in both lists must be lower case, since they are compared
// with lowered text.
constexpr std::string_view kTelling[] = {"needs",  "goes here", "go here", "fits",     "then",  "here with",
                                         "to cut", "to open",   "to use",  "to press", "to dig"};

// A word or two with a bare number after them and nothing else.
std::optional<std::string> numberedThing(std::string_view part) {
    // Callers cut captions at colons, which leaves a blank in front of the later parts; it is
    // trimmed so that it does not end up in the returned text.
    while (!part.empty() && part.front() == ' ') {
        part.remove_prefix(1);
    }
    while (!part.empty() && part.back() == ' ') {
        part.remove_suffix(1);
    }
    const std::vector<std::string_view> words = wordsOf(part);
    // Other characters, such as commas or letters outside ASCII, rule the part out.
    const bool bare = std::all_of(part.begin(), part.end(), [](char c) {
        return isLetter(c) || isDigit(c) || c == ' ' || c == '-' || c == '\'' || c == '(' || c == ')';
    });
    // "Key 17" and "inner view 2" qualify. "code 3 4" has three words too, but one before the last
    // starts with a digit, so it reads as a code and not as a numbered thing.
    if (bare && words.size() >= 2 && words.size() <= 3 &&
        std::all_of(words.back().begin(), words.back().end(), isDigit) &&
        std::none_of(words.begin(), words.end() - 1, [](std::string_view w) { return isDigit(w.front()); })) {
        return std::string(part);
    }
    return std::nullopt;
}

} // namespace

std::optional<Rect> clipped(const Rect& r, const std::optional<Rect>& clip) {
    // No clip means no limit, which is different from an empty area: that is reported as nullopt
    // below.
    if (!clip) {
        return r;
    }
    const double left = std::max(r.x, clip->x);
    const double top = std::max(r.y, clip->y);
    const double right = std::min(r.right(), clip->right());
    const double bottom = std::min(r.bottom(), clip->bottom());
    // Rectangles that only touch share no area. A box from 0 to 100 under a clip from 60 to 200
    // leaves 60 to 100, while a clip that starts at 100 leaves nothing. kSlack plays no part here.
    if (right - left <= 0 || bottom - top <= 0) {
        return std::nullopt;
    }
    return Rect{left, top, right - left, bottom - top};
}

std::string pathOf(const std::string& parent, const platform::DisplayObject& object) {
    // Unnamed objects go by their class, so two unnamed siblings of one class share a path. The
    // result looks like "View.lock.n1", with the root first.
    const std::string& own = object.name().empty() ? object.className() : object.name();
    return parent.empty() ? own : parent + "." + own;
}

bool overlaps(const Rect& a, const Rect& b) {
    // The shared part must exceed the slack in both directions. Spans of 0 to 10 and 9.5 to 20
    // share exactly 0.5 and do not overlap; starting the second at 9 makes them overlap.
    return std::min(a.right(), b.right()) - std::max(a.x, b.x) > kSlack &&
           std::min(a.bottom(), b.bottom()) - std::max(a.y, b.y) > kSlack;
}

bool inside(const Rect& in, const Rect& out) {
    // The outer box is widened by the slack on its four sides, so a text may stick out by half a
    // unit and still count as held. Mind the order of the arguments: the inner box comes first.
    return in.x >= out.x - kSlack && in.y >= out.y - kSlack && in.right() <= out.right() + kSlack &&
           in.bottom() <= out.bottom() + kSlack;
}

// Collects the vocabulary that captions are tested against: class names, frame labels and the
// names of child instances, with the stems of the numbered ones.
InnerNames innerNames(const platform::ClassSpace& space) {
    InnerNames out;
    const auto add = [&out](const std::string& name) {
        if (!name.empty()) {
            out.names.insert(name);
            // Stems under three letters are left out: a child called "n1" would otherwise make a
            // lone "n" before a number read as a name.
            if (const std::string stem = stemOf(name); stem.size() >= 3) {
                out.stems.insert(stem);
            }
        }
    };
    for (const auto& name : space.classNames()) {
        add(name);
        if (const platform::ClassArt* art = space.art(name)) {
            for (const auto& [frame, label] : art->labels) {
                add(label);
            }
            for (const auto& child : art->children) {
                add(child.name);
            }
        }
    }
    return out;
}

std::optional<std::string> innerNameIn(std::string_view caption, const InnerNames& names) {
    // The tests run from the whole caption, over its parts between colons, down to single words.
    // The first hit is returned as the piece of the caption that gave it away.
    const std::vector<std::string_view> words = wordsOf(caption);
    // A caption that is a whole name of the art in plain letters no word is spelt with ("bg", "mpan").
    if (words.size() == 1 && words.front().size() == caption.size() && names.names.count(caption) != 0 &&
        std::all_of(caption.begin(), caption.end(), isLetter) && unspeakable(caption)) {
        return std::string(caption);
    }
    // A thing numbered as the art numbers it, and no more: "close-up 8", "Key 17", "inner view 2",
    // alone or before a colon ("close-up 12: the lock").
    for (std::size_t from = 0; from <= caption.size();) {
        // Without a further colon find gives npos, which min cuts down to the end of the caption.
        // "open: clue 6: 2 3 6 9" is tested as "open" and then "clue 6", which is returned.
        const std::size_t colon = std::min(caption.find(':', from), caption.size());
        if (const auto part = numberedThing(caption.substr(from, colon - from))) {
            return part;
        }
        // After the last part this is one more than the caption's size, which ends the loop. The
        // loop condition allows from to equal the size, so an empty caption or one ending in a
        // colon is handled as an empty part.
        from = colon + 1;
    }
    for (std::size_t k = 0; k < words.size(); ++k) {
        const std::string_view word = words[k];
        // Keeps runs made only of digits and underscores from being taken for names.
        const bool hasLetter = std::any_of(word.begin(), word.end(), isLetter);
        // Letters run into digits or underscores only in names: "zoom18", "S1", "Symbol9_27".
        bool numbered = false;
        // Only a letter followed by a digit counts, so "S1" is numbered and "2nd" is not. Starting
        // at 1 keeps the look back inside the word.
        for (std::size_t c = 1; c < word.size(); ++c) {
            numbered = numbered || (isLetter(word[c - 1]) && isDigit(word[c]));
        }
        const bool underscored = hasLetter && word.find('_') != std::string_view::npos;
        // A name written in its own capitals ("btnClose") or a numbered family's letters with a
        // number after them ("Symbol 8", "item 2"); in plain lower case, the art's short names.
        const bool named = hasLetter && names.names.count(word) != 0 &&
                           (!plainWord(word) || kShortNames.count(lower(word)) != 0);
        // (Only blanks between the two: "the iron lock: 4 7 6 9" names a lock and gives its code.)
        const bool stemmed =
            k + 1 < words.size() && names.stems.count(lower(word)) != 0 &&
            std::all_of(words[k + 1].begin(), words[k + 1].end(), isDigit) &&
            std::all_of(word.data() + word.size(), words[k + 1].data(), [](char c) { return c == ' '; });
        if (numbered || underscored || named) {
            return std::string(word);
        }
        // Needed for longer captions, as "zoom 3" alone is already caught by numberedThing. In
        // "look at the zoom 3 now" the stem and its number are returned together.
        if (stemmed) {
            return std::string(word) + " " + std::string(words[k + 1]);
        }
    }
    return std::nullopt;
}

std::optional<std::string> instructionIn(std::string_view caption) {
    // Matching on a lowered copy ignores case. It must stay alive through both loops, because part
    // is a view into it.
    const std::string text = lower(caption);
    for (std::size_t from = 0; from < text.size();) {
        // Commands count only at the start of a part, so "Stone: tie a rope" is tested as "stone"
        // and "tie a rope", and the second one hits.
        const std::size_t end = std::min(text.find_first_of(":;", from), text.size());
        std::string_view part(text.data() + from, end - from);
        while (!part.empty() && part.front() == ' ') {
            part.remove_prefix(1);
        }
        for (const std::string_view command : kCommands) {
            // The character after the command must not be a letter: "press" and "press the stone"
            // match, "pressed" does not.
            if (part.substr(0, command.size()) == command &&
                (part.size() == command.size() || !isLetter(part[command.size()]))) {
                return std::string(command);
            }
        }
        // Steps over the separator; after the last part it passes the end and stops the loop.
        from = end + 1;
    }
    for (const std::string_view phrase : kTelling) {
        // Goes on from the next character after a hit inside a longer word, so "outfits" does not
        // hide a real "fits" later in the same caption.
        for (std::size_t at = text.find(phrase); at != std::string::npos; at = text.find(phrase, at + 1)) {
            const bool starts = at == 0 || !isLetter(text[at - 1]);
            const bool ends = at + phrase.size() == text.size() || !isLetter(text[at + phrase.size()]);
            if (starts && ends) {
                return std::string(phrase);
            }
        }
    }
    return std::nullopt;
}

std::vector<Finding> shownInstructions(const platform::DisplayObject& root) {
    std::vector<Finding> out;
    // A std::function is used because the lambda has to call itself by this name.
    const std::function<void(const platform::DisplayObject&, const std::string&)> walk =
        [&](const platform::DisplayObject& object, const std::string& parent) {
            // Hidden objects are skipped with what they hold, so the result depends on the frame
            // and state the tree is in when this is called.
            if (!object.visible()) {
                return;
            }
            const std::string path = pathOf(parent, object);
            const auto* field = dynamic_cast<const platform::TextField*>(&object);
            const std::string caption = field ? field->text() : object.caption();
            if (const auto why = instructionIn(caption)) {
                out.push_back({path, "\"" + caption + "\" tells what to do (" + *why + ")"});
            }
            for (const auto& child : object.children()) {
                walk(*child, path);
            }
        };
    walk(root, "");
    return out;
}

namespace {

// The codes of a text: runs of two numbers or more with only blanks between them ("4 3 2", "2 5 8
// 10"), each as its numbers joined by single blanks.
std::vector<std::string> codesIn(std::string_view text) {
    std::vector<std::string> codes;
    std::vector<std::string_view> run;
    // Ends the current run. A lone number is dropped, and the run is emptied in either case so
    // that the next code starts fresh.
    const auto close = [&] {
        if (run.size() >= 2) {
            std::string code;
            for (const auto number : run) {
                code += (code.empty() ? "" : " ") + std::string(number);
            }
            codes.push_back(code);
        }
        run.clear();
    };
    std::size_t at = 0;
    while (at < text.size()) {
        if (!isDigit(text[at])) {
            // Blanks keep a run open and any other character ends it, so in "the clock: 10 2 5 9"
            // the code starts only after the colon and its blank.
            if (text[at] != ' ') {
                close();
            }
            ++at;
            continue;
        }
        std::size_t end = at;
        while (end < text.size() && isDigit(text[end])) {
            ++end;
        }
        // A number inside a word or a time ("zoom3", "00:02") is no number of a code.
        const bool alone = (at == 0 || text[at - 1] == ' ') && (end == text.size() || text[end] == ' ');
        // A number joined to something else ends the run and is not kept itself. In "00:02 zoom3
        // 4" only the 4 is left, which is too short to be a code.
        if (!alone) {
            close();
        } else {
            run.push_back(text.substr(at, end - at));
        }
        at = end;
    }
    // A code at the very end of the text has nothing after it to end its run.
    close();
    return codes;
}

} // namespace

std::vector<Finding> smallCodes(app::Fonts& fonts, const platform::DisplayObject& root) {
    // The tree is walked to the end before judging, because the large writing of a code may come
    // after the small one.
    std::set<std::string> large;
    std::vector<std::pair<Finding, std::string>> small;
    const std::function<void(const platform::DisplayObject&, const std::string&)> walk =
        [&](const platform::DisplayObject& object, const std::string& parent) {
            if (!object.visible()) {
                return;
            }
            const std::string path = pathOf(parent, object);
            std::string text;
            // Sizes are those of the object's own layout; the scale of its holders is not applied,
            // unlike in Marks.
            int pixels = 0;
            if (const auto* field = dynamic_cast<const platform::TextField*>(&object)) {
                text = field->text();
                pixels = static_cast<int>(field->style().fontSize);
            } else if (!(text = object.caption()).empty()) {
                const auto layout =
                    app::layOutCaption(fonts, text, object.size(), app::showsCaptionAsLabel(object));
                // A caption that the layout does not show counts as 0 px, so its code must be
                // written large elsewhere.
                pixels = layout.shown ? layout.pixels : 0;
            }
            for (const std::string& code : codesIn(text)) {
                // A text may hold several codes, and they are sorted one by one by the size of the
                // text they stand in.
                if (pixels >= kClueTextSize) {
                    large.insert(code);
                } else {
                    small.push_back({{path, "the code " + code + " in \"" + text + "\" is drawn at " +
                                                std::to_string(pixels) + " px only"},
                                     code});
                }
            }
            for (const auto& child : object.children()) {
                walk(*child, path);
            }
        };
    walk(root, "");
    std::vector<Finding> out;
    for (const auto& [finding, code] : small) {
        // One large writing anywhere in the shown tree settles the small ones with the same
        // numbers. Codes are compared in the form codesIn gives them, so the number of blanks in
        // the captions does not matter.
        if (large.count(code) == 0) {
            out.push_back(finding);
        }
    }
    return out;
}

std::vector<Finding> artCodesDrawnSmall(const platform::ClassSpace& space,
                                        const std::set<std::string>& skip) {
    // Reads the class data alone, so no fonts are needed and frames count whether or not an
    // instance ever stops there.
    std::vector<Finding> out;
    for (const auto& name : space.classNames()) {
        const platform::ClassArt* art = space.art(name);
        if (art == nullptr || skip.count(name) != 0) {
            continue;
        }
        // A class that gives no frame count is treated as having one frame.
        const int last = std::max(art->frames, 1);
        // Whether a large text field of the class, or one beside `beside`, shows the code on frame f.
        const auto large = [&](const std::string& code, int from, int to) {
            return std::any_of(
                art->children.begin(), art->children.end(), [&](const platform::ChildArt& child) {
                    // An end frame of 0 means that the child stays until the last frame.
                    const int childTo = child.to == 0 ? last : child.to;
                    // Two frame ranges meet when each starts no later than the other ends: a field
                    // on frames 2 to 2 serves a caption on frame 2 but not one on frame 3. The
                    // field must spell the code with single blanks, as codesIn returns it.
                    return child.text && child.textSize && *child.textSize >= kClueTextSize &&
                           child.from <= to && from <= childTo && child.text->find(code) != std::string::npos;
                });
        };
        const auto check = [&](const std::string& where, const std::string& caption, int from, int to) {
            for (const std::string& code : codesIn(caption)) {
                // A small copy that cannot hold the code at that size leaves it to its close-up.
                const bool roomy = !art->size || (art->size->height >= kClueTextSize * 1.25 &&
                                                  art->size->width >= kClueTextSize * 0.6 * code.size());
                // The blanks count towards the width: "3 4 2 5" has 7 characters, so the class
                // must be at least 4.2 times the clue letter size wide and 1.25 times as high. A
                // class without a size is taken to have room.
                if (roomy && !large(code, from, to)) {
                    out.push_back({where, "the code " + code + " in \"" + caption + "\" has no large text"});
                }
            }
        };
        // A frame's caption is held against that frame alone, so a code written large on another
        // frame does not help.
        for (const auto& [frame, caption] : art->captions) {
            check(name + " frame " + std::to_string(frame), caption, frame, frame);
        }
        // The class's own caption is checked only when no frame has one, and then a large field on
        // any of its frames will do.
        if (art->captions.empty()) {
            check(name, art->look.caption, 1, last);
        }
        for (const auto& child : art->children) {
            // The skip list applies to the child's class too, so a skipped class stays out even
            // where an instance gives it a caption of its own.
            if (child.look && skip.count(child.className) == 0) {
                // The large text is looked for among the children of the holding class, on the
                // frames where this child is present.
                check(name + "." + (child.name.empty() ? child.className : child.name), child.look->caption,
                      child.from, child.to == 0 ? last : child.to);
            }
        }
    }
    return out;
}

std::vector<Finding> artCaptionsThatAreNames(const platform::ClassSpace& space, const InnerNames& names,
                                             const std::set<std::string>* only) {
    std::vector<Finding> out;
    for (const auto& name : space.classNames()) {
        const platform::ClassArt* art = space.art(name);
        // A null filter means that the classes are not narrowed down.
        if (art == nullptr || (only != nullptr && only->count(name) == 0)) {
            continue;
        }
        addCaption(out, name, art->look.caption, names);
        for (const auto& [frame, caption] : art->captions) {
            addCaption(out, name + " frame " + std::to_string(frame), caption, names);
        }
        for (const auto& child : art->children) {
            // The visible flag of a child is not consulted, so the caption of a hidden button is
            // still reported; shownCaptionsThatAreNames is the variant that leaves it out.
            const std::string at = name + "." + (child.name.empty() ? child.className : child.name);
            if (child.look) {
                addCaption(out, at, child.look->caption, names);
            }
            // A child may have both a caption and a text, and each can give a finding of its own.
            if (child.text) {
                addCaption(out, at, *child.text, names);
            }
        }
    }
    return out;
}

std::vector<Finding> shownCaptionsThatAreNames(const platform::DisplayObject& root, const InnerNames& names) {
    std::vector<Finding> out;
    walkShown(out, root, "", names);
    return out;
}

std::vector<Finding> crossedTexts(app::Fonts& fonts, const platform::DisplayObject& root) {
    Marks marks(fonts);
    // The tree as the renderer draws it: a stage (a root without a parent) in its own units.
    const Transform toStage = root.parent() != nullptr ? root.parent()->globalTransform() : Transform{};
    marks.walk(root, toStage, std::nullopt, "");
    const std::vector<Mark>& all = marks.marks();
    std::vector<Finding> out;
    for (std::size_t i = 0; i < all.size(); ++i) {
        const Mark& text = all[i];
        if (!text.text) {
            continue;
        }
        // Must come before the loops below: a text that is covered whole cannot be read, so its
        // crossings do not matter.
        if (!shown(all, i)) {
            continue; // under a panel or a later state drawn over it
        }
        const std::string said = "\"" + text.words + "\" ";
        for (std::size_t j = i + 1; j < all.size(); ++j) {
            const Mark& over = all[j];
            // A box found here covers only part of the text, since shown has ruled out whole
            // cover. The object's own marks are passed over.
            if (over.owner == text.owner || !overlaps(text.at, over.at)) {
                continue;
            }
            out.push_back({text.path, said +
                                          (over.text ? "is crossed by the text \"" + over.words + "\" of "
                                                     : "is cut by the box of ") +
                                          over.path});
        }
        // The boxes under it, down to the one it lies on.
        for (std::size_t j = i; j-- > 0;) {
            // The loop condition tests j and then lowers it, so the unsigned index gets down to 0
            // without wrapping round.
            const Mark& under = all[j];
            // Two crossing texts are reported once, from the earlier one, in the loop above.
            if (under.text) {
                continue;
            }
            // The nearest box that holds the whole text is its background, and edges further down
            // lie behind that box. Going on would report shapes that do not show around the text.
            if (inside(text.at, under.at)) {
                break;
            }
            // A caption wider than its own fill is no finding, but one reaching over the edge of
            // another object's box is: a hotspot's "four dials" across a dial of the lock below
            // it.
            if (under.owner != text.owner && overlaps(text.at, under.at)) {
                out.push_back({text.path, said + "runs across the edge of the box of " + under.path});
            }
        }
    }
    return out;
}

std::vector<Finding> silentHotspots(app::Fonts& fonts, const platform::DisplayObject& root,
                                    const std::set<std::string>& scenes) {
    // The scene names double as spot names: a hotspot is recognised by being called like the view
    // it opens.
    Marks marks(fonts, scenes);
    const Transform toStage = root.parent() != nullptr ? root.parent()->globalTransform() : Transform{};
    marks.walk(root, toStage, std::nullopt, "");
    const std::vector<Mark>& all = marks.marks();
    std::vector<Finding> out;
    for (const Mark& spot : marks.spots()) {
        bool said = false;
        for (std::size_t i = 0; i < all.size() && !said; ++i) {
            // The text may belong to any object, so the caption of a lock serves the bare hotspot
            // lying over it. It must still show, so a caption under a panel does not count.
            said = all[i].text && overlaps(all[i].at, spot.at) && shown(all, i);
        }
        if (!said) {
            out.push_back(
                {spot.path, "opens \"" + spot.words + "\" and shows no caption, nor does what it stands on"});
        }
    }
    return out;
}

namespace {

// Declared ahead because clueShown uses it; the definition follows in a later block of the same
// unnamed namespace.
bool drawnWithin(const platform::DisplayObject& object);

// The words of a text with every run of blanks and line breaks as one blank.
std::string oneLine(std::string_view text) {
    std::string out;
    for (const char c : text) {
        const bool blank = c == ' ' || c == '\n' || c == '\r' || c == '\t';
        if (!blank) {
            // A blank is written only after some other character, which drops leading blanks and
            // shortens runs to one. "the note reads\n4 3 2" becomes "the note reads 4 3 2".
            out += c;
        } else if (!out.empty() && out.back() != ' ') {
            out += ' ';
        }
    }
    // At most one blank can be left at the end, so a single pop is enough.
    if (!out.empty() && out.back() == ' ') {
        out.pop_back();
    }
    return out;
}

// Whether the object and every holder up to root show.
bool showsUpTo(const platform::DisplayObject& object, const platform::DisplayObject& root) {
    for (const platform::DisplayObject* o = &object; o != nullptr; o = o->parent()) {
        // Tested before the comparison with root, so root itself has to show as well.
        if (!o->visible() || o->alpha() <= 0) {
            return false;
        }
        if (o == &root) {
            return true;
        }
    }
    // Reached when the chain of parents ends without meeting root, that is, when the object is not
    // below it.
    return false;
}

} // namespace

std::string clueShown(app::Fonts& fonts, const platform::DisplayObject& root, const Rect& area,
                      const ShownClue& clue) {
    // An empty result means that the player can see the clue; otherwise the string says why not. A
    // clue that names an instance is judged as a drawn thing and its text is not looked at.
    if (!clue.instance.empty()) {
        const auto object = root.child(clue.instance);
        if (!object) {
            return "no " + clue.instance;
        }
        if (!showsUpTo(*object, root)) {
            return clue.instance + " does not show";
        }
        const auto* clip = dynamic_cast<const platform::Clip*>(object.get());
        // Frame 0 accepts any frame. With another value the object must be a clip standing on that
        // very frame, so a door on frame 1 fails a clue that asks for 2.
        if (clue.frame != 0 && (clip == nullptr || clip->currentFrame() != clue.frame)) {
            return clue.instance + " is not on frame " + std::to_string(clue.frame);
        }
        // The box is taken to stage units, so area must be given in them too, and the scale of the
        // holders counts towards the height below.
        const Rect at =
            object->globalTransform().apply(Rect{0, 0, object->size().width, object->size().height});
        if (!inside(at, area)) {
            return clue.instance + " lies outside the play area";
        }
        if (at.height < kClueTextSize) {
            return clue.instance + " is only " + std::to_string(static_cast<int>(at.height)) + " px high";
        }
        // A fill or a drawing is enough to be seen; a caption or an outline alone is not. A bare
        // hit area therefore ends here.
        if (!drawnWithin(*object) && !object->look().fill) {
            return clue.instance + " draws nothing";
        }
        return "";
    }
    Marks marks(fonts);
    const Transform toStage = root.parent() != nullptr ? root.parent()->globalTransform() : Transform{};
    marks.walk(root, toStage, std::nullopt, "");
    const std::vector<Mark>& all = marks.marks();
    // The clue and the texts on the stage are brought to the same form, so a line break inside the
    // clue does not prevent a match.
    const std::string words = oneLine(clue.text);
    std::string seen;
    for (std::size_t i = 0; i < all.size(); ++i) {
        const Mark& text = all[i];
        // The clue may be part of a longer text.
        if (!text.text || oneLine(text.words).find(words) == std::string::npos) {
            continue;
        }
        // Only the first reason is kept for a text, in the order hidden, outside, too small.
        std::string why;
        if (!shown(all, i)) {
            why = "is hidden by what is drawn over it";
        } else if (!inside(text.at, area)) {
            why = "lies outside the play area";
        } else if (text.pixels < kClueTextSize) {
            why = "is drawn at " + std::to_string(static_cast<int>(text.pixels)) + " px only";
        } else {
            // One readable writing is enough, whatever was wrong with the texts before it.
            return "";
        }
        // Every entry starts with its own separator, so the list can be put straight after the
        // message and leaves no trace when no text matched.
        seen += "; " + text.path + " " + why;
    }
    return "\"" + words + "\" shows nowhere large in the play area" + seen;
}

} // namespace arttest

namespace arttest {

namespace {

// Whether the object or one below it that shows has a drawing.
bool drawnWithin(const platform::DisplayObject& object) {
    // Tested first so that a drawing under a hidden holder does not count.
    if (!object.visible()) {
        return false;
    }
    return !object.drawing().empty() || std::any_of(object.children().begin(), object.children().end(),
                                                    [](const auto& child) { return drawnWithin(*child); });
}

void walkUndrawn(std::vector<Finding>& out, const platform::DisplayObject& object,
                 const std::string& parentPath,
                 const std::function<bool(const platform::DisplayObject&)>& counts) {
    if (!object.visible() || object.alpha() <= 0) {
        return;
    }
    const std::string path = pathOf(parentPath, object);
    const platform::Look& look = object.look();
    // A clip with no fill, outline or caption is a bare hit area and is not expected to have a
    // drawing.
    const bool placeholder = look.fill || look.outline || !object.caption().empty();
    // A drawing on any shown part is enough: a captioned lock whose face is drawn passes.
    if (counts(object) && placeholder && !drawnWithin(object)) {
        out.push_back({path, "\"" + object.caption() + "\" is a box with no drawing"});
        // Stops at the outermost box, so the parts of a reported thing are not listed again.
        return;
    }
    // Objects that do not count are still searched, because a thing the player presses may sit
    // inside one.
    for (const auto& child : object.children()) {
        walkUndrawn(out, *child, path, counts);
    }
}

} // namespace

std::vector<Finding> undrawnThings(const platform::DisplayObject& root,
                                   const std::function<bool(const platform::DisplayObject&)>& counts) {
    // The predicate decides which things are judged, and it is asked only about objects that show.
    std::vector<Finding> out;
    walkUndrawn(out, root, "", counts);
    return out;
}

} // namespace arttest

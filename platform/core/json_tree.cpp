/*
 * Parses JSON text into a tree of read-only nodes and also builds nodes by hand. JsonTree::parse
 * moves the text into a Store, and a Reader then descends through it once, taking nodes, item
 * lists and member runs from the Store's slabs. A failure at any depth travels up as nullptr and
 * discards the whole tree. Finished nodes point into the Store, so they are valid only as long as
 * it lives. The make functions draw on the same Store and sort members with the same helper, which
 * the search in JsonNode::member relies on.
 */
#include "platform/core/json_tree.h"

#include "platform/core/json_text.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace platform {

namespace {

// Spans of T handed out from large blocks that never move.
template <class T> class Slab {
public:
    // The n elements are contiguous and value-initialized. A run that does not fit the current
    // block opens a new one and leaves the old tail unused: with 1000 of 1024 taken, a request for
    // 100 starts a fresh block. Earlier spans stay valid because a block is never resized.
    std::span<T> take(std::size_t n) {
        if (n == 0) {
            return {};
        }
        if (blocks_.empty() || used_ + n > capacity_) {
            // A run longer than kBlock gets a block of exactly its own size, so a list of 5000 is
            // still one piece.
            capacity_ = std::max(kBlock, n);
            blocks_.push_back(std::make_unique<T[]>(capacity_));
            used_ = 0;
        }
        std::span<T> out(blocks_.back().get() + used_, n);
        used_ += n;
        return out;
    }

private:
    static constexpr std::size_t kBlock = 1024;
    // Growing this vector moves the owning pointers, not the elements they own.
    std::vector<std::unique_ptr<T[]>> blocks_;
    std::size_t capacity_ = 0;
    std::size_t used_ = 0;
};

// JSON allows these four characters only; std::isspace would also let through vertical tab and
// form feed.
bool space(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool digit(char c) {
    return c >= '0' && c <= '9';
}

// Returns -1 for a character that is no hex digit, which hex4 turns into a refusal.
int hexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// Expects a code point up to 0x10FFFF that is no surrogate, which string() sees to before calling.
// For 0x20AC the third branch writes E2 82 AC: the top 4 bits, then 6, then 6.
void appendUtf8(std::string& out, std::uint32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// Sorts members by key, a key given twice keeping its last value; the count kept. Most objects are
// small and come nearly sorted, where moving each member back into place is quickest.
std::size_t sortMembers(std::span<JsonMember> members) {
    // Compares keys as unsigned bytes, the order JsonNode::member searches in.
    const auto before = [](const JsonMember& a, const JsonMember& b) { return a.key < b.key; };
    if (members.size() <= 32) {
        for (std::size_t i = 1; i < members.size(); ++i) {
            const JsonMember m = members[i];
            std::size_t j = i;
            // The strict comparison stops at an equal key, so members with the same key stay in
            // the order given. The pass below needs that, and it is why the other branch uses
            // stable_sort and not sort.
            for (; j > 0 && before(m, members[j - 1]); --j) {
                members[j] = members[j - 1];
            }
            members[j] = m;
        }
    } else {
        std::stable_sort(members.begin(), members.end(), before);
    }
    // Compacts in place, keeping the last of each run of equal keys; kept never overtakes i, so no
    // unread member is overwritten. Given b=1, a=2, b=3, sorting yields a=2, b=1, b=3, and the
    // result is a=2, b=3 with a count of 2. Slots past the count hold leftovers that callers must
    // not expose.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < members.size(); ++i) {
        if (i + 1 < members.size() && members[i + 1].key == members[i].key) {
            continue; // a later one of the same key follows
        }
        members[kept++] = members[i];
    }
    return kept;
}

} // namespace

// The kind selects which union member is read. Whole numbers beyond 2^53 may be rounded on the way
// to a double.
double JsonNode::number() const {
    switch (kind_) {
    case Kind::Integer:
        return static_cast<double>(integer_);
    case Kind::Unsigned:
        return static_cast<double>(unsigned_);
    case Kind::Float:
        return float_;
    default:
        return 0;
    }
}

// A Float gives 0 even when its value is whole: 1e3 was read as Float, so it yields 0, not 1000. A
// larger whole number keeps its low 32 bits where int has 32, so 4294967297 gives 1.
int JsonNode::toInt() const {
    switch (kind_) {
    case Kind::Integer:
        return static_cast<int>(integer_);
    case Kind::Unsigned:
        return static_cast<int>(unsigned_);
    default:
        return 0;
    }
}

// An empty string gives an empty view, not nullopt, so the two cases stay apart.
std::optional<std::string_view> JsonNode::text() const {
    if (kind_ != Kind::String) {
        return std::nullopt;
    }
    return text_;
}

// The halving search needs members_ sorted and free of duplicates, as sortMembers leaves them. For
// a node of another kind the span is empty, the search ends at once and the result is nullptr.
const JsonNode* JsonNode::member(std::string_view key) const {
    const auto found = std::lower_bound(members_.begin(), members_.end(), key,
                                        [](const JsonMember& m, std::string_view k) { return m.key < k; });
    return found != members_.end() && found->key == key ? found->value : nullptr;
}

// Owns everything the nodes refer to. The text must not be changed or moved once reading has
// begun, since unescaped strings are views into it.
struct JsonTree::Store {
    std::string text;
    Slab<JsonNode> nodes;
    Slab<const JsonNode*> items;
    Slab<JsonMember> members;
    // Each string has its own heap object because a short std::string may hold its characters
    // inside itself; stored directly in the vector, it would move when the vector grows and leave
    // its views dangling.
    std::vector<std::unique_ptr<std::string>> decoded; // strings with escapes, and made ones

    // The node comes with default contents; the caller fills in the field that matches the kind.
    JsonNode& node(JsonNode::Kind kind) {
        JsonNode& n = nodes.take(1)[0];
        n.kind_ = kind;
        return n;
    }
    std::string_view keep(std::string s) {
        decoded.push_back(std::make_unique<std::string>(std::move(s)));
        return *decoded.back();
    }
};

// Recursive descent over the text, refusing an array or object nested deeper than the limit before
// it descends into it.
class JsonTree::Reader {
public:
    // Takes its view of the text here, so the Store must already hold the text.
    Reader(Store& store, int maxDepth) : store_(store), text_(store.text), maxDepth_(maxDepth) {}

    const JsonNode* document() {
        // A UTF-8 byte order mark is skipped at the very start only; elsewhere outside a string
        // its bytes are refused.
        if (text_.substr(0, 3) == "\xEF\xBB\xBF") {
            at_ = 3;
        }
        const JsonNode* root = value(0);
        skipSpace();
        // A NUL byte after the value ends the text, as it ends nlohmann's input.
        return root != nullptr && (at_ == text_.size() || text_[at_] == '\0') ? root : nullptr;
    }

private:
    void skipSpace() {
        while (at_ < text_.size() && space(text_[at_])) {
            ++at_;
        }
    }
    bool next(char c) {
        skipSpace();
        if (at_ < text_.size() && text_[at_] == c) {
            ++at_;
            return true;
        }
        return false;
    }
    // Leaves at_ alone on a mismatch. What follows the word is not looked at here: in "truex" the
    // x is refused by whoever expects a comma, a closing bracket or the end.
    bool word(std::string_view w) {
        if (text_.substr(at_, w.size()) != w) {
            return false;
        }
        at_ += w.size();
        return true;
    }

    // nullptr means failure and nothing else, since a JSON null gets a node of its own. After a
    // failure at_ and the pending lists are left as they are, as the whole read is given up.
    const JsonNode* value(int depth) {
        skipSpace();
        if (at_ >= text_.size()) {
            return nullptr;
        }
        switch (text_[at_]) {
        case '{':
            return object(depth);
        case '[':
            return array(depth);
        case '"': {
            std::optional<std::string_view> s = string();
            if (!s) {
                return nullptr;
            }
            JsonNode& n = store_.node(JsonNode::Kind::String);
            n.text_ = *s;
            return &n;
        }
        case 't':
        case 'f': {
            const bool truth = text_[at_] == 't';
            if (!word(truth ? "true" : "false")) {
                return nullptr;
            }
            JsonNode& n = store_.node(JsonNode::Kind::Boolean);
            n.boolean_ = truth;
            return &n;
        }
        case 'n':
            return word("null") ? &store_.node(JsonNode::Kind::Null) : nullptr;
        default:
            return number();
        }
    }

    const JsonNode* object(int depth) {
        // The outermost value has depth 0, so with a limit of 1 the text [1] is read and [[1]] is
        // refused at its inner bracket.
        if (depth >= maxDepth_) {
            return nullptr;
        }
        ++at_; // '{'
        // members_ serves as a stack shared by all open objects; this one owns the entries from
        // first on. A nested object adds its own above them and removes them before it returns, so
        // the run stays contiguous.
        const std::size_t first = members_.size();
        if (!next('}')) {
            do {
                skipSpace();
                // Demanding a quote after each comma also refuses a trailing one, as in {"a":1,}.
                if (at_ >= text_.size() || text_[at_] != '"') {
                    return nullptr;
                }
                const std::optional<std::string_view> key = string();
                if (!key || !next(':')) {
                    return nullptr;
                }
                const JsonNode* v = value(depth + 1);
                if (v == nullptr) {
                    return nullptr;
                }
                // Added only after the value is read, so members of a nested object never end up
                // beneath this one's entry.
                members_.push_back({*key, v});
            } while (next(','));
            if (!next('}')) {
                return nullptr;
            }
        }
        // The span is made after the last push_back, because growth of members_ would invalidate
        // it. Sorting comes before take, so the slab gives room to the kept members only.
        const std::span<JsonMember> own(members_.data() + first, members_.size() - first);
        const std::size_t kept = sortMembers(own);
        const std::span<JsonMember> stored = store_.members.take(kept);
        std::copy_n(own.begin(), kept, stored.begin());
        members_.resize(first);
        JsonNode& n = store_.node(JsonNode::Kind::Object);
        n.members_ = stored;
        return &n;
    }

    const JsonNode* array(int depth) {
        if (depth >= maxDepth_) {
            return nullptr;
        }
        ++at_; // '['
        // Works as in object(): the items from first on belong to this array, and they are copied
        // out as one run and dropped before it returns. In [1,] the closing bracket reaches
        // number(), which refuses it.
        const std::size_t first = items_.size();
        if (!next(']')) {
            do {
                const JsonNode* v = value(depth + 1);
                if (v == nullptr) {
                    return nullptr;
                }
                items_.push_back(v);
            } while (next(','));
            if (!next(']')) {
                return nullptr;
            }
        }
        const std::span<const JsonNode*> stored = store_.items.take(items_.size() - first);
        std::copy(items_.begin() + static_cast<std::ptrdiff_t>(first), items_.end(), stored.begin());
        items_.resize(first);
        JsonNode& n = store_.node(JsonNode::Kind::Array);
        n.items_ = stored;
        return &n;
    }

    // Four hex digits after "\u".
    std::optional<std::uint32_t> hex4() {
        if (at_ + 4 > text_.size()) {
            return std::nullopt;
        }
        std::uint32_t code = 0;
        for (int k = 0; k < 4; ++k) {
            const int d = hexDigit(text_[at_ + static_cast<std::size_t>(k)]);
            if (d < 0) {
                return std::nullopt;
            }
            code = code * 16 + static_cast<std::uint32_t>(d);
        }
        // Moves on only once all four digits are good.
        at_ += 4;
        return code;
    }

    // A string at its opening quote: a view into the text, or its decoded copy when it has escapes.
    std::optional<std::string_view> string() {
        ++at_; // '"'
        const std::size_t begin = at_;
        std::string decoded;
        bool escaped = false;
        std::size_t plainFrom = begin; // the text not yet copied into `decoded`
        while (true) {
            if (at_ >= text_.size()) {
                return std::nullopt;
            }
            const auto c = static_cast<unsigned char>(text_[at_]);
            if (c == '"') {
                break;
            }
            // A raw control character must be escaped in JSON, so a line break inside the quotes
            // is refused.
            if (c < 0x20) {
                return std::nullopt;
            }
            if (c >= 0x80) {
                // Steps over the whole sequence at once, so its continuation bytes are never
                // judged as the start of another.
                const std::size_t length = utf8SequenceAt(text_, at_);
                if (length == 0) {
                    return std::nullopt;
                }
                at_ += length;
                continue;
            }
            if (c != '\\') {
                ++at_;
                continue;
            }
            escaped = true;
            // Copies the plain stretch before the escape in one go. For ab\tc this appends ab, the
            // switch adds a tab, plainFrom moves to c, and the closing quote brings in the rest.
            decoded.append(text_.substr(plainFrom, at_ - plainFrom));
            ++at_;
            if (at_ >= text_.size()) {
                return std::nullopt;
            }
            const char e = text_[at_++];
            switch (e) {
            case '"':
            case '\\':
            case '/':
                decoded += e;
                break;
            case 'b':
                decoded += '\b';
                break;
            case 'f':
                decoded += '\f';
                break;
            case 'n':
                decoded += '\n';
                break;
            case 'r':
                decoded += '\r';
                break;
            case 't':
                decoded += '\t';
                break;
            case 'u': {
                std::optional<std::uint32_t> code = hex4();
                // A low surrogate may not come first; it is accepted only as the second half of a
                // pair below.
                if (!code || (*code >= 0xDC00 && *code <= 0xDFFF)) {
                    return std::nullopt;
                }
                if (*code >= 0xD800 && *code <= 0xDBFF) {
                    if (!word("\\u")) {
                        return std::nullopt;
                    }
                    const std::optional<std::uint32_t> low = hex4();
                    if (!low || *low < 0xDC00 || *low > 0xDFFF) {
                        return std::nullopt;
                    }
                    code = 0x10000 + ((*code - 0xD800) << 10) + (*low - 0xDC00);
                }
                appendUtf8(decoded, *code);
                break;
            }
            default:
                return std::nullopt;
            }
            plainFrom = at_;
        }
        const std::size_t end = at_;
        ++at_; // '"'
        // With no escape the text itself serves as the string and nothing is allocated.
        if (!escaped) {
            return text_.substr(begin, end - begin);
        }
        decoded.append(text_.substr(plainFrom, end - plainFrom));
        return store_.keep(std::move(decoded));
    }

    // -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)?; a whole number that fits 64 bits stays whole.
    const JsonNode* number() {
        // value() has made sure that a character is here. It sends everything it does not
        // recognize to this method, so a stray character is refused by the digit check below.
        const std::size_t begin = at_;
        const bool negative = text_[at_] == '-';
        if (negative) {
            ++at_;
        }
        if (at_ >= text_.size() || !digit(text_[at_])) {
            return nullptr;
        }
        // A leading zero stands alone: in 01 the 1 is left over and the caller refuses it.
        if (text_[at_] == '0') {
            ++at_;
        } else {
            while (at_ < text_.size() && digit(text_[at_])) {
                ++at_;
            }
        }
        bool whole = true;
        if (at_ < text_.size() && text_[at_] == '.') {
            whole = false;
            ++at_;
            if (at_ >= text_.size() || !digit(text_[at_])) {
                return nullptr;
            }
            while (at_ < text_.size() && digit(text_[at_])) {
                ++at_;
            }
        }
        if (at_ < text_.size() && (text_[at_] == 'e' || text_[at_] == 'E')) {
            whole = false;
            ++at_;
            if (at_ < text_.size() && (text_[at_] == '+' || text_[at_] == '-')) {
                ++at_;
            }
            if (at_ >= text_.size() || !digit(text_[at_])) {
                return nullptr;
            }
            while (at_ < text_.size() && digit(text_[at_])) {
                ++at_;
            }
        }
        const std::string_view token = text_.substr(begin, at_ - begin);
        if (whole) {
            std::uint64_t magnitude = 0;
            bool fits = true;
            for (const char d : token.substr(negative ? 1 : 0)) {
                const auto digitValue = static_cast<std::uint64_t>(d - '0');
                // Tests before multiplying, so magnitude never wraps. At the last digit of
                // 18446744073709551615 magnitude equals the bound 1844674407370955161 and passes;
                // ending in 6 instead, the bound is one lower and the number becomes a double.
                if (magnitude > (UINT64_MAX - digitValue) / 10) {
                    fits = false;
                    break;
                }
                magnitude = magnitude * 10 + digitValue;
            }
            // Zero and every positive whole number that fits are Unsigned, so Integer means the
            // text had a minus, even for -0, which becomes a plain 0.
            if (fits && !negative) {
                JsonNode& n = store_.node(JsonNode::Kind::Unsigned);
                n.unsigned_ = magnitude;
                return &n;
            }
            // The negative range reaches one further than the positive, down to
            // -9223372036854775808. That value is set directly because its magnitude has no
            // positive int64_t to negate. Anything lower goes on to be a double.
            if (fits && magnitude <= static_cast<std::uint64_t>(INT64_MAX) + 1) {
                JsonNode& n = store_.node(JsonNode::Kind::Integer);
                n.integer_ = magnitude == static_cast<std::uint64_t>(INT64_MAX) + 1
                                 ? INT64_MIN
                                 : -static_cast<std::int64_t>(magnitude);
                return &n;
            }
        }
        // As a double, the way strtod reads it; one beyond a double's range is refused.
        const std::string copy(token);
        // strtod needs a terminated string, which a view into the text is not. 1e400 comes back
        // infinite and is refused; a number too small for a double, such as 1e-400, is finite and
        // accepted.
        const double d = std::strtod(copy.c_str(), nullptr);
        if (!std::isfinite(d)) {
            return nullptr;
        }
        JsonNode& n = store_.node(JsonNode::Kind::Float);
        n.float_ = d;
        return &n;
    }

    Store& store_;
    std::string_view text_;
    int maxDepth_;
    // Never passes text_.size(), which the substr calls depend on, as they throw for a start
    // beyond the end.
    std::size_t at_ = 0;
    std::vector<JsonMember> members_;    // the members of the objects being read, innermost last
    std::vector<const JsonNode*> items_; // the same for arrays
};

// These members are defined here because the unique_ptr needs the complete Store to destroy it. A
// move hands over the Store without relocating it, so nodes and views remain valid through the new
// owner.
JsonTree::JsonTree() : store_(std::make_unique<Store>()) {}
JsonTree::JsonTree(JsonTree&&) noexcept = default;
JsonTree& JsonTree::operator=(JsonTree&&) noexcept = default;
JsonTree::~JsonTree() = default;

std::optional<JsonTree> JsonTree::parse(std::string text, int maxDepth) {
    JsonTree tree;
    // The text must be in its final place before the Reader is made, since the Reader and the
    // nodes hold views of it.
    tree.store_->text = std::move(text);
    Reader reader(*tree.store_, maxDepth);
    tree.root_ = reader.document();
    if (tree.root_ == nullptr) {
        return std::nullopt;
    }
    return tree;
}

// The text is taken as already decoded: a backslash in it stays a backslash. Like the other make
// functions, this leaves root() unchanged.
const JsonNode& JsonTree::makeString(std::string text) {
    JsonNode& n = store_->node(JsonNode::Kind::String);
    n.text_ = store_->keep(std::move(text));
    return n;
}

// Copies the list of pointers, so the caller's list may go afterwards, but the nodes it points to
// must live as long as this tree.
const JsonNode& JsonTree::makeArray(std::span<const JsonNode* const> items) {
    const std::span<const JsonNode*> stored = store_->items.take(items.size());
    std::copy(items.begin(), items.end(), stored.begin());
    JsonNode& n = store_->node(JsonNode::Kind::Array);
    n.items_ = stored;
    return n;
}

// Copies the members, not the characters of their keys, so the text behind each key must outlive
// this tree; the text() of a makeString node of this tree will do.
const JsonNode& JsonTree::makeObject(std::span<const JsonMember> members) {
    const std::span<JsonMember> stored = store_->members.take(members.size());
    std::copy(members.begin(), members.end(), stored.begin());
    const std::size_t kept = sortMembers(stored);
    JsonNode& n = store_->node(JsonNode::Kind::Object);
    // Room was taken for every member given, so after duplicates are dropped the node shows only
    // the first kept slots.
    n.members_ = stored.first(kept);
    return n;
}

} // namespace platform

// JSON text read into a compact, read-only tree for data the program reads a great deal of (the art
// files of every load): strings are views into the text where they hold no escape, an object's members
// are one sorted run searched by halving, and the nodes and lists come from a few large blocks, so a
// file costs a handful of allocations instead of several per value.
//
// It reads exactly what nlohmann::json's parser reads, with the same result: the same texts are
// refused (a syntax error, ill-formed UTF-8 in a string, a lone surrogate escape, a number beyond a
// double), an object's members come in byte order of their keys and a key given twice keeps its last
// value, a whole number is signed when it has a minus and fits 64 bits, unsigned when it fits without
// one, and a double otherwise. Nesting deeper than the limit is refused, whatever else the text holds.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class JsonNode;

struct JsonMember {
    std::string_view key;
    const JsonNode* value = nullptr;
};

class JsonNode {
public:
    enum class Kind : std::uint8_t { Null, Boolean, Integer, Unsigned, Float, String, Array, Object };

    Kind kind() const { return kind_; }
    bool isNull() const { return kind_ == Kind::Null; }
    bool isBoolean() const { return kind_ == Kind::Boolean; }
    bool isNumber() const {
        return kind_ == Kind::Integer || kind_ == Kind::Unsigned || kind_ == Kind::Float;
    }
    bool isInteger() const { return kind_ == Kind::Integer || kind_ == Kind::Unsigned; }
    bool isString() const { return kind_ == Kind::String; }
    bool isArray() const { return kind_ == Kind::Array; }
    bool isObject() const { return kind_ == Kind::Object; }

    bool boolean() const { return boolean_; }
    // Any number as a double; 0 for what is no number.
    double number() const;
    // A whole number cast to int as a static_cast of its 64 bits would; 0 for what is no whole number.
    int toInt() const;
    // The text of a string, nullopt for what is no string.
    std::optional<std::string_view> text() const;

    // An array's items, in order; empty for what is no array.
    std::span<const JsonNode* const> items() const { return items_; }
    // An object's members, in byte order of their keys; empty for what is no object.
    std::span<const JsonMember> members() const { return members_; }
    // The member of an object, or nullptr (also for a value that is no object).
    const JsonNode* member(std::string_view key) const;

private:
    friend class JsonTree;
    Kind kind_ = Kind::Null;
    bool boolean_ = false;
    union {
        std::int64_t integer_ = 0;
        std::uint64_t unsigned_;
        double float_;
    };
    std::string_view text_;
    std::span<const JsonNode* const> items_;
    std::span<const JsonMember> members_;
};

class JsonTree {
public:
    // The tree of a text, or nullopt when it is no JSON or nested deeper than maxDepth.
    static std::optional<JsonTree> parse(std::string text, int maxDepth);

    const JsonNode& root() const { return *root_; }

    // Nodes made from others of this tree (or of trees that live as long), for a document put together
    // from several files. Members are sorted here; a key given twice keeps its last value.
    const JsonNode& makeString(std::string text);
    const JsonNode& makeArray(std::span<const JsonNode* const> items);
    const JsonNode& makeObject(std::span<const JsonMember> members);

    JsonTree();
    JsonTree(JsonTree&&) noexcept;
    JsonTree& operator=(JsonTree&&) noexcept;
    ~JsonTree();

private:
    struct Store;
    class Reader;
    std::unique_ptr<Store> store_; // on the heap, so that a moved tree's views stay where they were
    const JsonNode* root_ = nullptr;
};

} // namespace platform

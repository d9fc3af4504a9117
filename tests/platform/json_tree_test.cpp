/*
 * Holds the project's JSON reader to nlohmann's parser as the reference. Texts go through both,
 * the verdicts must agree, and same() then walks the two results side by side. The shipped art
 * files are compared one step further on, as the art built from either document. Moving a tree and
 * making new nodes in it have no counterpart in the reference and are tested on their own.
 */
#include "platform/core/json_text.h"
#include "platform/core/json_tree.h"
#include "platform/runtime/art.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sstream>

using platform::JsonNode;
using platform::JsonTree;

namespace {

// Deepest nesting accepted: 256 open brackets are read, 257 are refused.
constexpr int kDepth = 256;

// Whether the tree holds what nlohmann's document of the same text holds, kind by kind.
::testing::AssertionResult same(const JsonNode& node, const nlohmann::json& json,
                                const std::string& at = "$") {
    using T = nlohmann::json::value_t;
    // The message starts with the path to the differing node, built up during the recursion, such
    // as $.a[1].c, and shows the reference's value there.
    const auto differs = [&](const std::string& what) {
        return ::testing::AssertionFailure() << at << ": " << what << " (nlohmann: " << json.dump() << ")";
    };
    // The reference's type picks the check, and the first difference found ends the walk.
    switch (json.type()) {
    case T::null:
        return node.isNull() ? ::testing::AssertionSuccess() : differs("not null");
    case T::boolean:
        return node.isBoolean() && node.boolean() == json.get<bool>() ? ::testing::AssertionSuccess()
                                                                      : differs("not the boolean");
    // nlohmann stores an integer written with a minus sign as signed and one without as unsigned,
    // and the tree has to keep the same distinction.
    case T::number_integer:
        return node.kind() == JsonNode::Kind::Integer && node.number() == json.get<double>() &&
                       node.toInt() == json.get<int>()
                   ? ::testing::AssertionSuccess()
                   : differs("not the signed number");
    // The int conversion must also agree for values an int cannot hold: 4294967297 is 2^32 + 1 and
    // narrows to 1.
    case T::number_unsigned:
        return node.kind() == JsonNode::Kind::Unsigned && node.number() == json.get<double>() &&
                       node.toInt() == json.get<int>()
                   ? ::testing::AssertionSuccess()
                   : differs("not the unsigned number");
    // Integers beyond 64 bits land here too, such as 18446744073709551616, one more than the
    // largest unsigned value. Exact comparison is intended, as both readers must round a text to
    // the same double.
    case T::number_float:
        return node.kind() == JsonNode::Kind::Float && node.number() == json.get<double>()
                   ? ::testing::AssertionSuccess()
                   : differs("not the double");
    case T::string:
        return node.text() == json.get<std::string>() ? ::testing::AssertionSuccess()
                                                      : differs("not the text");
    // The size check comes first because the loop below indexes the tree's items by the
    // reference's count.
    case T::array: {
        if (!node.isArray() || node.items().size() != json.size()) {
            return differs("not the list");
        }
        for (std::size_t i = 0; i < json.size(); ++i) {
            if (auto r = same(*node.items()[i], json[i], at + "[" + std::to_string(i) + "]"); !r) {
                return r;
            }
        }
        return ::testing::AssertionSuccess();
    }
    case T::object: {
        if (!node.isObject() || node.members().size() != json.size()) {
            return differs("not the object");
        }
        // Members are matched by position. nlohmann's default object iterates in key order, so the
        // tree must be sorted as well: b, a, ab comes out as a, ab, b. Of repeated keys the last
        // value stays, so a: 1, a: 2, b: 3, a: 4 leaves two members, a with 4 and b with 3.
        std::size_t i = 0;
        for (const auto& [key, value] : json.items()) {
            const platform::JsonMember& m = node.members()[i++];
            if (m.key != key) {
                return differs("member " + std::to_string(i - 1) + " is \"" + std::string(m.key) + "\"");
            }
            if (auto r = same(*m.value, value, at + "." + key); !r) {
                return r;
            }
            // Compares addresses: lookup by key must lead to the very node the member list holds.
            if (node.member(key) != m.value) {
                return differs("\"" + key + "\" not found");
            }
        }
        return ::testing::AssertionSuccess();
    }
    // The kinds left over are binary and discarded, which a successful parse of a text does not
    // produce.
    default:
        return differs("a kind JSON text does not have");
    }
}

TEST(JsonTree, ReadsWhatNlohmannReadsAndRefusesWhatItRefuses) {
    const std::string deep = std::string(kDepth, '[') + std::string(kDepth, ']');
    const std::string tooDeep = std::string(kDepth + 1, '[') + std::string(kDepth + 1, ']');
    // The two group labels are for the reader; the expected verdict is computed in the loop. Texts
    // containing a zero byte are given a length, since construction from a plain literal would
    // stop at the zero. Such a byte ends the input: "[1]\0 x" is complete by then and is read,
    // while "[1\0]" breaks off inside the list and is refused.
    const std::string texts[] = {
        // read
        "{}",
        "[]",
        " \t\r\n[ ]\n",
        "0",
        "-0",
        "true",
        "false",
        "null",
        R"("")",
        deep,
        R"({"b": 1, "a": [2, {"c": null}], "ab": "x"})",
        R"({"a": 1, "a": 2, "b": 3, "a": 4})",
        R"(["\"\\\/\b\f\n\r\t", "\u00e9\u4e2d", "\ud83d\ude00", "a\u0000b", "\u007f"])",
        "[\"caf\xC3\xA9 \xE4\xB8\xAD \xF0\x9F\x98\x80\", \"\x7F\"]",
        "\xEF\xBB\xBF{\"bom\": 1}",
        "[1.5, -1E-2, 2e+3, 0.0, 1e-400]",
        "[18446744073709551615, 18446744073709551616, -9223372036854775808, -9223372036854775809]",
        "[2147483648, -2147483649, 4294967297]",
        std::string("{}\0", 3),
        std::string("[1]\0 x", 6),
        // refused
        "",
        " ",
        "{",
        "}",
        "[1,]",
        "[1 2]",
        R"({"a"})",
        R"({"a" 1})",
        R"({"a": 1,})",
        "{1: 2}",
        R"({'a': 1})",
        "01",
        "-01",
        "1.",
        ".5",
        "-",
        "+1",
        "1e",
        "1e+",
        "0x10",
        "1e400",
        "-1e400",
        "NaN",
        "tru",
        "nul",
        "True",
        R"("abc)",
        "\"a\x01\"",
        "\"a\tb\"",
        R"("\x")",
        R"("\u12g4")",
        R"("\u12")",
        R"("\ud800")",
        R"("\udc00")",
        R"("\ud800\u0041")",
        R"("\ud800x")",
        "\"\xC3\"",
        "\"\xC0\x80\"",
        "\"\xED\xA0\x80\"",
        "\"\xF5\x80\x80\x80\"",
        "\"\x80\"",
        "{} x",
        std::string("[1\0]", 4),
        std::string("\0{}", 3),
        "\xEF\xBB{}",
        "// note\n{}",
        "[1] [2]",
        tooDeep,
        std::string(kDepth + 1, '[') + "x",
    };
    for (const std::string& text : texts) {
        // With exceptions turned off by the last argument, a text nlohmann refuses comes back as a
        // discarded value.
        const nlohmann::json expected = nlohmann::json::parse(text, nullptr, false);
        // The depth limit is the tree's own rule, so it is added to the reference's verdict.
        // Without it tooDeep, which is well-formed JSON, would be expected to parse.
        const bool refused = expected.is_discarded() || !platform::jsonNestedWithin(text, kDepth);
        const std::optional<JsonTree> tree = JsonTree::parse(text, kDepth);
        ASSERT_EQ(tree.has_value(), !refused) << text;
        if (tree) {
            EXPECT_TRUE(same(tree->root(), expected)) << text;
        }
    }
}

TEST(JsonTree, AMovedTreeKeepsItsTextsAndMadeNodesJoinOthers) {
    std::optional<JsonTree> read = JsonTree::parse(R"({"k": "short", "e": "a\nb", "n": [1]})", kDepth);
    ASSERT_TRUE(read);
    JsonTree tree = std::move(*read); // short texts live in the tree's store, not in the moved object
    EXPECT_EQ(tree.root().member("k")->text(), "short");
    EXPECT_EQ(tree.root().member("e")->text(), "a\nb");

    // Mixes a node read from the text with one made afterwards, both handed over by address.
    const JsonNode* items[] = {tree.root().member("n")->items()[0], &tree.makeString("made")};
    // The keys are given out of order on purpose, and the value read under "e" is entered under
    // the new key "k".
    const platform::JsonMember members[] = {{"z", &tree.makeArray(items)}, {"k", tree.root().member("e")}};
    const JsonNode& object = tree.makeObject(members);
    ASSERT_EQ(object.members().size(), 2u);
    EXPECT_EQ(object.members()[0].key, "k"); // sorted
    EXPECT_EQ(object.member("k")->text(), "a\nb");
    EXPECT_EQ(object.member("z")->items()[1]->text(), "made");
    // member() gives null for an unknown key and also when asked of a node that is not an object,
    // such as the string below.
    EXPECT_EQ(object.member("missing"), nullptr);
    EXPECT_EQ(object.member("k")->member("k"), nullptr); // no object
}

// Binary mode hands both parsers the file's exact bytes, without line-end translation. A file that
// cannot be opened gives an empty text, which the tree refuses.
std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(JsonTree, EveryShippedArtFileGivesTheSameArtAsNlohmannsDocument) {
    int files = 0;
    // Looks exactly one folder deep. Each entry directly under resources has to be a folder,
    // because the inner iterator throws on a plain file.
    for (const auto& folder :
         std::filesystem::directory_iterator(std::string(GAME_SOURCE_DIR) + "/resources")) {
        for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
            if (entry.path().extension() != ".json") {
                continue;
            }
            const std::string text = readFile(entry.path());
            const std::optional<JsonTree> tree = JsonTree::parse(text, kDepth);
            ASSERT_TRUE(tree) << entry.path();
            const platform::ArtResult fromTree = platform::artFromTree(tree->root(), "f");
            const platform::ArtResult fromJson = platform::artFromJson(nlohmann::json::parse(text), "f");
            // A file that names classes of the other files of its folder stops at the first of them
            // here, with the classes read so far.
            ASSERT_EQ(fromTree.ok(), fromJson.ok()) << entry.path();
            // Both results have an error at this point or neither has, as the assertion above has
            // just established, so both errors can be read.
            if (!fromJson.ok()) {
                EXPECT_EQ(fromTree.error->text(), fromJson.error->text());
            }
            EXPECT_EQ(fromTree.art.module, fromJson.art.module);
            EXPECT_TRUE(fromTree.art.classes == fromJson.art.classes) << entry.path();
            ++files;
        }
    }
    // Without this the test would pass after finding no art file at all.
    EXPECT_GT(files, 0);
}

} // namespace

/*
 * Checks settings from three sides: the built-in table of defaults, overrides read from a JSON
 * file or text, and single values set by code. The fixture gives each test a small table of its
 * own and a private path, so the file tests write text, load it and read the values back. A file
 * that cannot be parsed fails the load and changes nothing, while one bad entry costs a warning
 * and the others still apply. The last test sends the same values through set and loadText, so
 * both routes have to agree.
 */
#include "platform/core/settings.h"

#include <fstream>
#include <gtest/gtest.h>
#include <regex>
#include <set>
#include <unistd.h>

namespace platform {
namespace {

// Every address in the defaults is a placeholder on the reserved .invalid domain.
void expectPlaceholders(const nlohmann::json& v, const std::string& key) {
    // A string with "://" is tested as a link before "@" is looked for, so a link holding "@" is
    // still held to the link pattern. Text with neither mark passes unchecked.
    if (v.is_string()) {
        static const std::regex url(R"(^https://[a-z0-9.-]+\.invalid(/.*)?$)");
        static const std::regex mail(R"(^[^@\s]+@[a-z0-9.-]+\.invalid$)");
        const auto s = v.get<std::string>();
        if (s.find("://") != std::string::npos) {
            EXPECT_TRUE(std::regex_match(s, url)) << key << ": " << s;
        } else if (s.find('@') != std::string::npos) {
            EXPECT_TRUE(std::regex_match(s, mail)) << key << ": " << s;
        }
    }
    // Iterating a scalar nlohmann value yields that value itself, so without the empty array a
    // string would recurse for ever. The key goes down unchanged, so a failure deep in a list
    // still names its setting.
    for (const auto& item : v.is_structured() ? v : nlohmann::json::array()) {
        expectPlaceholders(item, key);
    }
}

TEST(Settings, DefaultsCoverTheNamedSettingsWithPlaceholders) {
    Settings s;
    std::set<std::string> keys;
    for (const auto& row : settingDefaults()) {
        EXPECT_TRUE(keys.insert(row.key).second) << "twice: " << row.key;
        EXPECT_FALSE(row.about.empty()) << row.key;
        expectPlaceholders(row.value, row.key);
    }
    for (const char* key :
         {"serverURL", "serverTestURL", "connectivityProbeURL", "videoads", "Rewaredvideoads",
          "RewaredInterstitialAd", "_urlStr", "developerPageURL", "offersFolderURL", "promotionFolderURL",
          "walkthroughURLTo101", "walkthroughURLFrom102", "Lead_ID"}) {
        EXPECT_FALSE(s.text(key).empty()) << key;
    }
    EXPECT_EQ(s.text("serverURL"), "https://levels.example.invalid/levels/");
    EXPECT_EQ(s.json("otherGames").size(), 13u);
    EXPECT_EQ(s.json("otherGames")[12]["name"], "Forest Cottage");
}

class SettingsFile : public ::testing::Test {
protected:
    void SetUp() override {
        // The test name keeps the tests of one run apart and the process id keeps parallel runs
        // apart. Only the path is made here; the file appears at the first write.
        path_ = std::filesystem::temp_directory_path() /
                ("settings-test-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name() + "-" +
                 std::to_string(::getpid()) + ".json");
    }
    void TearDown() override { std::filesystem::remove(path_); }
    // The temporary stream closes at the end of the statement, so the text is in the file before
    // the next load. Opening it truncates what an earlier write left.
    void write(const std::string& text) { std::ofstream(path_) << text; }

    std::filesystem::path path_;
    // The kind of the default decides what an override may be: 3 refuses 2.5, while 0.5 accepts 1.
    Settings settings_{{
        {"serverURL", "https://levels.example.invalid/levels/", "base"},
        {"retries", 3, "a whole number"},
        {"volume", 0.5, "a number"},
        {"adsFill", true, "a flag"},
        {"ids", nlohmann::json::array({1, 2}), "a list"},
    }};
};

TEST_F(SettingsFile, FileOverridesKeyByKeyAndWarnsOfWhatItIgnores) {
    write(R"({"serverURL": "https://other.example.invalid/", "volume": 1, "retries": 2.5,
              "adsFill": false, "ids": [7], "serverUrl": "typo"})");
    auto report = settings_.load(path_);
    ASSERT_TRUE(report.ok()) << report.error;
    EXPECT_EQ(settings_.text("serverURL"), "https://other.example.invalid/");
    EXPECT_EQ(settings_.number("volume"), 1.0); // a whole number is a number
    EXPECT_EQ(settings_.integer("retries"), 3); // 2.5 is not a whole number: default kept
    EXPECT_FALSE(settings_.flag("adsFill"));
    EXPECT_EQ(settings_.json("ids"), nlohmann::json::array({7}));

    ASSERT_EQ(report.warnings.size(), 2u);
    std::string all = report.warnings[0] + "\n" + report.warnings[1];
    EXPECT_NE(all.find("unknown setting 'serverUrl'"), std::string::npos) << all;
    EXPECT_NE(all.find("'retries' takes a whole number, not a number"), std::string::npos) << all;
    EXPECT_NE(all.find(path_.string()), std::string::npos) << all;
}

TEST_F(SettingsFile, MalformedOrMissingFileIsAnErrorAndChangesNothing) {
    // In turn: no text, an object cut off, a list, single quotes, a bare string, a number past the
    // range of a double, and two lists nested too deep. The list and the bare string are valid
    // JSON, but the top level has to be an object.
    const std::string bad[] = {"", "{\"serverURL\": \"https://x.example.invalid/\",", "[1, 2]", "{'a': 1}",
                               "\"text\"", "{\"serverURL\": 1e400}",
                               // deeper than the copies of a setting could follow
                               "{\"ids\": " + std::string(100000, '[') + std::string(100000, ']') + "}",
                               "{\"ids\": " + std::string(257, '[') + std::string(257, ']') + "}"};
    for (const auto& text : bad) {
        write(text);
        auto report = settings_.load(path_);
        EXPECT_FALSE(report.ok()) << text;
        EXPECT_NE(report.error.find(path_.string()), std::string::npos) << report.error;
        // The cut-off text gives a new serverURL before it breaks off, so finding the default here
        // shows that nothing is applied from a partly read file.
        EXPECT_EQ(settings_.text("serverURL"), "https://levels.example.invalid/levels/") << text;
    }
    write("{\"ids\": " + std::string(300, '[') + std::string(300, ']') + "}");
    EXPECT_NE(settings_.load(path_).error.find("nested deeper than 256 levels"), std::string::npos);
    // Counting the enclosing object, 255 brackets make 256 levels and still load, while the 300
    // above make 301.
    write("{\"ids\": " + std::string(255, '[') + std::string(255, ']') + "}");
    EXPECT_TRUE(settings_.load(path_).ok());
    std::filesystem::remove(path_);
    EXPECT_NE(settings_.load(path_).error.find("cannot read"), std::string::npos);
}

TEST_F(SettingsFile, SetCheckedLikeTheFile) {
    EXPECT_TRUE(settings_.set("adsFill", false).ok());
    EXPECT_FALSE(settings_.flag("adsFill"));
    EXPECT_FALSE(settings_.set("adsFill", "no").ok());
    EXPECT_FALSE(settings_.set("nothing", 1).ok());
    EXPECT_EQ(settings_.text("nothing"), "");
    EXPECT_TRUE(settings_.json("nothing").is_null());

    // Text that is not UTF-8 is refused, and the refusal shows it without failing itself.
    const std::string bad = "a\xff\xfe";
    // nlohmann::json takes any bytes when built and by default throws from dump when they are not
    // UTF-8, so a message that prints the value has to allow for that. The list shows that nested
    // text is checked too.
    for (const nlohmann::json& value : {nlohmann::json(bad), nlohmann::json::array({bad})}) {
        const Status set = settings_.set(value.is_array() ? "ids" : "serverURL", value);
        ASSERT_FALSE(set.ok());
        EXPECT_NE(set.error().find("UTF-8"), std::string::npos) << set.error();
    }
    EXPECT_EQ(settings_.text("serverURL"), "https://levels.example.invalid/levels/");
    const Status allowed = Settings().set("standIn.tracking.answer", bad);
    ASSERT_FALSE(allowed.ok());
    EXPECT_NE(allowed.error().find("UTF-8"), std::string::npos) << allowed.error();
}

TEST_F(SettingsFile, AFolderNamedAsTheFileIsAnErrorNotAThrow) {
    const std::filesystem::path folder = path_.string() + ".d";
    std::filesystem::create_directories(folder);
    const auto report = settings_.load(folder);
    // Deleted before the check because TearDown removes path_ alone, and this folder has another
    // name.
    std::filesystem::remove_all(folder);
    EXPECT_NE(report.error.find("is a folder"), std::string::npos) << report.error;
}

TEST(SettingValues, OnlyTheAllowedOnesAreTakenAndTheRefusalNamesThem) {
    // Several cases are near misses: 63 letters a and a g have the right length but one wrong
    // digit, and 2026-13-01 has the right shape but month 13. The two huge delays, 2^63-1 and
    // 2^64-1, reach set as a signed and an unsigned JSON number.
    const struct {
        const char* key;
        nlohmann::json value;
        const char* named; // in the refusal; nullptr: taken
    } cases[] = {
        {"standIn.tracking.answer", "maybe",
         "\"authorised\", \"denied\", \"restricted\" or \"notDetermined\""},
        {"standIn.tracking.answer", "denied", nullptr},
        {"standIn.push.status", "yes", "\"notDetermined\""},
        {"standIn.gameServices.signedIn", "maybe", "\"true\""},
        {"standIn.gameServices.signedIn", "", nullptr},
        {"modulePublicKey", "not-a-key", "64 hex digits"},
        {"modulePublicKey", std::string(63, 'a') + "g", "64 hex digits"},
        {"modulePublicKey", std::string(64, 'a'), nullptr},
        {"modulePublicKey", "", nullptr},
        {"standIn.device.date", "2026-13-01", "YYYY-MM-DD"},
        {"standIn.device.date", "2026-02-28", nullptr},
        // Delays fit the clock: none past what a script can wait, none below what it can mean.
        {"standIn.gameServices.answerMs", 9223372036854775807LL, "from 0 to 2147483647"},
        {"standIn.gameServices.answerMs", std::uint64_t{18446744073709551615ULL}, "from 0 to 2147483647"},
        {"standIn.push.answerMs", -1, "from 0 to 2147483647"},
        {"standIn.push.answerMs", 2147483647, nullptr},
        {"standIn.adverts.closeAfterMs", -1, nullptr},
        {"standIn.adverts.closeAfterMs", -2, "from -1 to 2147483647"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + c.value.dump());
        Settings settings;
        const Status set = settings.set(c.key, c.value);
        // A single pair with a string first becomes an object, so loadText gets for instance
        // {"standIn.push.answerMs":-1}.
        const auto report = Settings().loadText(nlohmann::json{{c.key, c.value}}.dump());
        if (c.named == nullptr) {
            EXPECT_TRUE(set.ok()) << set.error();
            EXPECT_EQ(settings.json(c.key), c.value);
            EXPECT_TRUE(report.warnings.empty());
            continue;
        }
        ASSERT_FALSE(set.ok());
        EXPECT_NE(set.error().find(c.named), std::string::npos) << set.error();
        EXPECT_EQ(settings.json(c.key), Settings().json(c.key)) << "the default stays";
        ASSERT_EQ(report.warnings.size(), 1u) << "reported like an unknown key";
        EXPECT_NE(report.warnings[0].find(c.named), std::string::npos) << report.warnings[0];
    }
}

} // namespace
} // namespace platform

/*
 * Checks a store that keeps named files in one folder: whole-file reads and writes, the names it
 * accepts, what remains when a process dies in the middle of a write, how a failure is told, and
 * how the folder is chosen. The fixture opens a store in a fresh temporary folder, and several
 * tests then look into that folder directly to see what was left there. The last test changes
 * environment variables of the whole process, so it saves them first and puts them back.
 */
#include "platform/core/storage.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace platform {
namespace {

namespace fs = std::filesystem;

class StorageTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp overwrites the six X in place, so it needs a writable buffer. The store goes one
        // level down, in data, which leaves root_ for files that must lie outside it.
        std::string pattern = (fs::temp_directory_path() / "storage-test-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
        auto opened = Storage::open(root_ / "data");
        ASSERT_TRUE(opened.ok()) << opened.error();
        storage_.emplace(std::move(opened).value());
    }
    void TearDown() override { fs::remove_all(root_); }

    std::string readText(std::string_view name) {
        auto r = storage_->read(name);
        EXPECT_TRUE(r.ok()) << r.error();
        // EXPECT does not stop the test, so ok is asked again before the value is touched. A
        // failed read gives empty text, but has already marked the test as failed.
        return r.ok() ? std::string(r.value().begin(), r.value().end()) : std::string();
    }

    fs::path root_;
    std::optional<Storage> storage_;
};

TEST_F(StorageTest, WholeFileOperations) {
    Storage& s = *storage_;
    EXPECT_FALSE(s.exists("Quorvex_01.conf"));
    EXPECT_FALSE(s.read("Quorvex_01.conf").ok());

    ASSERT_TRUE(s.createEmpty("Quorvex_01.conf").ok());
    EXPECT_TRUE(s.exists("Quorvex_01.conf"));
    EXPECT_EQ(readText("Quorvex_01.conf"), "");

    ASSERT_TRUE(s.write("Quorvex_01.conf", "a longer first content").ok());
    ASSERT_TRUE(s.write("Quorvex_01.conf", "short").ok()); // replaced whole, not patched
    EXPECT_EQ(readText("Quorvex_01.conf"), "short");

    ASSERT_TRUE(s.remove("Quorvex_01.conf").ok());
    EXPECT_FALSE(s.exists("Quorvex_01.conf"));
    EXPECT_TRUE(s.remove("Quorvex_01.conf").ok()); // already gone
    // Nothing but the files written is left behind.
    ASSERT_TRUE(s.write("File1to20.conf", "x").ok());
    EXPECT_EQ(std::distance(fs::directory_iterator(s.directory()), fs::directory_iterator()), 1);
}

TEST_F(StorageTest, NamesStayInsideTheDirectory) {
    Storage& s = *storage_;
    // When std::filesystem joins paths, an absolute right side such as /etc/passwd replaces the
    // folder, and ../outside would land in root_. The length 3 keeps the zero byte, where a plain
    // literal would end.
    const std::string bad[] = {"", ".", "..", "../outside", "a/b", "/etc/passwd", std::string("a\0b", 3)};
    for (const auto& name : bad) {
        EXPECT_FALSE(Storage::validName(name)) << name;
        EXPECT_FALSE(s.write(name, "x").ok()) << name;
        EXPECT_FALSE(s.read(name).ok()) << name;
        EXPECT_FALSE(s.remove(name).ok()) << name;
        EXPECT_FALSE(s.exists(name)) << name;
    }
    EXPECT_FALSE(fs::exists(root_ / "outside"));
    EXPECT_TRUE(Storage::validName("...")); // only the two special names are refused
    EXPECT_TRUE(Storage::validName("Game107.module"));

    // A link planted in the directory is not followed, and writing replaces the link, not its target.
    ASSERT_TRUE(std::ofstream(root_ / "secret") << "keep");
    fs::create_symlink(root_ / "secret", s.directory() / "link");
    EXPECT_FALSE(s.read("link").ok());
    EXPECT_FALSE(s.exists("link"));
    ASSERT_TRUE(s.write("link", "new").ok());
    EXPECT_EQ(readText("link"), "new");
    std::ifstream secret(root_ / "secret");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(secret), {}), "keep");
}

// The child is killed by the kernel in the middle of a large write (it passes its file size limit,
// and SIGXFSZ terminates it); the old file must be intact and no mix of old and new may appear.
TEST_F(StorageTest, WriteKilledMidwayLeavesTheOldFile) {
    Storage& s = *storage_;
    const std::string old = "the old saved record";
    ASSERT_TRUE(s.write("Quorvex_01.conf", old).ok());
    // 8 MiB against the child's limit of 1 MiB, so the kernel stops the write after about an
    // eighth.
    const std::vector<std::uint8_t> large(8 << 20, 0xAB);

    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        rlimit size{1 << 20, 1 << 20};
        // SIGXFSZ dumps core by default, and a limit of zero prevents the core file. Both limits
        // are set in the child, so the parent can still write the large file later.
        rlimit core{0, 0};
        ::setrlimit(RLIMIT_CORE, &core);
        ::setrlimit(RLIMIT_FSIZE, &size);
        (void)s.write("Quorvex_01.conf", large);
        ::_exit(0); // not reached: the write is cut off
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child finished its write";
    EXPECT_EQ(WTERMSIG(status), SIGXFSZ);

    EXPECT_EQ(readText("Quorvex_01.conf"), old);
    const auto hidden = [&] {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(s.directory())) {
            if (entry.path().filename().string().front() == '.') {
                names.push_back(entry.path().filename().string());
            }
        }
        return names;
    };
    ASSERT_EQ(hidden().size(), 1u) << "the cut-off write left its temporary file";
    // The next start removes it once it is old, and nothing but the game's own temporary files.
    const std::string others[] = {".Quorvex_01.conf", ".notes",    "Quorvex_01.conf.AbC123",
                                  ".x.AbC12",         ".x.AbC12!", "..AbC123"};
    // Each name misses the pattern of a temporary file (dot, name, dot, six letters or digits) by
    // one point: no six-character ending, no leading dot, five characters, a sign among the six,
    // or no name between the dots. The folder made next fits the pattern but is not a file.
    for (const auto& name : others) {
        std::ofstream(s.directory() / name) << "kept";
    }
    fs::create_directory(s.directory() / ".dir.AbC123");
    const auto anHourAgo = fs::file_time_type::clock::now() - std::chrono::hours(1);
    for (const auto& entry : fs::directory_iterator(s.directory())) {
        fs::last_write_time(entry.path(), anHourAgo);
    }
    // Written after the loop that sets the times back, so it alone is fresh. Its name fits the
    // pattern, and its age is what has to save it.
    std::ofstream(s.directory() / ".Game7.conf.Xy12Z9") << "another copy of the game writing now";
    ASSERT_TRUE(Storage::open(s.directory()).ok());
    std::vector<std::string> left = hidden();
    std::sort(left.begin(), left.end());
    // The cut-off file is the one hidden name gone. The sort is needed because directory order is
    // unspecified, and byte order puts capitals before small letters.
    EXPECT_EQ(left, (std::vector<std::string>{"..AbC123", ".Game7.conf.Xy12Z9", ".Quorvex_01.conf",
                                              ".dir.AbC123", ".notes", ".x.AbC12", ".x.AbC12!"}));
    EXPECT_TRUE(fs::exists(s.directory() / "Quorvex_01.conf.AbC123"));
    EXPECT_EQ(readText("Quorvex_01.conf"), old);
    // The cut-off temporary file does not disturb the next write.
    ASSERT_TRUE(s.write("Quorvex_01.conf", large).ok());
    auto back = s.read("Quorvex_01.conf");
    ASSERT_TRUE(back.ok());
    EXPECT_EQ(back.value(), large);
}

TEST_F(StorageTest, TheFirstFailedWriteIsToldOnceWithTheFolderAndTheReason) {
    std::vector<std::string> told;
    storage_->onFirstWriteFailure([&told](const std::string& why) { told.push_back(why); });
    ASSERT_TRUE(storage_->write("fine", std::string_view("1")).ok());
    EXPECT_TRUE(told.empty());
    // A folder where the file should be: the rename over it fails, for root as well.
    fs::create_directories(root_ / "data" / "blocked");
    EXPECT_FALSE(storage_->write("blocked", std::string_view("2")).ok());
    EXPECT_FALSE(storage_->write("blocked", std::string_view("3")).ok());
    ASSERT_EQ(told.size(), 1u);
    EXPECT_NE(told[0].find((root_ / "data").string()), std::string::npos) << told[0];
    EXPECT_NE(told[0].find("blocked"), std::string::npos) << told[0];
    // Renaming a file over a folder fails with EISDIR, and the message has to carry the system's
    // own text for it.
    EXPECT_NE(told[0].find(std::strerror(EISDIR)), std::string::npos) << told[0];
    EXPECT_EQ(storage_->firstWriteFailure(), told[0]);
}

TEST(StorageDirectory, ChosenThenEnvironmentThenXdgThenHome) {
    struct Saved {
        const char* name;
        std::optional<std::string> value;
    };
    std::vector<Saved> saved;
    for (const char* name : {"ESCAPE_DATA_DIR", "XDG_DATA_HOME", "HOME"}) {
        // The value is copied because setenv may invalidate the pointer from getenv. nullopt keeps
        // an unset variable apart from an empty one.
        const char* v = std::getenv(name);
        saved.push_back({name, v ? std::optional<std::string>(v) : std::nullopt});
    }
    auto dir = [](std::optional<fs::path> chosen = {}) {
        auto r = Storage::defaultDirectory(chosen);
        return r.ok() ? r.value() : fs::path("<error>");
    };

    ::setenv("HOME", "/home/player", 1);
    ::setenv("XDG_DATA_HOME", "relative/ignored", 1);
    ::setenv("ESCAPE_DATA_DIR", "", 1);
    // An empty ESCAPE_DATA_DIR and a relative XDG_DATA_HOME are passed over, which leaves HOME.
    EXPECT_EQ(dir(), fs::path("/home/player/.local/share/escape-collection"));
    ::setenv("XDG_DATA_HOME", "/xdg", 1);
    EXPECT_EQ(dir(), fs::path("/xdg/escape-collection"));
    ::setenv("ESCAPE_DATA_DIR", "/env/dir", 1);
    // ESCAPE_DATA_DIR is taken as it stands, while the XDG folder gets escape-collection added.
    EXPECT_EQ(dir(), fs::path("/env/dir"));
    EXPECT_EQ(dir(fs::path("/flag/dir")), fs::path("/flag/dir"));
    ::unsetenv("ESCAPE_DATA_DIR");
    ::unsetenv("XDG_DATA_HOME");
    ::unsetenv("HOME");
    EXPECT_FALSE(Storage::defaultDirectory().ok());

    // The checks above use EXPECT, so a failed one does not skip this restoring.
    for (const auto& [name, value] : saved) {
        value ? ::setenv(name, value->c_str(), 1) : ::unsetenv(name);
    }
}

} // namespace
} // namespace platform

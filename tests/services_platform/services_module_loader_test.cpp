/*
 * Checks how native modules are loaded, either from a signed file or from the registry of packaged
 * ones. The fixture libraries call back into this program when they are opened and when they make
 * a root, and those counts show whether a module's code ran, whatever the loader reports. Loads
 * finish on a later scheduler turn, so a test starts one, checks that nothing has happened yet,
 * and then runs what is due. Refused and abandoned loads must leave the counts at zero.
 */
#include "platform/core/settings.h"
#include "platform/runtime/class_space.h"
#include "platform/services/module_loader.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <map>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

using platform::ModuleLoader;
using platform::ModuleRegistry;
using platform::Scheduler;

namespace {

// Counts by module name, filled in by the two functions below. They are global because the
// libraries have no test object to report to, so SetUp has to clear them.
std::map<std::string, int> openedCount;
std::map<std::string, int> rootsMade;

} // namespace

// Called by the fixture modules from inside their libraries.
extern "C" void services_test_module_opened(const char* name) {
    ++openedCount[name];
}
// Kept outside the unnamed namespaces, which would give it internal linkage, and declared extern
// "C" so that a library can find it by its plain name.
extern "C" void services_test_module_root_made(const char* name) {
    ++rootsMade[name];
}

namespace {

namespace fs = std::filesystem;

std::string readText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class ModuleLoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        storage_ = fs::temp_directory_path() /
                   ("module_loader_test_" +
                    std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" +
                    std::to_string(::getpid()));
        // Removes leftovers first, because copy_file fails when the target already exists.
        fs::remove_all(storage_);
        fs::create_directories(storage_);
        // Works on copies, since some tests damage the module or its signature and the fixtures
        // are shared by all of them.
        for (const char* name : {"Game16.so", "Game16.so.sig", "Game17.so", "Game17.so.sig"}) {
            fs::copy_file(fs::path(FIXTURE_MODULE_DIR) / name, storage_ / name);
        }
        key_ = platform::parsePublicKey(readText(FIXTURE_PUBLIC_KEY_FILE));
        ASSERT_TRUE(key_);
        openedCount.clear();
        rootsMade.clear();
    }
    void TearDown() override { fs::remove_all(storage_); }

    struct Log {
        std::vector<std::string> events;
    };
    // Turns the handler calls into one ordered list of text. The handlers keep a reference to the
    // log, so it has to outlive every turn in which the loader may still report.
    void listen(ModuleLoader& loader, Log& log) {
        loader.handlers.progress = [&log](platform::HttpProgress p) {
            log.events.push_back("progress " + std::to_string(p.loaded) + "/" + std::to_string(p.total));
        };
        loader.handlers.complete = [&log] { log.events.push_back("complete"); };
        loader.handlers.error = [&log](const std::string& message) {
            log.events.push_back("error " + message);
        };
    }

    fs::path storage_;
    std::optional<platform::PublicKey> key_;
    Scheduler scheduler_;
    ModuleRegistry registry_;
};

TEST_F(ModuleLoaderTest, SignedDownloadedModuleOpensOnALaterTurn) {
    ModuleLoader loader(scheduler_, registry_, key_);
    Log log;
    listen(loader, log);
    loader.loadFile(storage_ / "Game16.so");
    // Starting a load reports nothing by itself; the state already says Loading, but the file's
    // events wait for the next turn.
    EXPECT_TRUE(log.events.empty());
    EXPECT_EQ(loader.state(), ModuleLoader::State::Loading);
    scheduler_.runDue();
    const auto size = std::to_string(fs::file_size(storage_ / "Game16.so"));
    // A local file gives a single progress report with the full size on both sides, followed by
    // completion.
    EXPECT_EQ(log.events, (std::vector<std::string>{"progress " + size + "/" + size, "complete"}));
    EXPECT_EQ(loader.state(), ModuleLoader::State::Loaded);
    // One opening and one root show that the code ran once in this load, not again for the root or
    // the class lookup.
    EXPECT_EQ(openedCount["Game16"], 1);
    EXPECT_EQ(rootsMade["Game16"], 1);
    ASSERT_TRUE(loader.root());
    EXPECT_EQ(loader.root()->name(), "Game16");
    ASSERT_TRUE(loader.classSpace());
    EXPECT_EQ(loader.classSpace()->module(), "Game16");
    EXPECT_TRUE(loader.classSpace()->has("FixtureMark"));

    // Loading again checks again and makes a fresh root from a fresh copy of the code.
    loader.loadFile(storage_ / "Game17.so");
    scheduler_.runDue();
    EXPECT_EQ(log.events.back(), "complete");
    EXPECT_EQ(openedCount["Game17"], 1);
}

TEST_F(ModuleLoaderTest, RefusesUncheckedBytesWithoutOpeningThem) {
    struct Case {
        const char* what;
        std::function<void(const fs::path& module)> arrange;
        bool withKey;
        const char* said = ""; // in the error
    };
    // Copies the path before adding to it, because += changes the path it is called on.
    // "case/Game16.so" becomes "case/Game16.so.sig".
    const auto signatureOf = [](const fs::path& module) { return fs::path(module) += ".sig"; };
    const std::vector<Case> cases = {
        {"a tampered byte",
         [](const fs::path& module) {
             std::fstream file(module, std::ios::binary | std::ios::in | std::ios::out);
             file.seekg(1000);
             const char byte = static_cast<char>(file.get());
             // Reading moved the position on by one, so it is set back to overwrite the same byte.
             // A file stream also needs a seek between reading and writing.
             file.seekp(1000);
             // XOR with 1 flips the lowest bit, so the byte is sure to differ whatever it was.
             file.put(static_cast<char>(byte ^ 0x01));
         },
         true},
        {"no signature", [](const fs::path& module) { fs::remove(fs::path(module) += ".sig"); }, true},
        {"another module's signature",
         [](const fs::path& module) {
             // The module's own signature is already in the folder, so the copy has to be told to
             // replace it. The replacement is a genuine signature, but for other bytes.
             fs::copy_file(module.parent_path() / "Game17.so.sig", fs::path(module) += ".sig",
                           fs::copy_options::overwrite_existing);
         },
         true},
        {"a truncated signature",
         [](const fs::path& module) { fs::resize_file(fs::path(module) += ".sig", 63); }, true},
        {"no publisher key", [](const fs::path&) {}, false},
        // Read as the save files are: no pipe waited on, no link followed, nothing past its size.
        {"a pipe as the signature",
         [&](const fs::path& module) {
             // The name has to be free before mkfifo can use it. Nobody ever writes to this pipe,
             // so a loader that opened it in the ordinary way would wait forever and hang the
             // test.
             fs::remove(signatureOf(module));
             ASSERT_EQ(::mkfifo(signatureOf(module).c_str(), 0600), 0);
         },
         true, "not a regular file"},
        {"a link to an endless file as the signature",
         [&](const fs::path& module) {
             fs::remove(signatureOf(module));
             fs::create_symlink("/dev/zero", signatureOf(module));
         },
         true, "cannot open 'Game16.so.sig'"},
        {"a signature of 50 MB",
         [&](const fs::path& module) { fs::resize_file(signatureOf(module), 50u << 20); }, true,
         "larger than 1024 bytes"},
        {"a module of 1 GB", [](const fs::path& module) { fs::resize_file(module, 1u << 30); }, true,
         "larger than 67108864 bytes"},
        {"a pipe as the module and no key",
         [](const fs::path& module) {
             // With no key the load must be refused before the module is read; the error names the
             // missing key, not the pipe.
             fs::remove(module);
             ASSERT_EQ(::mkfifo(module.c_str(), 0600), 0);
         },
         false, "no publisher key"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path module = storage_ / "case" / "Game16.so";
        // Each case starts from a fresh folder with intact copies, so damage does not carry over
        // to the next one.
        fs::remove_all(module.parent_path());
        fs::create_directories(module.parent_path());
        for (const char* name : {"Game16.so", "Game16.so.sig", "Game17.so.sig"}) {
            fs::copy_file(storage_ / name, module.parent_path() / name);
        }
        c.arrange(module);

        ModuleLoader loader(scheduler_, registry_, c.withKey ? key_ : std::nullopt);
        Log log;
        listen(loader, log);
        loader.loadFile(module);
        scheduler_.runDue();
        // Exactly one event, so no progress is reported for bytes that are then refused.
        ASSERT_EQ(log.events.size(), 1u);
        // rfind with position 0 matches only at the very start, which makes this a test for the
        // prefix.
        EXPECT_EQ(log.events[0].rfind("error ", 0), 0u) << log.events[0];
        EXPECT_NE(log.events[0].find(c.said), std::string::npos) << log.events[0];
        EXPECT_EQ(loader.state(), ModuleLoader::State::Failed);
        EXPECT_EQ(loader.root(), nullptr);
        EXPECT_TRUE(fs::exists(module)) << "a refused module stays where it is";
    }
    // Checked after all the cases: not one of them got as far as running code from the library.
    EXPECT_EQ(openedCount["Game16"], 0);
}

TEST_F(ModuleLoaderTest, UnloadStopsALoadAtEveryStep) {
    {
        ModuleLoader loader(scheduler_, registry_, key_);
        Log log;
        listen(loader, log);
        loader.loadFile(storage_ / "Game16.so");
        // The turn is already scheduled at this point, and it must find the load withdrawn and
        // report nothing, not even an error.
        loader.unload(); // before anything was read
        scheduler_.runDue();
        EXPECT_TRUE(log.events.empty());
        EXPECT_EQ(loader.state(), ModuleLoader::State::Empty);
    }
    {
        ModuleLoader loader(scheduler_, registry_, key_);
        Log log;
        listen(loader, log);
        // Replaces the handler set by listen() with one that unloads from inside the loader's own
        // callback. The loader has to notice this when the callback returns, and neither open the
        // library nor report completion.
        loader.handlers.progress = [&](platform::HttpProgress) {
            log.events.push_back("progress");
            loader.unload(); // checked, not yet opened
        };
        loader.loadFile(storage_ / "Game16.so");
        scheduler_.runDue();
        EXPECT_EQ(log.events, std::vector<std::string>{"progress"});
    }
    {
        // Held by pointer so that the loader can be destroyed while its turn is still waiting in
        // the scheduler.
        auto loader = std::make_unique<ModuleLoader>(scheduler_, registry_, key_);
        Log log;
        listen(*loader, log);
        loader->loadFile(storage_ / "Game16.so");
        loader.reset(); // the host replaced its loader
        scheduler_.runDue();
        EXPECT_TRUE(log.events.empty());
    }
    // Covers all three blocks: stopping at any of these points came before the library was opened.
    EXPECT_EQ(openedCount["Game16"], 0);
    EXPECT_EQ(rootsMade["Game16"], 0);
}

TEST_F(ModuleLoaderTest, PackagedModulesComeFromTheRegistry) {
    // A module compiled into the program. It counts its roots through a reference, because the
    // loader makes and owns the object and the test never sees it.
    struct Packaged : platform::ModuleDefinition {
        explicit Packaged(int& made) : made_(made) {}
        void registerClasses(platform::ClassSpace&) override {}
        std::shared_ptr<platform::DisplayObject> createRoot() override {
            ++made_;
            return std::make_shared<platform::DisplayObject>();
        }
        int& made_;
    };
    int made = 0;
    // The registry stores a way to make the module, not the module itself, so nothing is built
    // until a load asks for it.
    registry_.add("level01", [&made] { return std::make_unique<Packaged>(made); });
    EXPECT_FALSE(platform::publisherKey(platform::Settings()))
        << "the built-in settings trust no downloaded code";
    ModuleLoader loader(scheduler_, registry_, std::nullopt); // packaged code needs no key
    Log log;
    listen(loader, log);
    loader.loadPackaged("level01");
    EXPECT_TRUE(log.events.empty());
    scheduler_.runDue();
    // A packaged module has no file to read, so completion comes without any progress report.
    EXPECT_EQ(log.events, std::vector<std::string>{"complete"});
    EXPECT_EQ(made, 1);

    // Reuses a loader that already holds a module: an unknown name is reported on a later turn
    // like other failures, and the state goes from Loaded to Failed.
    loader.loadPackaged("level99");
    scheduler_.runDue();
    EXPECT_EQ(log.events.back(), "error no packaged module is named level99");
    EXPECT_EQ(loader.state(), ModuleLoader::State::Failed);
}

} // namespace

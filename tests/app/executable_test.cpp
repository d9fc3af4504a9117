// The escape executable as a user runs it: exit codes and messages.
#include "app_fixture.h"
#include "platform/core/amf3.h"
#include "tests/support/level_server.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <sys/stat.h>
#include <sys/wait.h>

namespace {

// The code stays -1 unless the shell that popen starts has ended normally. A program killed by a
// signal shows as -1 if the shell replaced itself with it, or as 128 plus the signal number if the
// shell stayed its parent. The tests expect 0 to 3, so neither case can pass for an expected
// result.
struct Result {
    int code = -1;
    std::string output; // standard output and error together
};

// The command line goes through a shell and nothing is quoted, so a path holding a space or a
// shell character would be split or changed. The environment text stands right after env, so it
// may hold NAME=value pairs as well as "-u NAME" options. Left empty, the run inherits the
// environment of the test.
Result runEscape(const std::string& arguments, const std::string& environment = "") {
    const std::string command =
        "env " + environment + " " + std::string(GAME_BINARY_DIR) + "/app/escape " + arguments + " 2>&1";
    Result result;
    FILE* pipe = popen(command.c_str(), "r");
    // popen gives null when no pipe or process could be made. The caller then sees code -1 and an
    // empty output.
    if (pipe == nullptr) {
        return result;
    }
    char buffer[4096];
    // The loop ends when fread gives 0, at the end of the output. Everything must be read before
    // pclose: a program with much to say would otherwise be cut off while writing. Appending by
    // length keeps zero bytes in the output.
    while (const std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) {
        result.output.append(buffer, n);
    }
    // pclose waits for the end of the run and gives a wait status, not the exit code. On Linux an
    // exit with 2 arrives as 512, from which WEXITSTATUS takes the 2.
    const int status = pclose(pipe);
    result.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

TEST(Executable, WithoutADisplayTheWindowSaysHowToRunHeadless) {
    // All three variables are removed so that the run finds no display even when the tests are
    // started from a desktop, or with an SDL driver already chosen.
    const auto result = runEscape("", "-u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER");
    EXPECT_EQ(result.code, 3);
    EXPECT_NE(result.output.find("no display"), std::string::npos) << result.output;
    EXPECT_NE(result.output.find("escape --headless --script"), std::string::npos) << result.output;
}

// The codes kept apart here are 0 for a script that passed, 1 for an expectation that failed, and
// 2 for arguments or files that cannot be used.
TEST(Executable, ExitCodesTellPassFailAndBadArguments) {
    apptest::ScratchFolder folder;
    const std::string pass = folder.path() + "/pass.txt";
    const std::string fail = folder.path() + "/fail.txt";
    // The executable runs the shell: its logo frame has no label, the language page comes later.
    std::ofstream(pass) << "wait 7000\nexpect label:MainScreen lang\n";
    // The unnamed stream is destroyed at the end of the statement, which flushes and closes the
    // file. A named stream still open when the run starts could leave the program an empty script.
    std::ofstream(fail) << "expect label:MainScreen lang\n";
    // The text begins with a space because it is appended directly to a script path.
    const std::string data = " --data-dir " + folder.path() + "/data";

    const auto passed =
        runEscape("--headless --script " + pass + data + " --screenshot " + folder.path() + "/s.png",
                  "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy");
    EXPECT_EQ(passed.code, 0) << passed.output;
    EXPECT_NE(passed.output.find("\"passed\":true"), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(folder.path() + "/s.png"));

    const auto failed = runEscape("--headless --script " + fail + data, "SDL_VIDEODRIVER=dummy");
    EXPECT_EQ(failed.code, 1) << failed.output;
    // The empty actual value is the missing label of the first frame, so the run did reach the
    // expectation and failed there, not earlier.
    EXPECT_NE(failed.output.find("expected \"lang\", actual \"\""), std::string::npos);

    const auto missing = runEscape("--headless --script " + folder.path() + "/none.txt" + data);
    EXPECT_EQ(missing.code, 2);
    EXPECT_NE(missing.output.find("cannot read the script"), std::string::npos);

    const auto bad = runEscape("--level 3");
    EXPECT_EQ(bad.code, 2);
    // The whole output is compared, so an unknown option must give this one line and nothing
    // before or after it.
    EXPECT_EQ(bad.output, "escape: unknown option '--level' (try --help)\n");

    // The script is the one that passed above, so code 2 can only come from the settings file,
    // which is never written.
    const auto badSettings =
        runEscape("--headless --script " + pass + data + " --settings " + folder.path() + "/x.json");
    EXPECT_EQ(badSettings.code, 2);
    EXPECT_NE(badSettings.output.find("x.json"), std::string::npos) << badSettings.output;
}

TEST(Executable, AFolderOrMissingFileGivenAsAFileIsNamedExitsTwoAndLeavesNoTemporaryFolder) {
    apptest::ScratchFolder folder;
    const std::string temp = folder.path() + "/tmp";
    const std::string aFolder = folder.path() + "/a-folder";
    std::filesystem::create_directories(temp);
    std::filesystem::create_directories(aFolder);
    const std::string script = folder.path() + "/pass.txt";
    std::ofstream(script) << "wait 10\n";
    // Each row has one bad path. The rows about settings use a script that can be read, so the
    // refusal is that of the settings.
    const struct {
        std::string arguments;
        std::string said;
    } cases[] = {
        {"--headless --script " + script + " --settings " + aFolder, "is a folder, not a file"},
        {"--headless --script " + aFolder, "it is a folder, not a file"},
        {"--headless --script " + folder.path() + "/none.txt", "there is no such file"},
        {"--headless --script " + script + " --settings " + folder.path() + "/none.json", "cannot read"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments);
        // No row gives a data folder, and TMPDIR points to a folder that starts empty, so whatever
        // a run leaves there is seen.
        const auto result = runEscape(c.arguments, "TMPDIR=" + temp + " SDL_VIDEODRIVER=dummy");
        EXPECT_EQ(result.code, 2) << result.output;
        EXPECT_NE(result.output.find(c.said), std::string::npos) << result.output;
        // The folder is shared by the rows and not emptied between them: something left by the
        // first row also fails those after it.
        EXPECT_TRUE(std::filesystem::is_empty(temp)) << "a temporary app storage left behind";
    }
}

// The two halves differ in their exit code. A damaged save is told and the run still passes with
// 0, while a save that cannot be written turns the run into a failure with 1.
TEST(Executable, ADamagedSaveKeptAsideAndAFailedSaveAreTold) {
    apptest::ScratchFolder folder;
    const std::string script = folder.path() + "/play.txt";
    // The script expects nothing, so the code 1 in the second half cannot come from a failed
    // expectation.
    std::ofstream(script) << "wait 5000\n";
    const std::string data = folder.path() + "/data";
    std::filesystem::create_directories(data);
    std::ofstream(data + "/Quorvex_01.conf") << "not a save";
    const auto damaged =
        runEscape("--headless --script " + script + " --data-dir " + data, "SDL_VIDEODRIVER=dummy");
    EXPECT_EQ(damaged.code, 0) << damaged.output;
    EXPECT_NE(damaged.output.find("kept aside as 'Quorvex_01.conf.damaged1'"), std::string::npos)
        << damaged.output;

    // A folder where the main save file goes: every save of the run fails, as in a read-only folder.
    const std::string blocked = folder.path() + "/blocked";
    // create_directories makes the file name itself a folder. This blocks the save even when the
    // tests run as root, whom a read-only folder would not stop.
    std::filesystem::create_directories(blocked + "/Quorvex_01.conf");
    const auto failed =
        runEscape("--headless --script " + script + " --data-dir " + blocked, "SDL_VIDEODRIVER=dummy");
    EXPECT_EQ(failed.code, 1) << failed.output;
    EXPECT_NE(failed.output.find("escape: cannot save in the data folder '" + blocked + "'"),
              std::string::npos)
        << failed.output;
    EXPECT_NE(failed.output.find("\"passed\":false"), std::string::npos) << failed.output;
}

// Writes the bare AMF3 bytes of the record, replacing an existing file. The folder must already
// exist: the stream makes none, and a failed write is not reported here.
void writeSave(const std::string& file, const platform::Value& record) {
    const auto bytes = platform::amf3::encode(record).value();
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// A file that cannot be opened reads as an empty text, so comparing with a text that is not empty
// also proves that the file is still there.
std::string fileText(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// What stands where a save file goes, and numbers past what a script or a setting can mean: each is
// told, nothing that may hold progress is lost, and nothing is wrapped.
TEST(Executable, OddSaveFilesAndNumbersAreToldAndNothingIsLost) {
    namespace fs = std::filesystem;
    apptest::ScratchFolder folder;
    // Builds a record holding only the wallet. It takes a Value so that a row can store a number
    // that is no count of coins, such as 1.5.
    const auto wallet = [](const platform::Value& coins) {
        platform::Value record = platform::Value::record();
        record.set("tcoin", coins);
        return record;
    };
    const struct {
        const char* what;
        // Called with the row's data folder after the folder is made and before the run, to put
        // the odd file in place.
        std::function<void(const std::string& data)> arrange;
        std::string script;
        int code;
        std::string said;
        // Left null by rows that are judged by code and message alone. An empty std::function
        // tests as false, and the loop then skips the call.
        std::function<void(const std::string& data)> check = nullptr;
    } cases[] = {
        {"a pipe as the main save",
         [](const std::string& data) { ASSERT_EQ(::mkfifo((data + "/Quorvex_01.conf").c_str(), 0600), 0); },
         "wait 5000\n", 0, "kept aside as 'Quorvex_01.conf.damaged1'",
         [](const std::string& data) { EXPECT_TRUE(fs::is_fifo(data + "/Quorvex_01.conf.damaged1")); }},
        {"a link as a range file",
         [](const std::string& data) {
             // The link points to a file with known text. Reading that text unchanged afterwards
             // shows that moving the link aside and saving anew did not write through it.
             std::ofstream(data + "/other.conf") << "other";
             fs::create_symlink(data + "/other.conf", data + "/File1to20.conf");
         },
         "wait 5000\n", 0,
         "the range file 'File1to20.conf' could not be read: it was kept aside as "
         "'File1to20.conf.damaged1'",
         [](const std::string& data) { EXPECT_EQ(fileText(data + "/other.conf"), "other"); }},
        {"a main save of 1 GB",
         [](const std::string& data) {
             std::ofstream(data + "/Quorvex_01.conf") << "x";
             // The shift gives 1073741824 bytes. The file is lengthened, not written, so where the
             // file system keeps sparse files it takes almost no disk space.
             fs::resize_file(data + "/Quorvex_01.conf", 1u << 30);
         },
         "wait 5000\n", 0, "kept aside as 'Quorvex_01.conf.damaged1'",
         [](const std::string& data) {
             EXPECT_EQ(fs::file_size(data + "/Quorvex_01.conf.damaged1"), 1u << 30) << "moved, not copied";
         }},
        {"a damaged main save with every kept-aside name taken",
         [](const std::string& data) {
             std::ofstream(data + "/Quorvex_01.conf") << "not a save";
             // Takes the names from damaged1 to damaged999 with empty files. The damaged save then
             // has to stay where it is, and the check that follows reads its text to show that the
             // run did not save over it.
             for (int n = 1; n < 1000; ++n) {
                 std::ofstream(data + "/Quorvex_01.conf.damaged" + std::to_string(n));
             }
         },
         "wait 5000\n", 0, "the game runs on a fresh record and saves nothing over it",
         [](const std::string& data) { EXPECT_EQ(fileText(data + "/Quorvex_01.conf"), "not a save"); }},
        {"a wallet of 1.5",
         [&](const std::string& data) { writeSave(data + "/Quorvex_01.conf", wallet(1.5)); }, "wait 5000\n",
         0,
         "the main save file's 'tcoin' holds the number 1.5, which is not a whole number of coins: the "
         "wallet takes 1"},
        {"a frame count of 2^31", [](const std::string&) {}, "frames 2147483648\n", 1,
         "frames N (N a whole number from 1 to 2147483647)"},
        {"a stand-in delay of 2^63-1", [](const std::string&) {},
         "set gameServices.answerMs 9223372036854775807\nwait 10\n", 1,
         "takes a whole number from 0 to 2147483647"},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The counter goes up here and is used again for the script name, so the first row gets
        // data1 and s1.txt. A folder for each row keeps the files of one from changing the result
        // of the next.
        const std::string data = folder.path() + "/data" + std::to_string(++n);
        fs::create_directories(data);
        // An ASSERT that fails inside arrange leaves only that lambda. The run and the checks
        // below still follow, so one cause can show as several failures.
        c.arrange(data);
        const std::string script = folder.path() + "/s" + std::to_string(n) + ".txt";
        std::ofstream(script) << c.script;
        const auto result = runEscape("--headless --script " + script + " --data-dir " + data,
                                      "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy");
        // The cut keeps a failure message readable when a run prints much. An output shorter than
        // 3000 characters is given whole.
        EXPECT_EQ(result.code, c.code) << result.output.substr(0, 3000);
        EXPECT_NE(result.output.find(c.said), std::string::npos) << result.output.substr(0, 3000);
        if (c.check) {
            c.check(data);
        }
    }
}

// A full wallet earns a rewarded video: it stays full, is saved so, and the next start takes it.
TEST(Executable, AFullWalletStaysFullThroughARewardedVideoAndARestart) {
    apptest::ScratchFolder folder;
    const std::string data = folder.path() + "/data";
    std::filesystem::create_directories(data);
    platform::Value record = platform::Value::record();
    // This is the largest signed 32-bit number, so a single coin added on top would no longer fit
    // in 32 bits.
    record.set("tcoin", 2147483647);
    writeSave(data + "/Quorvex_01.conf", record);
    const std::string script = folder.path() + "/play.txt";
    // The last wait of 8000 outlasts the 5100 set for closing the advert, so the save is printed
    // after the video has ended and not while it plays.
    std::ofstream(script) << "set adverts.interstitial.fills false\n"
                             "set adverts.closeAfterMs 5100\n"
                             "wait 6658\n"
                             "click MainScreen.languagePanel.l1\n"
                             "click MainScreen.Titlecontinue5\n"
                             "click MainScreen.gameselection.earnbtn\n"
                             "click MainScreen.EMc.store_mc.mcWatchVideo\n"
                             "wait 8000\n"
                             "print save:Quorvex_01.conf\n";
    const std::string restart = folder.path() + "/restart.txt";
    std::ofstream(restart) << "wait 6658\nprint save:Quorvex_01.conf\n";
    // The order matters: both runs use the same data folder, and the second starts from the save
    // that the first one left.
    for (const std::string& play : {script, restart}) {
        SCOPED_TRACE(play);
        const auto result = runEscape("--headless --script " + play + " --data-dir " + data,
                                      "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy");
        EXPECT_EQ(result.code, 0) << result.output.substr(0, 3000);
        EXPECT_NE(result.output.find("\"tcoin\":2147483647"), std::string::npos)
            << result.output.substr(0, 3000);
        // The printed save has the name in double quotes, while the note about an odd wallet has
        // it in single quotes, as in the 1.5 case above. Searching for the single quotes therefore
        // finds the note and not the print.
        EXPECT_EQ(result.output.find("'tcoin'"), std::string::npos) << "no note: the wallet was taken";
    }
}

// A level server whose answers never end: each list download stops at its bound and fails as a
// failed download does, told, and the game runs on.
TEST(Executable, EndlessListAnswersStopAtTheirBoundAndTheGameRunsOn) {
    apptest::ScratchFolder folder;
    const std::string served = folder.path() + "/server";
    std::filesystem::create_directories(served);
    for (const char* file : {"LevelVersionCheck.xml", "SeasonalOfferXML.xml"}) {
        std::ofstream(served + "/" + file) << "<list>";
    }
    test_support::LevelServer server(served);
    server.endless("LevelVersionCheck.xml", {});
    server.endless("SeasonalOfferXML.xml", {});
    const std::string settings = folder.path() + "/settings.json";
    // Both addresses lead to the same test server, so its request counts cover the level list and
    // the offers list.
    std::ofstream(settings) << "{\"serverURL\": \"" << server.baseUrl() << "\", \"offersFolderURL\": \""
                            << server.baseUrl() << "\"}";
    const std::string script = folder.path() + "/play.txt";
    std::ofstream(script) << "wait 8000\nclick MainScreen.languagePanel.l1\nwait 1000\n";
    const auto result = runEscape("--headless --script " + script + " --settings " + settings +
                                      " --data-dir " + folder.path() + "/data",
                                  "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy");
    EXPECT_EQ(result.code, 0) << result.output.substr(0, 3000);
    // At least one request is asked for, not exactly one, so a repeated download does not fail the
    // test.
    EXPECT_GE(server.requests("LevelVersionCheck.xml"), 1);
    for (const char* file : {"LevelVersionCheck.xml", "SeasonalOfferXML.xml"}) {
        // The offers list may not be requested in this run, and its message is expected only if it
        // was. The level list is already required above. The bound in the message, 1048576 bytes,
        // is 1024 times 1024.
        if (server.requests(file) > 0) {
            EXPECT_NE(
                result.output.find("escape: the download of " + server.baseUrl() + file +
                                   " was stopped: it is larger than 1048576 bytes, the most a list may be"),
                std::string::npos)
                << result.output.substr(0, 3000);
        }
    }
}

// Input the game did not write ends a run with its exit code and a message, never a crash: a settings
// file nested past what is read, and a script setting a text that is not UTF-8.
TEST(Executable, DeepSettingsAndTextThatIsNotUtf8AreRefusedWithTheirExitCodes) {
    apptest::ScratchFolder folder;
    // The first row closes each of its 100000 brackets, so the text is well-formed JSON and only
    // its depth, far over 256, can be refused. In the others, the bytes ff and fe occur nowhere in
    // UTF-8, and c3 opens a two-byte character that the line end after it cannot complete.
    const struct {
        std::string settings; // "" for none
        std::string script;
        int code;
        std::string said;
    } cases[] = {
        {"{\"supportMailCc\": " + std::string(100000, '[') + std::string(100000, ']') + "}", "wait 10\n", 2,
         "nested deeper than 256 levels"},
        {"", "set serverURL http://a\xff\xfe/\nwait 10\n", 1, "setting 'serverURL' takes texts in UTF-8"},
        {"", "set tracking.answer \xc3\n", 1, "is not a value for the behaviour tracking.answer"},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.said);
        const std::string script = folder.path() + "/s" + std::to_string(++n) + ".txt";
        std::ofstream(script) << c.script;
        std::string arguments = "--headless --script " + script + " --data-dir " + folder.path() + "/data";
        // Only a row with settings passes the option. The file written by the first row stays in
        // the folder, but the later runs are not pointed to it.
        if (!c.settings.empty()) {
            std::ofstream(folder.path() + "/settings.json") << c.settings;
            arguments += " --settings " + folder.path() + "/settings.json";
        }
        const auto result = runEscape(arguments, "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy");
        EXPECT_EQ(result.code, c.code) << result.output.substr(0, 2000);
        EXPECT_NE(result.output.find(c.said), std::string::npos) << result.output.substr(0, 2000);
    }
}

// A downloaded level as a player meets it: the game fetches the module and its signature from the
// level server, checks them, opens the module and shows its first page, and leaves it by its home
// button; the same module with one byte changed is refused, and the refusal is told.
TEST(Executable, OpensASignedDownloadedModuleAndRefusesOneWithAByteChanged) {
    apptest::ScratchFolder folder;
    const std::filesystem::path served = folder.path() + "/server";
    std::filesystem::create_directories(served);
    // The module and its signature are copied as a pair, and the public key read below has to
    // belong to the key that signed them, or the first play would be refused too.
    for (const char* file : {"Game20.so", "Game20.so.sig"}) {
        std::filesystem::copy_file(std::filesystem::path(FAMILY_MODULE_DIR) / file, served / file);
    }
    test_support::LevelServer server(served);
    std::ifstream keyFile(FIXTURE_PUBLIC_KEY_FILE);
    std::string key;
    // Reading with >> drops the line end after the key. Left in, it would put a raw line break
    // inside a JSON string, which JSON does not allow.
    keyFile >> key;
    const std::string settings = folder.path() + "/settings.json";
    std::ofstream(settings) << "{\"serverURL\": \"" << server.baseUrl() << "\", \"modulePublicKey\": \""
                            << key << "\"}";
    // The steps shared by the plays, from the start to the choice of level 20. The last wait gives
    // the download and the check time to finish before the steps of each play begin.
    const std::string toTheLevel = "set adverts.interstitial.fills false\n"
                                   "wait 6658\n"
                                   "click MainScreen.languagePanel.l1\n"
                                   "click MainScreen.Titlecontinue5\n"
                                   "click MainScreen.gameselection.nextBtn\n"
                                   "wait 1000\n"
                                   "click MainScreen.gameselection.TotalLevel.L20\n"
                                   "wait 4000\n";
    // The name gives both the script and the data folder. A new name means an empty folder, so a
    // module kept by an earlier play cannot stand in for a download. A folder filled beforehand
    // under the same name is what the play starts from.
    const auto play = [&](const std::string& name, const std::string& steps) {
        const std::string script = folder.path() + "/" + name + ".txt";
        std::ofstream(script) << toTheLevel << steps;
        return runEscape("--headless --script " + script + " --settings " + settings + " --data-dir " +
                             folder.path() + "/" + name,
                         "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy");
    };

    const auto opened = play("opened", "expect label:MainScreen.MC1.Game20.gameMc start\n"
                                       "click MainScreen.MC1.Game20.gameMc.homebtn\n"
                                       "wait 2000\n"
                                       "expect label:MainScreen gameselection\n"
                                       "expect exists:MainScreen.MC1 false\n");
    EXPECT_EQ(opened.code, 0) << opened.output;
    // These are the words of the refusal expected further down, so their absence shows that the
    // level was not turned down.
    EXPECT_EQ(opened.output.find("was not opened"), std::string::npos) << opened.output;
    // The counts are read before the other plays, which use the same server and could add requests
    // of their own.
    EXPECT_EQ(server.requests("Game20.so"), 1);
    EXPECT_EQ(server.requests("Game20.so.sig"), 1);

    // Only the module is changed. Its signature is still served as it was, so the refusal must be
    // about bytes that do not match and not about a missing signature.
    server.serveWrongBytes("Game20.so");
    const auto refused = play("refused", "expect children:MainScreen.MC1 []\n"
                                         "expect visible:MainScreen.txtInfo1 true\n");
    // A refused level does not fail the run: the code is 0 because the script's own expectations,
    // no module on the stage and the information text visible, are met.
    EXPECT_EQ(refused.code, 0) << refused.output;
    EXPECT_NE(
        refused.output.find("escape: the module of level 20 was not opened: the signature of the module "
                            "Game20.so does not match its bytes"),
        std::string::npos)
        << refused.output;

    // A pipe as the cached module's signature is refused at once, never waited on.
    server.reset("Game20.so");
    // The folder has the name given to play below, so that run finds the module and its signature
    // already in its data folder.
    const std::filesystem::path piped = folder.path() + "/piped";
    std::filesystem::create_directories(piped);
    std::filesystem::copy_file(served / "Game20.so", piped / "Game20.so");
    // Opening a pipe to read normally blocks until someone opens it to write, and nobody does
    // here. A program that simply opened it would hang, and runEscape would wait with it.
    ASSERT_EQ(::mkfifo((piped / "Game20.so.sig").c_str(), 0600), 0);
    const auto pipe = play("piped", "");
    EXPECT_EQ(pipe.code, 0) << pipe.output;
    EXPECT_NE(pipe.output.find("the module Game20.so has no signature (cannot read 'Game20.so.sig': not a "
                               "regular file)"),
              std::string::npos)
        << pipe.output;
}

TEST(Executable, TheNoDisplayHintGivesTheCommandAsTheReadmeDoes) {
    const auto result = runEscape("", "-u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER");
    const auto example = result.output.find("for example:\n");
    // The test must stop here if the text is not found: npos plus 13 wraps around to 12, and the
    // lines below would cut a command out of the wrong place.
    ASSERT_NE(example, std::string::npos) << result.output;
    // 13 is the length of the searched text, 12 characters and the line end, so the rest begins
    // with the line of the command.
    std::string command = result.output.substr(example + 13);
    command = command.substr(0, command.find('\n'));
    // Removes the indentation before the command, which would otherwise stand between the backtick
    // and its first word in the search below.
    command.erase(0, command.find_first_not_of(' '));
    std::ifstream readme(std::string(GAME_SOURCE_DIR) + "/README.md");
    // The extra parentheses around the first iterator keep the line from being read as the
    // declaration of a function.
    const std::string text((std::istreambuf_iterator<char>(readme)), std::istreambuf_iterator<char>());
    // The backticks on both sides make the whole command match: a longer or shorter one in the
    // README does not count. A README that cannot be read gives an empty text and fails here.
    EXPECT_NE(text.find("`" + command + "`"), std::string::npos) << command;
}

} // namespace

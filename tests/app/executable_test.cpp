// The escape executable as a user runs it: exit codes and messages.
#include "app_fixture.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <sys/wait.h>

namespace {

struct Result {
    int code = -1;
    std::string output; // standard output and error together
};

Result runEscape(const std::string& arguments, const std::string& environment = "") {
    const std::string command =
        "env " + environment + " " + std::string(GAME_BINARY_DIR) + "/app/escape " + arguments + " 2>&1";
    Result result;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return result;
    }
    char buffer[4096];
    while (const std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) {
        result.output.append(buffer, n);
    }
    const int status = pclose(pipe);
    result.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

TEST(Executable, WithoutADisplayTheWindowSaysHowToRunHeadless) {
    const auto result = runEscape("", "-u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER");
    EXPECT_EQ(result.code, 3);
    EXPECT_NE(result.output.find("no display"), std::string::npos) << result.output;
    EXPECT_NE(result.output.find("escape --headless --script"), std::string::npos) << result.output;
}

TEST(Executable, ExitCodesTellPassFailAndBadArguments) {
    apptest::ScratchFolder folder;
    const std::string pass = folder.path() + "/pass.txt";
    const std::string fail = folder.path() + "/fail.txt";
    // The executable runs the shell: its logo frame has no label, the language page comes later.
    std::ofstream(pass) << "wait 7000\nexpect label:MainScreen lang\n";
    std::ofstream(fail) << "expect label:MainScreen lang\n";
    const std::string data = " --data-dir " + folder.path() + "/data";

    const auto passed =
        runEscape("--headless --script " + pass + data + " --screenshot " + folder.path() + "/s.png",
                  "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy");
    EXPECT_EQ(passed.code, 0) << passed.output;
    EXPECT_NE(passed.output.find("\"passed\":true"), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(folder.path() + "/s.png"));

    const auto failed = runEscape("--headless --script " + fail + data, "SDL_VIDEODRIVER=dummy");
    EXPECT_EQ(failed.code, 1) << failed.output;
    EXPECT_NE(failed.output.find("expected \"lang\", actual \"\""), std::string::npos);

    const auto missing = runEscape("--headless --script " + folder.path() + "/none.txt" + data);
    EXPECT_EQ(missing.code, 2);
    EXPECT_NE(missing.output.find("cannot read the script"), std::string::npos);

    const auto bad = runEscape("--level 3");
    EXPECT_EQ(bad.code, 2);
    EXPECT_EQ(bad.output, "escape: unknown option '--level' (try --help)\n");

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
        const auto result = runEscape(c.arguments, "TMPDIR=" + temp + " SDL_VIDEODRIVER=dummy");
        EXPECT_EQ(result.code, 2) << result.output;
        EXPECT_NE(result.output.find(c.said), std::string::npos) << result.output;
        EXPECT_TRUE(std::filesystem::is_empty(temp)) << "a temporary app storage left behind";
    }
}

TEST(Executable, ADamagedSaveKeptAsideAndAFailedSaveAreTold) {
    apptest::ScratchFolder folder;
    const std::string script = folder.path() + "/play.txt";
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
    std::filesystem::create_directories(blocked + "/Quorvex_01.conf");
    const auto failed =
        runEscape("--headless --script " + script + " --data-dir " + blocked, "SDL_VIDEODRIVER=dummy");
    EXPECT_EQ(failed.code, 1) << failed.output;
    EXPECT_NE(failed.output.find("escape: cannot save in the data folder '" + blocked + "'"),
              std::string::npos)
        << failed.output;
    EXPECT_NE(failed.output.find("\"passed\":false"), std::string::npos) << failed.output;
}

TEST(Executable, TheNoDisplayHintGivesTheCommandAsTheReadmeDoes) {
    const auto result = runEscape("", "-u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER");
    const auto example = result.output.find("for example:\n");
    ASSERT_NE(example, std::string::npos) << result.output;
    std::string command = result.output.substr(example + 13);
    command = command.substr(0, command.find('\n'));
    command.erase(0, command.find_first_not_of(' '));
    std::ifstream readme(std::string(GAME_SOURCE_DIR) + "/README.md");
    const std::string text((std::istreambuf_iterator<char>(readme)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("`" + command + "`"), std::string::npos) << command;
}

} // namespace

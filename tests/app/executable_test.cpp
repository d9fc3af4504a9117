// The escape executable as a user runs it: exit codes and messages.
#include "app_fixture.h"

#include <cstdio>
#include <fstream>
#include <gtest/gtest.h>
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
    EXPECT_EQ(missing.code, 1);
    EXPECT_NE(missing.output.find("cannot read the script"), std::string::npos);

    const auto bad = runEscape("--level 3");
    EXPECT_EQ(bad.code, 2);
    EXPECT_EQ(bad.output, "escape: unknown option '--level' (try --help)\n");

    const auto badSettings =
        runEscape("--headless --script " + pass + data + " --settings " + folder.path() + "/x.json");
    EXPECT_EQ(badSettings.code, 1);
    EXPECT_NE(badSettings.output.find("x.json"), std::string::npos) << badSettings.output;
}

} // namespace

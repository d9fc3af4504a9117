// The start-up chain over several starts on one storage folder, on the virtual clock.
#include "platform/core/amf3.h"
#include "tests/shell/shell_run.h"
#include "tests/shell/value_print.h"

#include <gtest/gtest.h>

namespace shell {
namespace {

using platform::Value;
using run::ShellRun;
using run::StorageFolder;

Value mainRecord(platform::Storage& storage) {
    return platform::amf3::decode(storage.read(kMainSaveFile).valueOr({})).valueOr(Value());
}

TEST(StartupChain, FirstStartReachesTheLanguagePage2700MsAfterTheLogo) {
    StorageFolder folder;
    ShellRun run(folder.storage());
    EXPECT_EQ(run.main->currentFrame(), kLogoFrame);
    const auto logoEnd = run.runUntilFrame(kDeclaration);
    ASSERT_GT(logoEnd, 0);
    const auto langPage = run.runUntilFrame(kLangPage);
    ASSERT_GT(langPage, 0);
    EXPECT_EQ(langPage - logoEnd, 2700);
    EXPECT_EQ(run.main->totalCoins, 50);
    EXPECT_EQ(run.main->SessionNumber, 1u);
    const Value saved = mainRecord(folder.storage());
    EXPECT_EQ(saved.get("SessionNumber"), Value(1));
    EXPECT_EQ(saved.get("tcoin"), Value(50));
}

} // namespace
} // namespace shell

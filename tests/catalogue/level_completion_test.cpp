// The completion of a level without a stage: a host that records each step it is asked for, over a
// shell state read from an empty storage folder.
#include "catalogue/completion.h"
#include "tests/support/shell_core_on.h"
#include "tests/support/storage_folder.h"
#include "tests/support/value_print.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace shell {
namespace {

using platform::Value;

using Core = run::ShellCoreOn<kGamePage>;

class Steps : public LevelCompletionHost {
public:
    // Only a reference is kept, so the core must outlive this host; the test declares the core
    // first.
    explicit Steps(ShellCore& core) : core_(core) {}

    void deleteCachedModule(int id) override { add("delete " + std::to_string(id)); }
    void logSpendCoinsEvent(const std::string& count, const std::string& id) override {
        add("spent " + count + " on " + id);
    }
    void completePage() override { add("page"); }
    void socialPopup() override { add("social"); }
    // This answer and signedIn steer the completion and are not recorded as steps, so they never
    // show in an expected list.
    bool gameServicesSupported() override { return supported; }
    bool signedIn() override { return signedInNow; }
    // The total is read when the step runs, so "score 1" shows that the level was counted before
    // the score was submitted.
    void submitScore() override { add("score " + std::to_string(core_.levels_completed_totally)); }
    void offerSignIn() override { add("sign-in"); }
    void logLevelEndEvent(const std::string& name) override {
        // The mark and the count are saved before the level end is logged.
        const Value saved = core_.decodedFile(kMainSaveFile);
        // The mark is looked up in the decoded save file under a key such as "Game7", so a mark
        // set only in memory would give "end 7 unsaved".
        add("end " + name + (saved.get("completed").get("Game" + name).asBool() ? " saved" : " unsaved"));
    }
    void cloudSave() override { add("cloud"); }
    void rewardBox() override { add("reward"); }

    bool supported = true;
    bool signedInNow = true;
    std::vector<std::string> steps;

private:
    // The mark of the level as each step sees it.
    void add(const std::string& step) {
        // The mark is read for the core's current level, not for an id the step was given. In a
        // first completion of level 7, "social" comes without the suffix and "score 1 [done]" with
        // it, so the level is marked between the two.
        steps.push_back(step + (core_.levelCompleted(core_.ssst) ? " [done]" : ""));
    }

    ShellCore& core_;
};

TEST(LevelCompletion, StepsRunInTheirFixedOrderForEachCase) {
    struct Case {
        const char* name;
        int id;
        bool completedBefore;
        bool rewardTaken;
        bool supported;
        bool signedIn;
        std::vector<std::string> steps;
    };
    // Level 7 stands for an ordinary level, 324 is the last one, and 0 and 325 lie just outside
    // the range and expect no steps.
    const std::vector<Case> cases = {
        {"first completion",
         7,
         false,
         false,
         true,
         true,
         {"delete 7", "spent 10 on 7", "page", "social", "score 1 [done]", "end 7 saved [done]",
          "cloud [done]", "reward [done]"}},
        {"played again: no spend log",
         7,
         true,
         false,
         true,
         true,
         {"delete 7 [done]", "page [done]", "social [done]", "score 1 [done]", "end 7 saved [done]",
          "cloud [done]", "reward [done]"}},
        {"signed out: the sign-in offer",
         7,
         false,
         false,
         true,
         false,
         {"delete 7", "spent 10 on 7", "page", "social", "sign-in [done]", "end 7 saved [done]",
          "cloud [done]", "reward [done]"}},
        {"no game services, reward taken",
         7,
         false,
         true,
         false,
         true,
         {"delete 7", "spent 10 on 7", "page", "social", "end 7 saved [done]", "cloud [done]"}},
        {"the last level has no reward",
         324,
         false,
         false,
         false,
         true,
         {"delete 324", "spent 10 on 324", "page", "social", "end 324 saved [done]", "cloud [done]"}},
        {"no level", 0, false, false, true, true, {}},
        {"past the last level", 325, false, false, true, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh folder for each case keeps marks and totals saved by one case out of the next.
        run::StorageFolder folder;
        Core core(folder.storage());
        run::startUp(core);
        Steps host(core);
        host.supported = c.supported;
        host.signedInNow = c.signedIn;
        LevelCompletion completion(core, host);
        core.ssst = c.id;
        // A whole earlier completion sets the mark, and its steps are cleared so that only the
        // second run is compared. It runs before any coins are counted.
        if (c.completedBefore) {
            completion.shared_object(0);
            host.steps.clear();
        }
        // The reward mark is keyed by level, "Rew7" for level 7, and takes "reward" off the end of
        // the expected steps.
        if (c.rewardTaken) {
            core.completion().set("Rew" + std::to_string(c.id), true);
        }
        // Two amounts show that spending adds up: 4 and 6 give the 10 in "spent 10 on 7".
        completion.CalculateCoinsSpent(4);
        completion.CalculateCoinsSpent(6);

        // Levels 0 and 325 are also passed a valid 7 and still expect no steps, so the core's
        // current level decides.
        completion.shared_object(c.id == 7 ? 12 : 7); // the id the level passes is not the one completed
        EXPECT_EQ(host.steps, c.steps);
        const bool levelId = c.id >= 1 && c.id <= 324;
        // A level played again leaves the total at 1, since it was counted the first time.
        EXPECT_EQ(core.levels_completed_totally, levelId ? 1 : 0);
        if (levelId) {
            // Logged and cleared at the first completion; kept when nothing was logged.
            EXPECT_EQ(core.SpentCount.at(static_cast<std::size_t>(c.id)), Value(c.completedBefore ? 10 : 0));
            // The total is expected in the save file as the text "1", while the field in memory is
            // compared with a number.
            EXPECT_EQ(core.decodedFile(kMainSaveFile).get("levels_completed_totally"), Value("1"));
        }
    }
}

} // namespace
} // namespace shell

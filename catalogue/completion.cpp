// Completion of a level and the counts kept with it.
#include "catalogue/completion.h"

#include "base/level_families.h"

namespace shell {

namespace {

constexpr int kLastLevelWithReward = 323;
constexpr std::size_t kSpentEntries = 350;

std::string levelKey(const char* prefix, int id) {
    return prefix + std::to_string(id);
}

} // namespace

void LevelCompletion::shared_object(int) {
    // The shell completes its current level, whatever id the level passes.
    const int id = s_.ssst;
    if (!isLevelId(id)) {
        return;
    }
    host_.deleteCachedModule(id);

    Value done = s_.completion();
    // A missing or unusable completion record is replaced by an empty one.
    if (!done.isRecord()) {
        done = Value::record();
        s_.sharedobj.set("data", done);
    }
    const std::string gameKey = levelKey("Game", id);
    // Spending is reported only on a level's first completion. If its entry holds 30, then 30 is
    // logged with the id and the entry returns to 0. This has to come before the level is marked
    // below, or the test would never pass.
    if (!done.present(gameKey)) {
        if (!s_.SpentCount.isArray()) {
            s_.SpentCount = Value::array();
        }
        const auto entry = static_cast<std::size_t>(id);
        host_.logSpendCoinsEvent(std::to_string(s_.SpentCount.at(entry).asInt()), std::to_string(id));
        s_.SpentCount.setAt(entry, 0);
        s_.sharedobj3.set("SpentCount", s_.SpentCount);
    }

    // The page and the popup run before this completion is marked.
    host_.completePage();
    host_.socialPopup();

    done.set(gameKey, true);
    s_.sharedobj3.set("completed", done);
    // Recounted after the mark is stored, and before the score is submitted.
    Calc_total_levels();
    s_.sharedobj3.set("levels_completed_totally", std::to_string(s_.levels_completed_totally));

    if (host_.gameServicesSupported()) {
        if (host_.signedIn()) {
            host_.submitScore();
        } else {
            host_.offerSignIn();
        }
    }
    s_.MainStorage();
    host_.logLevelEndEvent(std::to_string(id));
    host_.cloudSave();
    // Level 323 can still bring the box, 324 cannot. A replay brings it again as long as the
    // level's "Rew" entry is not set.
    if (id <= kLastLevelWithReward && !done.get(levelKey("Rew", id)).asBool()) {
        host_.rewardBox();
    }
}

void LevelCompletion::Calc_total_levels() {
    // Counting from zero keeps a replayed level from being counted twice.
    s_.levels_completed_totally = 0;
    for (int id = kFirstLevelId; id <= kLastLevelId; ++id) {
        if (s_.levelCompleted(id)) {
            ++s_.levels_completed_totally;
        }
    }
}

void LevelCompletion::CalculateCoinsSpent(int coins) {
    // Entry 350 is still accepted; spending outside a level or above that entry is not recorded.
    if (!isLevelId(s_.ssst) || static_cast<std::size_t>(s_.ssst) > kSpentEntries) {
        return;
    }
    if (!s_.SpentCount.isArray()) {
        s_.SpentCount = Value::array();
    }
    const auto entry = static_cast<std::size_t>(s_.ssst);
    s_.SpentCount.setAt(entry, coinsAdded(s_.SpentCount.at(entry).asInt(), coins));
    s_.sharedobj3.set("SpentCount", s_.SpentCount);
}

} // namespace shell

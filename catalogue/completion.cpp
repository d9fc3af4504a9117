// Completion of a level, in its fixed order: the downloaded module dropped, the coins spent logged
// once, the level-complete page, the social popup, the mark and the count, the leaderboard or the
// sign-in offer, the save, the level-end event, the cloud save and, last, the reward box.
#include "catalogue/level_families.h"
#include "platform/services/game_services.h"
#include "shell/main_screen.h"

namespace shell {

namespace {

constexpr int kLastLevelWithReward = 323;
constexpr std::size_t kSpentEntries = 350;

std::string levelKey(const char* prefix, int id) {
    return prefix + std::to_string(id);
}

} // namespace

void MainScreen::shared_object(int) {
    // The shell completes its current level, whatever id the level passes.
    const int id = ssst;
    if (!isLevelId(id)) {
        return;
    }
    DeleteFile(id);

    Value done = completion();
    if (!done.isRecord()) {
        done = Value::record();
        sharedobj.set("data", done);
    }
    const std::string gameKey = levelKey("Game", id);
    if (!done.present(gameKey)) {
        if (!SpentCount.isArray()) {
            SpentCount = Value::array();
        }
        const auto entry = static_cast<std::size_t>(id);
        logSpendCoinsEvent(std::to_string(SpentCount.at(entry).asInt()), std::to_string(id));
        SpentCount.setAt(entry, 0);
        sharedobj3.set("SpentCount", SpentCount);
    }

    More_object();
    socialPop();

    done.set(gameKey, true);
    sharedobj3.set("completed", done);
    Calc_total_levels();
    sharedobj3.set("levels_completed_totally", std::to_string(levels_completed_totally));

    if (gameServicesSupported()) {
        if (env_.services.gameServices->isSignedIn()) {
            submitScore();
        } else {
            showSignInPrompt();
        }
    }
    MainStorage();
    logLevelEndEvent(std::to_string(id));
    CheckNetBeforeSave();
    if (id <= kLastLevelWithReward && !done.get(levelKey("Rew", id)).asBool()) {
        newrewardfun();
    }
}

void MainScreen::Calc_total_levels() {
    levels_completed_totally = 0;
    for (int id = kFirstLevelId; id <= kLastLevelId; ++id) {
        if (levelCompleted(id)) {
            ++levels_completed_totally;
        }
    }
}

void MainScreen::CalculateCoinsSpent(int coins) {
    if (!isLevelId(ssst) || static_cast<std::size_t>(ssst) > kSpentEntries) {
        return;
    }
    if (!SpentCount.isArray()) {
        SpentCount = Value::array();
    }
    const auto entry = static_cast<std::size_t>(ssst);
    SpentCount.setAt(entry, SpentCount.at(entry).asInt() + coins);
    sharedobj3.set("SpentCount", SpentCount);
}

} // namespace shell

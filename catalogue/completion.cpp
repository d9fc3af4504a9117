// Completion of a level, in its fixed order: the downloaded module dropped, the coins spent logged
// once, the level-complete page, the social popup, the mark and the count, the leaderboard or the
// sign-in offer, the save, the level-end event, the cloud save and, last, the reward box.
#include "catalogue/level_families.h"
#include "platform/services/analytics.h"
#include "platform/services/game_services.h"
#include "shell/main_screen.h"

namespace shell {

namespace {

constexpr int kLastLevelWithReward = 323;
constexpr platform::Millis kCloudProbeLimit = 3000;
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

void MainScreen::submitScore() {
    sharedobj3.set("levels_completed_totally", std::to_string(levels_completed_totally));
    platform::GameServices* games = env_.services.gameServices;
    if (games != nullptr && games->leaderboardsSupported()) {
        const std::string board = Lead_ID.empty() ? env_.settings.text("Lead_ID") : Lead_ID;
        games->submitScore(board, levels_completed_totally, [](const std::string&) {});
    }
}

void MainScreen::closeLoginPopup() {
    ClickSoundFun();
    if (const auto popup = placedClip("loginpopup")) {
        popup->setVisible(false);
    }
}

void MainScreen::logSpendCoinsEvent(const std::string& count, const std::string& id) {
    if (platform::Analytics* analytics = env_.services.analytics;
        analytics != nullptr && analytics->supported()) {
        analytics->logEvent("COINS_SPENT", {{platform::analytics::kItemId, count + "_in_L" + id}});
    }
}

void MainScreen::logLevelEndEvent(const std::string& name) {
    if (platform::Analytics* analytics = env_.services.analytics;
        analytics != nullptr && analytics->supported()) {
        analytics->logEvent("LEVEL_END", {{platform::analytics::kLevelName, name},
                                          {platform::analytics::kContentType, "LEVEL ENDED"}});
    }
}

void MainScreen::logMoreGameCongEvent(const std::string& name) {
    if (platform::Analytics* analytics = env_.services.analytics;
        analytics != nullptr && analytics->supported()) {
        analytics->logEvent("MOREGAME_CONG", {{platform::analytics::kItemId, name},
                                              {platform::analytics::kContentType, "MOREGAME_CONG_EVENT"}});
    }
}

void MainScreen::CheckNetBeforeSave() {
    platform::GameServices* games = env_.services.gameServices;
    if (games == nullptr || !games->isSignedIn() || !CloudMonitor) {
        return;
    }
    CloudMonitor->stop();
    cancelTimer(cloudLimit_);
    CloudMonitor->status = [this](bool available) {
        if (!available) {
            return;
        }
        CloudMonitor->stop();
        cancelTimer(cloudLimit_);
        cloudLimit_ = 0;
        cloudAutoSave();
    };
    cloudLimit_ = after(kCloudProbeLimit, [this] {
        cloudLimit_ = 0;
        CloudMonitor->stop();
    });
    CloudMonitor->start();
}

void MainScreen::cloudAutoSave() {
    // The upload with its comparison and sync popup is the cloud save's own; until it lands the
    // probe's success reaches here and nothing is uploaded.
    notify("cloud save due");
}

} // namespace shell

// Completion of a level, in its fixed order: the downloaded module dropped, the coins spent logged
// once, the level-complete page, the social popup, the mark and the count, the leaderboard or the
// sign-in offer, the save, the level-end event, the cloud save and, last, the reward box. Also the
// count of completed levels and the coins spent per level.
#pragma once

#include "base/shell_core.h"

#include <string>

namespace shell {

// What completing a level needs of the main screen and the other areas.
class LevelCompletionHost {
public:
    virtual ~LevelCompletionHost() = default;

    // Deletes the cached module file of a level id that is not packaged.
    virtual void deleteCachedModule(int id) = 0;
    virtual void logSpendCoinsEvent(const std::string& count, const std::string& id) = 0;
    virtual void completePage() = 0; // the level-complete page of the id family
    virtual void socialPopup() = 0;
    // The game-services account: whether the device has one, whether the player is signed in.
    virtual bool gameServicesSupported() = 0;
    virtual bool signedIn() = 0;
    virtual void submitScore() = 0;
    virtual void offerSignIn() = 0;
    virtual void logLevelEndEvent(const std::string& name) = 0;
    virtual void cloudSave() = 0;
    virtual void rewardBox() = 0;
};

class LevelCompletion {
public:
    LevelCompletion(ShellCore& state, LevelCompletionHost& host) : s_(state), host_(host) {}

    // Completes the current level `ssst`, whatever id the level passes.
    void shared_object(int ignoredId);
    // The completed levels counted into `levels_completed_totally`.
    void Calc_total_levels();
    // Coins spent on the current level, added to its entry of `SpentCount`.
    void CalculateCoinsSpent(int coins);

private:
    ShellCore& s_;
    LevelCompletionHost& host_;
};

} // namespace shell

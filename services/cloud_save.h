// The cloud copy of the main record: the account's first listed saved game, holding the record as
// JSON text, reconciled with the local copy by the count of completed levels. Automatic saves upload unless
// the cloud copy is ahead, the first sign-in of an install takes whichever copy is ahead, and the sync popup
// lets the player choose. A cloud copy is adopted only once it has been checked, and never while a level
// runs; the first sign-in's adoption that waited for a level compares again. Every request to the account
// ends, by its answer or by a time-out.
#pragma once

#include "base/shell_core.h"
#include "platform/core/result.h"
#include "platform/runtime/scheduler.h"
#include "platform/services/connectivity.h"
#include "platform/services/game_services.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace shell {

inline constexpr const char* kCloudSaveName = "tessalySaveFile";
inline constexpr const char* kCloudSaveDescription = "Saved game of Pembrock";
inline constexpr platform::Millis kCloudProbeLimit = 3000;
inline constexpr platform::Millis kCloudAnswerLimit = 15000;
inline constexpr platform::Millis kCloudRewriteDelay = 200;
// Far above any real main record (324 level records), far below what could hurt the device.
inline constexpr std::size_t kCloudMaxBytes = 4 * 1024 * 1024;
inline constexpr int kCloudMaxDepth = 32;

// The cloud copy's text as a main record that may be adopted: JSON within the size and nesting
// limits, one object, with the wallet `tcoin` a number, the count `levels_completed_totally` a whole
// number or its decimal text, and the completion object `completed` a record.
platform::Result<platform::Value> checkedCloudRecord(std::string_view text);
// The count of completed levels a checked record holds.
std::int32_t cloudLevelCount(const platform::Value& record);

class CloudSave {
public:
    struct Screen {
        std::function<void()> savingShown;              // the saving indicator slides in
        std::function<void()> savingEnded;              // and out
        std::function<void(int mode)> syncPopup;        // the sync popup (1 manual check, 2 cloud ahead)
        std::function<void()> retrieveFailed;           // the retrieve popup's error state
        std::function<void()> retrieveEnded;            // the retrieve popup hidden
        std::function<void()> restored;                 // the notice banner after adopting from the popup
        std::function<bool()> levelRunning;             // nothing is adopted nor asked meanwhile
        std::function<void(const std::string&)> report; // what the player should know, on standard error
    };

    // The monitors probe the network for the automatic save and the first-sign-in check.
    CloudSave(ShellCore& core, platform::Scheduler& scheduler, platform::GameServices* games,
              platform::ConnectivityMonitor* saveMonitor, platform::ConnectivityMonitor* checkMonitor,
              Screen screen);
    ~CloudSave();
    CloudSave(const CloudSave&) = delete;
    CloudSave& operator=(const CloudSave&) = delete;

    void CheckNetBeforeSave();
    void CheckNetBeforeAutoSave();
    // The manual check while signed in; the caller has shown the retrieve popup.
    void CheckSnapShots();
    // The sync popup, at most once after start and after each manual check.
    void ShowSyncPop(int mode);
    // The sync popup's confirmed choices.
    void keepLocalCopy();
    void adoptCloudCopy();
    // The player is back where a popup or an adoption that waited may come.
    void levelLeft();

    bool probing() const { return saveProbe_.running; }

private:
    struct Probe {
        platform::ConnectivityMonitor* monitor = nullptr;
        std::uint32_t* handle = nullptr; // the shell field that holds its time-out
        bool running = false;
    };
    enum class Check { FirstSignIn, AutoSave, Manual };
    // The listing, opening and creating track, and the upload track: one request each at a time.
    struct Track {
        std::uint64_t id = 0;
        platform::TimerId limit = 0;
    };

    void probe(Probe& probe, void (CloudSave::*reachable)());
    void endProbe(Probe& probe);
    void AutoSave();
    void AutoCheckSnapShot();
    bool LoadSavedGames(); // false when refused
    void OpenSaveGame();
    void compare(const platform::SavedGame& game);
    void CreateSaveGame();
    void UpdateSavedGames();
    void adopt(bool fromPopup);
    bool adoptionStillHolds(); // for a first-sign-in adoption that waited
    // The main record's JSON text, refused when the cloud copy could not hold it.
    platform::Result<std::string> uploadText();

    // A request ends by its one answer or its time-out; answered() is false for a late answer.
    std::uint64_t request(Track& track);
    bool answered(Track& track, std::uint64_t id);
    // A request that failed, timed out or could not be made: the check or upload under way ends, and
    // so does the retrieve popup, in its error state.
    void requestFailed();
    void uploaded();
    void endRetrieve();
    void failRetrieve();

    Check runningCheck() const;
    bool supported() const;

    ShellCore& core_;
    platform::Scheduler& scheduler_;
    platform::GameServices* games_;
    Screen screen_;
    Probe saveProbe_;
    Probe checkProbe_;
    Track listing_;
    Track upload_;
    std::optional<platform::SavedGame> savedGame_;
    std::string cloudText_;     // the cloud copy last read, checked
    bool refusalTold_ = false;  // a refused upload is told once per run
    bool retrieveOpen_ = false; // the manual check's popup waits for its end
    std::optional<int> waitingPopup_;
    std::optional<bool> waitingAdoption_; // from the popup or not
    // What the device held when a first-sign-in adoption began to wait.
    struct DeviceProgress {
        platform::Value completion;
        std::int32_t coins = 0;
    };
    std::optional<DeviceProgress> waitedFrom_;
};

} // namespace shell

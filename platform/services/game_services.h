// The game-services account: availability, sign-in and out, the player, one leaderboard kind and
// saved games. The stand-in keeps the account in a device folder that two app-storage folders can
// share, so two installs of the game see one account, and a save over a copy that another install
// has changed since it was opened is a conflict.
#pragma once

#include "platform/runtime/scheduler.h"
#include "platform/services/http.h"
#include "platform/services/stand_ins.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace platform {

struct Player {
    std::string id;
    std::string displayName;
    std::string alias;
};

struct SavedGame {
    std::string name;
    std::string description;
    Bytes data;                 // empty in a listing
    std::uint64_t revision = 0; // which stored version this copy was read from
};

enum class GameServicesAvailability { Available, RecoverableError, Unavailable };

class GameServices {
public:
    using Failure = std::function<void(const std::string&)>;

    virtual ~GameServices() = default;
    virtual GameServicesAvailability checkAvailability() const = 0;
    virtual void showErrorDialog() = 0; // the platform's own dialog for a recoverable error
    virtual void initialise(std::function<void()> initialised) = 0;

    virtual void signIn(std::function<void()> success, Failure failure) = 0;
    virtual void signOut(std::function<void()> success) = 0;
    virtual bool isSignedIn() const = 0;
    virtual void loadPlayer(std::function<void(const Player&)> loaded, Failure failure) = 0;

    virtual bool leaderboardsSupported() const = 0;
    virtual void submitScore(const std::string& leaderboard, std::int64_t score, Failure failure) = 0;
    virtual void showLeaderboard(const std::string& leaderboard, std::function<void()> closed) = 0;

    virtual bool savedGamesSupported() const = 0;
    virtual void listSavedGames(std::function<void(std::vector<SavedGame>)> listed, Failure failure) = 0;
    virtual void openSavedGame(const std::string& name, std::function<void(SavedGame)> opened,
                               Failure failure) = 0;
    virtual void createSavedGame(const std::string& name, std::function<void(SavedGame)> created,
                                 Failure failure) = 0;
    // saved gets the stored copy (its new revision); conflict gets the copy another writer stored.
    virtual void saveSavedGame(const SavedGame& game, std::function<void(SavedGame)> saved, Failure failure,
                               std::function<void(SavedGame)> conflict) = 0;
    virtual void deleteSavedGame(const std::string& name, std::function<void()> deleted, Failure failure) = 0;
};

class LocalGameServices final : public GameServices {
public:
    LocalGameServices(Scheduler& scheduler, std::filesystem::path deviceFolder, StandInBehaviours& behaviours,
                      ServiceRecorder& recorder);
    ~LocalGameServices() override;

    GameServicesAvailability checkAvailability() const override;
    void showErrorDialog() override;
    void initialise(std::function<void()> initialised) override;

    void signIn(std::function<void()> success, Failure failure) override;
    void signOut(std::function<void()> success) override;
    bool isSignedIn() const override;
    void loadPlayer(std::function<void(const Player&)> loaded, Failure failure) override;

    bool leaderboardsSupported() const override { return true; }
    void submitScore(const std::string& leaderboard, std::int64_t score, Failure failure) override;
    void showLeaderboard(const std::string& leaderboard, std::function<void()> closed) override;

    bool savedGamesSupported() const override { return true; }
    void listSavedGames(std::function<void(std::vector<SavedGame>)> listed, Failure failure) override;
    void openSavedGame(const std::string& name, std::function<void(SavedGame)> opened,
                       Failure failure) override;
    void createSavedGame(const std::string& name, std::function<void(SavedGame)> created,
                         Failure failure) override;
    void saveSavedGame(const SavedGame& game, std::function<void(SavedGame)> saved, Failure failure,
                       std::function<void(SavedGame)> conflict) override;
    void deleteSavedGame(const std::string& name, std::function<void()> deleted, Failure failure) override;

    // The best score of a leaderboard, as the account holds it (0 when none).
    std::int64_t bestScore(const std::string& leaderboard) const;

private:
    // Every answer comes after the behaviour's delay, from the account as it is on disk then.
    void answer(std::function<void()> step);
    bool requireSignedIn(const Failure& failure);
    nlohmann::json account() const;
    void store(const nlohmann::json& account);
    std::filesystem::path dataFile(const std::string& name) const;
    void applySignedInBehaviour();

    Scheduler& scheduler_;
    std::filesystem::path folder_;
    StandInBehaviours& behaviours_;
    ServiceRecorder& recorder_;
    int listener_ = 0;
    bool initialised_ = false;
    std::string writer_; // tells this install's saves from another's
};

} // namespace platform

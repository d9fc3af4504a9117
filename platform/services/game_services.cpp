/*
 * Plays the game-services account from files in a shared folder. The account file holds the
 * sign-in state, best scores and the list of saved games, and each saved game's bytes sit in a
 * data file of their own. Calls that take callbacks are recorded at once, then finish in a step
 * that answer() schedules. Such a step reads the account afresh, checks it, changes it, stores it
 * and only then calls back. Nothing counts as signed in until initialise() has answered.
 */
#include "platform/services/game_services.h"

#include "platform/services/device_files.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <random>

namespace platform {

namespace {

// Gives two lowercase digits per byte, so a name with slashes or other awkward characters still
// makes a plain, distinct file name: "a/b" becomes 612f62. The unsigned loop variable keeps the
// shifted index within 0 to 15 for bytes above 127.
std::string hexOf(const std::string& text) {
    static const char digits[] = "0123456789abcdef";
    std::string hex;
    for (const unsigned char c : text) {
        hex += digits[c >> 4];
        hex += digits[c & 0x0f];
    }
    return hex;
}

// The result points into the given account, so a change made through it reaches disk only when
// that same object is stored. It stops being valid once the array grows or shrinks.
nlohmann::json* findSaved(nlohmann::json& account, const std::string& name) {
    for (auto& entry : account["savedGames"]) {
        if (entry.value("name", "") == name) {
            return &entry;
        }
    }
    return nullptr;
}

// Leaves data empty; callers that need the contents read the data file themselves.
SavedGame describe(const nlohmann::json& entry) {
    SavedGame game;
    game.name = entry.value("name", "");
    game.description = entry.value("description", "");
    game.revision = entry.value("revision", std::uint64_t{0});
    return game;
}

// Opens at the end to learn the size. A missing file and an empty one both give no bytes, and a
// short read trims the result to what actually arrived.
Bytes readBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    const std::streamoff size = in ? static_cast<std::streamoff>(in.tellg()) : -1;
    if (size <= 0) {
        return {};
    }
    Bytes bytes(static_cast<std::size_t>(size));
    in.seekg(0);
    in.read(reinterpret_cast<char*>(bytes.data()), size);
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return bytes;
}

} // namespace

LocalGameServices::LocalGameServices(Scheduler& scheduler, std::filesystem::path deviceFolder,
                                     StandInBehaviours& behaviours, ServiceRecorder& recorder)
    : scheduler_(scheduler), folder_(std::move(deviceFolder) / "game_services"), behaviours_(behaviours),
      recorder_(recorder) {
    std::random_device random;
    // Drawn anew for each object and stamped on the entries it creates or saves, which is how
    // saveSavedGame() knows its own revisions from those of another writer on the same folder.
    writer_ = std::to_string(random()) + "-" + std::to_string(random());
    applySignedInBehaviour();
    listener_ = behaviours_.listen([this](const std::string& name) {
        if (name == "gameServices.signedIn") {
            applySignedInBehaviour();
        }
    });
}

LocalGameServices::~LocalGameServices() {
    behaviours_.unlisten(listener_);
    scheduler_.cancelOwnedBy(this);
}

void LocalGameServices::applySignedInBehaviour() {
    const std::string wanted = behaviours_.text("gameServices.signedIn");
    // Any other text, including none, leaves the stored sign-in state as it was, so it carries
    // over from the previous run.
    if (wanted == "true" || wanted == "false") {
        nlohmann::json state = account();
        state["signedIn"] = wanted == "true";
        store(state);
    }
}

// Reads the disk on each call, so changes by another install are seen. Missing or mistyped parts
// are replaced by empty ones, which lets callers index savedGames and leaderboards without
// checking; the repair is not written back by itself.
nlohmann::json LocalGameServices::account() const {
    nlohmann::json state = readJsonFile(folder_ / "account.json");
    if (!state.is_object()) {
        state = nlohmann::json::object();
    }
    if (!state.contains("savedGames") || !state["savedGames"].is_array()) {
        state["savedGames"] = nlohmann::json::array();
    }
    if (!state.contains("leaderboards") || !state["leaderboards"].is_object()) {
        state["leaderboards"] = nlohmann::json::object();
    }
    return state;
}

void LocalGameServices::store(const nlohmann::json& state) {
    writeFileAtomically(folder_ / "account.json", state.dump(2));
}

std::filesystem::path LocalGameServices::dataFile(const std::string& name) const {
    return folder_ / "saved" / (hexOf(name) + ".data");
}

void LocalGameServices::answer(std::function<void()> step) {
    // Passing this as owner lets the destructor cancel steps still waiting; they capture this and
    // would otherwise run on a destroyed object.
    scheduler_.after(behaviours_.integer("gameServices.answerMs"), std::move(step), this);
}

// On false the failure callback has already been called, so the step must just return without
// reporting again.
bool LocalGameServices::requireSignedIn(const Failure& failure) {
    if (isSignedIn()) {
        return true;
    }
    recorder_.record("gameServices refused: not signed in");
    if (failure) {
        failure("the player is not signed in");
    }
    return false;
}

GameServicesAvailability LocalGameServices::checkAvailability() const {
    if (behaviours_.flag("gameServices.available")) {
        return GameServicesAvailability::Available;
    }
    return behaviours_.flag("gameServices.recoverable") ? GameServicesAvailability::RecoverableError
                                                        : GameServicesAvailability::Unavailable;
}

void LocalGameServices::showErrorDialog() {
    recorder_.record("gameServices errorDialog");
}

void LocalGameServices::initialise(std::function<void()> initialised) {
    recorder_.record("gameServices initialise");
    answer([this, initialised] {
        initialised_ = true;
        recorder_.record("gameServices initialised");
        if (initialised) {
            initialised();
        }
    });
}

void LocalGameServices::signIn(std::function<void()> success, Failure failure) {
    recorder_.record("gameServices signIn");
    answer([this, success, failure] {
        // The conditions are tested when the answer is due, not when signIn() was called, so a
        // behaviour changed during the delay still decides the outcome.
        if (!initialised_ || checkAvailability() != GameServicesAvailability::Available ||
            !behaviours_.flag("gameServices.signInSucceeds")) {
            recorder_.record("gameServices signIn failed");
            if (failure) {
                failure(initialised_ ? "the sign-in did not succeed" : "the service is not initialised");
            }
            return;
        }
        nlohmann::json state = account();
        state["signedIn"] = true;
        store(state);
        recorder_.record("gameServices signedIn");
        if (success) {
            success();
        }
    });
}

void LocalGameServices::signOut(std::function<void()> success) {
    recorder_.record("gameServices signOut");
    answer([this, success] {
        nlohmann::json state = account();
        state["signedIn"] = false;
        store(state);
        recorder_.record("gameServices signedOut");
        if (success) {
            success();
        }
    });
}

bool LocalGameServices::isSignedIn() const {
    // The stored state may say signed in from an earlier run, but it does not count before this
    // object is initialised.
    return initialised_ && account().value("signedIn", false);
}

void LocalGameServices::loadPlayer(std::function<void(const Player&)> loaded, Failure failure) {
    recorder_.record("gameServices loadPlayer");
    answer([this, loaded, failure] {
        if (!requireSignedIn(failure)) {
            return;
        }
        if (loaded) {
            loaded(Player{"local-player", "Local Player", "local"});
        }
    });
}

void LocalGameServices::submitScore(const std::string& leaderboard, std::int64_t score, Failure failure) {
    recorder_.record("gameServices submitScore " + leaderboard + " " + std::to_string(score));
    answer([this, leaderboard, score, failure] {
        if (!requireSignedIn(failure)) {
            return;
        }
        nlohmann::json state = account();
        const std::int64_t best = state["leaderboards"].value(leaderboard, std::int64_t{0});
        // Only an improvement changes the board: with 120 stored, 90 leaves 120 and 150 replaces
        // it. A board without an entry starts from 0.
        state["leaderboards"][leaderboard] = std::max(best, score);
        store(state);
    });
}

std::int64_t LocalGameServices::bestScore(const std::string& leaderboard) const {
    return account()["leaderboards"].value(leaderboard, std::int64_t{0});
}

void LocalGameServices::showLeaderboard(const std::string& leaderboard, std::function<void()> closed) {
    recorder_.record("gameServices showLeaderboard " + leaderboard);
    // Needs no sign-in, unlike the score and saved-game calls, so closed is called in either
    // state.
    answer([this, closed] {
        recorder_.record("gameServices leaderboardClosed");
        if (closed) {
            closed();
        }
    });
}

void LocalGameServices::listSavedGames(std::function<void(std::vector<SavedGame>)> listed, Failure failure) {
    recorder_.record("gameServices listSavedGames");
    answer([this, listed, failure] {
        if (!requireSignedIn(failure)) {
            return;
        }
        std::vector<SavedGame> games;
        const nlohmann::json state = account();
        for (const auto& entry : state["savedGames"]) {
            games.push_back(describe(entry));
        }
        if (listed) {
            listed(std::move(games));
        }
    });
}

void LocalGameServices::openSavedGame(const std::string& name, std::function<void(SavedGame)> opened,
                                      Failure failure) {
    recorder_.record("gameServices openSavedGame " + name);
    answer([this, name, opened, failure] {
        if (!requireSignedIn(failure)) {
            return;
        }
        nlohmann::json state = account();
        const nlohmann::json* entry = findSaved(state, name);
        if (entry == nullptr) {
            if (failure) {
                failure("no saved game is named " + name);
            }
            return;
        }
        // The copy carries the stored revision, which the caller must hand back unchanged when
        // saving so that changes made in between can be noticed.
        SavedGame game = describe(*entry);
        game.data = readBytes(dataFile(name));
        if (opened) {
            opened(std::move(game));
        }
    });
}

void LocalGameServices::createSavedGame(const std::string& name, std::function<void(SavedGame)> created,
                                        Failure failure) {
    recorder_.record("gameServices createSavedGame " + name);
    answer([this, name, created, failure] {
        if (!requireSignedIn(failure)) {
            return;
        }
        nlohmann::json state = account();
        if (findSaved(state, name) != nullptr) {
            if (failure) {
                failure("a saved game named " + name + " exists");
            }
            return;
        }
        // Revision 0 marks a game that was created but never saved; the first save makes it 1.
        state["savedGames"].push_back(
            {{"name", name}, {"description", ""}, {"revision", 0}, {"writer", writer_}});
        writeFileAtomically(dataFile(name), "");
        store(state);
        if (created) {
            created(describe(state["savedGames"].back()));
        }
    });
}

void LocalGameServices::saveSavedGame(const SavedGame& game, std::function<void(SavedGame)> saved,
                                      Failure failure, std::function<void(SavedGame)> conflict) {
    recorder_.record("gameServices saveSavedGame " + game.name);
    answer([this, game, saved, failure, conflict] {
        if (!requireSignedIn(failure)) {
            return;
        }
        nlohmann::json state = account();
        nlohmann::json* entry = findSaved(state, game.name);
        if (entry == nullptr) {
            if (failure) {
                failure("no saved game is named " + game.name);
            }
            return;
        }
        // Another install stored a newer copy since this one was read.
        if (entry->value("revision", std::uint64_t{0}) != game.revision &&
            entry->value("writer", "") != writer_) {
            // Reached only when the revision moved and someone else wrote last. A copy read at 3
            // conflicts if another writer has stored 4, but passes if this object stored 4 itself.
            // Nothing is written here. The caller gets their contents with revision 4, and a
            // merged copy saved with that revision is accepted unless the game has changed again.
            recorder_.record("gameServices conflict " + game.name);
            SavedGame theirs = describe(*entry);
            theirs.data = readBytes(dataFile(game.name));
            if (conflict) {
                conflict(std::move(theirs));
            }
            return;
        }
        const std::string contents(game.data.begin(), game.data.end());
        // The contents go first, so a failed write returns with the account still showing the old
        // description, revision and writer.
        if (!writeFileAtomically(dataFile(game.name), contents)) {
            if (failure) {
                failure("the saved game could not be written");
            }
            return;
        }
        (*entry)["description"] = game.description;
        (*entry)["revision"] = entry->value("revision", std::uint64_t{0}) + 1;
        (*entry)["writer"] = writer_;
        store(state);
        // The entry pointer is still good, since only fields inside it changed. The new revision
        // is one above the stored one, not above the caller's: a copy at 3 saved over this
        // object's own 4 comes back as 5.
        SavedGame stored = describe(*entry);
        stored.data = game.data;
        if (saved) {
            saved(std::move(stored));
        }
    });
}

void LocalGameServices::deleteSavedGame(const std::string& name, std::function<void()> deleted,
                                        Failure failure) {
    recorder_.record("gameServices deleteSavedGame " + name);
    answer([this, name, deleted, failure] {
        if (!requireSignedIn(failure)) {
            return;
        }
        nlohmann::json state = account();
        auto& games = state["savedGames"];
        const auto before = games.size();
        games.erase(std::remove_if(games.begin(), games.end(),
                                   [&](const nlohmann::json& e) { return e.value("name", "") == name; }),
                    games.end());
        // An unchanged count means the name was not found, so neither the account nor the data
        // file is touched.
        if (games.size() == before) {
            if (failure) {
                failure("no saved game is named " + name);
            }
            return;
        }
        std::error_code error;
        // The error is dropped on purpose of the overload: a data file that is already gone does
        // not stop the entry from being removed.
        std::filesystem::remove(dataFile(name), error);
        store(state);
        if (deleted) {
            deleted();
        }
    });
}

} // namespace platform

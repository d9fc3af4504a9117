/*
 * Keeps one saved game in the player's games account in step with the device's main record. A
 * trigger probes the network, lists and opens the saved game, and compares its completed levels
 * with the device's; the result is an upload, an adoption or a question to the player. The flags
 * in the shared core tell which kind of check runs and keep requests from overlapping, while
 * numbered requests with a time limit discard late answers. Adoptions and popups that arrive
 * during a level wait for levelLeft.
 */
#include "services/cloud_save.h"

#include "platform/core/json_text.h"
#include "platform/core/value_json.h"
#include "services/hooks.h"

#include <algorithm>

namespace shell {

using platform::Record;
using platform::Value;

namespace {

bool decimalDigits(const std::string& text) {
    // Nine digits at most, so the largest value, 999999999, fits the 32-bit integer that std::stoi
    // produces later.
    return !text.empty() && text.size() <= 9 &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool wholeCount(const Value& count) {
    if (count.isString()) {
        return decimalDigits(count.stringRef());
    }
    const double n = count.asNumber(-1);
    // The range tests come before the cast, so only a value that fits is converted; 12.5 fails
    // because the cast gives 12.
    return count.isNumber() && n >= 0 && n <= 1e9 && n == static_cast<double>(static_cast<std::int64_t>(n));
}

// "L1" .. "L<kLevelCount>", as the keys are written: no sign, no leading zero.
bool levelVersionKey(std::string_view key) {
    // Four characters allow three digits at most, so id cannot overflow below. L10 passes, while
    // L0 and L07 stop at the zero.
    if (key.size() < 2 || key.size() > 4 || key[0] != 'L' || key[1] == '0') {
        return false;
    }
    int id = 0;
    for (const char c : key.substr(1)) {
        if (c < '0' || c > '9') {
            return false;
        }
        id = id * 10 + (c - '0');
    }
    return id <= kLevelCount;
}

platform::Error refused(std::string why) {
    return platform::Error{"the cloud copy is refused: " + std::move(why)};
}

} // namespace

// Size and nesting are tested on the raw text, so nothing over either limit reaches the decoder.
// After that only the fields that comparing and adopting rely on are tested: the wallet must be a
// number, while the level count may be a number or digits in a string, the form uploadText writes.
platform::Result<Value> checkedCloudRecord(std::string_view text) {
    if (text.size() > kCloudMaxBytes) {
        return refused("it is too large");
    }
    if (!platform::jsonNestedWithin(text, kCloudMaxDepth)) {
        return refused("it is nested too deeply");
    }
    auto decoded = platform::valueFromJsonText(text);
    if (!decoded) {
        return refused(decoded.error());
    }
    const Value& record = decoded.value();
    if (!record.isRecord()) {
        return refused("it is not a record");
    }
    if (!record.get("tcoin").isNumber()) {
        return refused("it holds no wallet");
    }
    if (!wholeCount(record.get("levels_completed_totally"))) {
        return refused("it holds no count of completed levels");
    }
    if (!record.get("completed").isRecord()) {
        return refused("it holds no completion object");
    }
    return decoded;
}

std::int32_t cloudLevelCount(const Value& record) {
    const Value count = record.get("levels_completed_totally");
    if (count.isString()) {
        // Tested before std::stoi, which throws on text without digits or out of range; such text
        // counts as 0 levels.
        return decimalDigits(count.stringRef()) ? std::stoi(count.stringRef()) : 0;
    }
    return count.asInt();
}

CloudSave::CloudSave(ShellCore& core, platform::Scheduler& scheduler, platform::GameServices* games,
                     platform::ConnectivityMonitor* saveMonitor, platform::ConnectivityMonitor* checkMonitor,
                     Screen screen)
    : core_(core), scheduler_(scheduler), games_(games), screen_(std::move(screen)) {
    // Each probe keeps its time-out handle in a field of the core, so the two can run side by
    // side. Without a monitor a probe does nothing.
    saveProbe_.monitor = saveMonitor;
    saveProbe_.handle = &core_.DelayDrive;
    checkProbe_.monitor = checkMonitor;
    checkProbe_.handle = &core_.DelayDrive2;
}

CloudSave::~CloudSave() {
    // The monitors' callbacks and the timers hold this object's address, so they are detached
    // before it goes.
    for (Probe* p : {&saveProbe_, &checkProbe_}) {
        if (p->monitor != nullptr) {
            p->monitor->stop();
            p->monitor->status = nullptr;
        }
    }
    scheduler_.cancelOwnedBy(this);
}

bool CloudSave::supported() const {
    return games_ != nullptr &&
           games_->checkAvailability() == platform::GameServicesAvailability::Available &&
           games_->savedGamesSupported();
}

// Derived from the flags when the answer arrives, not when the listing began, so a later trigger
// can change the kind of a running check. The first-sign-in flag wins over the automatic-save
// flag.
CloudSave::Check CloudSave::runningCheck() const {
    if (core_.isAutoCheck) {
        return Check::FirstSignIn;
    }
    return core_.LoadAndSave ? Check::AutoSave : Check::Manual;
}

// Completes the main record in place, not in a copy, and returns its JSON text. The wallet is
// refreshed at each upload, whereas a level count already present is kept.
platform::Result<std::string> CloudSave::uploadText() {
    // A record that no level has completed yet still carries the keys every copy is checked for.
    Value& record = core_.sharedobj3;
    if (!record.get("completed").isRecord()) {
        const Value done = core_.completion();
        record.set("completed", done.isRecord() ? done : Value::record());
    }
    if (!record.present("levels_completed_totally")) {
        record.set("levels_completed_totally", std::to_string(core_.levels_completed_totally));
    }
    record.set("tcoin", core_.totalCoins);
    auto text = platform::valueToJsonText(record);
    std::string why;
    if (!text) {
        why = text.error();
    } else if (text.value().size() > kCloudMaxBytes) {
        // Every install would refuse to read it back.
        why = "its JSON form is " + std::to_string(text.value().size()) + " bytes, over the limit of " +
              std::to_string(kCloudMaxBytes);
    } else {
        return text;
    }
    // Reported once only, as each later upload of the same record could fail in the same way.
    if (!refusalTold_) {
        refusalTold_ = true;
        if (screen_.report) {
            screen_.report("the main record is not uploaded to the cloud copy: " + why);
        }
    }
    return platform::Error{why};
}

// --- Probes ------------------------------------------------------------------------------------------

void CloudSave::CheckNetBeforeSave() {
    // The full route: once the network answers, AutoSave applies its own conditions and marks the
    // check as an automatic save.
    probe(saveProbe_, &CloudSave::AutoSave);
}

void CloudSave::CheckNetBeforeAutoSave() {
    // Skips AutoSave, so the check is of whatever kind the core's flags already say.
    probe(checkProbe_, &CloudSave::AutoCheckSnapShot);
}

void CloudSave::probe(Probe& p, void (CloudSave::*reachable)()) {
    if (!core_.isConnectedToGames || p.monitor == nullptr) {
        return;
    }
    // A trigger during a probe joins it: the probe's one time-out still ends it.
    if (p.running) {
        return;
    }
    // Set before the monitor starts, because the callback ignores reports while no probe runs.
    p.running = true;
    p.monitor->status = [this, &p, reachable](bool available) {
        if (!available || !p.running) {
            return;
        }
        // Copied to locals, so that the call after endProbe reads nothing more from this closure's
        // captures.
        CloudSave* self = this;
        const auto step = reachable;
        endProbe(p);
        (self->*step)();
    };
    *p.handle = scheduler_.after(
        kCloudProbeLimit,
        [this, &p] {
            *p.handle = 0;
            // The handle is already zero, so endProbe does not cancel the timer that is just
            // firing. A time-out ends the probe quietly, without a failure hook.
            endProbe(p);
        },
        this);
    // Started last, when callback and time-out are both in place for endProbe to undo.
    p.monitor->start();
}

// Shared by success and time-out. It leaves the probe idle, so the next trigger can start it
// again.
void CloudSave::endProbe(Probe& p) {
    if (*p.handle != 0) {
        scheduler_.cancel(*p.handle);
        *p.handle = 0;
    }
    p.monitor->stop();
    p.running = false;
}

// --- Listing, comparing, uploading -------------------------------------------------------------------

void CloudSave::AutoSave() {
    if (!supported() || core_.isSignInFailed) {
        return;
    }
    // Dropped while one runs, and while an adoption waits for the level to be left: the next
    // trigger saves.
    if (core_.isSaving || core_.LoadAndSave || waitingAdoption_) {
        return;
    }
    // These two values make runningCheck answer AutoSave when the listing returns.
    core_.isAutoCheck = false;
    core_.LoadAndSave = true;
    AutoCheckSnapShot();
}

void CloudSave::AutoCheckSnapShot() {
    // Only an automatic save shows the saving sign while it lists; a first sign-in check lists
    // without it.
    if (core_.LoadAndSave && !core_.isAutoCheck) {
        callHook(screen_.savingShown);
    }
    LoadSavedGames();
}

// Starts a numbered request on a track and replaces the time limit of the one before. If the id
// goes from 4 to 5, the answer must bring 5; a time-out moves the id to 6, and an answer still
// carrying 5 is ignored.
std::uint64_t CloudSave::request(Track& track) {
    scheduler_.cancel(track.limit);
    ++track.id;
    track.limit = scheduler_.after(
        kCloudAnswerLimit,
        [this, &track] {
            track.limit = 0;
            ++track.id; // a late answer finds itself stale
            requestFailed();
        },
        this);
    return track.id;
}

// Each service callback must ask this before it touches any state. It accepts the first answer to
// the current request and stops its time limit.
bool CloudSave::answered(Track& track, std::uint64_t id) {
    if (id != track.id) {
        return false;
    }
    scheduler_.cancel(track.limit);
    track.limit = 0;
    ++track.id; // one answer per request
    return true;
}

// False means that a listing or an upload was already running and nothing was started. True also
// covers the unsupported case, where the failure has already been handled.
bool CloudSave::LoadSavedGames() {
    if (core_.isLoading || core_.isSaving) {
        return false;
    }
    // Stays set across listing, opening and creating, until compare, a created game or a failure
    // clears it.
    core_.isLoading = true;
    if (!supported()) {
        requestFailed();
        return true;
    }
    const auto id = request(listing_);
    games_->listSavedGames(
        [this, id](std::vector<platform::SavedGame> games) {
            if (!answered(listing_, id)) {
                return;
            }
            // The account holds one saved game of this app: the first listed, whatever its name. What
            // it holds is adopted only once it passes the checks of a main record.
            if (games.empty()) {
                CreateSaveGame();
                return;
            }
            savedGame_ = std::move(games.front());
            OpenSaveGame();
        },
        [this, id](const std::string&) {
            if (answered(listing_, id)) {
                requestFailed();
            }
        });
    return true;
}

void CloudSave::OpenSaveGame() {
    // A new request on the listing track, so opening gets a time limit of its own.
    const auto id = request(listing_);
    games_->openSavedGame(
        savedGame_ ? savedGame_->name : std::string(kCloudSaveName),
        [this, id](platform::SavedGame game) {
            if (answered(listing_, id)) {
                compare(game);
            }
        },
        [this, id](const std::string&) {
            if (answered(listing_, id)) {
                requestFailed();
            }
        });
}

void CloudSave::compare(const platform::SavedGame& game) {
    savedGame_ = game;
    // Only the description of the saved game is kept here; the content lives on as cloudText_ once
    // it passes the checks.
    savedGame_->data.clear();
    const std::string text(game.data.begin(), game.data.end());
    // Must be read before the flags it depends on are cleared below.
    const Check check = runningCheck();
    core_.isLoading = false;
    core_.isAutoCheck = false;
    if (text.empty()) {
        // A copy that was never written holds nothing to keep: the local copy fills it.
        UpdateSavedGames();
        return;
    }
    auto checked = checkedCloudRecord(text);
    if (!checked) {
        // A copy that fails the checks is left as it is: the local record is not uploaded over it.
        core_.LoadAndSave = false;
        callHook(screen_.savingEnded);
        failRetrieve();
        return;
    }
    core_.sharedobj4 = checked.value();
    // The text is kept beside the decoded record because adopt decodes it afresh, perhaps much
    // later.
    cloudText_ = text;
    core_.CloudLevelCount = cloudLevelCount(core_.sharedobj4);
    core_.CloudCoinCount = core_.sharedobj4.get("tcoin").asInt();
    // Strictly more levels: with 12 on both sides the device's record is uploaded, with 13 in the
    // cloud it is adopted or offered. Coins do not decide.
    const bool cloudAhead = core_.CloudLevelCount > core_.levels_completed_totally;
    switch (check) {
    case Check::FirstSignIn:
        if (cloudAhead) {
            // Adopted without asking the player, unlike the automatic save, which opens the popup
            // in mode 2.
            adopt(false);
        } else {
            UpdateSavedGames();
        }
        break;
    case Check::AutoSave:
        core_.LoadAndSave = false;
        if (cloudAhead) {
            callHook(screen_.savingEnded);
            ShowSyncPop(2);
        } else {
            UpdateSavedGames();
        }
        break;
    case Check::Manual:
        // A manual check asks whichever side is ahead.
        callHook(screen_.savingEnded);
        ShowSyncPop(1);
        break;
    }
}

void CloudSave::CreateSaveGame() {
    const auto id = request(listing_);
    games_->createSavedGame(
        kCloudSaveName,
        [this, id](platform::SavedGame game) {
            if (!answered(listing_, id)) {
                return;
            }
            savedGame_ = game;
            // Creating ends the listing phase; from here the upload track watches the write.
            core_.isLoading = false;
            core_.isAutoCheck = false;
            auto text = uploadText();
            if (!text) {
                requestFailed();
                return;
            }
            // Written at once without description, then again with it.
            game.description.clear();
            game.data.assign(text.value().begin(), text.value().end());
            const auto upload = request(upload_);
            // Success, failure and conflict all lead to the second write; only success replaces
            // the stored description of the game. If no answer comes in time, requestFailed runs
            // and there is no second write.
            const auto again = [this, upload](const platform::SavedGame* stored) {
                if (!answered(upload_, upload)) {
                    return;
                }
                if (stored != nullptr) {
                    savedGame_ = *stored;
                    savedGame_->data.clear();
                }
                scheduler_.after(
                    kCloudRewriteDelay, [this] { UpdateSavedGames(); }, this);
            };
            games_->saveSavedGame(
                game, [again](platform::SavedGame stored) { again(&stored); },
                [again](const std::string&) { again(nullptr); },
                [again](platform::SavedGame) { again(nullptr); });
        },
        [this, id](const std::string&) {
            if (answered(listing_, id)) {
                requestFailed();
            }
        });
}

void CloudSave::UpdateSavedGames() {
    // One upload at a time; a second call is dropped, not queued.
    if (core_.isSaving) {
        return;
    }
    // Without a saved game from an earlier answer there is nothing to write to, so the waiting
    // signs are ended as a failure.
    if (!savedGame_ || !supported()) {
        core_.LoadAndSave = false;
        callHook(screen_.savingEnded);
        failRetrieve();
        return;
    }
    // Set before the text is built; if that fails, requestFailed clears it again.
    core_.isSaving = true;
    callHook(screen_.savingShown);
    auto text = uploadText();
    if (!text) {
        requestFailed();
        return;
    }
    // Works on a copy, so savedGame_ keeps the last state the service confirmed until the new one
    // is stored.
    platform::SavedGame game = *savedGame_;
    game.description = kCloudSaveDescription;
    game.data.assign(text.value().begin(), text.value().end());
    const auto id = request(upload_);
    games_->saveSavedGame(
        game,
        [this, id](platform::SavedGame stored) {
            if (!answered(upload_, id)) {
                return;
            }
            // The stored version becomes the base of the next upload.
            savedGame_ = std::move(stored);
            savedGame_->data.clear();
            uploaded();
        },
        [this, id](const std::string&) {
            if (answered(upload_, id)) {
                requestFailed();
            }
        },
        [this, id](platform::SavedGame) {
            // Another install wrote since this one read: nothing is overwritten, the next save lists again.
            if (!answered(upload_, id)) {
                return;
            }
            core_.isSaving = false;
            core_.LoadAndSave = false;
            callHook(screen_.savingEnded);
            failRetrieve();
        });
}

void CloudSave::uploaded() {
    core_.isSaving = false;
    core_.LoadAndSave = false;
    callHook(screen_.savingEnded);
    endRetrieve();
}

// The common end of a failed step, whichever it was. It clears all four flags, since one left set
// would block later checks or give them the wrong kind.
void CloudSave::requestFailed() {
    core_.isLoading = core_.isAutoCheck = core_.LoadAndSave = core_.isSaving = false;
    callHook(screen_.savingEnded);
    failRetrieve();
}

// --- Manual check and the sync popup -------------------------------------------------------------

void CloudSave::CheckSnapShots() {
    // Cleared so that ShowSyncPop opens the popup again even if it was shown before.
    core_.clouchecknew = false;
    retrieveOpen_ = true;
    if (!supported()) {
        failRetrieve();
        return;
    }
    // With both flags off, runningCheck answers Manual.
    core_.isAutoCheck = false;
    core_.LoadAndSave = false;
    // While another check lists, it is now this one and ends the popup; during an upload nothing
    // is listed and the popup offers its close button.
    if (!LoadSavedGames() && !core_.isLoading) {
        failRetrieve();
    }
}

// This and failRetrieve clear the flag before calling the hook, so each opened retrieve popup gets
// one ending, and calls made without a popup do nothing.
void CloudSave::endRetrieve() {
    if (retrieveOpen_) {
        retrieveOpen_ = false;
        callHook(screen_.retrieveEnded);
    }
}

void CloudSave::failRetrieve() {
    if (retrieveOpen_) {
        retrieveOpen_ = false;
        callHook(screen_.retrieveFailed);
    }
}

void CloudSave::ShowSyncPop(int mode) {
    // Already shown since the last manual check: only the retrieve popup is closed.
    if (core_.clouchecknew) {
        endRetrieve();
        return;
    }
    if (screen_.levelRunning && screen_.levelRunning()) {
        // Kept until levelLeft; a later mode replaces an earlier one.
        waitingPopup_ = mode;
        return;
    }
    waitingPopup_.reset();
    core_.clouchecknew = true;
    endRetrieve();
    if (screen_.syncPopup) {
        screen_.syncPopup(mode);
    }
}

void CloudSave::keepLocalCopy() {
    // Uploads without comparing again, so it writes even over a cloud copy that is ahead.
    UpdateSavedGames();
}

void CloudSave::adoptCloudCopy() {
    adopt(true);
}

void CloudSave::levelLeft() {
    if (screen_.levelRunning && screen_.levelRunning()) {
        return;
    }
    if (waitingAdoption_) {
        const bool fromPopup = *waitingAdoption_;
        // Taken out before acting, because adopt may store a new waiting adoption.
        waitingAdoption_.reset();
        // An adoption chosen in the popup goes ahead as it is; only the one made without asking is
        // compared again.
        if (fromPopup || adoptionStillHolds()) {
            adopt(fromPopup);
        }
    }
    if (waitingPopup_) {
        ShowSyncPop(*waitingPopup_);
    }
}

// The first-sign-in adoption waited through a level, in which the device may have moved on: the copy
// is compared again. Not ahead any more, the local copy is uploaded as the check would have done; still
// ahead but with a completion, a reward mark or coins gained meanwhile, which adopting would throw
// away, it is left to an automatic save, which lists again and asks the player while the cloud copy
// is ahead.
bool CloudSave::adoptionStillHolds() {
    // Filled by adopt together with waitingAdoption_, so it holds a value whenever this runs.
    const DeviceProgress then = std::move(*waitedFrom_);
    waitedFrom_.reset();
    const auto checked = checkedCloudRecord(cloudText_);
    if (!checked) {
        return false;
    }
    // If the cloud had 13 levels against 12 and the player has just finished one, both have 13 and
    // the device's record is uploaded.
    if (cloudLevelCount(checked.value()) <= core_.levels_completed_totally) {
        UpdateSavedGames();
        return false;
    }
    // Only a gain counts: coins spent during the level do not stop the adoption.
    bool gained = core_.totalCoins > then.coins;
    const Value done = core_.completion();
    if (const Record* now = done.asRecord()) {
        for (const auto& [key, value] : now->entries()) {
            // Looks for keys present now but not when the wait began; a changed value under an old
            // key is not a gain.
            gained = gained || (value.isPresent() && !then.completion.present(key));
        }
    }
    if (gained) {
        CheckNetBeforeSave();
        return false;
    }
    return true;
}

// Replaces the device's main record with the cloud copy, or postpones this while a level runs.
void CloudSave::adopt(bool fromPopup) {
    if (screen_.levelRunning && screen_.levelRunning()) {
        waitingAdoption_ = fromPopup;
        // A deep copy, so that progress made during the level cannot change the snapshot it is
        // compared with.
        waitedFrom_ = DeviceProgress{core_.completion().deepCopy(), core_.totalCoins};
        return;
    }
    // A fresh decoding, so the adopted record shares nothing with the copy kept for the popup.
    auto checked = checkedCloudRecord(cloudText_);
    if (!checked) {
        return;
    }
    Value record = checked.value();
    // Level versions belong to the modules cached on this device; they go in one pass, however wide
    // the record.
    record.asRecord()->eraseIf([](std::string_view key) { return levelVersionKey(key); });
    for (int id = 1; id <= kLevelCount; ++id) {
        const std::string key = "L" + std::to_string(id);
        // Only versions this device has are put back. If the cloud lists L5 and the device does
        // not, the adopted record has no L5.
        if (core_.sharedobj3.has(key)) {
            record.set(key, core_.sharedobj3.get(key));
        }
    }
    core_.adoptMainRecord(record);
    if (screen_.report) {
        for (const std::string& note : core_.restoreNotes()) {
            screen_.report(note);
        }
    }
    core_.isLoading = false;
    // Called after the record has been adopted, so it works on the new one.
    core_.MainStorage();
    // Only an adoption chosen in the popup tells the screen; the one at first sign-in calls
    // neither hook.
    if (fromPopup) {
        core_.isSaving = false;
        callHook(screen_.savingEnded);
        callHook(screen_.restored);
    }
}

} // namespace shell

// The main save file: one AMF 3 record read at start, applied by retriveDatas1, written whole after
// nearly every change the shell makes.
#include "base/field_table.h"
#include "base/shell_core.h"
#include "base/shell_frames.h"
#include "platform/core/amf3.h"
#include "platform/core/value_json.h"

#include <cmath>
#include <limits>
#include <string_view>

namespace shell {

namespace {

using Entry = platform::Storage::Entry;

// Far above any save the game writes; a larger file is damaged or not ours, and is not read.
constexpr std::uint64_t kLargestSaveFile = 16u << 20;

// Keys that a field takes whenever the record holds them. The key is the field's own name.
constexpr std::string_view kRestoredIfPresent[] = {
    // Catalogue.
    "ssnum",
    "Fframe",
    "LevSelId1",
    "LevSelId2",
    "LevSelId3",
    "LevSelId4",
    "IEntered",
    "FirstSelection",
    "newGift",
    "adsshow",
    "ssstAdsINew",
    "levels_completed_totally",
    "previewcount",
    "previewhand",
    "morframe1",
    "morframe2",
    "morframe3",
    "morframe4",
    "rewarddisplay",
    "rewclosecount",
    "rewwatchadcount",
    "LastShownPromo",
    "serframe",
    // Start-up.
    "SessionNumber",
    "Loadstaticcount",
    "isNotificationDenied",
    // Coins, rewards and adverts.
    "dontshow_hintvar",
    "dontshow_skipvar",
    "dontshow_videovar",
    "arrPuzzleEnabled",
    "SpentCount",
    "isGiftBoxAvaiable",
    "rewardcount",
    "setNewArra",
    "GofferTimeFinish",
    "RewardStance",
    "watchvideo",
    "Updateagain",
    "saveUpdategame",
    "isFacebookAvaiable",
    // Online services and engagement.
    "CloudCheck1",
    "ULrateusstar",
    "ULrateusstar11",
    "socA",
    "socB",
    "socC",
    "promoshowed",
    "remind_me",
    "remindLater",
    "remindme_int",
    "SessionCheckFull",
    "dont_showN",
    "get_now",
    "ChangeIdNewCheck",
    "NewgameNameId",
    "FullPromotion",
    "fpromonews1",
    "fpromonews2",
    "dontshow_Confirm",
    "IsUpdateClicked",
};

// Taken only during start-up, so a cloud copy never changes the language or the sound switches.
constexpr std::string_view kRestoredOnStartup[] = {"languge", "dummyLang",  "l_str",
                                                   "str3",    "bgsoundoff", "effectsoundoff"};

// If present the field takes the record's value, else the record takes the field's.
constexpr std::string_view kStoredBack[] = {"SarrShownHint", "ZSarrShownHint", "clearLevelArray",
                                            "SSKarrShownHint", "hintvar"};

// What a value is, in the words of a notice.
std::string kindOf(const Value& v) {
    switch (v.kind()) {
    case Value::Kind::Boolean:
        return v.asBool() ? "true" : "false";
    case Value::Kind::Int:
    case Value::Kind::Number:
        return "the number " + platform::valueToJsonText(v).valueOr("?");
    case Value::Kind::String:
        return "a text";
    case Value::Kind::Array:
        return "a list";
    case Value::Kind::Record:
        return "a record";
    default:
        return "a value of another kind";
    }
}

// A whole number of coins as the record holds it, with nothing cut off on the way.
bool wholeCoins(const Value& v) {
    if (v.kind() == Value::Kind::Int) {
        return true;
    }
    const double d = v.kind() == Value::Kind::Number ? v.asNumber() : -1;
    return d >= 0 && d <= std::numeric_limits<std::int32_t>::max() && std::trunc(d) == d;
}

constexpr std::string_view kKept = "the game keeps its own value";

} // namespace

std::string ShellCore::notTaken(std::string_view key, const Value& v, std::string_view kept) const {
    return std::string(restoreSource_) + " '" + std::string(key) + "' holds " + kindOf(v) +
           ", which it cannot take: " + std::string(kept);
}

void ShellCore::restoreIfPresent(const Value& record, std::string_view key) {
    const Value v = record.get(key);
    if (v.isPresent() && !FieldTable::instance().set(*this, key, v)) {
        restoreNotes_.push_back(notTaken(key, v, kKept));
    }
}

namespace {

// A list of level ids rebuilt from the one-key-per-level records of earlier versions.
Value idsFromLegacyKeys(Value list, std::string_view prefix, int lastId, const Value& record) {
    list.push(0);
    for (int id = 1; id <= lastId; ++id) {
        if (record.present(std::string(prefix) + std::to_string(id))) {
            list.push(id);
        }
    }
    return list;
}

} // namespace

void ShellCore::readSavedState() {
    sharedobj = Value::record();
    sharedobj.set("data", Value::record());
    sharedobj3 = Value::record();
    sharedobj3.set("data", Value::record());

    const auto entry = storage().entry(old_f);
    if (entry == Entry::None || entry == Entry::Folder) {
        // A folder in its place makes every save fail, which is told when it happens.
        (void)storage().createEmpty(old_f);
    } else if (auto problem = unreadable(old_f, entry, sharedobj3)) {
        if (const std::string why = moveAside(old_f, keptAside_); !why.empty()) {
            mainHeld_ = true;
            heldFiles_.push_back({old_f, *problem, why});
        } else {
            (void)storage().createEmpty(old_f);
        }
    } else if (sharedobj3.present("tcoin")) {
        retriveDatas1();
    } else {
        // Empty, or a record without a wallet, which is unapplied until the next start; the write
        // below puts it back with `tcoin`.
        (void)storage().createEmpty(old_f);
    }

    for (std::size_t index = 0; index < kLevelRanges.size(); ++index) {
        CreateFile(index);
    }
    if (!newGift) {
        MainStorage();
    }
}

Value ShellCore::decodedFile(std::string_view name) const {
    const auto bytes = storage().read(name, kLargestSaveFile);
    if (!bytes.ok() || bytes.value().empty()) {
        return Value();
    }
    return platform::amf3::decode(bytes.value()).valueOr(Value());
}

std::optional<std::string> ShellCore::unreadable(const std::string& file, platform::Storage::Entry entry,
                                                 Value& record) const {
    if (entry == Entry::Link) {
        return std::string("it is a link, which is never read through");
    }
    if (entry != Entry::Regular) {
        return std::string("it is not a regular file");
    }
    const auto bytes = storage().read(file, kLargestSaveFile);
    if (!bytes) {
        return bytes.error();
    }
    if (bytes.value().empty()) {
        return std::nullopt; // an empty file holds nothing yet
    }
    auto decoded = platform::amf3::decode(bytes.value());
    if (!decoded.ok() || !decoded.value().isRecord()) {
        return std::string("it holds no save record");
    }
    record = std::move(decoded).value();
    return std::nullopt;
}

std::string ShellCore::moveAside(const std::string& file, std::string& keptAs) {
    for (int n = 1; n < 1000; ++n) {
        const std::string name = file + ".damaged" + std::to_string(n);
        if (storage().entry(name) == Entry::None) {
            const auto moved = storage().rename(file, name);
            if (!moved) {
                return moved.error();
            }
            keptAs = name;
            return {};
        }
    }
    return "the names '" + file + ".damaged1' to '.damaged999' are all taken";
}

bool ShellCore::clearOfHeldFile(const std::string& file, bool& held) {
    if (!held) {
        return true;
    }
    std::string keptAs;
    if (!moveAside(file, keptAs).empty()) {
        return false;
    }
    held = false;
    return true;
}

void ShellCore::MainStorage() {
    if (!sharedobj3.isRecord() || !clearOfHeldFile(old_f, mainHeld_)) {
        return;
    }
    sharedobj3.set("tcoin", totalCoins);
    const auto bytes = platform::amf3::encode(sharedobj3);
    if (bytes.ok()) {
        (void)storage().write(old_f, bytes.value());
    }
}

void ShellCore::retriveDatas1() {
    const Value record = sharedobj3;
    const FieldTable& fields = FieldTable::instance();
    restoreNotes_.clear();

    for (int id = 1; id <= kLevelCount; ++id) {
        restoreIfPresent(record, "L" + std::to_string(id));
    }
    for (std::string_view key : kRestoredIfPresent) {
        restoreIfPresent(record, key);
    }
    for (const LevelRange& range : kLevelRanges) {
        restoreIfPresent(record, range.objectName());
    }
    if (shellFrame() == kDeclaration) {
        for (std::string_view key : kRestoredOnStartup) {
            restoreIfPresent(record, key);
        }
    }

    // Taken even when absent, which reads as false; a value of another kind is not taken.
    const Value entered = record.get("LangEnter");
    if (!entered.isPresent()) {
        LangEnter = false;
    } else if (!assignField(LangEnter, entered)) {
        restoreNotes_.push_back(notTaken("LangEnter", entered, kKept));
    }
    // A wallet is a whole number of coins, never below 0; one read from a value of another form is
    // taken as the field reads it, and the player is told what it became.
    const Value wallet = record.get("tcoin");
    if (std::int32_t coins = 0; assignField(coins, wallet) && coins >= 0) {
        totalCoins = coins;
        if (!wholeCoins(wallet)) {
            restoreNotes_.push_back(std::string(restoreSource_) + " 'tcoin' holds " + kindOf(wallet) +
                                    ", which is not a whole number of coins: the wallet takes " +
                                    std::to_string(coins));
        }
    } else if (wallet.isNumber()) {
        restoreNotes_.push_back(notTaken(
            "tcoin", wallet, "a wallet is never below 0 coins; it keeps " + std::to_string(totalCoins)));
    } else {
        restoreNotes_.push_back(notTaken(
            "tcoin", wallet, "a wallet is a number of coins; it keeps " + std::to_string(totalCoins)));
    }

    if (const Value completed = record.get("completed"); completed.isRecord()) {
        sharedobj.set("data", completed);
    } else if (completed.isPresent()) {
        restoreNotes_.push_back(notTaken("completed", completed, "the levels completed stay as they are"));
    }

    for (std::string_view key : kStoredBack) {
        const Value v = record.get(key);
        if (!v.isPresent() || !fields.set(*this, key, v)) {
            if (v.isPresent()) {
                restoreNotes_.push_back(notTaken(key, v, kKept));
            }
            record.set(key, *fields.get(*this, key));
        }
    }

    // Built from the legacy keys when the list itself is absent; the legacy keys stay.
    const auto takeOrBuild = [&](std::string_view key, Value& list, std::string_view legacyPrefix,
                                 int lastId) {
        if (record.present(key) && fields.set(*this, key, record.get(key))) {
            return;
        }
        if (record.present(key)) {
            restoreNotes_.push_back(notTaken(key, record.get(key), "it is rebuilt from the older keys"));
        }
        list = idsFromLegacyKeys(list.isArray() ? list : Value::array(), legacyPrefix, lastId, record);
        record.set(key, list);
    };
    takeOrBuild("isAllreadyEnter_level", isAllreadyEnter_level, "isAllreadyEnter_level_", 290);
    takeOrBuild("arrWalkthroughEnabled", arrWalkthroughEnabled, "isWalkthroughEnabled_level_id_", 350);
    if (!record.present("arrRewInstEnabled") ||
        !fields.set(*this, "arrRewInstEnabled", record.get("arrRewInstEnabled"))) {
        if (record.present("arrRewInstEnabled")) {
            restoreNotes_.push_back(notTaken("arrRewInstEnabled", record.get("arrRewInstEnabled"),
                                             "it is rebuilt from the older keys"));
        }
        if (!arrRewInstEnabled.isArray()) {
            arrRewInstEnabled = Value::array();
        }
        arrRewInstEnabled.setAt(0, 0);
        for (int id = 1; id <= 101; ++id) {
            const bool used = record.present("arrRewInstEnabled" + std::to_string(id));
            arrRewInstEnabled.setAt(static_cast<std::size_t>(id), used ? id : 0);
        }
        record.set("arrRewInstEnabled", arrRewInstEnabled);
    }

    updateCoins();
}

void ShellCore::updateCoins() {
    MainStorage(); // which puts the wallet into `tcoin` first
}

} // namespace shell

#include "platform/services/stand_ins.h"

namespace platform {

namespace {

bool sameType(const nlohmann::json& current, const nlohmann::json& value) {
    if (current.is_number_integer()) {
        return value.is_number_integer();
    }
    return current.type() == value.type();
}

// Names whose default is null: they take a text, a flag or null.
bool nullable(const std::string& name) {
    return name == "device.date" || name == "gameServices.signedIn";
}

} // namespace

const nlohmann::json& StandInBehaviours::defaults() {
    static const nlohmann::json table = {
        {"adverts.available", true},
        {"adverts.interstitial.fills", true},
        {"adverts.rewardedVideo.fills", true},
        {"adverts.rewardedInterstitial.fills", true},
        {"adverts.loadMs", 500},
        {"adverts.showFails", false},
        {"adverts.closeAfterMs", -1}, // -1: shows until the player closes it
        {"adverts.rewardCountdownMs", 5000},
        {"consent.updateSucceeds", true},
        {"consent.formAvailable", true},
        {"consent.required", false},
        {"consent.formLoads", true},
        {"consent.answerMs", 100},
        {"tracking.answer", "authorised"}, // authorised, denied, restricted, notDetermined
        {"analytics.available", true},
        {"gameServices.available", true},
        {"gameServices.recoverable", false}, // when not available: whether a dialog could fix it
        {"gameServices.signInSucceeds", true},
        {"gameServices.signedIn", nullptr}, // null: as the account in the device folder remembers
        {"gameServices.answerMs", 200},
        {"push.available", true},
        {"push.status", "notDetermined"}, // until the player has answered on this device
        {"push.requestAnswer", "authorised"},
        {"push.registerSucceeds", true},
        {"push.answerMs", 100},
        {"share.available", true},
        {"connectivity.available", true},
        {"connectivity.answerMs", 100},
        {"device.date", nullptr}, // null: today; else "YYYY-MM-DD"
    };
    return table;
}

StandInBehaviours::StandInBehaviours() : values_(defaults()) {}

StandInBehaviours::StandInBehaviours(const nlohmann::json& values) : values_(defaults()) {
    if (values.is_object()) {
        for (const auto& [name, value] : values.items()) {
            setValue(name, value);
        }
    }
}

bool StandInBehaviours::set(const std::string& name, const std::string& text) {
    nlohmann::json value = nlohmann::json::parse(text, nullptr, false);
    if (value.is_discarded()) {
        value = text;
    }
    return setValue(name, value);
}

bool StandInBehaviours::setValue(const std::string& name, const nlohmann::json& value) {
    const auto found = values_.find(name);
    if (found == values_.end()) {
        return false;
    }
    const nlohmann::json& initial = defaults().at(name);
    const bool fits = nullable(name) ? (value.is_null() || value.is_string() || value.is_boolean())
                                     : sameType(initial, value);
    if (!fits) {
        return false;
    }
    *found = value;
    const auto listeners = listeners_; // a listener may unlisten
    for (const auto& [id, listener] : listeners) {
        listener(name);
    }
    return true;
}

const nlohmann::json& StandInBehaviours::value(const std::string& name) const {
    static const nlohmann::json none;
    const auto found = values_.find(name);
    return found == values_.end() ? none : *found;
}

bool StandInBehaviours::flag(const std::string& name) const {
    const auto& v = value(name);
    return v.is_boolean() && v.get<bool>();
}

std::int64_t StandInBehaviours::integer(const std::string& name) const {
    const auto& v = value(name);
    return v.is_number_integer() ? v.get<std::int64_t>() : 0;
}

std::string StandInBehaviours::text(const std::string& name) const {
    const auto& v = value(name);
    return v.is_string() ? v.get<std::string>() : std::string();
}

int StandInBehaviours::listen(Listener listener) {
    listeners_.emplace(++lastListener_, std::move(listener));
    return lastListener_;
}

void StandInBehaviours::unlisten(int id) {
    listeners_.erase(id);
}

std::vector<std::string> ServiceRecorder::matching(std::string_view prefix) const {
    std::vector<std::string> found;
    for (const auto& entry : entries_) {
        if (std::string_view(entry).substr(0, prefix.size()) == prefix) {
            found.push_back(entry);
        }
    }
    return found;
}

} // namespace platform

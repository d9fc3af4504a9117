#include "base/field_table.h"

#include "base/level_ranges.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace shell {

namespace {

enum class Shape { List, Record };

// Numeric text as a number: the whole text (spaces around allowed) must be one number.
std::optional<double> numberOf(const Value& v) {
    if (v.isNumber()) {
        return v.asNumber();
    }
    if (v.isBool()) {
        return v.asBool() ? 1.0 : 0.0;
    }
    if (v.isString()) {
        std::string_view text = v.stringRef();
        while (!text.empty() && text.front() == ' ') {
            text.remove_prefix(1);
        }
        while (!text.empty() && text.back() == ' ') {
            text.remove_suffix(1);
        }
        double out = 0;
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
        if (!text.empty() && ec == std::errc() && end == text.data() + text.size()) {
            return out;
        }
    }
    return std::nullopt;
}

template <class C, class T> FieldTable::Entry scalar(T C::*member, bool levelWritable = false) {
    return {[member](const ShellState& s) { return Value(s.*member); },
            [member](ShellState& s, const Value& v) { return assignField(s.*member, v); }, levelWritable};
}

// A list or record field takes only a value of its own shape.
bool assignShaped(Value& out, const Value& v, Shape shape) {
    if (shape == Shape::List ? !v.isArray() : !v.isRecord()) {
        return false;
    }
    out = v;
    return true;
}

template <class C> FieldTable::Entry object(Value C::*member, Shape shape) {
    return {[member](const ShellState& s) { return s.*member; },
            [member, shape](ShellState& s, const Value& v) { return assignShaped(s.*member, v, shape); }};
}

std::optional<int> idAfter(std::string_view name, std::string_view prefix) {
    if (name.size() <= prefix.size() || name.substr(0, prefix.size()) != prefix) {
        return std::nullopt;
    }
    const std::string_view digits = name.substr(prefix.size());
    if (digits.front() == '0') {
        return std::nullopt; // ids are written without leading zeros
    }
    int id = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), id);
    if (ec != std::errc() || end != digits.data() + digits.size()) {
        return std::nullopt;
    }
    return id;
}

} // namespace

bool assignField(bool& out, const Value& v) {
    if (v.isBool()) {
        out = v.asBool();
        return true;
    }
    if (v.isNumber()) {
        const double d = v.asNumber();
        out = d != 0 && !std::isnan(d);
        return true;
    }
    return false;
}

bool assignField(std::int32_t& out, const Value& v) {
    const auto d = numberOf(v);
    if (!d || !std::isfinite(*d) || *d < std::numeric_limits<std::int32_t>::min() ||
        *d > std::numeric_limits<std::int32_t>::max()) {
        return false;
    }
    out = static_cast<std::int32_t>(std::trunc(*d));
    return true;
}

bool assignField(std::uint32_t& out, const Value& v) {
    const auto d = numberOf(v);
    if (!d || !std::isfinite(*d) || *d < 0 || *d > std::numeric_limits<std::uint32_t>::max()) {
        return false;
    }
    out = static_cast<std::uint32_t>(std::trunc(*d));
    return true;
}

bool assignField(double& out, const Value& v) {
    const auto d = numberOf(v);
    if (!d) {
        return false;
    }
    out = *d;
    return true;
}

bool assignField(std::string& out, const Value& v) {
    if (v.isString()) {
        out = v.stringRef();
    } else if (v.isBool()) {
        out = v.asBool() ? "true" : "false";
    } else if (v.isInt()) {
        out = std::to_string(v.asInt());
    } else if (v.isNumber()) {
        char buffer[32];
        const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, v.asNumber());
        out.assign(buffer, ec == std::errc() ? end : buffer);
    } else {
        return false;
    }
    return true;
}

const FieldTable& FieldTable::instance() {
    static const FieldTable table;
    return table;
}

void FieldTable::add(std::string name, Entry entry) {
    order_.push_back(name);
    entries_.emplace(std::move(name), std::move(entry));
}

FieldTable::FieldTable() {
    // The name is the member's own, so the two cannot drift apart.
#define SCALAR(name) add(#name, scalar(&ShellState::name))
#define LEVEL_SCALAR(name) add(#name, scalar(&ShellState::name, true))
#define LIST(name) add(#name, object(&ShellState::name, Shape::List))
#define RECORD(name) add(#name, object(&ShellState::name, Shape::Record))
#define CONSTANT(name) constant(#name, ShellConstants::name)

    // Subsystem 1.
    SCALAR(serverURL);
    SCALAR(CurrentVer);
    SCALAR(MyAirID);
    SCALAR(SessionNumber);
    SCALAR(Loadstaticcount);
    SCALAR(LangEnter);
    SCALAR(newGift);
    SCALAR(Entre_1);
    SCALAR(languge);
    SCALAR(dummyLang);
    SCALAR(str3);
    SCALAR(l_str);
    LIST(LanguageArray);
    SCALAR(effectsoundoff);
    SCALAR(bgsoundoff);
    LEVEL_SCALAR(effctsound);
    LEVEL_SCALAR(bgsoundon);
    SCALAR(android);

    // Subsystem 2.
    RECORD(sharedobj3);
    RECORD(sharedobj);
    SCALAR(old_f);
    SCALAR(ssnum);
    SCALAR(str);
    SCALAR(Fframe);
    SCALAR(LevSelId1);
    SCALAR(LevSelId2);
    SCALAR(LevSelId3);
    SCALAR(LevSelId4);
    SCALAR(LevSelId5);
    SCALAR(catSelId);
    SCALAR(MyFrame);
    SCALAR(FirstSelection);
    SCALAR(Tlevels1);
    SCALAR(Tlevels2);
    SCALAR(Tlevels3);
    SCALAR(Tlevels4);
    SCALAR(Tlevels5);
    SCALAR(IEntered);
    LIST(isAllreadyEnter_level);
    SCALAR(serframe);
    SCALAR(previewcount);
    SCALAR(previewhand);
    SCALAR(ssst);
    SCALAR(offcount);
    SCALAR(urlstr);
    SCALAR(strUrl);
    SCALAR(drive);
    SCALAR(adsshow);
    SCALAR(ssstAdsINew);
    RECORD(obj);
    SCALAR(selectedGameId);
    SCALAR(GameIDS);
    SCALAR(TotalHintCount);
    LIST(clearLevelArray);
    LIST(isWaitingTimeArr);
    SCALAR(nextFin);
    SCALAR(levels_completed_totally);
    LIST(SpentCount);
    SCALAR(claimrewArr);
    SCALAR(Reward_ADS);
    SCALAR(rewclosecount);
    SCALAR(rewwatchadcount);
    SCALAR(rewarddisplay);
    SCALAR(morframe1);
    SCALAR(morframe2);
    SCALAR(morframe3);
    SCALAR(morframe4);
    LIST(moreArr);
    LIST(CmoreArr1);
    SCALAR(_morestr1);
    SCALAR(More_var);
    SCALAR(previewcheck);
    SCALAR(startlevel);
    SCALAR(commenEnter);
    SCALAR(LastShownPromo);
    SCALAR(PromoRange);
    LIST(promoARR);
    SCALAR(PromoGameName);

    // Subsystem 3.
    LEVEL_SCALAR(totalCoins);
    SCALAR(REQUIRED_SKIP_PUZZLE_COINS);
    SCALAR(REQUIRED_SKIPVIDEO_COINS);
    SCALAR(REQUIRED_WALKTHROUGH_COINS);
    SCALAR(selectedState);
    LIST(SarrShownHint);
    LIST(ZSarrShownHint);
    LIST(SSKarrShownHint);
    LIST(arrWalkthroughEnabled);
    LIST(arrPuzzleEnabled);
    LIST(arrWalkthroughUrl);
    LIST(arrskipvideoUrl);
    LEVEL_SCALAR(hintvar);
    SCALAR(dontshow_hintvar);
    SCALAR(dontshow_videovar);
    SCALAR(dontshow_skipvar);
    SCALAR(isEnoughCoinAvaiable);
    SCALAR(SpuzzNo);
    SCALAR(Puzzdr);
    SCALAR(isEnoughCoinAvaiable_Walkthrough);
    SCALAR(walkthorughNum);
    SCALAR(isEnoughCoinAvaiable_skipvideo);
    SCALAR(videoId1);
    SCALAR(skippuzzleNum);
    SCALAR(gameIdNum);
    SCALAR(isHint1EnoughCoinAvaiable);
    SCALAR(HpuzzNo);
    SCALAR(BZoomID);
    SCALAR(hintCHeck);
    SCALAR(isHintEnoughCoinAvaiable);
    SCALAR(RandomBonus);
    LIST(BonusRewards);
    LIST(bonusArrNew);
    LIST(coinArrtheasFinal);
    SCALAR(stNew);
    SCALAR(set1);
    LIST(setNewArra);
    SCALAR(rewardcount);
    SCALAR(RewardStance);
    SCALAR(isGiftBoxAvaiable);
    SCALAR(GtotalReduce);
    SCALAR(GtaotalRtime);
    SCALAR(GofferTimeFinish);
    SCALAR(GsaveTime);
    SCALAR(isFacebookAvaiable);
    SCALAR(videoads);
    SCALAR(Rewaredvideoads);
    SCALAR(RewaredInterstitialAd);
    SCALAR(IWantToSeeVideoNow);
    SCALAR(BannerAdFailed);
    SCALAR(isBannerAdLoaded);
    SCALAR(isNetworkFailed);
    SCALAR(Addon_ADS);
    SCALAR(isPlayerRewarded);
    SCALAR(isPlayerRewarded2);
    LIST(arrRewInstEnabled);
    SCALAR(isPlayFailed);
    SCALAR(TIME);
    SCALAR(myInterval);
    SCALAR(Updateagain);
    SCALAR(saveUpdategame);
    SCALAR(watchvideo);

    // Subsystem 6.
    SCALAR(Lead_ID);
    SCALAR(isSignInFailed);
    SCALAR(isConnectedToGames);
    SCALAR(isAutoCheck);
    SCALAR(logcheck);
    SCALAR(MailSignIn);
    SCALAR(LoadAndSave);
    SCALAR(isSaving);
    SCALAR(isLoading);
    RECORD(sharedobj2);
    RECORD(sharedobj4);
    SCALAR(CloudCoinCount);
    SCALAR(CloudLevelCount);
    SCALAR(CloudOrLocal);
    SCALAR(CloudCheck1);
    SCALAR(clouchecknew);
    SCALAR(showreterr);
    SCALAR(DelayDrive);
    SCALAR(DelayDrive2);
    SCALAR(SaveDrive);
    SCALAR(isNotificationDenied);
    SCALAR(architecture);
    SCALAR(IsUpdateClicked);
    SCALAR(version1);
    SCALAR(_appId);
    SCALAR(_urlStr);
    SCALAR(NowDate);
    SCALAR(NowMonth);
    SCALAR(NowHours);
    SCALAR(SessionCheckFull);
    SCALAR(promoshowed);
    SCALAR(ChangeIdNewgame);
    SCALAR(MaxsessionIdNewgame);
    SCALAR(NewgameNameId);
    SCALAR(NewgameNameIdChange);
    SCALAR(PromoAirIDFullProm);
    SCALAR(ChangeIdNewCheck);
    SCALAR(dont_showN);
    SCALAR(newGamelaunch);
    SCALAR(newGamelaunchLink);
    SCALAR(newGamelaunchLink1);
    SCALAR(get_now);
    SCALAR(remind_me);
    SCALAR(remindme_int);
    SCALAR(remindLater);
    SCALAR(NewgamePath);
    SCALAR(NewURL);
    SCALAR(OfferEndDate);
    SCALAR(OffMonth);
    SCALAR(FullPromotion);
    SCALAR(FullPromotionVersion);
    SCALAR(fpromonews1);
    SCALAR(fpromonews2);
    SCALAR(promoval);
    SCALAR(promopos);
    SCALAR(url2);
    SCALAR(dontshow_Confirm);
    SCALAR(nextvar);
    SCALAR(ULrateusstar);
    SCALAR(ULrateusstar11);
    SCALAR(socA);
    SCALAR(socB);
    SCALAR(socC);
    SCALAR(version);
    SCALAR(MyOS);
    SCALAR(MyManufacturer);
    SCALAR(MyModel);
    SCALAR(MyMess);
    SCALAR(GameName);
    SCALAR(subj);
    SCALAR(MySpecs);
    SCALAR(_morestr2);
    SCALAR(noPromotion);
    SCALAR(onetime);
    SCALAR(id_Value);

    // Constants read as fields.
    const auto constant = [this](std::string name, int value) {
        add(std::move(name), {[value](const ShellState&) { return Value(value); },
                              [](ShellState&, const Value&) { return false; }});
    };
    CONSTANT(REQUIRED_HINT_PUZZLE_COINS);
    CONSTANT(WATCH_VIDEO_COINS);
    CONSTANT(JUST_EARN_COINS);
    CONSTANT(SKIP_PUZZLE_EARN_COINS);
    CONSTANT(ENABLE_WALKTHROUGH_COINS);
    CONSTANT(HINT_PUZZLE_EARN_COINS);
    CONSTANT(walkthrough_Selection);
    CONSTANT(skippuz_Selection);
    CONSTANT(hint_Selection);
    CONSTANT(hint1_Selection);
    CONSTANT(Hint1_PUZZLE_EARN_COINS);
    CONSTANT(ENABLE_SKIPVIDEO_COINS);

#undef SCALAR
#undef LEVEL_SCALAR
#undef LIST
#undef RECORD
#undef CONSTANT

    for (int id = 1; id <= kLevelCount; ++id) {
        add("L" + std::to_string(id),
            {[id](const ShellState& s) { return Value(s.levelVersions[static_cast<std::size_t>(id)]); },
             [id](ShellState& s, const Value& v) {
                 return assignField(s.levelVersions[static_cast<std::size_t>(id)], v);
             }});
    }
    for (std::size_t i = 0; i < kLevelRanges.size(); ++i) {
        add(kLevelRanges[i].objectName(), {[i](const ShellState& s) { return s.rangeObjects[i]; },
                                           [i](ShellState& s, const Value& v) {
                                               return assignShaped(s.rangeObjects[i], v, Shape::Record);
                                           }});
    }
}

std::optional<Value> FieldTable::get(const ShellState& state, std::string_view name) const {
    if (const auto it = entries_.find(std::string(name)); it != entries_.end()) {
        return it->second.get(state);
    }
    if (const auto id = idAfter(name, "Game")) {
        if (const auto it = state.levelRecords.find(*id); it != state.levelRecords.end()) {
            return it->second;
        }
    }
    return std::nullopt;
}

bool FieldTable::set(ShellState& state, std::string_view name, const Value& value) const {
    if (const auto it = entries_.find(std::string(name)); it != entries_.end()) {
        return it->second.set(state, value);
    }
    if (const auto id = idAfter(name, "Game"); id && value.isRecord()) {
        state.levelRecords[*id] = value;
        return true;
    }
    return false;
}

bool FieldTable::levelWritable(std::string_view name) const {
    const auto it = entries_.find(std::string(name));
    return it != entries_.end() && it->second.levelWritable;
}

Value FieldTable::snapshot(const ShellState& state) const {
    Value out = Value::record();
    for (const std::string& name : order_) {
        out.set(name, entries_.at(name).get(state));
    }
    for (const auto& [id, record] : state.levelRecords) {
        out.set(levelRecordName(id), record);
    }
    return out;
}

} // namespace shell

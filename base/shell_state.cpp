/*
 * Gives the shell's fields the values a run starts with and answers whether a level is completed.
 * Constant values are assigned directly, while addresses and app identity come in through
 * `DeclarationInputs`. The per-level lists are built by two local helpers that fill index 0 with
 * "", so a level id or language number serves as the index unchanged. Fields not assigned here
 * keep what they already hold.
 */
#include "base/shell_state.h"

#include "base/level_ranges.h"
#include "platform/runtime/language.h"

#include <string_view>

namespace shell {

namespace {

// Taking `Value` items lets one braced list mix texts and numbers or nest other lists. The items
// of an initializer list are const, so they are pushed as copies.
Value listOf(std::initializer_list<Value> items) {
    Value list = Value::array();
    for (const Value& item : items) {
        list.push(item);
    }
    return list;
}

// Entry 0 is "" and never stands for a level; entries 1..count each get a fresh value from make().
template <class Make> Value indexedByLevel(int count, Make make) {
    // The filler makes the list count + 1 long: a count of 7 gives indexes 0 to 7, with id 7 last.
    Value list = listOf({""});
    for (int id = 1; id <= count; ++id) {
        list.push(make(id));
    }
    return list;
}

} // namespace

// A language's number is its position in `kLanguageKeys` plus one, so inserting a key there
// renumbers those after it.
Value languageKeysByNumber() {
    Value list = listOf({""});
    for (const std::string_view key : platform::kLanguageKeys) {
        list.push(key);
    }
    return list;
}

// Goes by the member's value, where `WriteGameData` asks only whether it is present: a stored
// false counts as not completed here.
bool ShellState::levelCompleted(int id) const {
    return completion().get(levelRecordName(id)).asBool();
}

// Has to run before a saved record is applied: a later call would put a restored wallet back to
// 50.
void ShellState::applyInitialValues(const DeclarationInputs& in) {
    // Environment and app identity.
    android = true;
    CurrentVer = in.appVersion;
    MyAirID = in.storeAppIdPrefix + in.appIdentifier;
    architecture = "armv7";

    // Language and sound.
    languge = "english";
    dummyLang = "english";
    str3 = "";
    l_str = 1;
    LangEnter = false;
    LanguageArray = languageKeysByNumber();
    effectsoundoff = true;
    bgsoundoff = true;
    effctsound = true;
    bgsoundon = true;

    // Start counters and first-visit flags.
    SessionNumber = 0;
    Loadstaticcount = 0;
    IEntered = false;
    newGift = false;
    Entre_1 = false;
    FirstSelection = false;

    // Level catalogue, level host and progress.
    offcount = 15;
    ssnum = 0;
    Fframe = 1;
    LevSelId1 = LevSelId2 = LevSelId3 = LevSelId4 = LevSelId5 = catSelId = 0;
    serframe = 3;
    GameIDS = 0;
    selectedGameId = 0;
    TotalHintCount = 50;
    isAllreadyEnter_level = Value::array();
    clearLevelArray = Value::array();
    isWaitingTimeArr = Value::array();
    adsshow = false;
    ssstAdsINew = 0;
    levels_completed_totally = 0;
    rewclosecount = 0;
    rewwatchadcount = 0;
    rewarddisplay = false;
    SpentCount = indexedByLevel(350, [](int) { return Value(0); });
    // Fill first, then clear the unused index 0; the other order would leave it at 1.
    levelVersions.fill(1);
    levelVersions[0] = 0;
    morframe1 = 1;
    morframe2 = 2;
    morframe3 = 3;
    morframe4 = 4;

    // Coins, prices and hints.
    totalCoins = 50;
    REQUIRED_SKIP_PUZZLE_COINS = 5;
    REQUIRED_SKIPVIDEO_COINS = 5;
    REQUIRED_WALKTHROUGH_COINS = 100;
    selectedState = JUST_EARN_COINS;
    hintvar = dontshow_hintvar = dontshow_videovar = dontshow_skipvar = false;
    SarrShownHint = Value::array();
    ZSarrShownHint = Value::array();
    SSKarrShownHint = Value::array();
    arrWalkthroughEnabled = Value::array();
    const auto sevenTexts = [](int) { return listOf({"", "", "", "", "", "", ""}); };
    arrskipvideoUrl = indexedByLevel(510, sevenTexts);
    arrPuzzleEnabled = indexedByLevel(510, sevenTexts);
    // Id 101 gets page A followed by "101", id 102 page B followed by "102"; ids above 202 have no
    // entry.
    arrWalkthroughUrl = indexedByLevel(202, [&](int id) {
        return Value((id <= 101 ? in.walkthroughPageA : in.walkthroughPageB) + std::to_string(id));
    });

    // Gift box and daily bonus.
    isGiftBoxAvaiable = false;
    isFacebookAvaiable = true;
    RewardStance = 1;
    rewardcount = 0;
    stNew = 0;
    // Replaces the declared NaN, with which every ordering comparison is false.
    GsaveTime = 0;
    bonusArrNew = indexedByLevel(7, [](int) { return listOf({1, 2, 3}); });
    coinArrtheasFinal = indexedByLevel(7, [](int) { return listOf({5, 10, 10}); });
    setNewArra = listOf({""});
    GtotalReduce = 86401; // one day plus one second, as the gift timer has always counted
    // Copies the line above, so it must stay after it.
    GtaotalRtime = GtotalReduce;
    GofferTimeFinish = true;

    // Adverts.
    Addon_ADS = isPlayerRewarded = isPlayerRewarded2 = false;
    arrRewInstEnabled = Value::array();
    isPlayFailed = 0;
    Updateagain = false;

    // Cloud and game services.
    CloudCheck1 = false;
    clouchecknew = false;

    // New-release banner.
    LastShownPromo = 1;
    promoval = 0;
    promopos = false;

    // Promotion and engagement.
    FullPromotion = 0;
    SessionCheckFull = promoshowed = remind_me = remindme_int = id_Value = 0;
    ChangeIdNewgame = NewgameNameId = NewgameNameIdChange = PromoAirIDFullProm = ChangeIdNewCheck = "";
    newGamelaunch = newGamelaunchLink = newGamelaunchLink1 = NewURL = OfferEndDate = OffMonth = "";
    dont_showN = get_now = remindLater = false;
    // Ends in "?" so that a query can be appended directly.
    NewgamePath = in.newGamePromotionUrl + "?";
    fpromonews1 = fpromonews2 = 1;
    IsUpdateClicked = false;
    socA = socB = socC = false;
    ULrateusstar = false;
    ULrateusstar11 = 0;
    dontshow_Confirm = false;
}

} // namespace shell

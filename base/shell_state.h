// The shell's state: every value field of the main screen, declared once, grouped by the subsystem
// that decides its value. The groups are bases of ShellState so the fields read flat, by the names the
// levels, the small clips and the save files use. Clips, service objects and timers live with the
// code that makes them; this is only the data.
//
// Declared defaults are the unset values of each type (false, 0, NaN, "", no list). The values a run
// starts with are applied once, on the page "declaration", by applyInitialValues().
#pragma once

#include "platform/core/value.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <string>

namespace shell {

using platform::Value;

inline constexpr double kUnsetNumber = std::numeric_limits<double>::quiet_NaN();
inline constexpr int kLevelCount = 324;
inline constexpr int kRangeCount = 19;

// A number of coins after a change of `amount` (a spend is negative): held between 0 and the top of
// its type, so no grant wraps a wallet below 0 and no saved count is lost to an overflow.
inline std::int32_t coinsAdded(std::int32_t coins, std::int32_t amount) {
    const std::int64_t sum = std::int64_t{coins} + amount;
    return static_cast<std::int32_t>(
        std::clamp<std::int64_t>(sum, 0, std::numeric_limits<std::int32_t>::max()));
}

// Prices and the pending-spend codes that `selectedState` takes.
struct ShellConstants {
    static constexpr int REQUIRED_HINT_PUZZLE_COINS = 5;
    static constexpr int WATCH_VIDEO_COINS = 5;
    static constexpr int JUST_EARN_COINS = 0;
    static constexpr int SKIP_PUZZLE_EARN_COINS = 1;
    static constexpr int ENABLE_WALKTHROUGH_COINS = 5;
    static constexpr int HINT_PUZZLE_EARN_COINS = 7;
    static constexpr int walkthrough_Selection = 8;
    static constexpr int skippuz_Selection = 9;
    static constexpr int hint_Selection = 10;
    static constexpr int hint1_Selection = 10;
    static constexpr int Hint1_PUZZLE_EARN_COINS = 11;
    static constexpr int ENABLE_SKIPVIDEO_COINS = 13;
};

// Subsystem 1: start-up, app identity, language and sound.
struct StartupFields {
    std::string serverURL;
    std::string CurrentVer;
    std::string MyAirID;
    std::uint32_t SessionNumber = 0;
    std::uint32_t Loadstaticcount = 0;
    bool LangEnter = false;
    bool newGift = false;
    bool Entre_1 = false;
    std::string languge;
    std::string dummyLang;
    std::string str3;
    double l_str = kUnsetNumber;
    Value LanguageArray;
    bool effectsoundoff = false;
    bool bgsoundoff = false;
    bool effctsound = false;
    bool bgsoundon = false;
    bool android = false;
};

// Subsystem 2: main record, range files, grid, level host, completion, version check, banner.
struct CatalogueFields {
    // Main record and the holder of the completion object ({data: completion object}).
    Value sharedobj3;
    Value sharedobj;
    std::string old_f; // name of the main save file in app storage
    // Range objects, in the order of the range table (level_ranges.h).
    std::array<Value, kRangeCount> rangeObjects;
    // Level records of the levels opened in this run: the members "Game" + id.
    std::map<int, Value> levelRecords;

    // Home page and level grid.
    std::int32_t ssnum = 0;
    std::int32_t str = 0;
    std::int32_t Fframe = 0;
    std::int32_t LevSelId1 = 0;
    std::int32_t LevSelId2 = 0;
    std::int32_t LevSelId3 = 0;
    std::int32_t LevSelId4 = 0;
    std::int32_t LevSelId5 = 0;
    std::int32_t catSelId = 0;
    std::int32_t MyFrame = 0;
    bool FirstSelection = false;
    std::int32_t Tlevels1 = 0;
    std::int32_t Tlevels2 = 0;
    std::int32_t Tlevels3 = 0;
    std::int32_t Tlevels4 = 0;
    std::int32_t Tlevels5 = 0;
    bool IEntered = false;
    Value isAllreadyEnter_level;
    std::int32_t serframe = 0;
    std::int32_t previewcount = 0;
    bool previewhand = false;

    // Level host and loading.
    std::int32_t ssst = 0;
    std::int32_t offcount = 0;
    std::string urlstr;
    std::string strUrl;
    std::uint32_t drive = 0;
    bool adsshow = false;
    std::int32_t ssstAdsINew = 0;
    Value obj;
    std::int32_t selectedGameId = 0;
    std::int32_t GameIDS = 0;
    std::int32_t TotalHintCount = 0;
    Value clearLevelArray;
    Value isWaitingTimeArr;
    bool nextFin = false;

    // Completion, level-complete pages, version check and banner.
    std::int32_t levels_completed_totally = 0;
    Value SpentCount;
    std::int32_t claimrewArr = 0;
    bool Reward_ADS = false;
    std::int32_t rewclosecount = 0;
    std::int32_t rewwatchadcount = 0;
    bool rewarddisplay = false;
    std::int32_t morframe1 = 0;
    std::int32_t morframe2 = 0;
    std::int32_t morframe3 = 0;
    std::int32_t morframe4 = 0;
    Value moreArr;
    Value CmoreArr1;
    std::string _morestr1;
    bool More_var = false;
    bool previewcheck = false;
    bool startlevel = false;
    bool commenEnter = false;
    // Level versions L1 .. L324; index 0 is unused.
    std::array<std::int32_t, kLevelCount + 1> levelVersions{};
    std::int32_t LastShownPromo = 0;
    std::int32_t PromoRange = 0;
    Value promoARR;
    std::string PromoGameName;
};

// Subsystem 3: wallet, prices, paid help, spend panels, gift box, adverts.
struct EconomyFields {
    std::int32_t totalCoins = 0;
    std::int32_t REQUIRED_SKIP_PUZZLE_COINS = 0;
    std::int32_t REQUIRED_SKIPVIDEO_COINS = 0;
    std::int32_t REQUIRED_WALKTHROUGH_COINS = 0;
    std::int32_t selectedState = 0;

    Value SarrShownHint;
    Value ZSarrShownHint;
    Value SSKarrShownHint;
    Value arrWalkthroughEnabled;
    Value arrPuzzleEnabled;
    Value arrWalkthroughUrl;
    Value arrskipvideoUrl;
    bool hintvar = false;
    bool dontshow_hintvar = false;
    bool dontshow_videovar = false;
    bool dontshow_skipvar = false;

    // Pending spend of the coin panels.
    bool isEnoughCoinAvaiable = false;
    std::int32_t SpuzzNo = 0;
    std::int32_t Puzzdr = 0;
    bool isEnoughCoinAvaiable_Walkthrough = false;
    std::int32_t walkthorughNum = 0;
    bool isEnoughCoinAvaiable_skipvideo = false;
    std::int32_t videoId1 = 0;
    std::int32_t skippuzzleNum = 0;
    std::int32_t gameIdNum = 0;
    bool isHint1EnoughCoinAvaiable = false;
    std::int32_t HpuzzNo = 0;
    std::int32_t BZoomID = 0;
    bool hintCHeck = false;
    bool isHintEnoughCoinAvaiable = false;

    // Earn-coins panel and gift box.
    std::int32_t RandomBonus = 0;
    Value BonusRewards;
    Value bonusArrNew;
    Value coinArrtheasFinal;
    std::int32_t stNew = 0;
    std::int32_t set1 = 0;
    Value setNewArra;
    std::int32_t rewardcount = 0;
    std::int32_t RewardStance = 0;
    bool isGiftBoxAvaiable = false;
    std::int32_t GtotalReduce = 0;
    std::int32_t GtaotalRtime = 0;
    bool GofferTimeFinish = false;
    double GsaveTime = kUnsetNumber;
    bool isFacebookAvaiable = false;

    // Adverts and sound.
    std::string videoads;
    std::string Rewaredvideoads;
    std::string RewaredInterstitialAd;
    bool IWantToSeeVideoNow = false;
    bool BannerAdFailed = false;
    bool isBannerAdLoaded = false;
    bool isNetworkFailed = false;
    bool Addon_ADS = false;
    bool isPlayerRewarded = false;
    bool isPlayerRewarded2 = false;
    Value arrRewInstEnabled;
    std::int32_t isPlayFailed = 0;
    std::int32_t TIME = 0;
    std::uint32_t myInterval = 0;
    bool Updateagain = false;
    std::int32_t saveUpdategame = 0;
    std::int32_t watchvideo = 0;
};

// Subsystem 6: game services and cloud save, notifications, consent, offers, promotion, links.
struct OnlineFields {
    std::string Lead_ID;
    bool isSignInFailed = false;
    bool isConnectedToGames = false;
    bool isAutoCheck = false;
    bool logcheck = false;
    bool MailSignIn = false;
    bool LoadAndSave = false;
    bool isSaving = false;
    bool isLoading = false;
    Value sharedobj2;
    Value sharedobj4;
    std::int32_t CloudCoinCount = 0;
    std::int32_t CloudLevelCount = 0;
    std::int32_t CloudOrLocal = 0;
    bool CloudCheck1 = false;
    bool clouchecknew = false;
    bool showreterr = false;
    std::uint32_t DelayDrive = 0;
    std::uint32_t DelayDrive2 = 0;
    std::uint32_t SaveDrive = 0;

    bool isNotificationDenied = false;
    std::string architecture;
    bool IsUpdateClicked = false;
    std::string version1;
    std::string _appId;
    std::string _urlStr;
    std::string NowDate;
    std::string NowMonth;
    std::string NowHours;

    // New-game promotion and news.
    std::int32_t SessionCheckFull = 0;
    std::int32_t promoshowed = 0;
    std::string ChangeIdNewgame;
    std::int32_t MaxsessionIdNewgame = 0;
    std::string NewgameNameId;
    std::string NewgameNameIdChange;
    std::string PromoAirIDFullProm;
    std::string ChangeIdNewCheck;
    bool dont_showN = false;
    std::string newGamelaunch;
    std::string newGamelaunchLink;
    std::string newGamelaunchLink1;
    bool get_now = false;
    std::int32_t remind_me = 0;
    std::int32_t remindme_int = 0;
    bool remindLater = false;
    std::string NewgamePath;
    std::string NewURL;
    std::string OfferEndDate;
    std::string OffMonth;
    std::int32_t FullPromotion = 0;
    std::string FullPromotionVersion;
    std::int32_t fpromonews1 = 0;
    std::int32_t fpromonews2 = 0;

    // Promo links, rating, social, contact.
    std::int32_t promoval = 0;
    bool promopos = false;
    std::string url2;
    bool dontshow_Confirm = false;
    bool nextvar = false;
    bool ULrateusstar = false;
    std::int32_t ULrateusstar11 = 0;
    bool socA = false;
    bool socB = false;
    bool socC = false;
    std::string version;
    std::string MyOS;
    std::string MyManufacturer;
    std::string MyModel;
    std::string MyMess;
    std::string GameName;
    std::string subj;
    std::string MySpecs;
    std::string _morestr2;
    bool noPromotion = false;
    bool onetime = false;
    std::int32_t id_Value = 0;
};

// The language keys as `LanguageArray` holds them: "" at 0, then key n at its language number n.
Value languageKeysByNumber();

// What the initial values take from outside: the app's identity and the address settings.
struct DeclarationInputs {
    std::string appVersion;          // the app descriptor's version number
    std::string appIdentifier;       // the app descriptor's identifier
    std::string storeAppIdPrefix;    // the store's fixed prefix of app identifiers
    std::string walkthroughPageA;    // levels 1..101, followed by the id
    std::string walkthroughPageB;    // levels 102..202, followed by the id
    std::string newGamePromotionUrl; // the promotion module's address, before the "?"
};

struct ShellState : StartupFields, CatalogueFields, EconomyFields, OnlineFields, ShellConstants {
    // The values a run starts with; applied once per run, on the page "declaration".
    void applyInitialValues(const DeclarationInputs& inputs);

    // The completion object: member `data` of `sharedobj`.
    Value completion() const { return sharedobj.get("data"); }
    bool levelCompleted(int id) const;
};

} // namespace shell

// The new-game promotion: its list, the start-up, exit and icon rules over the answers kept in the
// main record, and the cached promotion module, replaced only by bytes its signature vouches for.
#pragma once

#include "platform/core/result.h"
#include "platform/core/storage.h"
#include "platform/services/signature.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace shell {

struct PromotionList {
    std::string launch;   // "YES" switches the campaign on
    std::string link;     // store link of the promoted game
    std::string newsLink; // link of the news panel's new-game banner
    std::string changeId; // campaign number, as text
    std::int32_t maxSession = 0;
    std::string name;
    std::string promoId;
    std::int32_t moduleVersion = 0;
    std::string offerEndDate;
    std::string offMonth;
};

// None when the text is not readable XML (no DTD, within the size limit).
std::optional<PromotionList> parsePromotionList(std::string_view xml);

// Decimal text as a number: empty or non-numeric is 0, a fraction is kept (cut for integers).
double promotionNumber(std::string_view text);

// The player's answers, as the main record keeps them.
struct PromotionAnswers {
    std::int32_t promoshowed = 0;
    std::int32_t remind_me = 0;
    bool remindLater = false;
    std::int32_t SessionCheckFull = 0;
    std::int32_t remindme_int = 0;
    bool dont_showN = false;
    bool get_now = false;
    std::string ChangeIdNewCheck;
};

struct PromotionContext {
    int month = 0; // 0 = January
    int day = 0;   // 1 to 31
    std::int32_t levelsCompleted = 0;
    std::string ownId;
    std::int32_t startCount = 0;
    std::int32_t cachedVersion = 0; // FullPromotion
};

enum class PromotionPhase { Startup, Exit, IconOnly };

struct PromotionOutcome {
    bool refreshModule = false;
    bool showPanel = false;
    bool loadIcon = false;
};

// A panel shown and never answered counts as a put-off at the next request.
void countUnansweredShowing(PromotionAnswers& answers, std::int32_t startCount);
// Applies one list to the answers (clearing them for a new campaign, ending a waited put-off).
PromotionOutcome decidePromotion(const PromotionList& list, PromotionAnswers& answers, PromotionPhase phase,
                                 const PromotionContext& context);

// The cached promotion module: "<name>" and its detached signature "<name>.sig" in app storage.
// The new bytes are checked, written under temporary names, read back and checked again, and only
// then renamed over the old copy; any failure leaves the old copy as it was.
platform::Status storePromotionModule(platform::Storage& storage, const std::string& name,
                                      const platform::Bytes& module, const platform::Bytes& signature,
                                      const std::optional<platform::PublicKey>& key);

} // namespace shell

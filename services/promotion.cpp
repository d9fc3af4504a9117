/*
 * Reads the promotion list from XML, decides from it and the player's answers what to show or
 * fetch, and replaces the cached module on disk. countUnansweredShowing belongs before
 * decidePromotion, so that an ignored panel already counts as put off in that decision. Both
 * change the answers in place and store nothing, so keeping them is up to the caller. The decision
 * only asks for a module refresh; storePromotionModule takes bytes that were fetched elsewhere.
 */
#include "services/promotion.h"

#include "platform/services/xml.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <system_error>

namespace shell {

namespace {
constexpr const char* kSignatureSuffix = ".sig";
constexpr const char* kPartSuffix = ".part";

// Clamps before the cast, since converting a double outside the int32 range is undefined. "3.9"
// gives 3, "-3.9" gives -3 and "1e12" gives 2147483647.
std::int32_t promotionInteger(std::string_view text) {
    const double value = promotionNumber(text);
    if (value >= 2147483647.0) {
        return 2147483647;
    }
    if (value <= -2147483648.0) {
        return -2147483647 - 1;
    }
    return static_cast<std::int32_t>(std::trunc(value));
}

bool windowHolds(const PromotionList& list, const PromotionContext& context) {
    // The month must match exactly and the day has only an upper bound: offMonth "11" with
    // offerEndDate "24" holds from 1 to 24 December. An empty offerEndDate reads as 0, which no
    // day meets.
    return list.promoId != context.ownId && context.levelsCompleted >= 3 &&
           static_cast<double>(context.month) == promotionNumber(list.offMonth) &&
           static_cast<double>(context.day) <= promotionNumber(list.offerEndDate);
}

bool verified(const platform::Bytes& module, const platform::Bytes& signature,
              const std::optional<platform::PublicKey>& key) {
    // Without a key nothing verifies, so no module can be stored.
    return key && platform::verifySignature(module, signature, *key);
}
} // namespace

double promotionNumber(std::string_view text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number: "12px", " 12" and "+5" all give 0, as does "1e999", which
    // is out of range. The last test turns away "inf" and "nan", which from_chars accepts.
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(value)) {
        return 0;
    }
    return value;
}

std::optional<PromotionList> parsePromotionList(std::string_view xml) {
    const platform::XmlDocument document = platform::XmlDocument::parse(xml);
    if (!document.ok() || !document.root()) {
        return std::nullopt;
    }
    const platform::XmlElement root = document.root();
    // Values sit in each element's id attribute, not in its text. A missing element gives an empty
    // string, and so 0 in the integer fields.
    const auto value = [&root](const char* name) {
        const platform::XmlElement child = root.child(name);
        return child ? child.attribute("id") : std::string{};
    };
    PromotionList list;
    list.launch = value("NewGameLaunch");
    list.link = value("NewGamelink");
    list.newsLink = value("NewGamelink1");
    list.changeId = value("ChangeId");
    list.maxSession = promotionInteger(value("MaxsessionId"));
    list.name = value("NewGameName");
    list.promoId = value("PromoID");
    list.moduleVersion = promotionInteger(value("Gorvane"));
    list.offerEndDate = value("OfferEndDate");
    list.offMonth = value("OffMonth");
    return list;
}

void countUnansweredShowing(PromotionAnswers& answers, std::int32_t startCount) {
    if (answers.promoshowed != 1) {
        return;
    }
    // Moving from 1 to 2 makes a repeated call harmless: one showing adds one to remind_me.
    answers.promoshowed = 2;
    answers.SessionCheckFull = startCount;
    answers.remindLater = true;
    ++answers.remind_me;
}

PromotionOutcome decidePromotion(const PromotionList& list, PromotionAnswers& answers, PromotionPhase phase,
                                 const PromotionContext& context) {
    PromotionOutcome outcome;
    const bool on = list.launch == "YES";
    // The icon ignores the date window and the answers, and IconOnly returns before any answer can
    // change.
    outcome.loadIcon = on && list.promoId != context.ownId;
    if (phase == PromotionPhase::IconOnly) {
        return outcome;
    }
    outcome.refreshModule = phase == PromotionPhase::Startup && context.cachedVersion < list.moduleVersion;
    if (!windowHolds(list, context)) {
        return outcome;
    }
    // A higher campaign number wipes the old answers. ChangeIdNewCheck is not raised here, so the
    // wipe repeats at each call within the window until the caller raises it.
    if (on && promotionNumber(answers.ChangeIdNewCheck) < promotionNumber(list.changeId)) {
        answers.dont_showN = false;
        answers.remindLater = false;
        answers.remind_me = 0;
        answers.get_now = false;
    }
    // Put-offs 0 to 4 let the panel come at start-up; from the fifth on it comes only at exit.
    const bool phaseHolds = phase == PromotionPhase::Startup ? answers.remind_me < 5 : answers.remind_me >= 5;
    if (on && !answers.dont_showN && phaseHolds) {
        if (!answers.remindLater) {
            // Put off at start 7 with maxSession 3, the panel returns at start 10. The sum is
            // taken in 64 bits because maxSession may be clamped to 2147483647.
            outcome.showPanel = true;
        } else if (static_cast<std::int64_t>(context.startCount) >=
                   static_cast<std::int64_t>(answers.SessionCheckFull) + list.maxSession) {
            outcome.showPanel = true;
            answers.remindLater = false;
        }
    }
    return outcome;
}

platform::Status storePromotionModule(platform::Storage& storage, const std::string& name,
                                      const platform::Bytes& module, const platform::Bytes& signature,
                                      const std::optional<platform::PublicKey>& key) {
    if (!verified(module, signature, key)) {
        return platform::Error{"the promotion module's signature does not match its bytes"};
    }
    // For a name "m" the temporary pair is "m.part" and "m.part.sig".
    const std::string part = name + kPartSuffix;
    const std::string partSignature = part + kSignatureSuffix;
    if (auto written = storage.write(part, module); !written.ok()) {
        return written;
    }
    if (auto written = storage.write(partSignature, signature); !written.ok()) {
        (void)storage.remove(part);
        return written;
    }
    // Checking what storage gives back, not the bytes in memory, catches a damaged write before
    // the old copy is touched.
    const auto readModule = storage.read(part);
    const auto readSignature = storage.read(partSignature);
    if (!readModule.ok() || !readSignature.ok() ||
        !verified(readModule.value(), readSignature.value(), key)) {
        (void)storage.remove(part);
        (void)storage.remove(partSignature);
        return platform::Error{"the promotion module did not read back as written"};
    }
    // The signature goes first: a module renamed beside an old signature would fail its check and
    // be fetched again, never opened unchecked.
    const std::filesystem::path folder = storage.directory();
    // The renames bypass Storage, so its entries must lie directly in this folder under their own
    // names. The error_code form reports failure without throwing.
    std::error_code error;
    std::filesystem::rename(folder / partSignature, folder / (name + kSignatureSuffix), error);
    if (!error) {
        std::filesystem::rename(folder / part, folder / name, error);
    }
    if (error) {
        return platform::Error{"the promotion module cannot replace the cached copy: " + error.message()};
    }
    return {};
}

} // namespace shell

// The new-release banner without a stage: its four parts are plain clips of a small host, and the
// running level's page is whatever the host says.
#include "catalogue/new_release_banner.h"
#include "tests/support/shell_core_on.h"
#include "tests/support/storage_folder.h"
#include "tests/support/values.h"

#include <gtest/gtest.h>
#include <map>
#include <optional>

namespace shell {
namespace {

using Core = run::ShellCoreOn<kGameSelection>;

// Serves the four parts as clips with no parent, and gives newReleaseButton a child txt1 whose
// frames 1 and 2 carry the labels en and fr, so the chosen language can be read back as a frame
// number.
class Host : public NewReleaseBannerHost {
public:
    Host() {
        for (const char* part : {"OuterFrame", "newReleaseButton", "OutMc", "NewDummy"}) {
            parts[part] = std::make_shared<platform::Clip>();
        }
        caption = std::make_shared<platform::Clip>();
        caption->setName("txt1");
        caption->setTotalFrames(2);
        caption->setLabel("en", 1);
        caption->setLabel("fr", 2);
        parts["newReleaseButton"]->addChild(caption);
    }

    std::shared_ptr<platform::Clip> placed(std::string_view name) override {
        const auto found = parts.find(std::string(name));
        return found == parts.end() ? nullptr : found->second;
    }
    std::string runningLevelPage() override {
        // Counting the queries tells an id refused before the page was asked for from one refused
        // because of the page.
        ++pageQueries;
        return page;
    }

    // Every part in the same visibility, or none when they differ.
    std::optional<bool> shown() const {
        // The constructor fills the map, so there is a first part to compare the others with. A
        // mixed state gives nullopt, which equals neither true nor false in the expectations.
        const bool first = parts.begin()->second->visible();
        for (const auto& [name, clip] : parts) {
            if (clip->visible() != first) {
                return std::nullopt;
            }
        }
        return first;
    }

    std::map<std::string, std::shared_ptr<platform::Clip>> parts;
    std::shared_ptr<platform::Clip> caption;
    std::string page;
    int pageQueries = 0;
};

struct Banner {
    // Members are built in this order and destroyed in reverse: the core needs the folder's
    // storage, and the banner takes the core and the host.
    run::StorageFolder folder;
    Core core{folder.storage()};
    Host host;
    NewReleaseBanner banner{core, host};
};

TEST(NewReleaseBanner, PartsShowAndHideTogetherFromTheSecondStartWithTheCaptionInTheLanguage) {
    Banner b;
    b.core.languge = "fr";
    b.banner.outerfalse();
    EXPECT_EQ(b.host.shown(), false);
    EXPECT_TRUE(b.core.nextvar);
    EXPECT_EQ(b.host.caption->currentFrame(), 2) << "the hidden banner's caption follows the language";

    b.core.SessionNumber = 0;
    b.banner.outertrue();
    EXPECT_EQ(b.host.shown(), false) << "never on the first start";

    b.core.SessionNumber = 1;
    b.core.languge = "en";
    b.banner.outertrue();
    EXPECT_EQ(b.host.shown(), true);
    EXPECT_EQ(b.host.caption->currentFrame(), 1);
}

TEST(NewReleaseBanner, ComesBackOnlyOnTheScorePageOfAListedLevel) {
    const struct {
        int id;
        const char* page;
        bool shown;
        bool asked; // the host is asked for the level's page only for ids that can bring it back
    } cases[] = {
        {35, "cong", true, true},  {35, "start", false, true}, {35, "", false, true},
        {36, "cong", false, true}, {0, "cong", false, false},  {291, "cong", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        Banner b;
        b.core.SessionNumber = 1;
        // Id 0 is in this list and still causes no page query, while 36 has its page asked for and
        // fails because the list lacks it.
        b.core.promoARR = shelltest::list({0, 35, 290});
        // Hiding the parts first means that a visible banner afterwards is the work of promouter.
        b.banner.outerfalse();
        b.core.ssst = c.id;
        b.host.page = c.page;
        b.banner.promouter();
        EXPECT_EQ(b.host.shown(), c.shown);
        EXPECT_EQ(b.host.pageQueries > 0, c.asked);
    }
}

} // namespace
} // namespace shell

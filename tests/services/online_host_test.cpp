// The online services without a stage: the sync popup is made from the shell's art, the main screen
// is a small host, and no game services are offered. A popup asked for while a level runs waits for
// the home page, and its buttons ask before either copy wins.
#include "platform/runtime/class_space.h"
#include "platform/runtime/text_field.h"
#include "services/online_services.h"
#include "tests/support/shell_core_on.h"
#include "tests/support/storage_folder.h"

#include <gtest/gtest.h>
#include <map>

namespace shell {
namespace {

using Core = run::ShellCoreOn<kGameSelection>;

// Drives OnlineServices through a real popup clip but without a stage. Host answers each
// OnlineHost call from its own members: five empty clips stand for the places on the main screen,
// the popup comes from the art given to the constructor, and the public level flag lets a test
// pretend that a level is running. The test calls the services, then reads the outcome from the
// clips and from the core's fields.
class Host : public OnlineHost {
public:
    Host(platform::Scheduler& scheduler, platform::Storage& storage, const platform::ClassSpace& art)
        : env_{scheduler, storage, settings_, {}, nullptr, nullptr, GAME_SOURCE_DIR "/resources"} {
        for (const char* name : {"SyMc", "RT_POP", "saveMc", "RS_POP", "loginpopup"}) {
            placed_[name] = std::make_shared<platform::Clip>();
        }
        // The art folder has to be loaded before a Host is built, because the popup is created
        // here once and handed out again on every request.
        popup = art.create("syncpop_mc");
    }

    std::shared_ptr<platform::Clip> placed(std::string_view name) override {
        const auto found = placed_.find(std::string(name));
        // A name outside the constructor's list gives null instead of a new clip.
        return found == placed_.end() ? nullptr : found->second;
    }
    std::shared_ptr<platform::Clip> syncPopup() override { return popup; }
    ShellEnvironment& environment() override { return env_; }
    bool startUpEnded() override { return true; }
    bool levelRunning() override { return level; }
    void clickSound() override {}
    void accountButtons(bool) override {}
    platform::TimerId after(platform::Millis delay, std::function<void()> task) override {
        return env_.scheduler.after(delay, std::move(task), this);
    }
    void cancelTimer(platform::TimerId id) override { env_.scheduler.cancel(id); }
    platform::Stage* stage() override { return nullptr; }

    std::shared_ptr<platform::Clip> popup;
    bool level = false;

private:
    // Must stay declared above env_: members are built in declaration order, and env_ is
    // initialised from settings_.
    platform::Settings settings_;
    ShellEnvironment env_;
    std::map<std::string, std::shared_ptr<platform::Clip>, std::less<>> placed_;
};

// A click on a button of the popup, as its listeners hear it.
void click(const std::shared_ptr<platform::DisplayObject>& button) {
    // A failed ASSERT leaves only this helper. The calling test carries on, so its later
    // expectations may fail as well.
    ASSERT_NE(button, nullptr);
    platform::PointerEvent event;
    event.type = platform::Pointer::Click;
    event.target = button;
    event.currentTarget = button.get();
    button->notify(event);
}

TEST(OnlineServicesHost, ASyncPopupWaitsForTheHomePageAndAsksBeforeEitherCopyWins) {
    platform::ClassSpace art("shell");
    // The load call returns something that tests false on success. Stopping here keeps Host from
    // being built without its art.
    ASSERT_FALSE(art.loadArtFolder(GAME_SOURCE_DIR "/resources/shell"));
    platform::Scheduler scheduler;
    run::StorageFolder folder;
    Core core(folder.storage());
    core.languge = "english";
    Host host(scheduler, folder.storage(), art);
    OnlineServices online(core, host);
    online.startOnlineServices();
    const auto holder = host.placed("SyMc");

    core.CloudLevelCount = 7;
    host.level = true;
    // The request is made while level is true, so it is only remembered. The 2 comes back below as
    // the frame of cloud_alert.
    online.ShowSyncPop(2);
    EXPECT_EQ(holder->numChildren(), 0) << "not over a running level";
    host.level = false;
    online.cloudHomePage();
    ASSERT_EQ(holder->numChildren(), 1);
    EXPECT_TRUE(host.popup->visible());
    EXPECT_EQ(host.popup->child<platform::Clip>("cloud_alert")->currentFrame(), 2);
    EXPECT_EQ(host.popup->child<platform::TextField>("lvl_count")->text(), "7");

    const auto alert = host.popup->child("alert");
    click(host.popup->child("LoadcloudSave"));
    EXPECT_TRUE(alert->visible());
    // CloudOrLocal is 2 for the cloud copy, 1 for the local copy and 0 when no choice is pending.
    // Pressing a load button only records the choice and shows the alert.
    EXPECT_EQ(core.CloudOrLocal, 2);
    click(host.popup->child("alert.no"));
    EXPECT_FALSE(alert->visible());
    EXPECT_EQ(core.CloudOrLocal, 0) << "no withdraws the choice";

    click(host.popup->child("LoadlocalSave"));
    EXPECT_EQ(core.CloudOrLocal, 1);
    click(host.popup->child("alert.yes"));
    // Yes also ends at 0, so the empty holder is what tells an accepted choice from a withdrawn
    // one.
    EXPECT_EQ(core.CloudOrLocal, 0);
    EXPECT_EQ(holder->numChildren(), 0);
    EXPECT_FALSE(
        host.popup->child("LoadcloudSave")->hasListener(platform::Pointer::Click, "loadMyProgressFromCloud"))
        << "a closed popup answers no press";

    online.cloudHomePage();
    EXPECT_EQ(holder->numChildren(), 0) << "shown once per check";
}

} // namespace
} // namespace shell

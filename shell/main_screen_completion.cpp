// The main screen as the completion of a level sees it, and the main screen's completion member,
// which forwards to it.
#include "catalogue/completion.h"
#include "services/online_services.h"
#include "shell/main_screen_areas.h"

namespace shell {

// Carries what the end of a level asks for out to the main screen: a call on the host goes on to
// the screen or to its online services, and the host keeps nothing but the reference. In the other
// direction, shared_object hands its id to the LevelCompletion that levelCompletion returns.
class MainScreen::Areas::MainScreenCompletionHost final : public LevelCompletionHost {
public:
    explicit MainScreenCompletionHost(MainScreen& main) : m_(main) {}

    void deleteCachedModule(int id) override { m_.DeleteFile(id); }
    void logSpendCoinsEvent(const std::string& count, const std::string& id) override {
        m_.logSpendCoinsEvent(count, id);
    }
    // More_object is the main screen's own member, so the complete page is put up by the screen
    // and not by the completion.
    void completePage() override { m_.More_object(); }
    void socialPopup() override { m_.socialPop(); }
    bool gameServicesSupported() override { return m_.online().gameServicesSupported(); }
    bool signedIn() override { return m_.online().signedIn(); }
    void submitScore() override { m_.submitScore(); }
    void offerSignIn() override { m_.online().showSignInPrompt(); }
    void logLevelEndEvent(const std::string& name) override { m_.logLevelEndEvent(name); }
    void cloudSave() override { m_.CheckNetBeforeSave(); }
    void rewardBox() override { m_.newrewardfun(); }

private:
    MainScreen& m_;
};

LevelCompletion& MainScreen::levelCompletion() {
    // The completion's slot and its host's slot go in together, so the completion works against
    // the host and not against MainScreen.
    return madeWithHost(areas_->completion, areas_->completionHost, *this);
}

void MainScreen::shared_object(int ignoredId) {
    levelCompletion().shared_object(ignoredId);
}

} // namespace shell

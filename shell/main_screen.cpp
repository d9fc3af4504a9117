// The main screen's making: its shape comes from the shell's art (resources/shell/shell.json), its
// behaviour is one page action per frame.
#include "shell/main_screen.h"

#include "base/backdrop.h"
#include "catalogue/home_page.h"
#include "catalogue/level_loading.h"
#include "platform/runtime/class_space.h"
#include "shell/language_choice.h"
#include "shell/main_screen_areas.h"
#include "shell/settings_panel.h"
#include "shell/startup_chain.h"

namespace shell {

namespace {

// The logo animation of the logo frame: it rests on frame 1 and, played from frame 2, ends the logo
// at its last frame by sending the main screen to "declaration".
class Tamsel : public platform::Clip {
public:
    static constexpr int kFrames = 97;

    Tamsel() {
        setTotalFrames(kFrames);
        frameAction(1, [this] { stop(); });
        frameAction(kFrames, [this] {
            stop();
            if (auto* main = dynamic_cast<platform::Clip*>(parent())) {
                main->gotoAndStop("declaration");
            }
        });
    }
};

} // namespace

std::shared_ptr<MainScreen> MainScreen::create(ShellEnvironment& env, std::string* error) {
    auto classes = std::make_shared<platform::ClassSpace>("shell");
    if (const auto failed = classes->loadArtFolder(env.resourceDir / "shell")) {
        if (error != nullptr) {
            *error = failed->text();
        }
        return nullptr;
    }
    // The shell's popups and panels over a page take every press beside them while they show.
    for (const char* panel : {"promoyes", "news_panel", "rateuspanel", "loginpopup", "pauseMc", "popupMc",
                              "updatePop", "rewardPanel1", "mailpop", "exit_mc", "privacyMc", "socialMc",
                              "skipyes_mc", "walkthrough_mc", "skipvideo_mc", "retrievePop", "syncpop_mc"}) {
        coverWithBackdrop(*classes, panel);
    }
    addLanguageClasses(*classes);
    addSmallClipClasses(*classes);
    RewardOffers::addClasses(*classes);
    classes->add<Tamsel>("Tamsel");
    classes->add("MainScreen", [&env] { return std::make_shared<MainScreen>(env); });
    auto screen = std::dynamic_pointer_cast<MainScreen>(classes->create("MainScreen"));
    screen->shellClasses_ = classes;
    return screen;
}

MainScreen::MainScreen(ShellEnvironment& env)
    : ShellCore(env.storage), env_(env), areas_(std::make_unique<Areas>()) {
    setName("MainScreen");
    setTotalFrames(kMainScreenFrames);
    registerPageActions();
}

MainScreen::~MainScreen() = default;

std::shared_ptr<platform::Clip> MainScreen::makeKeptClip(std::string_view className) const {
    auto clip = shellClasses_ ? shellClasses_->create(className) : nullptr;
    if (clip == nullptr) {
        clip = std::make_shared<platform::Clip>();
        clip->setClassName(std::string(className));
    }
    clip->setName(std::string(className));
    return clip;
}

void MainScreen::registerPageActions() {
    frameAction(kLogoFrame, [this] { startupChain().logoFrame(); });
    frameAction(kDeclaration, [this] { startupChain().declarationPage(); });
    frameAction(kPurchase, [this] { startupChain().purchasePage(); });
    frameAction(kGanalytics, [this] { startupChain().ganalyticsPage(); });
    frameAction(kAdmob, [this] { startupChain().admobPage(); });
    frameAction(kPromote, [this] { startupChain().promotePage(); });
    frameAction(kCoremob, [this] { startupChain().coremobPage(); });
    frameAction(kNative, [this] { startupChain().nativePage(); });
    frameAction(kHelpPage, [this] { startupChain().pageWithoutSetUp(); });
    frameAction(kUnusedPage, [this] { startupChain().pageWithoutSetUp(); });
    // A frame has one numbered action: the home page and the game page stop and hide the banner in
    // their own set-ups, the language page before its label's set-up.
    frameAction(kGamePage, [this] { levelLoader().gamePage(); });
    frameAction(kLangPage, [this] {
        stop();
        outerfalse();
    });
    frameAction("lang", [this] { language().languagePage(); });
    frameAction("help", [this] { settings().helpPage(); });
    frameAction(kGameSelection, [this] { homePage().gameselectionPage(); });
}

MainScreen* MainScreen::above(const platform::DisplayObject& object) {
    for (platform::DisplayObject* up = object.parent(); up != nullptr; up = up->parent()) {
        if (auto* main = dynamic_cast<MainScreen*>(up)) {
            return main;
        }
    }
    return nullptr;
}

std::shared_ptr<platform::Clip> MainScreen::placedClip(std::string_view name) const {
    return child<platform::Clip>(name);
}

bool MainScreen::levelLoaded() const {
    const auto holder = placedClip("MC1");
    return holder && holder->numChildren() > 0;
}

void MainScreen::goAfter(platform::Millis delay, std::string_view label) {
    // Owned by the main screen, so nothing fires once it has left the stage.
    after(delay, [this, page = std::string(label)] { gotoAndStop(page); });
}

} // namespace shell

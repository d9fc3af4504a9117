// The main screen's shape: its frames and labels, the clips its pages place, and one page action per
// frame.
#include "shell/main_screen.h"

#include "platform/runtime/text_field.h"

namespace shell {

namespace {

// The logo animation of the logo frame: it rests on frame 1 and, played from frame 2, ends the logo
// at its last frame by sending the main screen to "declaration".
class Tamsel : public platform::Clip {
public:
    static constexpr int kFrames = 97;

    Tamsel() {
        setClassName("Tamsel");
        setName("Tamsel");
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

std::shared_ptr<platform::Clip> makeClip(std::string name, int frames,
                                         std::vector<platform::Placement> children = {}) {
    auto c = std::make_shared<platform::Clip>();
    c->setName(name);
    c->setClassName(std::move(name));
    c->setTotalFrames(frames);
    for (auto& child : children) {
        c->place(std::move(child));
    }
    return c;
}

platform::Placement artChild(std::string name, int frames = 1) {
    return {name, 1, 0, [name, frames] { return makeClip(name, frames); }};
}

} // namespace

MainScreen::MainScreen(ShellEnvironment& env) : ShellCore(env.storage), env_(env) {
    setName("MainScreen");
    setClassName("MainScreen");
    setTotalFrames(kMainScreenFrames);
    const std::pair<int, const char*> labels[] = {
        {kDeclaration, "declaration"},
        {kPurchase, "purchase"},
        {kGanalytics, "ganalytics"},
        {kAdmob, "admob"},
        {kPromote, "promote"},
        {kCoremob, "coremob"},
        {kNative, "native"},
        {kHelpPage, "help"},
        {kGameSelection, "gameselection"},
        {kGamePage, "game page"},
        {kLangPage, "lang"},
    };
    for (const auto& [frame, label] : labels) {
        setLabel(label, frame);
    }
    placeArt();
    registerPageActions();
}

MainScreen::~MainScreen() = default;

void MainScreen::placeArt() {
    const auto everyPage = [this](platform::Placement p) {
        p.from = kLogoFrame;
        p.to = kMainScreenFrames;
        place(std::move(p));
    };
    const auto pages = [this](platform::Placement p, int from, int to) {
        p.from = from;
        p.to = to;
        place(std::move(p));
    };

    pages({"Tamsel", 1, 1, [] { return std::make_shared<Tamsel>(); }}, kLogoFrame, kLogoFrame);
    pages(artChild("titlelogo", 2), kDeclaration, kNative);
    pages({"vtxt", 1, 0,
           [] {
               auto text = std::make_shared<platform::TextField>();
               text->setName("vtxt");
               return text;
           }},
          kDeclaration, kNative);

    everyPage({"popupMc", 1, 0, [] { return makeClip("popupMc", 1, {artChild("continu")}); }});
    everyPage({"pauseMc", 1, 0, [] { return makeClip("pauseMc", 1, {artChild("MC")}); }});
    everyPage(artChild("OuterFrame"));
    everyPage(
        {"newReleaseButton", 1, 0, [] { return makeClip("newReleaseButton", 1, {artChild("txt1", 25)}); }});
    everyPage(artChild("OutMc"));
    everyPage(artChild("NewDummy"));
    everyPage(artChild("mailpop"));
    everyPage(artChild("rateuspanel"));
    everyPage({"saveMc", 1, 0, [] { return makeClip("saveMc", 1, {artChild("mc", 2)}); }});
    everyPage(artChild("settMC", 2));
    everyPage(artChild("promoyes", 2));

    pages(artChild("gameselection"), kGameSelection, kGameSelection);
    pages(artChild("MC1"), kGamePage, kGamePage);
    pages(artChild("Titlecontinue5", 25), kGameSelection, kLangPage);
    pages(artChild("languagePanel"), kGameSelection, kLangPage);
}

void MainScreen::registerPageActions() {
    frameAction(kLogoFrame, [this] { logoFrame(); });
    frameAction(kDeclaration, [this] { declarationPage(); });
    frameAction(kPurchase, [this] { purchasePage(); });
    frameAction(kGanalytics, [this] { ganalyticsPage(); });
    frameAction(kAdmob, [this] { admobPage(); });
    frameAction(kPromote, [this] { promotePage(); });
    frameAction(kCoremob, [this] { coremobPage(); });
    frameAction(kNative, [this] { nativePage(); });
    frameAction(kHelpPage, [this] { pageWithoutSetUp(); });
    frameAction(kUnusedPage, [this] { pageWithoutSetUp(); });
    // The home page, the game page and the language page begin by hiding the banner; the rest of
    // each is its own.
    for (int page : {kGameSelection, kGamePage, kLangPage}) {
        frameAction(page, [this] {
            stop();
            outerfalse();
        });
    }
}

std::shared_ptr<platform::Clip> MainScreen::placedClip(std::string_view name) const {
    return child<platform::Clip>(name);
}

void MainScreen::goAfter(platform::Millis delay, std::string_view label) {
    // Owned by the main screen, so nothing fires once it has left the stage.
    after(delay, [this, page = std::string(label)] { gotoAndStop(page); });
}

} // namespace shell

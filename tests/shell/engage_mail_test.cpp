// The support mail: its texts per language, and the mailto address that carries any text intact,
// sent from the contact popup, the settings panel's contact page and the privacy pages.
#include "services/contact_mail.h"
#include "services/privacy_pages.h"
#include "tests/shell/press.h"
#include "tests/shell/shell_run.h"

#include <gtest/gtest.h>

namespace shell {
namespace {

// The value of one query key of an address, percent-decoded.
std::string decodedQueryValue(const std::string& address, const std::string& key) {
    const std::size_t query = address.find('?');
    // The search starts at the question mark, so text in the recipient part cannot be taken for a
    // key.
    std::size_t at = address.find(key + "=", query);
    // The function returns a string, and gtest's fatal assertions work only in functions returning
    // void, hence EXPECT.
    EXPECT_NE(at, std::string::npos) << key;
    at += key.size() + 1;
    // For the last key there is no further &, so find gives npos and the length is far too large;
    // substr then simply stops at the end of the address.
    const std::string raw = address.substr(at, address.find('&', at) - at);
    std::string out;
    for (std::size_t i = 0; i < raw.size(); ++i) {
        // Takes an escape only when two characters follow the sign. For %26 the hex digits give
        // 38, the code of &, and i skips both digits. A plus sign is copied unchanged, so a space
        // sent as + would fail the comparison.
        if (raw[i] == '%' && i + 2 < raw.size()) {
            out += static_cast<char>(std::stoi(raw.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            out += raw[i];
        }
    }
    return out;
}

TEST(ContactMail, EnglishBodyIsTheTwelveLinesWithTheTitleAndVersion) {
    const auto texts = contactTexts("english", "1.2", {});
    ASSERT_TRUE(texts);
    EXPECT_EQ(texts->gameName, "Quorvex");
    EXPECT_EQ(texts->subject, "Regarding Issue/Feedback");
    EXPECT_EQ(texts->body, "Device OS : \nDevice Manufacturer : \nDevice Model : \n\nHello Tamsel,\n\n"
                           "Game: Quorvex\nFor Version: 1.2\n\nWrite Your Issue : \nFor Level: \nComment : ");
    // The greeting part has to be the exact tail of the body, so the two are compared from the
    // end.
    EXPECT_EQ(texts->body.substr(texts->body.size() - texts->greetingPart.size()), texts->greetingPart);
}

TEST(ContactMail, EveryLanguageHasTwelveLinesAndAnUnknownKeyHasNone) {
    for (const char* key : {"english",
                            "arabic",
                            "french",
                            "german",
                            "greek",
                            "italian",
                            "polish",
                            "portuguese",
                            "russian",
                            "turkish",
                            "Chinesesimplified",
                            "Chinesetraditional",
                            "danish",
                            "japanese",
                            "korean",
                            "malay",
                            "spanish",
                            "swedish",
                            "vietnamese",
                            "dutch",
                            "czech",
                            "hindi",
                            "thailand",
                            "hungarian",
                            "indonesia"}) {
        SCOPED_TRACE(key);
        const auto texts = contactTexts(key, "3.4", {});
        ASSERT_TRUE(texts);
        // Twelve lines have eleven breaks between them, the last line ending without one.
        EXPECT_EQ(std::count(texts->body.begin(), texts->body.end(), '\n'), 11);
        EXPECT_NE(texts->body.find("Quorvex"), std::string::npos);
        EXPECT_NE(texts->body.find("3.4"), std::string::npos);
        // Both sides are booleans: the name must be missing from the greeting for korean and
        // present for every other key.
        EXPECT_EQ(texts->greetingPart.find("Tamsel") == std::string::npos, std::string(key) == "korean");
    }
    // An unknown key gives an empty result and does not fall back to English.
    EXPECT_FALSE(contactTexts("klingon", "1.0", {}));
}

TEST(ContactMail, AddressDecodesBackToTheSameSubjectAndBody) {
    // The subject and body hold the characters that would split or cut short an address if they
    // went in raw, along with line breaks and multi-byte letters.
    const std::string subject = "Q&A #1? 50% off";
    const std::string body = "Line one & more\nzweite Zeile: Größe?\n#3 = 4+5 / Ünïcødé 日本";
    const std::string address =
        contactMailAddress({"help@x.invalid", "a@x.invalid", "b@x.invalid"}, subject, body);
    // The first recipient goes into the path and the remaining ones are joined with a comma as cc.
    EXPECT_EQ(address.rfind("mailto:help@x.invalid?cc=a@x.invalid,b@x.invalid&subject=", 0), 0u) << address;
    EXPECT_EQ(address.find_first_of("#\n ", 0), std::string::npos) << address;
    // Two separators for three keys and a single question mark: those inside the subject and body
    // must have been escaped.
    EXPECT_EQ(std::count(address.begin(), address.end(), '&'), 2);
    EXPECT_EQ(std::count(address.begin(), address.end(), '?'), 1);
    EXPECT_EQ(decodedQueryValue(address, "subject"), subject);
    EXPECT_EQ(decodedQueryValue(address, "body"), body);
}

// The folder comes before the run that is built on it, and the walk to the home page happens in
// the constructor body, when both exist.
struct OnTheHomePage {
    OnTheHomePage() { run::toTheHomePage(run); }
    MainScreen& main() { return *run.main; }
    // Returns every address opened since the start, so the counts in the tests add up over several
    // presses.
    std::vector<std::string> opened() { return run.recorder.matching("url open "); }
    run::StorageFolder folder;
    run::ShellRun run{folder};
};

TEST(ContactMail, ContactPopupSendsTheTextsAsLastBuiltAndItsCloseHidesIt) {
    OnTheHomePage home;
    MainScreen& main = home.main();
    main.languge = "french";
    // Builds the texts for the language set at this moment. Changing the language afterwards does
    // not touch them, so the mail below is still in French.
    main.ContactDetails();
    main.languge = "german"; // the panels send what was last built
    main.shellHandle().contactfn();
    const auto popup = main.placedClip("mailpop");
    ASSERT_TRUE(run::press(popup->child("mailTamsel")));
    ASSERT_EQ(home.opened().size(), 1u);
    const std::string address = home.opened()[0].substr(std::string("url open ").size());
    EXPECT_EQ(decodedQueryValue(address, "subject"), "Concernant un problème/avis");
    EXPECT_EQ(decodedQueryValue(address, "body"), main.MySpecs);

    ASSERT_TRUE(run::press(popup->child("fbTamsel")));
    ASSERT_TRUE(run::press(popup->child("WappTamsel")));
    // The mail and the two links together make three.
    EXPECT_EQ(home.opened().size(), 3u);
    EXPECT_TRUE(popup->visible()) << "a link leaves the popup open";
    ASSERT_TRUE(run::press(popup->child("btnClose")));
    EXPECT_FALSE(popup->visible());
}

TEST(ContactMail, SettingsContactPageSendsAndItsCloseReturnsToTheFirstFrame) {
    OnTheHomePage home;
    MainScreen& main = home.main();
    main.settingmcfun();
    const auto settings = main.placedClip("settMC");
    ASSERT_TRUE(run::press(settings->child("contact")));
    // The contact page is the second frame, and its buttons are reached through the settings
    // panel's own mailpop, not the separately placed popup of the same name. Closing it goes back
    // to frame 1 instead of hiding the panel.
    ASSERT_EQ(settings->currentFrame(), 2);
    ASSERT_TRUE(run::press(settings->child("mailpop.mailTamsel")));
    EXPECT_EQ(home.opened().size(), 1u);
    ASSERT_TRUE(run::press(settings->child("mailpop.btnClose")));
    EXPECT_EQ(settings->currentFrame(), 1);
}

TEST(ContactMail, PrivacyContactLinkRebuildsTheTextsFirst) {
    OnTheHomePage home;
    MainScreen& main = home.main();
    // Only the language changes and ContactDetails is not called here, so a Spanish subject shows
    // that the privacy path rebuilt the texts itself, unlike the contact popup.
    main.languge = "spanish";
    main.privacyPages().ShowPrivacyPop();
    main.privacyPages().PrivacyCtFun();
    ASSERT_EQ(home.opened().size(), 1u);
    const std::string address = home.opened()[0].substr(std::string("url open ").size());
    EXPECT_EQ(decodedQueryValue(address, "subject"), "Sobre problema/comentarios");
}

} // namespace
} // namespace shell

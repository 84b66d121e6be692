/*
 * Pins down which links the app opens and how its small settings behave. The static URL check is
 * tried alone first, then through OpenURL, where RecordingApp keeps the links it opened so that a
 * test can compare them. Mail links need a check on the app object instead, because the permitted
 * address is state of that object. A LogCapture has to exist before the calls whose lines a test
 * looks for.
 */
#include <gtest/gtest.h>

#include "platform/DesktopApp.h"
#include "platform/Log.h"
#include "platform/RecordingApp.h"

namespace rw::platform {
namespace {

// The scheme matches in either case, and a port, a user part, a comma, a plus, a percent escape
// and a fragment all pass.
TEST(AppUrlTest, AllowsPlainWebAndStoreLinks) {
    for (const char* url :
         {"https://discord.gg/abc123", "http://127.0.0.1:8080/config?v=1", "market://details?id=com.ringward.game",
          "HTTPS://Example.com/Path_x-y.z~", "https://example.com/a%20b#top", "https://user@example.com/a,b+c=d"}) {
        EXPECT_TRUE(App::IsAllowedUrl(url)) << url;
    }
}

// Three groups: a wrong scheme, a malformed start (a leading space or dash, an empty host, a
// single slash), and a good start followed by a character that is not permitted. The ampersand is
// among those characters, so a link with two query parameters does not pass. Letters outside ASCII
// are refused as raw bytes.
TEST(AppUrlTest, RefusesOtherSchemesAndAnythingAShellCouldInterpret) {
    for (const char* url : {"file:///etc/passwd",
                            "javascript:alert(1)",
                            "mailto:support@example.com",
                            "data:text/html,hi",
                            "ftp://example.com",
                            "xdg-open https://example.com",
                            "-https://example.com",
                            " https://example.com",
                            "https://",
                            "https:///etc/passwd",
                            "http:/example.com",
                            "https://example.com/;rm -rf ~",
                            "https://example.com/$(reboot)",
                            "https://example.com/`id`",
                            "https://example.com/a|b",
                            "https://example.com/a&b",
                            "https://example.com/\"q\"",
                            "https://example.com/'q'",
                            "https://example.com/a\nb",
                            "https://example.com/a\\b",
                            "https://example.com/<script>",
                            "https://example.com/\xc3\xa9",
                            "https://example.com/a\tb",
                            ""}) {
        EXPECT_FALSE(App::IsAllowedUrl(url)) << url;
    }
}

TEST(AppTest, OpenURLLaunchesOnlyAllowedLinks) {
    RecordingApp app;
    LogCapture log;

    EXPECT_FALSE(app.OpenURL("file:///home"));
    EXPECT_TRUE(log.Contains("Refused to open the link \"file:///home\""));
    EXPECT_TRUE(app.OpenURL("market://details?id=" + app.Identifier()));

    // Holds one entry because the refused file link is not recorded.
    EXPECT_EQ(app.OpenedUrls(), std::vector<std::string>{"market://details?id=com.ringward.game"});
}

// Mail links go only to the one address the game configures, with at most a subject; the address itself must
// be plain, or no mail link opens at all.
TEST(AppTest, MailLinksGoOnlyToTheConfiguredAddress) {
    RecordingApp app;
    EXPECT_FALSE(app.IsAllowedLink("mailto:help@ringward.example"));  // nothing configured yet
    ASSERT_TRUE(app.SetMailAddress("help@ringward.example"));
    // The address is compared without regard to case, before the at sign as well as after it.
    for (const char* url : {"mailto:help@ringward.example", "MAILTO:Help@Ringward.Example",
                            "mailto:help@ringward.example?subject=Ringward%20help%200.1"}) {
        EXPECT_TRUE(app.IsAllowedLink(url)) << url;
    }
    // Covers another recipient, a longer domain that merely begins with the right one, a second
    // recipient, a second header, a header other than subject, and a raw space or question mark in
    // the subject.
    for (const char* url :
         {"mailto:other@ringward.example", "mailto:help@ringward.example.evil",
          "mailto:help@ringward.example,other@x.example", "mailto:help@ringward.example?subject=a&cc=other@x.example",
          "mailto:help@ringward.example?body=hi", "mailto:help@ringward.example?subject=a b",
          "mailto:help@ringward.example?subject=a?b", "file:///etc/passwd"}) {
        EXPECT_FALSE(app.IsAllowedLink(url)) << url;
    }
    // MailLink escapes the subject, so its & and ? become %26 and %3F and cannot be read as link
    // syntax. That is why the result passes the check that refuses them raw.
    EXPECT_EQ(App::MailLink("help@ringward.example", "Hi & bye?"),
              "mailto:help@ringward.example?subject=Hi%20%26%20bye%3F");
    EXPECT_TRUE(app.OpenURL(App::MailLink("help@ringward.example", "Hi & bye?")));

    LogCapture log;
    // A refused address also drops the good one set earlier: after this loop the link that opened
    // above is refused.
    for (const char* address : {"help@ringward.example?cc=x@y.z", "no-at-sign", "@ringward.example", "a@b",
                                "a b@ringward.example", "a@ringward..example", "a@@ringward.example"}) {
        EXPECT_FALSE(app.SetMailAddress(address)) << address;
    }
    EXPECT_TRUE(log.Contains("Refused the mail address \"no-at-sign\"; mail links stay closed"));
    EXPECT_FALSE(app.IsAllowedLink("mailto:help@ringward.example"));
    EXPECT_EQ(app.OpenedUrls().size(), 1u);
}

TEST(AppTest, TheDesktopOnlyLogsStoreLinks) {
    DesktopApp app;
    LogCapture log;
    // The result is true although nothing is launched, so a caller sees success on a platform
    // without a store.
    EXPECT_TRUE(app.OpenURL("market://details?id=com.ringward.game"));
    EXPECT_TRUE(log.Contains("Store link (no store on this platform): market://details?id=com.ringward.game"));
}

// Focus starts as true, so the first call changes nothing. Of the four calls just the second and
// the last raise the event, giving false, true.
TEST(AppTest, FocusChangesAreRaisedOnce) {
    RecordingApp app;
    std::vector<bool> seen;
    app.FocusChanged().Add([&](bool focused) { seen.push_back(focused); });

    app.SetFocus(true);
    app.SetFocus(false);
    app.SetFocus(false);
    app.SetFocus(true);

    EXPECT_EQ(seen, (std::vector<bool>{false, true}));
    EXPECT_TRUE(app.HasFocus());
}

TEST(AppTest, SettingsAndFlags) {
    RecordingApp app;
    EXPECT_EQ(App::Version(), RW_VERSION);
    EXPECT_EQ(app.Identifier(), "com.ringward.game");
    app.SetIdentifier("com.ringward.test");
    EXPECT_EQ(app.Identifier(), "com.ringward.test");

    // Without a check installed the app counts as reachable.
    EXPECT_TRUE(app.IsReachable());
    bool online = false;
    // The lambda refers to the local flag, so flipping it between two queries shows that the check
    // runs again for each query and its answer is not cached.
    app.SetReachabilityCheck([&] { return online; });
    EXPECT_FALSE(app.IsReachable());
    online = true;
    EXPECT_TRUE(app.IsReachable());

    app.SetClipboard("{\"Upgrade_Attack\":1}");
    EXPECT_EQ(app.Clipboard(), "{\"Upgrade_Attack\":1}");

    EXPECT_FALSE(app.QuitRequested());
    app.Quit();
    EXPECT_TRUE(app.QuitRequested());
}

}  // namespace
}  // namespace rw::platform

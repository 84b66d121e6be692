#include <gtest/gtest.h>

#include "platform/DesktopApp.h"
#include "platform/Log.h"
#include "platform/RecordingApp.h"

namespace rw::platform {
namespace {

TEST(AppUrlTest, AllowsPlainWebAndStoreLinks) {
    for (const char* url :
         {"https://discord.gg/abc123", "http://127.0.0.1:8080/config?v=1", "market://details?id=com.ringward.game",
          "HTTPS://Example.com/Path_x-y.z~", "https://example.com/a%20b#top", "https://user@example.com/a,b+c=d"}) {
        EXPECT_TRUE(App::IsAllowedUrl(url)) << url;
    }
}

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

    EXPECT_EQ(app.OpenedUrls(), std::vector<std::string>{"market://details?id=com.ringward.game"});
}

TEST(AppTest, TheDesktopOnlyLogsStoreLinks) {
    DesktopApp app;
    LogCapture log;
    EXPECT_TRUE(app.OpenURL("market://details?id=com.ringward.game"));
    EXPECT_TRUE(log.Contains("Store link (no store on this platform): market://details?id=com.ringward.game"));
}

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

    EXPECT_TRUE(app.IsReachable());
    bool online = false;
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

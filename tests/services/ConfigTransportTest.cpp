#include "services/ConfigTransport.h"

#include <gtest/gtest.h>

#include <string>

#include "TempDir.h"
#include "services/ConfigUrl.h"
#include "services/FileConfigTransport.h"
#include "services/HttpConfigTransport.h"

namespace rw {
namespace {
using platform::testing::TempDir;

struct AcceptedUrl {
    std::string text;
    ConfigUrl::Scheme scheme;
    std::string host;
    uint16_t port;
    std::string path;
};

TEST(ConfigUrlTest, AcceptsFileHttpAndHttpsAddresses) {
    const AcceptedUrl cases[] = {
        {"file:///opt/ringward/assets/remote/config.json", ConfigUrl::Scheme::File, "", 0,
         "/opt/ringward/assets/remote/config.json"},
        {"file://localhost/tmp/config.json", ConfigUrl::Scheme::File, "", 0, "/tmp/config.json"},
        {"FILE:///tmp/my config.json", ConfigUrl::Scheme::File, "", 0, "/tmp/my config.json"},
        {"http://127.0.0.1:8080/config.json", ConfigUrl::Scheme::Http, "127.0.0.1", 8080, "/config.json"},
        {"https://config.ringward.example/v1/config.json?build=0.1.0", ConfigUrl::Scheme::Https,
         "config.ringward.example", 443, "/v1/config.json?build=0.1.0"},
        {"http://localhost", ConfigUrl::Scheme::Http, "localhost", 80, "/"},
        {"HTTPS://example.com?x=1", ConfigUrl::Scheme::Https, "example.com", 443, "/?x=1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        std::string error;
        const auto url = ConfigUrl::Parse(c.text, error);
        ASSERT_TRUE(url) << error;
        EXPECT_EQ(url->scheme, c.scheme);
        EXPECT_EQ(url->host, c.host);
        EXPECT_EQ(url->port, c.port);
        EXPECT_EQ(url->path, c.path);
    }
}

TEST(ConfigUrlTest, RefusesEverythingThatIsNotAPlainFileOrWebAddress) {
    const std::pair<std::string, std::string> cases[] = {
        {"ftp://example.com/config.json", "only file://, http:// and https:// addresses are allowed"},
        {"javascript://alert(1)", "only file://, http:// and https:// addresses are allowed"},
        {"/etc/passwd", "only file://, http:// and https:// addresses are allowed"},
        {"", "only file://, http:// and https:// addresses are allowed"},
        {"file://relative/config.json", "a file:// address needs an absolute path"},
        {"file://", "a file:// address needs an absolute path"},
        {std::string("file:///tmp/a\nb"), "the path holds control characters"},
        {"http:///config.json", "the host must be letters, digits, dots and dashes"},
        {"http://user:secret@example.com/config.json", "the port must be a number from 1 to 65535"},
        {"http://user@example.com/config.json", "the host must be letters, digits, dots and dashes"},
        {"http://exa mple.com/", "the host must be letters, digits, dots and dashes"},
        {"http://$(reboot)/", "the host must be letters, digits, dots and dashes"},
        {"http://example.com:0/", "the port must be a number from 1 to 65535"},
        {"http://example.com:70000/", "the port must be a number from 1 to 65535"},
        {"http://example.com:/", "the port must be a number from 1 to 65535"},
        {"http://example.com/a b", "the path holds characters that are not allowed in an address"},
        {"http://example.com/a\r\nX-Injected: 1", "the path holds characters that are not allowed in an address"},
        {"http://example.com/\"quoted\"", "the path holds characters that are not allowed in an address"},
        {"http://example.com/#fragment", "the path holds characters that are not allowed in an address"},
    };
    for (const auto& [text, reason] : cases) {
        SCOPED_TRACE(text);
        std::string error;
        EXPECT_FALSE(ConfigUrl::Parse(text, error));
        EXPECT_EQ(error, reason);
    }
}

TEST(ConfigTransportTest, TheSchemeChoosesTheTransport) {
    std::string error;
    const auto file = ConfigTransport::ForUrl("file:///tmp/config.json", error);
    ASSERT_NE(dynamic_cast<FileConfigTransport*>(file.get()), nullptr);
    EXPECT_TRUE(file->IsReachable());
    EXPECT_FALSE(file->BlocksCaller());
    const auto web = ConfigTransport::ForUrl("https://example.com/config.json", error);
    ASSERT_NE(dynamic_cast<HttpConfigTransport*>(web.get()), nullptr);
    EXPECT_TRUE(web->BlocksCaller());
    EXPECT_EQ(ConfigTransport::ForUrl("gopher://example.com/", error), nullptr);
}

TEST(FileConfigTransportTest, ReadsARegularFile) {
    TempDir dir;
    TempDir::WriteText(dir / "config.json", R"({"min_allowed_version": "0.0.2"})");
    const auto download = FileConfigTransport(dir / "config.json").Fetch();
    EXPECT_TRUE(download.ok);
    EXPECT_EQ(download.body, R"({"min_allowed_version": "0.0.2"})");
}

TEST(FileConfigTransportTest, RefusesWhatIsNotAReadableRegularFileOfBoundedSize) {
    TempDir dir;
    TempDir::WriteText(dir / "huge.json", std::string(ConfigTransport::kMaxDocumentBytes + 1, ' '));
    const std::pair<std::filesystem::path, std::string> cases[] = {
        {dir / "missing.json", "No such file or directory"},
        {dir.Path(), "it is a directory, not a regular file"},
        {"/dev/zero", "it is a device, not a regular file"},
        {dir / "huge.json", "larger than the size limit"},
    };
    for (const auto& [path, reason] : cases) {
        SCOPED_TRACE(path.string());
        const auto download = FileConfigTransport(path).Fetch();
        EXPECT_FALSE(download.ok);
        EXPECT_EQ(download.error.rfind("Cannot read " + path.string() + ": " + reason, 0), 0u) << download.error;
    }
}

TEST(FileConfigTransportTest, ADocumentAtTheSizeLimitIsRead) {
    TempDir dir;
    TempDir::WriteText(dir / "full.json", std::string(ConfigTransport::kMaxDocumentBytes, ' '));
    EXPECT_TRUE(FileConfigTransport(dir / "full.json").Fetch().ok);
}

}  // namespace
}  // namespace rw

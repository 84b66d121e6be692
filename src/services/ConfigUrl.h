#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace rw {

// The address of the remote configuration document, checked before anything reads it. Only file://
// (an absolute path), http:// and https:// are accepted; a host is plain letters, digits, dots and dashes
// with an optional port, and a request path holds no spaces, quotes or control characters, so nothing
// read from the command line can reach a request line, a header or anything but a file open.
struct ConfigUrl {
    enum class Scheme { File, Http, Https };

    Scheme scheme = Scheme::File;
    std::string host;   // empty for file://
    uint16_t port = 0;  // 0 for file://
    std::string path;   // the file for file://, the request target for http(s)://

    // None, with the reason in `error`, for an address that does not pass.
    static std::optional<ConfigUrl> Parse(std::string_view text, std::string& error);

    // "http://host:port", the part that opens a connection.
    std::string Origin() const;
};

}  // namespace rw

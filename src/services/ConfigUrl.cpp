/*
 * Splits an address into scheme, host, port and path, accepting only characters on a list of
 * allowed ones. Parse reads the scheme and hands the rest to ParseFile or ParseHttp; the first
 * check that fails writes its reason to `error` and gives none.
 */
#include "services/ConfigUrl.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace rw {
namespace {
constexpr std::string_view kSeparator = "://";
constexpr std::string_view kLocalhost = "localhost";
// Unreserved characters and the delimiters a request target may hold; no '#', quote, space, '<', '>',
// '\', '^', '`', '{', '|' or '}'.
constexpr std::string_view kPathPunctuation = "-._~!$&'()*+,;=:@/?%";

// The cast matters where char is signed: bytes of UTF-8 text from 0x80 up would be negative and
// count as control characters, refusing file paths with accented letters.
bool IsControl(char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; }

// std::isalnum is undefined for negative values other than EOF, hence the cast.
bool IsAlnum(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }

bool IsHostCharacter(char c) { return IsAlnum(c) || c == '.' || c == '-'; }

bool IsPathCharacter(char c) { return IsAlnum(c) || kPathPunctuation.find(c) != std::string_view::npos; }

std::string Lowercase(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

std::optional<ConfigUrl::Scheme> SchemeOf(std::string_view name) {
    const std::string lower = Lowercase(name);
    if (lower == "file") return ConfigUrl::Scheme::File;
    if (lower == "http") return ConfigUrl::Scheme::Http;
    if (lower == "https") return ConfigUrl::Scheme::Https;
    return std::nullopt;
}

std::optional<ConfigUrl> ParseFile(std::string_view rest, std::string& error) {
    // file:///path and file://localhost/path name the same file.
    if (Lowercase(rest.substr(0, kLocalhost.size())) == kLocalhost) rest.remove_prefix(kLocalhost.size());
    // Any host other than localhost is refused here, since the rest then starts with a letter
    // instead of a slash. The path is kept as written, so %20 is not turned into a space.
    if (rest.empty() || rest.front() != '/') {
        error = "a file:// address needs an absolute path";
        return std::nullopt;
    }
    if (std::any_of(rest.begin(), rest.end(), IsControl)) {
        error = "the path holds control characters";
        return std::nullopt;
    }
    return ConfigUrl{ConfigUrl::Scheme::File, "", 0, std::string(rest)};
}

// from_chars refuses signs and values above 65535. Comparing `end` with the end of the text
// refuses trailing characters, as in "80x".
bool ParsePort(std::string_view digits, uint16_t& port) {
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), port);
    return !digits.empty() && error == std::errc() && end == digits.data() + digits.size() && port != 0;
}

std::optional<ConfigUrl> ParseHttp(ConfigUrl::Scheme scheme, std::string_view rest, std::string& error) {
    // npos is the largest size_t, so the minimum picks whichever mark comes first, and stays npos
    // when there is neither.
    const size_t pathStart = std::min(rest.find('/'), rest.find('?'));
    const std::string_view authority = rest.substr(0, pathStart);
    const std::string_view target = pathStart == std::string_view::npos ? "/" : rest.substr(pathStart);
    // The first colon ends the host. A user name with a password fails the port check, and a
    // bracketed IPv6 address fails the host check on its "[".
    const size_t colon = authority.find(':');
    const std::string_view host = authority.substr(0, colon);
    ConfigUrl url{scheme, std::string(host), static_cast<uint16_t>(scheme == ConfigUrl::Scheme::Https ? 443 : 80),
                  std::string(target)};
    if (host.empty() || !std::all_of(host.begin(), host.end(), IsHostCharacter)) {
        error = "the host must be letters, digits, dots and dashes";
        return std::nullopt;
    }
    if (colon != std::string_view::npos && !ParsePort(authority.substr(colon + 1), url.port)) {
        error = "the port must be a number from 1 to 65535";
        return std::nullopt;
    }
    if (!std::all_of(target.begin(), target.end(), IsPathCharacter)) {
        error = "the path holds characters that are not allowed in an address";
        return std::nullopt;
    }
    // A request target must start with a slash: "host?x=1" gets the path "/?x=1". front() is
    // defined because the target is "/" or starts at the mark found above.
    if (target.front() == '?') url.path = "/" + url.path;
    return url;
}
}  // namespace

// Splits at the first "://"; the scheme's letter case does not matter.
std::optional<ConfigUrl> ConfigUrl::Parse(std::string_view text, std::string& error) {
    const size_t separator = text.find(kSeparator);
    const std::optional<Scheme> scheme =
        separator == std::string_view::npos ? std::nullopt : SchemeOf(text.substr(0, separator));
    if (!scheme) {
        error = "only file://, http:// and https:// addresses are allowed";
        return std::nullopt;
    }
    const std::string_view rest = text.substr(separator + kSeparator.size());
    return *scheme == Scheme::File ? ParseFile(rest, error) : ParseHttp(*scheme, rest, error);
}

// The port is written even when it is the scheme's default, as in "host:443".
std::string ConfigUrl::Origin() const {
    return std::string(scheme == Scheme::Https ? "https" : "http") + "://" + host + ":" + std::to_string(port);
}

}  // namespace rw

#include "platform/App.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "platform/Log.h"

namespace rw::platform {
namespace {
constexpr std::string_view kStoreScheme = "market://";
constexpr std::array<std::string_view, 3> kSchemes = {"http://", "https://", kStoreScheme};
// Unreserved and the delimiters that links need; no quote, space, $, ;, &, |, `, (, ), <, >, \, * or !.
constexpr std::string_view kUrlPunctuation = "-._~:/?#[]@+,=%";

bool IsUrlCharacter(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || kUrlPunctuation.find(c) != std::string_view::npos;
}

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(b)) == a;
           });
}
}  // namespace

std::string App::Version() { return RW_VERSION; }

bool App::IsAllowedUrl(std::string_view url) {
    const auto scheme = std::find_if(kSchemes.begin(), kSchemes.end(),
                                     [url](std::string_view s) { return StartsWithIgnoringCase(url, s); });
    if (scheme == kSchemes.end()) return false;
    const std::string_view rest = url.substr(scheme->size());
    if (rest.empty() || rest.front() == '/' || rest.front() == '?' || rest.front() == '#') return false;
    return std::all_of(url.begin(), url.end(), IsUrlCharacter);
}

bool App::IsStoreLink(std::string_view url) { return StartsWithIgnoringCase(url, kStoreScheme); }

bool App::OpenURL(std::string_view url) {
    if (!IsAllowedUrl(url)) {
        Log::Warning("Refused to open the link \"" + std::string(url) + "\"");
        return false;
    }
    return Launch(std::string(url));
}

void App::SetFocus(bool focused) {
    if (focused == focused_) return;
    focused_ = focused;
    focusChanged_.Raise(focused);
}

}  // namespace rw::platform

/*
 * Decides which links may leave the game and launches those that pass. OpenURL asks IsAllowedLink,
 * which takes a web or store link by its scheme and characters, or a mail link whose address
 * matches the one kept by SetMailAddress; a refusal is logged and does not reach Launch. MailLink
 * writes links in the form that check accepts, so one built for the kept address passes. Focus is
 * separate: SetFocus stores the state and raises the change to listeners.
 */
#include "platform/App.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "platform/Log.h"

namespace rw::platform {
namespace {
constexpr std::string_view kStoreScheme = "market://";
constexpr std::string_view kMailScheme = "mailto:";
constexpr std::string_view kSubjectField = "?subject=";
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

bool App::IsMailAddress(std::string_view address) {
    const size_t at = address.find('@');
    if (at == 0 || at == std::string_view::npos || at + 1 >= address.size()) return false;
    const std::string_view domain = address.substr(at + 1);
    if (domain.find('@') != std::string_view::npos || domain.find('.') == std::string_view::npos) return false;
    if (domain.front() == '.' || domain.back() == '.' || domain.find("..") != std::string_view::npos) return false;
    return std::all_of(address.begin(), address.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '.' || c == '_' || c == '+' || c == '-' ||
               c == '@';
    });
}

std::string App::MailLink(std::string_view address, std::string_view subject) {
    std::string link = std::string(kMailScheme) + std::string(address);
    if (subject.empty()) return link;
    link += kSubjectField;
    constexpr char kHex[] = "0123456789ABCDEF";
    for (const char c : subject) {
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) != 0 || c == '-' || c == '.' || c == '_' || c == '~') {
            link += c;
        } else {
            // Works byte by byte, high half first: a space (0x20) becomes "%20", and a two-byte
            // UTF-8 letter becomes two such groups. The unsigned byte keeps both indexes within 0
            // to 15.
            link += '%';
            link += kHex[byte >> 4];
            link += kHex[byte & 0x0f];
        }
    }
    return link;
}

bool App::SetMailAddress(std::string address) {
    if (!address.empty() && !IsMailAddress(address)) {
        Log::Warning("Refused the mail address \"" + address + "\"; mail links stay closed");
        // A bad address also drops the one set before; an empty address is accepted and closes
        // mail links in the same way.
        mailAddress_.clear();
        return false;
    }
    mailAddress_ = std::move(address);
    return true;
}

bool App::IsAllowedLink(std::string_view url) const {
    if (IsAllowedUrl(url)) return true;
    if (mailAddress_.empty() || !StartsWithIgnoringCase(url, kMailScheme)) return false;
    const std::string_view rest = url.substr(kMailScheme.size());
    // Without a '?' the find gives npos, so the address takes all of the rest and the query is
    // empty.
    const std::string_view address = rest.substr(0, rest.find('?'));
    const std::string_view query = rest.substr(address.size());
    // Addresses compare without regard to case; the subject is the only field a link may carry.
    const bool sameAddress =
        address.size() == mailAddress_.size() &&
        std::equal(address.begin(), address.end(), mailAddress_.begin(), [](char a, char b) {
            return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
        });
    if (!sameAddress) return false;
    if (query.empty()) return true;
    // The search starts at 1 to skip the query's own '?'; a second one or an '&' could bring in
    // further fields.
    return query.starts_with(kSubjectField) && query.find('?', 1) == std::string_view::npos &&
           query.find('&') == std::string_view::npos && std::all_of(query.begin(), query.end(), IsUrlCharacter);
}

bool App::OpenURL(std::string_view url) {
    if (!IsAllowedLink(url)) {
        Log::Warning("Refused to open the link \"" + std::string(url) + "\"");
        return false;
    }
    return Launch(std::string(url));
}

void App::SetFocus(bool focused) {
    if (focused == focused_) return;
    // Stored before raising, so a callback that asks HasFocus() sees the new state.
    focused_ = focused;
    focusChanged_.Raise(focused);
}

}  // namespace rw::platform

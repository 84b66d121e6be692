/*
 * Selects the locale and fills placeholders in strings, leaving the table lookup to the derived
 * class's Get(). Format() and GetAsync() are thin wrappers, over FormatInto() and Get().
 * FormatInto() makes one left-to-right pass, so braces inside an inserted argument are not
 * expanded again.
 */
#include "platform/Localization.h"

#include <algorithm>
#include <charconv>

namespace rw::platform {

void Localization::GetAsync(std::string_view table, std::string_view key, const std::vector<std::string>& args,
                            const std::function<void(const std::string&)>& done) {
    done(Get(table, key, args));
}

bool Localization::IsAvailable(std::string_view code) {
    return std::find(kLocales.begin(), kLocales.end(), code) != kLocales.end();
}

bool Localization::SetLocale(std::string_view code) {
    if (!IsAvailable(code)) return false;
    if (code == locale_) return true;
    // Stored before the event is raised, so that listeners calling Locale() read the new code.
    locale_ = std::string(code);
    localeChanged_.Raise();
    return true;
}

std::string Localization::Format(std::string_view text, const std::vector<std::string>& args) {
    std::string result;
    FormatInto(result, text, args);
    return result;
}

void Localization::FormatInto(std::string& result, std::string_view text, const std::vector<std::string>& args) {
    // `text` and `args` must not refer to `result`, which is emptied before they are read.
    result.clear();
    size_t pos = 0;
    while (pos < text.size()) {
        const size_t open = text.find('{', pos);
        const size_t close = open == std::string_view::npos ? open : text.find('}', open);
        if (close == std::string_view::npos) break;
        size_t index = 0;
        const char* first = text.data() + open + 1;
        const char* last = text.data() + close;
        const auto [end, error] = std::from_chars(first, last, index);
        // The whole text between the braces must be a number within range: with one argument {0}
        // passes, while {}, {0x} and {1} do not.
        const bool isArgument = first != last && error == std::errc() && end == last && index < args.size();
        if (isArgument) {
            result.append(text.substr(pos, open - pos)).append(args[index]);
            pos = close + 1;
        } else {
            // Not a placeholder: keep the brace and look for one further on.
            result.append(text.substr(pos, open + 1 - pos));
            // Stepping past only the brace lets "{{0}" with the argument "a" become "{a".
            pos = open + 1;
        }
    }
    result.append(text.substr(std::min(pos, text.size())));
}

}  // namespace rw::platform

#pragma once
#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/CallbackList.h"

namespace rw::platform {

// Localized string tables by locale. Lookups of a string missing in the selected locale fall back to
// English, then to the key itself.
class Localization {
public:
    // The languages the settings screen offers; the first is the default.
    static constexpr std::array<std::string_view, 12> kLocales = {"en", "fr",    "de",    "it",    "ja", "ko",
                                                                  "pl", "pt-BR", "es-MX", "es-ES", "zh", "zh-TW"};
    static constexpr std::string_view kDefaultLocale = kLocales[0];

    virtual ~Localization() = default;

    // Calls `done` with whether the tables can be used. Loading is synchronous here, so `done` runs at once.
    virtual void WhenInitialized(const std::function<void(bool ok)>& done) = 0;
    // The string with {0}, {1} … replaced by `args`.
    virtual std::string Get(std::string_view table, std::string_view key,
                            const std::vector<std::string>& args = {}) = 0;
    // The same string written over `out`, whose storage is kept: a text redone every second (a countdown)
    // then costs no allocation.
    virtual void GetInto(std::string& out, std::string_view table, std::string_view key,
                         const std::vector<std::string>& args = {}) {
        out = Get(table, key, args);
    }
    // The lookup in callback form; the callback runs before this returns.
    void GetAsync(std::string_view table, std::string_view key, const std::vector<std::string>& args,
                  const std::function<void(const std::string&)>& done);

    const std::string& Locale() const { return locale_; }
    static bool IsAvailable(std::string_view code);
    // False for a code that is not available; raises LocaleChanged() when the locale actually changes.
    bool SetLocale(std::string_view code);
    CallbackList<>& LocaleChanged() { return localeChanged_; }

    // Replaces {n} by args[n]; placeholders without an argument stay as written.
    static std::string Format(std::string_view text, const std::vector<std::string>& args);
    static void FormatInto(std::string& out, std::string_view text, const std::vector<std::string>& args);

private:
    std::string locale_{kDefaultLocale};
    CallbackList<> localeChanged_;
};

}  // namespace rw::platform

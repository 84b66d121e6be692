/*
 * Compares the JSON string tables of each language with the English ones and collects readable
 * fault lines instead of stopping at the first. TranslationFaults takes its list of tables from
 * the English folder, reads files through ReadObject and compares argument places through
 * Placeholders. One test runs it on the real assets, one reads those assets through the game's
 * lookup, and one runs it on small tables with known faults.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "TempDir.h"
#include "platform/Localization.h"
#include "platform/Paths.h"
#include "platform/TableLocalization.h"

namespace rw {
namespace {

namespace fs = std::filesystem;
using platform::Localization;
using platform::testing::TempDir;

// The "{n}" argument places of a text, as Localization::Format fills them.
std::set<std::string> Placeholders(const std::string& text) {
    // A set, so order and repetition don't count: a translation may swap {0} and {1} or use one of
    // them twice.
    std::set<std::string> found;
    // The search resumes one character after the last brace, not after the closing one, so "{{0}"
    // still yields "{0}" on the second pass.
    for (size_t open = text.find('{'); open != std::string::npos; open = text.find('{', open + 1)) {
        size_t close = open + 1;
        while (close < text.size() && text[close] >= '0' && text[close] <= '9') ++close;
        // At least one digit and a closing brace are required, so "{}" and "{name}" are ignored.
        // In "Pass {0}" open is 5 and close is 7, and substr(5, 3) gives "{0}".
        if (close > open + 1 && close < text.size() && text[close] == '}')
            found.insert(text.substr(open, close - open + 1));
    }
    return found;
}

// Returns nothing after adding exactly one line to `faults`, so callers just skip the table and
// need not report it again.
std::optional<nlohmann::json> ReadObject(const fs::path& file, std::vector<std::string>& faults,
                                         const std::string& name) {
    // The last argument turns exceptions off: broken JSON comes back as a discarded value, and one
    // bad file can't end the whole run.
    nlohmann::json json = nlohmann::json::parse(TempDir::ReadText(file), nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        faults.push_back(name + " is not a JSON object of key to text");
        return std::nullopt;
    }
    return json;
}

// Every fault of the translations under `dir` against its English tables, one line each: a table a language
// lacks, a key a table lacks, a text that is empty or not text, and a placeholder that a translation drops or
// adds (a dropped one loses a number on screen, an added one shows as "{2}"). Every table of every language
// is checked, so that one run names everything still to translate.
std::vector<std::string> TranslationFaults(const fs::path& dir) {
    std::vector<std::string> faults;
    std::vector<std::string> tables;
    std::error_code error;
    // With the error code, a folder that can't be opened gives an empty range instead of an
    // exception; the check for no tables then reports it.
    for (const fs::directory_entry& entry : fs::directory_iterator(dir / Localization::kDefaultLocale, error)) {
        if (entry.path().extension() == ".json") tables.push_back(entry.path().stem().string());
    }
    if (tables.empty()) return {"no English string tables in " + (dir / Localization::kDefaultLocale).string()};
    // Directory order is unspecified; sorting keeps the report the same from run to run.
    std::sort(tables.begin(), tables.end());

    for (const std::string& table : tables) {
        const std::string english = std::string(Localization::kDefaultLocale) + "/" + table;
        const std::optional<nlohmann::json> source =
            ReadObject(dir / Localization::kDefaultLocale / (table + ".json"), faults, english);
        // Without a readable English table there is nothing to compare with, so its one fault
        // stands for the table in all languages.
        if (!source) continue;
        for (const std::string_view locale : Localization::kLocales) {
            if (locale == Localization::kDefaultLocale) continue;
            const std::string name = std::string(locale) + "/" + table;
            const fs::path file = dir / locale / (table + ".json");
            if (!fs::exists(file, error)) {
                faults.push_back(name + ": the table \"" + table + "\" is missing");
                continue;
            }
            const std::optional<nlohmann::json> translation = ReadObject(file, faults, name);
            if (!translation) continue;
            // Only English keys are walked, so an extra key in a translation is not reported.
            for (const auto& [key, text] : source->items()) {
                if (!text.is_string()) continue;  // the English table's own fault, reported by the game
                const auto it = translation->find(key);
                if (it == translation->end()) {
                    faults.push_back(name + ": key \"" + key + "\" is missing");
                    continue;
                }
                // The type test must come first, since get<std::string>() throws on a value that
                // is not text.
                if (!it->is_string() || it->get<std::string>().empty()) {
                    faults.push_back(name + ": key \"" + key + "\" is empty or not text");
                    continue;
                }
                const std::set<std::string> want = Placeholders(text.get<std::string>());
                const std::set<std::string> have = Placeholders(it->get<std::string>());
                // Two one-way passes: for "{0} of {1}" against "{0} {2}" the first reports that
                // {1} is dropped, the second that {2} is added.
                for (const std::string& p : want) {
                    if (!have.contains(p)) faults.push_back(name + ": key \"" + key + "\" drops " + p);
                }
                for (const std::string& p : have) {
                    if (!want.contains(p)) faults.push_back(name + ": key \"" + key + "\" adds " + p);
                }
            }
        }
    }
    return faults;
}

// Starts each fault on its own indented line, so the list stands below the assertion's message.
std::string Lines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += "\n  " + line;
    return text;
}

TEST(TranslationsTest, EveryTableOfTheGameIsCompleteInEveryLanguage) {
    const std::vector<std::string> faults = TranslationFaults(platform::Paths::AssetsDir() / "i18n");
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults:" << Lines(faults);
}

// The game's own lookup finds every language's folder and file and shows each translation as written.
TEST(TranslationsTest, TheGameLooksUpEveryTranslationInItsLanguage) {
    const fs::path dir = platform::Paths::AssetsDir() / "i18n";
    platform::TableLocalization localization(dir);
    for (const std::string_view locale : Localization::kLocales) {
        // An assertion that ends the test, because lookups after a failed switch would be compared
        // with the wrong language.
        ASSERT_TRUE(localization.SetLocale(locale));
        std::error_code error;
        int checked = 0;
        for (const fs::directory_entry& file : fs::directory_iterator(dir / locale, error)) {
            const nlohmann::json strings = nlohmann::json::parse(TempDir::ReadText(file.path()), nullptr, false);
            if (!strings.is_object()) continue;  // the completeness check names it
            const std::string table = file.path().stem().string();
            for (const auto& [key, text] : strings.items()) {
                if (!text.is_string()) continue;
                EXPECT_EQ(localization.Get(table, key), text.get<std::string>())
                    << locale << "/" << table << "/" << key;
                ++checked;
            }
        }
        // A missing or empty folder makes the loops above run zero times; without this count the
        // test would pass having read nothing.
        EXPECT_GT(checked, 0) << "nothing read for " << locale;
    }
}

// The check itself, on tables small enough to show each fault it must name.
TEST(TranslationsTest, TheCheckNamesEachMissingTableKeyAndPlaceholder) {
    TempDir dir;
    TempDir::WriteText(dir / "en/Main.json", R"({"pass": "Pass {0}", "away": "{0} of {1}", "ok": "OK"})");
    TempDir::WriteText(dir / "en/Popups.json", R"({"quit": "Quit"})");
    // Gives each language a complete set first, except that ja and pl get no Popups table. The
    // swapped "{1} / {0}" must not count as a fault. The three writes after the loop then replace
    // single files with faulty ones.
    for (const std::string_view locale : Localization::kLocales) {
        if (locale == "en") continue;
        const fs::path folder = dir / std::string(locale);
        TempDir::WriteText(folder / "Main.json", R"({"pass": "P {0}", "away": "{1} / {0}", "ok": "OK"})");
        if (locale != "ja" && locale != "pl") TempDir::WriteText(folder / "Popups.json", R"({"quit": "Q"})");
    }
    TempDir::WriteText(dir / "de/Main.json", R"({"pass": "Pass", "away": "{0} von {2} {1}", "ok": ""})");
    // The unknown key "quitter" goes unreported itself; only the absence of "quit" is expected
    // below.
    TempDir::WriteText(dir / "fr/Popups.json", R"({"quitter": "Quitter"})");
    TempDir::WriteText(dir / "ko/Popups.json", R"([1, 2])");

    const std::vector<std::string> expected = {
        "de/Main: key \"away\" adds {2}",
        "de/Main: key \"ok\" is empty or not text",
        "de/Main: key \"pass\" drops {0}",
        "fr/Popups: key \"quit\" is missing",
        "ja/Popups: the table \"Popups\" is missing",
        "ko/Popups is not a JSON object of key to text",
        "pl/Popups: the table \"Popups\" is missing",
    };
    std::vector<std::string> faults = TranslationFaults(dir.Path());
    // Faults are gathered table by table and then by language; sorting frees the expected list
    // from the order of kLocales.
    std::sort(faults.begin(), faults.end());
    EXPECT_EQ(faults, expected) << Lines(faults);

    EXPECT_EQ(TranslationFaults(dir / "nowhere"),
              std::vector<std::string>{"no English string tables in " + (dir / "nowhere/en").string()});
}

}  // namespace
}  // namespace rw

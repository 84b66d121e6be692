/*
 * Looks up text by table and key, first in the selected locale and then in the default one, and
 * formats it with the arguments. Tables are read from disk when a lookup first needs them and stay
 * in memory, failed reads included. A key found in neither locale is shown as itself and logged
 * once.
 */
#include "platform/TableLocalization.h"

#include <system_error>

#include "platform/Json.h"
#include "platform/Log.h"

namespace rw::platform {
namespace {
using Table = TableLocalization::Table;

// Returns an empty table on every failure, so callers need no error path; one entry that is not
// text costs only that entry.
Table ReadTable(const std::filesystem::path& file) {
    Table strings;
    std::error_code ignored;
    if (!std::filesystem::exists(file, ignored)) {
        Log::Warning("String table " + file.string() + " not found");
        return strings;
    }
    const std::optional<nlohmann::json> json = Json::LoadFile(file);
    if (!json) return strings;
    if (!json->is_object()) {
        Log::Error("String table " + file.string() + " is not an object of key to text");
        return strings;
    }
    for (const auto& [key, text] : json->items()) {
        if (text.is_string()) {
            strings.emplace(key, text.get<std::string>());
        } else {
            Log::Warning("String table " + file.string() + " key \"" + key + "\" is not text; skipped");
        }
    }
    return strings;
}
}  // namespace

TableLocalization::TableLocalization(std::filesystem::path dir) : dir_(std::move(dir)) {}

void TableLocalization::WhenInitialized(const std::function<void(bool ok)>& done) {
    std::error_code ignored;
    // Calls back before returning. Only the default locale's directory is required, since every
    // lookup can fall back to it.
    done(std::filesystem::is_directory(dir_ / kDefaultLocale, ignored));
}

// The pointer leads into tables_, whose map nodes stay put when other tables are loaded, so it
// remains valid after later lookups.
const std::string* TableLocalization::Find(std::string_view table, std::string_view key) {
    for (const std::string_view locale : {std::string_view(Locale()), kDefaultLocale}) {
        const Table& strings = LoadedTable(locale, table);
        const auto it = strings.find(key);
        if (it != strings.end()) return &it->second;
    }
    return nullptr;
}

std::string TableLocalization::Missing(std::string_view table, std::string_view key) {
    const std::string id = std::string(table) + "/" + std::string(key);
    // insert() reports true only for a new id, so a text requested every frame is logged once.
    if (warnedMissing_.insert(id).second) Log::Warning("No localized string " + id + "; showing the key");
    return std::string(key);
}

std::string TableLocalization::Get(std::string_view table, std::string_view key, const std::vector<std::string>& args) {
    const std::string* text = Find(table, key);
    return text ? Format(*text, args) : Missing(table, key);
}

void TableLocalization::GetInto(std::string& out, std::string_view table, std::string_view key,
                                const std::vector<std::string>& args) {
    if (const std::string* text = Find(table, key)) {
        FormatInto(out, *text, args);
    } else {
        out = Missing(table, key);
    }
}

const TableLocalization::Table& TableLocalization::LoadedTable(std::string_view locale, std::string_view table) {
    auto byLocale = tables_.find(locale);
    if (byLocale == tables_.end())
        byLocale = tables_.emplace(std::string(locale), decltype(tables_)::mapped_type{}).first;
    auto it = byLocale->second.find(table);
    if (it == byLocale->second.end()) {
        const std::filesystem::path file = dir_ / locale / (std::string(table) + ".json");
        // An empty result is kept too, so a missing file is neither looked for nor warned about
        // again. Locale "de" and table "ui" read <dir>/de/ui.json.
        it = byLocale->second.emplace(std::string(table), ReadTable(file)).first;
    }
    return it->second;
}

}  // namespace rw::platform

#include "platform/TableLocalization.h"

#include <system_error>

#include "platform/Json.h"
#include "platform/Log.h"

namespace rw::platform {
namespace {
using Table = TableLocalization::Table;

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
    done(std::filesystem::is_directory(dir_ / kDefaultLocale, ignored));
}

std::string TableLocalization::Get(std::string_view table, std::string_view key, const std::vector<std::string>& args) {
    for (const std::string_view locale : {std::string_view(Locale()), kDefaultLocale}) {
        const Table& strings = LoadedTable(locale, table);
        const auto it = strings.find(key);
        if (it != strings.end()) return Format(it->second, args);
    }
    const std::string id = std::string(table) + "/" + std::string(key);
    if (warnedMissing_.insert(id).second) Log::Warning("No localized string " + id + "; showing the key");
    return std::string(key);
}

const TableLocalization::Table& TableLocalization::LoadedTable(std::string_view locale, std::string_view table) {
    const std::string id = std::string(locale) + "/" + std::string(table);
    auto it = tables_.find(id);
    if (it == tables_.end()) {
        const std::filesystem::path file = dir_ / locale / (std::string(table) + ".json");
        it = tables_.emplace(id, ReadTable(file)).first;
    }
    return it->second;
}

}  // namespace rw::platform

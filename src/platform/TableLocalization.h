#pragma once
#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "platform/Localization.h"

namespace rw::platform {

// String tables read from "<dir>/<locale>/<table>.json", each a flat object of key → text, loaded on
// first use and kept.
class TableLocalization : public Localization {
public:
    // `dir` is normally Paths::AssetsDir() / "i18n".
    explicit TableLocalization(std::filesystem::path dir);

    void WhenInitialized(const std::function<void(bool ok)>& done) override;
    std::string Get(std::string_view table, std::string_view key, const std::vector<std::string>& args = {}) override;
    void GetInto(std::string& out, std::string_view table, std::string_view key,
                 const std::vector<std::string>& args = {}) override;

    using Table = std::map<std::string, std::string, std::less<>>;

private:
    const Table& LoadedTable(std::string_view locale, std::string_view table);
    // The text of the key in the selected locale or English; null when neither has it.
    const std::string* Find(std::string_view table, std::string_view key);
    std::string Missing(std::string_view table, std::string_view key);

    std::filesystem::path dir_;
    // By locale, then table; looked up without building a key, so that a lookup does not allocate.
    std::map<std::string, std::map<std::string, Table, std::less<>>, std::less<>> tables_;
    std::set<std::string, std::less<>> warnedMissing_;  // "<table>/<key>" already reported
};

}  // namespace rw::platform

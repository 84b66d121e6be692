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

    using Table = std::map<std::string, std::string, std::less<>>;

private:
    const Table& LoadedTable(std::string_view locale, std::string_view table);

    std::filesystem::path dir_;
    std::map<std::string, Table, std::less<>> tables_;  // by "<locale>/<table>"
    std::set<std::string, std::less<>> warnedMissing_;  // "<table>/<key>" already reported
};

}  // namespace rw::platform

/*
 * Appends each analytics event to a file as one JSON line, stamped by the given clock.
 */
#include "platform/FileAnalytics.h"

namespace rw::platform {

FileAnalytics::FileAnalytics(std::filesystem::path file, Clock clock)
    : lines_(std::move(file)), clock_(std::move(clock)) {}

void FileAnalytics::Send(std::string_view name, const Params& params) {
    nlohmann::ordered_json values = nlohmann::ordered_json::object();
    for (const AnalyticsParam& param : params) {
        // Visiting keeps each value's own type in the JSON; a repeated name overwrites the earlier
        // value.
        std::visit([&](const auto& value) { values[param.name] = value; }, param.value);
    }
    lines_.Append({{"event", name}, {"params", std::move(values)}, {"time", JsonLinesFile::Timestamp(clock_())}});
}

}  // namespace rw::platform

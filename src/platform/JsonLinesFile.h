#pragma once
#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

namespace rw::platform {

// An append-only log of JSON objects, one per line, flushed after every line so that a crash loses
// at most the line being written.
class JsonLinesFile {
public:
    explicit JsonLinesFile(std::filesystem::path file);

    bool Append(const nlohmann::ordered_json& line);
    const std::filesystem::path& File() const { return file_; }

    // UTC in ISO 8601 with milliseconds, e.g. "2024-05-01T12:00:00.250Z".
    static std::string Timestamp(std::chrono::system_clock::time_point time);

private:
    std::filesystem::path file_;
    std::ofstream out_;
    bool reportedFailure_ = false;
};

}  // namespace rw::platform

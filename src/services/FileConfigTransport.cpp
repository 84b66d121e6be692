#include "services/FileConfigTransport.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <system_error>
#include <utility>

namespace rw {
namespace {
ConfigTransport::Download Failure(const std::filesystem::path& file, const std::string& reason) {
    return {false, "", "cannot read " + file.string() + ": " + reason};
}
}  // namespace

FileConfigTransport::FileConfigTransport(std::filesystem::path file) : file_(std::move(file)) {}

ConfigTransport::Download FileConfigTransport::Fetch() const {
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(file_, error);
    if (error) return Failure(file_, error.message());
    if (!std::filesystem::is_regular_file(status)) return Failure(file_, "not a regular file");
    std::ifstream in(file_, std::ios::binary);
    if (!in) return Failure(file_, std::strerror(errno));
    std::string body;
    std::array<char, 16384> chunk{};
    // Counted while reading, not taken from the size on disk, which a growing file or /proc would belie.
    while (in.read(chunk.data(), chunk.size()) || in.gcount() > 0) {
        body.append(chunk.data(), static_cast<size_t>(in.gcount()));
        if (body.size() > kMaxDocumentBytes) return Failure(file_, "larger than the size limit");
    }
    if (in.bad()) return Failure(file_, "read error");
    return {true, std::move(body), ""};
}

}  // namespace rw

/*
 * Turns a size-limited file read into a Download that carries either the text or the reader's
 * error.
 */
#include "services/FileConfigTransport.h"

#include <utility>

#include "platform/BoundedFile.h"

namespace rw {

FileConfigTransport::FileConfigTransport(std::filesystem::path file) : file_(std::move(file)) {}

ConfigTransport::Download FileConfigTransport::Fetch() const {
    std::string body;
    std::string error;
    if (!platform::BoundedFile::Read(file_, kMaxDocumentBytes, body, error)) return {false, "", error};
    return {true, std::move(body), ""};
}

std::optional<std::string> FileConfigTransport::CurrentHash() const {
    // Reads the whole file again at each call; a failed read gives no hash, not the hash of an
    // empty text.
    const Download download = Fetch();
    if (!download.ok) return std::nullopt;
    return HashOf(download.body);
}

}  // namespace rw

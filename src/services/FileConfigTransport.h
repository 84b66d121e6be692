#pragma once
#include <filesystem>

#include "services/ConfigTransport.h"

namespace rw {

// Reads the document from a local file (the bundled default). Only a regular file up to the size cap is
// read; a directory, a device or a pipe is refused. The file is always there, so it counts as reachable.
class FileConfigTransport : public ConfigTransport {
public:
    explicit FileConfigTransport(std::filesystem::path file);

    Download Fetch() const override;
    bool IsReachable() const override { return true; }
    bool BlocksCaller() const override { return false; }
    // Reading a local file is cheap, so an edit is noticed at the next plain fetch.
    std::optional<std::string> CurrentHash() const override;

private:
    std::filesystem::path file_;
};

}  // namespace rw

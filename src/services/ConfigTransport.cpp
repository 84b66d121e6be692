#include "services/ConfigTransport.h"

#include <optional>

#include "services/ConfigUrl.h"
#include "services/FileConfigTransport.h"
#include "services/HttpConfigTransport.h"

namespace rw {

std::unique_ptr<ConfigTransport> ConfigTransport::ForUrl(std::string_view url, std::string& error) {
    std::optional<ConfigUrl> parsed = ConfigUrl::Parse(url, error);
    if (!parsed) return nullptr;
    if (parsed->scheme == ConfigUrl::Scheme::File) return std::make_unique<FileConfigTransport>(parsed->path);
    return std::make_unique<HttpConfigTransport>(std::move(*parsed));
}

}  // namespace rw

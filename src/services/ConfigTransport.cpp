/*
 * Chooses the transport that can read a document's address and fingerprints document text. File
 * addresses are handled alike on every platform, while http and https go to the browser's requests
 * under Emscripten and to HttpConfigTransport elsewhere.
 */
#include "services/ConfigTransport.h"

#include <cstdint>
#include <cstdio>
#include <optional>

#include "services/ConfigUrl.h"
#include "services/FileConfigTransport.h"
#ifdef __EMSCRIPTEN__
#include "platform/web/BrowserConfigTransport.h"
#else
#include "services/HttpConfigTransport.h"
#endif

namespace rw {

// The unsigned cast keeps bytes from 0x80 up from sign-extending into the hash's upper bits. Empty
// text gives the starting value, cbf29ce484222325.
std::string ConfigTransport::HashOf(std::string_view body) {
    uint64_t hash = 14695981039346656037ull;
    for (const char c : body) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    // Sixteen hex digits, zero-padded, and the terminator.
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

std::unique_ptr<ConfigTransport> ConfigTransport::ForUrl(std::string_view url, std::string& error) {
    std::optional<ConfigUrl> parsed = ConfigUrl::Parse(url, error);
    if (!parsed) return nullptr;
    if (parsed->scheme == ConfigUrl::Scheme::File) return std::make_unique<FileConfigTransport>(parsed->path);
#ifdef __EMSCRIPTEN__
    return std::make_unique<platform::web::BrowserConfigTransport>(std::move(*parsed));
#else
    return std::make_unique<HttpConfigTransport>(std::move(*parsed));
#endif
}

}  // namespace rw

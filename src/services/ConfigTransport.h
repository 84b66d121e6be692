#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace rw {

// Where the remote configuration document comes from. Implementations hold no state that changes
// after construction, so their calls may run on any thread at the same time.
class ConfigTransport {
public:
    struct Download {
        bool ok = false;
        std::string body;
        std::string error;  // why it failed, naming the address
    };

    // A document larger than this is refused: the configuration is a few hundred keys.
    static constexpr size_t kMaxDocumentBytes = size_t{4} << 20;

    virtual ~ConfigTransport() = default;

    virtual Download Fetch() const = 0;
    // Whether the document's host answers at all.
    virtual bool IsReachable() const = 0;
    // True when Fetch and IsReachable wait on the network and belong on a worker thread.
    virtual bool BlocksCaller() const = 0;
    // True when the transport answers through FetchAsync and IsReachableAsync instead (the browser's
    // requests, which never block). Their callbacks come later, on the main thread.
    virtual bool Asynchronous() const { return false; }
    virtual void FetchAsync(std::function<void(Download)> done) const { done(Fetch()); }
    virtual void IsReachableAsync(std::function<void(bool)> done) const { done(IsReachable()); }
    // HashOf the document as it is now, for a source that can tell without a download (a local file);
    // none for one that cannot.
    virtual std::optional<std::string> CurrentHash() const { return std::nullopt; }

    // A fingerprint of a document's text (64-bit FNV-1a, in hex): tells an edited document from the one
    // fetched before.
    static std::string HashOf(std::string_view body);

    // The transport for a file://, http:// or https:// address; none, with the reason in `error`, for
    // any other address.
    static std::unique_ptr<ConfigTransport> ForUrl(std::string_view url, std::string& error);
};

}  // namespace rw

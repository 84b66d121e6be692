#pragma once
#include "services/ConfigTransport.h"
#include "services/ConfigUrl.h"

namespace rw::platform::web {

// The remote configuration document over the browser's own requests (fetch), which never block the page:
// a GET whose answer must be status 200 and at most kMaxDocumentBytes. The browser applies its own
// certificate checks and follows no redirect to another origin without the server's consent (CORS).
// Reachability is any HTTP answer to a HEAD request of the document.
class BrowserConfigTransport : public ConfigTransport {
public:
    explicit BrowserConfigTransport(ConfigUrl url);

    Download Fetch() const override;
    bool IsReachable() const override { return false; }
    bool BlocksCaller() const override { return false; }
    bool Asynchronous() const override { return true; }
    void FetchAsync(std::function<void(Download)> done) const override;
    void IsReachableAsync(std::function<void(bool)> done) const override;

private:
    std::string Address() const;

    ConfigUrl url_;
};

}  // namespace rw::platform::web

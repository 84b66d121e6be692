#pragma once
#include "services/ConfigTransport.h"
#include "services/ConfigUrl.h"

namespace rw {

// Downloads the document with a GET request (https:// with the system's certificate store and host name
// checks, http:// for loopback tests). Redirects are not followed; any status but 200 is a failure.
// Reachability is a TCP connect to the document's host and port.
class HttpConfigTransport : public ConfigTransport {
public:
    static constexpr int kConnectTimeoutSeconds = 5;
    static constexpr int kReadTimeoutSeconds = 10;
    static constexpr int kReachabilityTimeoutMs = 3000;

    explicit HttpConfigTransport(ConfigUrl url);

    Download Fetch() const override;
    bool IsReachable() const override;
    bool BlocksCaller() const override { return true; }

private:
    ConfigUrl url_;
};

}  // namespace rw

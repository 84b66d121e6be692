/*
 * Fetches the document with one GET per call, collecting the body piece by piece under the size
 * cap, and turns each kind of failure into its own message. Reachability is tested apart from
 * this: the host name is resolved and its addresses are tried in turn until one accepts a TCP
 * connection. Nothing but the address is kept between calls.
 */
#include "services/HttpConfigTransport.h"

#include <httplib.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <memory>
#include <utility>

namespace rw {
namespace {
bool ConnectsWithin(const addrinfo& address, int timeoutMs) {
    const int fd = socket(address.ai_family, address.ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, address.ai_protocol);
    if (fd < 0) return false;
    bool connected = connect(fd, address.ai_addr, address.ai_addrlen) == 0;
    // A non-blocking connect normally reports EINPROGRESS. poll returns 1 for a refused connection
    // as well, so SO_ERROR must be read to tell success from failure; 0 from poll means that the
    // time ran out.
    if (!connected && errno == EINPROGRESS) {
        pollfd waiting{fd, POLLOUT, 0};
        int error = 0;
        socklen_t length = sizeof error;
        connected = poll(&waiting, 1, timeoutMs) == 1 && getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) == 0 &&
                    error == 0;
    }
    close(fd);
    return connected;
}

bool CanConnect(const std::string& host, uint16_t port, int timeoutMs) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0) return false;
    const std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> addresses(found, freeaddrinfo);
    // The time limit holds for each address, not for the whole loop: three silent addresses at
    // 3000 ms take about 9 seconds.
    for (const addrinfo* address = found; address != nullptr; address = address->ai_next) {
        if (ConnectsWithin(*address, timeoutMs)) return true;
    }
    return false;
}
}  // namespace

HttpConfigTransport::HttpConfigTransport(ConfigUrl url) : url_(std::move(url)) {}

ConfigTransport::Download HttpConfigTransport::Fetch() const {
    httplib::Client client(url_.Origin());
    client.set_connection_timeout(kConnectTimeoutSeconds);
    client.set_read_timeout(kReadTimeoutSeconds);
    client.set_write_timeout(kConnectTimeoutSeconds);
    client.set_follow_location(false);
    std::string body;
    bool tooLarge = false;
    const httplib::Result result = client.Get(url_.path, [&](const char* data, size_t length) {
        tooLarge = body.size() + length > kMaxDocumentBytes;
        if (!tooLarge) body.append(data, length);
        return !tooLarge;
    });
    const std::string request = "GET " + url_.Origin() + url_.path;
    // Checked before the result: returning false from the receiver cancels the request, which
    // would otherwise be reported as a plain failure.
    if (tooLarge) return {false, "", request + ": the document is larger than the size limit"};
    if (!result) return {false, "", request + " failed: " + httplib::to_string(result.error())};
    if (result->status != 200) return {false, "", request + " answered HTTP " + std::to_string(result->status)};
    return {true, std::move(body), ""};
}

bool HttpConfigTransport::IsReachable() const { return CanConnect(url_.host, url_.port, kReachabilityTimeoutMs); }

}  // namespace rw

/*
 * Fetches the configuration document, or tests whether its server answers, through Emscripten's
 * fetch API. Both asynchronous calls pack their callback into a heap-allocated Request and hand it
 * to Start; Finish takes it back on success and on error alike, and calls whichever callback is
 * set.
 */
#include "platform/web/BrowserConfigTransport.h"

#include <emscripten/fetch.h>

#include <cstring>
#include <memory>
#include <utility>

namespace rw::platform::web {
namespace {
// What a request carries through the browser and back: the address for the messages and the callback.
struct Request {
    std::string address;
    // Set for a GET and empty for a HEAD; reached is the other way round.
    std::function<void(ConfigTransport::Download)> fetched;
    std::function<void(bool)> reached;
};

// Takes ownership of the Request back from userData, so it is freed on return. Status 0 means no
// HTTP answer came. A 404 therefore gives fetched an error but gives reached true.
void Finish(emscripten_fetch_t* fetch) {
    std::unique_ptr<Request> request(static_cast<Request*>(fetch->userData));
    const bool answered = fetch->status != 0;
    ConfigTransport::Download download;
    if (fetch->status != 200) {
        download.error = answered ? request->address + " answered with status " + std::to_string(fetch->status)
                                  : "cannot reach " + request->address;
    } else if (fetch->numBytes > ConfigTransport::kMaxDocumentBytes) {
        download.error =
            request->address + " sent more than " + std::to_string(ConfigTransport::kMaxDocumentBytes) + " bytes";
    } else {
        download.ok = true;
        download.body.assign(fetch->data, static_cast<size_t>(fetch->numBytes));
    }
    // Closing frees fetch->data, so the body is copied before this, and the callbacks run only
    // afterwards.
    emscripten_fetch_close(fetch);
    if (request->fetched) request->fetched(std::move(download));
    if (request->reached) request->reached(answered);
}

void Start(const char* method, std::unique_ptr<Request> request) {
    emscripten_fetch_attr_t attr;
    emscripten_fetch_attr_init(&attr);
    std::strncpy(attr.requestMethod, method, sizeof attr.requestMethod - 1);
    attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY | EMSCRIPTEN_FETCH_REPLACE;
    attr.timeoutMSecs = 10000;
    attr.onsuccess = Finish;
    attr.onerror = Finish;
    // Copied before release(), which leaves request null; from then on Finish owns the Request and
    // may free it.
    const std::string address = request->address;
    attr.userData = request.release();
    emscripten_fetch(&attr, address.c_str());
}
}  // namespace

BrowserConfigTransport::BrowserConfigTransport(ConfigUrl url) : url_(std::move(url)) {}

// The port appears only when it differs from the scheme's default: https with 443 shows none,
// https with 8443 adds ":8443".
std::string BrowserConfigTransport::Address() const {
    const bool secure = url_.scheme == ConfigUrl::Scheme::Https;
    const bool defaultPort = url_.port == (secure ? 443 : 80);
    return std::string(secure ? "https://" : "http://") + url_.host +
           (defaultPort ? "" : ":" + std::to_string(url_.port)) + url_.path;
}

ConfigTransport::Download BrowserConfigTransport::Fetch() const {
    // The page cannot wait for the network; callers ask Asynchronous() first.
    return {false, "", "the browser fetches " + Address() + " only asynchronously"};
}

void BrowserConfigTransport::FetchAsync(std::function<void(Download)> done) const {
    Start("GET", std::make_unique<Request>(Request{Address(), std::move(done), nullptr}));
}

void BrowserConfigTransport::IsReachableAsync(std::function<void(bool)> done) const {
    Start("HEAD", std::make_unique<Request>(Request{Address(), nullptr, std::move(done)}));
}

}  // namespace rw::platform::web

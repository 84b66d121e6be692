#pragma once
#include <string>
#include <vector>

#include "platform/App.h"

namespace rw::platform {

// Keeps the links it was asked to open, for tests.
class RecordingApp : public App {
public:
    const std::vector<std::string>& OpenedUrls() const { return openedUrls_; }

protected:
    bool Launch(const std::string& url) override;

private:
    std::vector<std::string> openedUrls_;
};

}  // namespace rw::platform

#pragma once
#include <vector>

#include "platform/Analytics.h"

namespace rw::platform {

// Hands every event to each of several services, in the order they were added.
class AnalyticsFanOut : public Analytics {
public:
    explicit AnalyticsFanOut(std::vector<Analytics*> sinks) : sinks_(std::move(sinks)) {}

protected:
    void Send(std::string_view name, const Params& params) override {
        for (Analytics* sink : sinks_) sink->LogEvent(name, params);
    }

private:
    std::vector<Analytics*> sinks_;
};

}  // namespace rw::platform

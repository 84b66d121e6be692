#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace rw::platform {

// One named parameter of an analytics event: an integer, a floating-point number or a text.
struct AnalyticsParam {
    std::string name;
    std::variant<int64_t, double, std::string> value;

    bool operator==(const AnalyticsParam&) const = default;
};

// The analytics service: named events with parameters in a fixed order. While disabled (developer
// mode) nothing is sent.
class Analytics {
public:
    using Params = std::vector<AnalyticsParam>;

    virtual ~Analytics() = default;

    void LogEvent(std::string_view name, const Params& params = {});
    void SetEnabled(bool enabled) { enabled_ = enabled; }
    bool Enabled() const { return enabled_; }

protected:
    virtual void Send(std::string_view name, const Params& params) = 0;

private:
    bool enabled_ = true;
};

}  // namespace rw::platform

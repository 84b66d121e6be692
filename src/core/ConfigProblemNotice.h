#pragma once
#include <string_view>

#include "platform/Component.h"
#include "platform/GameObject.h"

namespace rw::platform {
class Localization;
class Text;
}  // namespace rw::platform

namespace rw {

class ConfigManager;
class InternetConnectionManager;

// The boot screen's notice while the remote configuration cannot be read although the connection is up:
// shows the reason and the wait until the next try, and hides once values are in force. The connection
// notice covers the offline case.
class ConfigProblemNotice : public platform::Component {
public:
    static constexpr std::string_view kBodyKey = "config_problem_body";

    ConfigManager* configManager = nullptr;
    InternetConnectionManager* connection = nullptr;
    platform::Localization* localization = nullptr;
    platform::GameObject* noticeUI = nullptr;
    platform::Text* reasonText = nullptr;

protected:
    void Update() override;
};

}  // namespace rw

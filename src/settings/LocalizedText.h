#pragma once
#include <string>
#include <vector>

#include "platform/CallbackList.h"
#include "platform/Component.h"

#include "platform/Color.h"

namespace rw::platform {
class Button;
class GameObject;
class Localization;
class Text;
}  // namespace rw::platform

namespace rw {

// Keeps a label in the selected language: it writes its string-table entry into the text now and
// again on every locale change. The localization must outlive the scene.
class LocalizedText : public platform::Component {
public:
    // Adds the component to the label's object and shows the entry, with its {0}, {1} … filled by `args`, at once.
    static LocalizedText* Attach(platform::Text& text, platform::Localization& localization, std::string table,
                                 std::string key, std::vector<std::string> args = {});
    // A new label, or a new button whose label, shows the entry.
    static platform::Text* CreateLabel(platform::GameObject* parent, const std::string& name,
                                       platform::Localization& localization, const std::string& table,
                                       const std::string& key, float fontSize);
    static platform::Button* CreateButton(platform::GameObject* parent, const std::string& name,
                                          platform::Localization& localization, const std::string& table,
                                          const std::string& key, platform::Color color);

    void Refresh();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // Only an awake label listens: one that never woke gets no OnDestroy, which would leave its handler behind.
    void Subscribe();
    bool awake_ = false;
    bool subscribed_ = false;

    platform::Text* text_ = nullptr;
    platform::Localization* localization_ = nullptr;
    std::string table_;
    std::string key_;
    std::vector<std::string> args_;
    platform::CallbackList<>::Token token_ = 0;
};

}  // namespace rw

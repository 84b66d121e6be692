#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/Scene.h"

namespace rw::platform {

// A background scene load whose activation can be held back, as the boot screen needs.
struct AsyncOperation {
    float progress = 0;  // climbs to 0.9 while activation is held, 1 when done
    bool allowSceneActivation = true;
    bool isDone = false;
};

// Owns the running scene and switches between named scenes. Front ends call Step once per frame.
class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;

    static SceneManager& Instance();

    void Register(const std::string& name, Builder builder);
    bool Has(const std::string& name) const { return builders_.count(name) != 0; }

    // Replaces the running scene at the end of the current frame (or at once when none runs).
    void LoadScene(const std::string& name);
    // Prepares the scene over a few frames; it replaces the running one once allowed.
    AsyncOperation* LoadSceneAsync(const std::string& name);

    void Step(float realSeconds);
    Scene* Active() const { return active_.get(); }
    const std::string& ActiveName() const { return activeName_; }
    void Unload();

    // Frames a background load takes before it reports it is ready; a real load's steps.
    static constexpr int kLoadFrames = 20;

private:
    void Activate(const std::string& name);

    std::map<std::string, Builder> builders_;
    std::unique_ptr<Scene> active_;
    std::string activeName_;
    std::string pending_;
    std::unique_ptr<AsyncOperation> async_;
    std::string asyncName_;
    int asyncFrames_ = 0;
};

}  // namespace rw::platform

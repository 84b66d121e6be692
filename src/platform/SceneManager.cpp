/*
 * Switches scenes between frames: while a scene runs, a load request records a name, and Step
 * activates it after that scene's frame, so the scene is not destroyed while its own code runs. A
 * background load counts its frames in Step, then takes the same path through pending_. When
 * several requests come before the switch, the last name set wins.
 */
#include "platform/SceneManager.h"

#include <algorithm>

#include "platform/Log.h"

namespace rw::platform {

SceneManager& SceneManager::Instance() {
    static SceneManager manager;
    return manager;
}

void SceneManager::Register(const std::string& name, Builder builder) { builders_[name] = std::move(builder); }

void SceneManager::LoadScene(const std::string& name) {
    if (!Has(name)) {
        Log::Error("Scene '" + name + "' couldn't be loaded because it has not been added to the build settings");
        return;
    }
    if (!active_) {
        Activate(name);
        return;
    }
    pending_ = name;
}

AsyncOperation* SceneManager::LoadSceneAsync(const std::string& name) {
    if (!Has(name)) {
        Log::Error("Scene '" + name + "' couldn't be loaded because it has not been added to the build settings");
        return nullptr;
    }
    // The manager owns the operation; the next background load or Unload destroys it, so callers
    // must drop the pointer by then.
    async_ = std::make_unique<AsyncOperation>();
    asyncName_ = name;
    asyncFrames_ = 0;
    return async_.get();
}

void SceneManager::Step(float realSeconds) {
    if (active_) active_->Step(realSeconds);
    if (async_ && !async_->isDone) {
        ++asyncFrames_;
        // Frame 10 of 20 gives 0.45; from frame 20 on it stays at 0.9 while activation is held.
        async_->progress = std::min(0.9f, 0.9f * static_cast<float>(asyncFrames_) / kLoadFrames);
        if (asyncFrames_ >= kLoadFrames && async_->allowSceneActivation) {
            async_->progress = 1;
            async_->isDone = true;
            pending_ = asyncName_;
        }
    }
    if (!pending_.empty()) {
        std::string next = std::move(pending_);
        // Emptied before the builder runs, so a LoadScene made there waits for the next Step.
        pending_.clear();
        Activate(next);
    }
}

void SceneManager::Activate(const std::string& name) {
    active_.reset();  // the old scene tears down completely before the new one is built
    active_ = std::make_unique<Scene>();
    activeName_ = name;
    builders_.at(name)(*active_);
}

void SceneManager::Unload() {
    active_.reset();
    activeName_.clear();
    pending_.clear();
    async_.reset();
}

}  // namespace rw::platform

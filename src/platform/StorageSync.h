#pragma once
#include <functional>

namespace rw::platform {

// Told of every finished write to the user data directory. Where files live in memory until they are
// copied to persistent storage (the browser), the front end hooks the copy here, so that every save
// reaches the disk without the game knowing where it runs. Without a hook nothing happens.
class StorageSync {
public:
    // Replaces the hook; an empty function removes it.
    static void SetHook(std::function<void()> hook);
    // Called after a file was replaced or removed.
    static void NotifyWritten();
};

}  // namespace rw::platform

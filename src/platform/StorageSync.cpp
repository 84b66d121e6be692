/*
 * Holds one process-wide callback and runs it on each notification.
 */
#include "platform/StorageSync.h"

#include <utility>

namespace rw::platform {
namespace {
// A function-local static is constructed on first use, whatever the start-up order.
std::function<void()>& Hook() {
    static std::function<void()> hook;
    return hook;
}
}  // namespace

void StorageSync::SetHook(std::function<void()> hook) { Hook() = std::move(hook); }

void StorageSync::NotifyWritten() {
    if (Hook()) Hook()();
}

}  // namespace rw::platform

#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <utility>

namespace rw::platform {

// A multicast list of handlers. Raise runs handlers at once, in the order they were added,
// on the raiser's stack. A handler added twice runs twice. Handlers added during a raise wait
// for the next raise; handlers removed during a raise are skipped from then on, and the rest
// of that raise still runs. A handler bound to an owner (anything with LifeToken(), such as a
// Component) is dropped once its owner is gone, so it can never run against a dead object.
template <typename... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;
    using Handle = uint64_t;

    Handle Add(Handler handler) { return Insert(std::move(handler), {}, false); }

    template <typename Owner>
    Handle Add(const Owner* owner, Handler handler) {
        return Insert(std::move(handler), owner->LifeToken(), true);
    }

    // Removes one subscription; unknown or already removed handles are ignored.
    void Remove(Handle handle) {
        for (auto& e : entries_) {
            if (e.id == handle && !e.removed) {
                e.removed = true;
                break;
            }
        }
        Compact();
    }

    // Removes every subscription bound to this owner.
    template <typename Owner>
    void RemoveAll(const Owner* owner) {
        auto token = owner->LifeToken().lock();
        for (auto& e : entries_) {
            if (e.bound && e.owner.lock() == token) e.removed = true;
        }
        Compact();
    }

    void Raise(Args... args) {
        ++raising_;
        const size_t count = entries_.size();
        for (size_t i = 0; i < count; ++i) {
            if (entries_[i].removed) continue;
            if (entries_[i].bound && entries_[i].owner.expired()) {
                entries_[i].removed = true;
                continue;
            }
            // A deque keeps this element in place if the handler adds to the list.
            entries_[i].fn(args...);
        }
        --raising_;
        Compact();
    }

    void Clear() {
        for (auto& e : entries_) e.removed = true;
        Compact();
    }

    size_t Count() const {
        size_t n = 0;
        for (const auto& e : entries_) n += (!e.removed && !(e.bound && e.owner.expired())) ? 1 : 0;
        return n;
    }

private:
    struct Entry {
        Handle id;
        Handler fn;
        std::weak_ptr<void> owner;
        bool bound;
        bool removed;
    };

    Handle Insert(Handler handler, std::weak_ptr<void> owner, bool bound) {
        Handle id = ++nextId_;
        entries_.push_back(Entry{id, std::move(handler), std::move(owner), bound, false});
        return id;
    }

    void Compact() {
        if (raising_ > 0) return;
        std::erase_if(entries_, [](const Entry& e) { return e.removed || (e.bound && e.owner.expired()); });
    }

    std::deque<Entry> entries_;
    Handle nextId_ = 0;
    int raising_ = 0;
};

}  // namespace rw::platform

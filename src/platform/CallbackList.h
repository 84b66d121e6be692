#pragma once
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace rw::platform {

// A plain list of callbacks for the services, which sit below the object model and its events.
// Removing a callback while the list is being raised is safe: it is not called afterwards.
template <typename... Args>
class CallbackList {
public:
    using Token = uint64_t;
    using Callback = std::function<void(Args...)>;

    Token Add(Callback callback) {
        entries_.push_back({++lastToken_, std::move(callback)});
        return lastToken_;
    }

    void Remove(Token token) {
        std::erase_if(entries_, [token](const Entry& e) { return e.token == token; });
    }

    void Raise(Args... args) const {
        const std::vector<Entry> snapshot = entries_;
        for (const Entry& entry : snapshot) {
            if (Contains(entry.token)) entry.callback(args...);
        }
    }

    size_t Size() const { return entries_.size(); }

private:
    struct Entry {
        Token token;
        Callback callback;
    };

    bool Contains(Token token) const {
        for (const Entry& e : entries_) {
            if (e.token == token) return true;
        }
        return false;
    }

    std::vector<Entry> entries_;
    Token lastToken_ = 0;
};

}  // namespace rw::platform

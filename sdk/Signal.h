#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace TavrickSDK {

// A multicast action: listeners run in the order they connected. A listener may disconnect
// itself or others while the signal is raised; one connected meanwhile waits for the next raise.
template <class... Args>
class Signal {
  public:
    using Id = uint64_t;

    Id Connect(std::function<void(Args...)> listener) {
        const Id id = ++lastId_;
        listeners_.push_back({id, std::move(listener)});
        return id;
    }
    void Disconnect(Id id) {
        for (auto& entry : listeners_) {
            if (entry.id == id)
                entry.fn = nullptr;
        }
    }
    void DisconnectAll() {
        for (auto& entry : listeners_) entry.fn = nullptr;
    }
    size_t Count() const {
        size_t n = 0;
        for (const auto& entry : listeners_) n += entry.fn ? 1 : 0;
        return n;
    }

    void Invoke(Args... args) {
        const size_t n = listeners_.size();
        ++depth_;
        for (size_t i = 0; i < n; ++i) {
            auto fn = listeners_[i].fn;  // a copy: the listener may disconnect itself
            if (fn)
                fn(args...);
        }
        if (--depth_ == 0)
            std::erase_if(listeners_, [](const Entry& e) { return !e.fn; });
    }

  private:
    struct Entry {
        Id id;
        std::function<void(Args...)> fn;
    };
    std::vector<Entry> listeners_;
    Id lastId_ = 0;
    int depth_ = 0;
};

}  // namespace TavrickSDK

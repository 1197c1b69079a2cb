#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

// Removes a listener again; never 0, so 0 can mean "no listener".
using EventId = uint64_t;

// A multicast callback: listeners run in the order they were added.
//
// While the event is being raised (at any depth of nested Invokes) its list keeps its shape:
// - a listener added meanwhile is first called by an Invoke that starts after the outermost one
//   returns (a nested Invoke does not call it either);
// - a listener removed meanwhile is not called again, not even later in the same Invoke, and a
//   listener may remove itself while it runs.
// So a running listener is never moved or destroyed under its feet, and Invoke allocates nothing.
// The event itself must outlive its Invoke: owners are destroyed deferred (Scene::Destroy).
template <class... Args>
class Event {
  public:
    using Listener = std::function<void(Args...)>;
    using Id = EventId;

    Event() = default;
    // Listeners hold references to their owner; a copied event would call into the wrong one.
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    Id AddListener(Listener listener) {
        const Id id = ++lastId_;
        (invoking_ > 0 ? added_ : listeners_).push_back({id, std::move(listener)});
        return id;
    }

    void RemoveListener(Id id) {
        if (id == 0)
            return;
        if (std::erase_if(added_, [id](const Entry& e) { return e.id == id; }) > 0)
            return;
        for (Entry& e : listeners_) {
            if (e.id == id)
                Drop(e);
        }
        Sweep();
    }

    void RemoveAllListeners() {
        added_.clear();
        for (Entry& e : listeners_) Drop(e);
        Sweep();
    }

    size_t ListenerCount() const {
        return added_.size() + static_cast<size_t>(std::count_if(listeners_.begin(), listeners_.end(),
                                                                 [](const Entry& e) { return e.id != 0; }));
    }

    void Invoke(Args... args) {
        {
            Depth depth{invoking_};
            // By index over a list that neither grows nor shrinks until the outermost Invoke ends.
            for (size_t i = 0, n = listeners_.size(); i < n; ++i) {
                if (listeners_[i].id != 0)
                    listeners_[i].fn(args...);
            }
        }
        Sweep();
    }

  private:
    struct Entry {
        Id id;  // 0 once removed
        Listener fn;
    };

    struct Depth {  // a throwing listener still ends the Invoke
        int& count;
        explicit Depth(int& c) : count(++c) {}
        ~Depth() { --count; }
    };

    void Drop(Entry& e) {
        e.id = 0;  // it may be the one running: freed by the next Sweep outside any Invoke
        dropped_ = true;
    }

    // Outside any Invoke: forget removed entries and let the added ones join.
    void Sweep() {
        if (invoking_ > 0)
            return;
        if (dropped_) {
            std::erase_if(listeners_, [](const Entry& e) { return e.id == 0; });
            dropped_ = false;
        }
        if (!added_.empty()) {
            listeners_.insert(listeners_.end(), std::make_move_iterator(added_.begin()),
                              std::make_move_iterator(added_.end()));
            added_.clear();
        }
    }

    std::vector<Entry> listeners_;
    std::vector<Entry> added_;  // added during an Invoke; join when it ends
    Id lastId_ = 0;
    int invoking_ = 0;
    bool dropped_ = false;
};

}  // namespace engine

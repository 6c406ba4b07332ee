#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

// A list of listeners raised together (a button's onClick, a slider's onValueChanged). Raising
// an empty list simply does nothing. Listeners may add or remove listeners while the list is
// raised; the change takes effect from the next Invoke.
template <class... Args>
class Event {
  public:
    using Listener = std::function<void(Args...)>;
    using ListenerId = uint64_t;

    ListenerId AddListener(Listener listener) {
        listeners_.push_back({++nextId_, std::move(listener)});
        return nextId_;
    }
    void RemoveListener(ListenerId id) {
        std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
    }
    void RemoveAllListeners() { listeners_.clear(); }

    void Invoke(Args... args) const {
        if (listeners_.empty())
            return;
        auto snapshot = listeners_;
        for (auto& entry : snapshot)
            entry.listener(args...);
    }

    bool empty() const { return listeners_.empty(); }
    size_t listenerCount() const { return listeners_.size(); }

  private:
    struct Entry {
        ListenerId id;
        Listener listener;
    };
    std::vector<Entry> listeners_;
    ListenerId nextId_ = 0;
};

}  // namespace engine

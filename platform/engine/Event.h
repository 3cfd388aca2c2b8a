#pragma once
// A list of listeners called in the order they were added (button clicks, scene loads, …).
#include <functional>
#include <utility>
#include <vector>

namespace engine {

/// A multicast event with removable listeners.
template <typename... Args>
class Event {
 public:
  using Listener = std::function<void(Args...)>;

  /// Adds a listener and returns an id for RemoveListener.
  int AddListener(Listener fn) {
    listeners_.push_back({nextId_, std::move(fn)});
    return nextId_++;
  }
  /// Removes one listener.
  void RemoveListener(int id) { std::erase_if(listeners_, [id](const Slot& s) { return s.id == id; }); }
  /// Removes every listener.
  void RemoveAllListeners() { listeners_.clear(); }
  /// Number of listeners.
  size_t Count() const { return listeners_.size(); }
  /// Calls every listener; listeners added or removed meanwhile take effect next time.
  void Invoke(Args... args) const {
    auto copy = listeners_;
    for (auto& s : copy) s.fn(args...);
  }

 private:
  struct Slot {
    int id;
    Listener fn;
  };
  std::vector<Slot> listeners_;
  int nextId_ = 1;
};

}  // namespace engine

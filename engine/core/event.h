#pragma once
// Event<Args...>: the one multicast event of the engine and the game. Main thread only.
//
// Listeners are called in the order added, over a snapshot taken when Invoke starts:
//  - one added during an Invoke is first called by the next Invoke;
//  - one removed during an Invoke (by itself or by another) is not called after that, yet the
//    function of a listener that removes itself stays alive until its call returns;
//  - an exception thrown by a listener leaves the event as it was, skips the listeners after it
//    for that Invoke and reaches the caller. Whoever must shield its caller catches it there.
//
// A listener is named by a Connection (or its id). A component keeps the connections it makes in
// Subscriptions(), which ends them when the component is disposed, so a handler may capture `this`.
// Connections outlive their event safely: disconnecting from a destroyed event does nothing.
//
// Copying an event (cloning the component that holds it) gives one with no listeners, since
// listeners capture whoever subscribed.

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

// Names one listener of one event, unique in the process; 0 names none.
using EventListenerId = uint64_t;

namespace detail {
struct EventSlot {
  EventListenerId id = 0;
  bool connected = true;
};
struct EventList {
  std::vector<std::shared_ptr<EventSlot>> slots;
  // Drops the listener from the list; the caller's snapshot keeps its function alive.
  bool Erase(EventListenerId id) {
    for (auto it = slots.begin(); it != slots.end(); ++it) {
      if ((*it)->id != id) continue;
      (*it)->connected = false;
      slots.erase(it);
      return true;
    }
    return false;
  }
  void EraseAll() {
    for (const auto& s : slots)
      s->connected = false;
    slots.clear();
  }
};
inline EventListenerId NextEventListenerId() {
  static std::atomic<EventListenerId> last{0};
  return ++last;
}
}  // namespace detail

// A copyable name of one listener; Disconnect through any copy ends it.
class Connection {
 public:
  Connection() = default;
  bool Connected() const {
    auto slot = slot_.lock();
    return slot != nullptr && slot->connected;
  }
  EventListenerId Id() const { return id_; }
  void Disconnect() {
    if (auto list = list_.lock()) list->Erase(id_);
    slot_.reset();
    list_.reset();
  }

 private:
  template <class...>
  friend class Event;
  Connection(std::weak_ptr<detail::EventSlot> slot, std::weak_ptr<detail::EventList> list,
             EventListenerId id)
      : slot_(std::move(slot)), list_(std::move(list)), id_(id) {}

  std::weak_ptr<detail::EventSlot> slot_;
  std::weak_ptr<detail::EventList> list_;
  EventListenerId id_ = 0;
};

// Connections that end together: when DisconnectAll runs or the holder goes away. Entries whose
// listener has already ended (its event gone or the listener removed) are dropped as new ones
// arrive, so a long-lived holder of per-object connections does not grow without bound.
class Connections {
 public:
  Connections() = default;
  Connections(const Connections&) = delete;
  Connections& operator=(const Connections&) = delete;
  ~Connections() { DisconnectAll(); }

  Connections& operator+=(Connection connection) {
    if (connection.Id() == 0) return *this;
    if (held_.size() >= pruneAt_) {
      std::erase_if(held_, [](const Connection& c) { return !c.Connected(); });
      // Doubling keeps the sweeps amortised constant per added connection.
      pruneAt_ = std::max(kFirstPrune, 2 * held_.size());
    }
    held_.push_back(std::move(connection));
    return *this;
  }
  void DisconnectAll() {
    std::vector<Connection> held = std::move(held_);
    held_.clear();
    for (Connection& c : held)
      c.Disconnect();
  }
  // Entries held, ended ones not yet dropped included.
  int Count() const { return static_cast<int>(held_.size()); }

 private:
  static constexpr std::size_t kFirstPrune = 16;
  std::vector<Connection> held_;
  std::size_t pruneAt_ = kFirstPrune;
};

template <class... Args>
class Event {
 public:
  using Listener = std::function<void(Args...)>;

  Event() = default;
  Event(const Event&) {}
  Event& operator=(const Event& other) {
    if (this != &other) RemoveAllListeners();
    return *this;
  }
  Event(Event&&) noexcept = default;
  Event& operator=(Event&& other) noexcept {
    if (this != &other) {
      RemoveAllListeners();
      list_ = std::move(other.list_);
    }
    return *this;
  }
  ~Event() { RemoveAllListeners(); }

  // An empty function adds nothing and gives an empty connection.
  Connection Connect(Listener fn) { return ConnectWithId(std::move(fn), 0); }
  EventListenerId AddListener(Listener fn) { return Connect(std::move(fn)).Id(); }
  // False when `id` is not a listener of this event.
  bool RemoveListener(EventListenerId id) { return list_ != nullptr && list_->Erase(id); }
  void RemoveAllListeners() {
    if (list_ != nullptr) list_->EraseAll();
  }
  int ListenerCount() const { return list_ == nullptr ? 0 : static_cast<int>(list_->slots.size()); }
  bool HasListeners() const { return ListenerCount() != 0; }

  void Invoke(Args... args) const { InvokeInOrder({this}, args...); }

  // Invokes several events as one: a single snapshot of all their listeners, in the order given.
  static void InvokeInOrder(std::initializer_list<const Event*> events, Args... args) {
    std::vector<std::shared_ptr<detail::EventSlot>> snapshot;
    for (const Event* e : events)
      if (e->list_ != nullptr)
        snapshot.insert(snapshot.end(), e->list_->slots.begin(), e->list_->slots.end());
    for (const auto& slot : snapshot) {
      if (slot->connected) static_cast<const Slot&>(*slot).fn(args...);
    }
  }

  // Adds `other`'s listeners under their ids, for widgets whose editor-bound listeners survive
  // cloning. Removing one here leaves the original's in place.
  void AddListenersOf(const Event& other) {
    if (other.list_ == nullptr) return;
    for (const auto& slot : other.list_->slots)
      ConnectWithId(static_cast<const Slot&>(*slot).fn, slot->id);
  }

 private:
  struct Slot : detail::EventSlot {
    Listener fn;
  };

  Connection ConnectWithId(Listener fn, EventListenerId id) {
    if (!fn) return {};
    if (list_ == nullptr) list_ = std::make_shared<detail::EventList>();
    auto slot = std::make_shared<Slot>();
    slot->id = id != 0 ? id : detail::NextEventListenerId();
    slot->fn = std::move(fn);
    std::weak_ptr<detail::EventSlot> weak = slot;
    list_->slots.push_back(std::move(slot));
    return Connection(std::move(weak), list_, list_->slots.back()->id);
  }

  std::shared_ptr<detail::EventList> list_;
};

}  // namespace engine

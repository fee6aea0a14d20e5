#include "services/message_bus.h"

#include <algorithm>

#include "engine/core/log.h"

namespace Tesselon::Framework::Messaging {

std::map<GameMessage, MessageBus::Entry>& MessageBus::Table() {
  static std::map<GameMessage, Entry> table;
  return table;
}

void MessageBus::SubscribeEntry(GameMessage message, std::type_index kind,
                                std::shared_ptr<detail::BusTarget> target) {
  auto& table = Table();
  auto it = table.find(message);
  if (it == table.end()) {
    Entry entry;
    entry.kind = kind;
    entry.handlers.push_back(std::make_shared<detail::BusSlot>(detail::BusSlot{std::move(target)}));
    table.emplace(message, std::move(entry));
    return;
  }
  Entry& entry = it->second;
  if (entry.kind != kind) {
    // Mixing kinds would call a handler with the wrong arguments; refuse it.
    engine::Log::Error(
        "MessageBus: handler for {0} refused, its kind differs from the subscribed ones",
        static_cast<int>(message));
    return;
  }
  for (const auto& slot : entry.handlers)
    if (slot->target == target) return;
  entry.handlers.push_back(std::make_shared<detail::BusSlot>(detail::BusSlot{std::move(target)}));
}

void MessageBus::UnsubscribeEntry(GameMessage message, std::type_index kind,
                                  const std::shared_ptr<detail::BusTarget>& target) {
  auto& table = Table();
  auto it = table.find(message);
  if (it == table.end() || it->second.kind != kind) return;
  auto& handlers = it->second.handlers;
  for (auto slot = handlers.rbegin(); slot != handlers.rend(); ++slot) {
    if ((*slot)->target != target) continue;
    (*slot)->live = false;
    handlers.erase(std::next(slot).base());
    break;
  }
  if (handlers.empty()) table.erase(it);
}

std::vector<std::shared_ptr<detail::BusSlot>> MessageBus::Snapshot(GameMessage message,
                                                                   std::type_index kind) {
  auto& table = Table();
  auto it = table.find(message);
  if (it == table.end() || it->second.kind != kind) return {};
  return it->second.handlers;
}

void MessageBus::LogHandlerError(GameMessage message, const std::string& details) {
  engine::Log::Error("MessageBus: a handler of {0} failed: {1}", static_cast<int>(message),
                     details);
}

void MessageBus::Clear(GameMessage message) {
  auto& table = Table();
  auto it = table.find(message);
  if (it == table.end()) return;
  for (const auto& slot : it->second.handlers)
    slot->live = false;
  table.erase(it);
}

void MessageBus::ClearAll() {
  for (auto& [message, entry] : Table())
    for (const auto& slot : entry.handlers)
      slot->live = false;
  Table().clear();
}

int MessageBus::HandlerCount(GameMessage message) {
  auto it = Table().find(message);
  return it == Table().end() ? 0 : static_cast<int>(it->second.handlers.size());
}

bool MessageBus::HasEntry(GameMessage message) {
  return Table().count(message) != 0;
}

}  // namespace Tesselon::Framework::Messaging

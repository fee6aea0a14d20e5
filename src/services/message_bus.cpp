/*
 * Keeps the untyped side of the message table: lookup, removal and logging, while the header's
 * templates add handlers and call them. An entry pairs the event that calls the handlers with a
 * targets list tying each handler to its listener id, so both must change together. A publish
 * holds the event itself, so an entry can go while its handlers run.
 */
#include "services/message_bus.h"

#include <algorithm>

#include "engine/core/log.h"

namespace Tesselon::Framework::Messaging {

std::map<GameMessage, MessageBus::Entry>& MessageBus::Table() {
  // Built on the first call, so a subscriber running during static initialization still finds a
  // constructed table.
  static std::map<GameMessage, Entry> table;
  return table;
}

MessageBus::Entry* MessageBus::Find(GameMessage message, std::type_index kind) {
  auto it = Table().find(message);
  // A kind mismatch counts as no entry, which keeps the cast in PublishTo valid.
  if (it == Table().end() || it->second.kind != kind) return nullptr;
  return &it->second;
}

void MessageBus::LogKindRefused(GameMessage message) {
  // Mixing kinds would call a handler with the wrong arguments; refuse it.
  engine::Log::Error(
      "MessageBus: handler for {0} refused, its kind differs from the subscribed ones",
      static_cast<int>(message));
}

void MessageBus::UnsubscribeEntry(GameMessage message, std::type_index kind,
                                  const std::shared_ptr<detail::BusTarget>& target) {
  auto& table = Table();
  auto it = table.find(message);
  if (it == table.end() || it->second.kind != kind) return;
  Entry& entry = it->second;
  auto& targets = entry.targets;
  for (auto t = targets.rbegin(); t != targets.rend(); ++t) {
    if (t->first != target) continue;
    entry.handlers->Remove(t->second);
    // For a match at index 2, t.base() points at index 3; stepping t once more gives index 2.
    targets.erase(std::next(t).base());
    break;
  }
  // Without an entry the message is free to take handlers of another kind.
  if (targets.empty()) Erase(it);
}

void MessageBus::Erase(std::map<GameMessage, Entry>::iterator it) {
  // A publish under way holds the event: it skips the handlers from here on.
  it->second.handlers->RemoveAll();
  Table().erase(it);
}

void MessageBus::LogHandlerError(GameMessage message, const std::string& details) {
  engine::Log::Error("MessageBus: a handler of {0} failed: {1}", static_cast<int>(message),
                     details);
}

void MessageBus::Clear(GameMessage message) {
  auto it = Table().find(message);
  if (it != Table().end()) Erase(it);
}

void MessageBus::ClearAll() {
  while (!Table().empty())
    Erase(Table().begin());
}

int MessageBus::HandlerCount(GameMessage message) {
  auto it = Table().find(message);
  return it == Table().end() ? 0 : static_cast<int>(it->second.targets.size());
}

bool MessageBus::HasEntry(GameMessage message) {
  return Table().count(message) != 0;
}

}  // namespace Tesselon::Framework::Messaging

#pragma once

#include <functional>
#include <utility>

#include "core/events/EventType.h"
#include "engine/base/Object.h"

namespace Ember::Game::UINS {

/// A payload of any type.
struct IEvent {
    virtual ~IEvent() = default;
};

template <class T>
struct EventClass final : IEvent {
    explicit EventClass(T value) : value(std::move(value)) {}
    T value;
};

/// The event bus. Handlers run at once, in the order they were added, and each ends with its owner.
/// One added during a notice runs in that same notice. Main thread only.
///
///     EventManager::AddEvent(EventType::RefreshMainGold, *this, [this] { ShowGold(); });
///     EventManager::AddEvent<int>(EventType::PowerUpItem, *this, [this](int id) { Mark(id); });
///     EventManager::Notice(EventType::PowerUpItem, id);
namespace EventManager {

void AddEvent(EventType type, const Object& owner, std::function<void()> handler);
void AddPayloadEvent(EventType type, const Object& owner, std::function<void(const IEvent&)> handler);

/// The handler runs for payloads of exactly the type `T`.
template <class T, class Handler>
void AddEvent(EventType type, const Object& owner, Handler handler) {
    AddPayloadEvent(type, owner, [handler = std::move(handler)](const IEvent& event) {
        if (const auto* payload = dynamic_cast<const EventClass<T>*>(&event)) handler(payload->value);
    });
}

/// Removes every handler of the event, of both kinds.
void RemoveEvent(EventType type);
/// Removes those that `owner` added.
void RemoveEvent(EventType type, const Object& owner);

/// Runs the handlers that take no payload. One that throws is logged and removed, and the others still run.
void Notice(EventType type);
/// Runs the handlers that take a payload. An exception ends the notice and reaches the sender.
void NoticePayload(EventType type, const IEvent& event);

template <class T>
void Notice(EventType type, T payload) {
    NoticePayload(type, EventClass<T>(std::move(payload)));
}

}  // namespace EventManager
}  // namespace Ember::Game::UINS

/*
 * Keeps plain and payload handlers in separate maps by event type, so a notice of one kind does
 * not reach handlers of the other. An owner is held by id and resolved before each run, which
 * skips handlers whose owner is gone. Removing only clears the id; a later Add outside any walk
 * erases the entry.
 */
#include "core/events/EventManager.h"

#include <deque>
#include <map>

#include "engine/base/Log.h"

namespace Ember::Game::UINS::EventManager {
namespace {

/// A removed handler stays in its place, without an owner, until no notice is walking the list.
template <class... Args>
class HandlerList {
public:
    struct Handler {
        ObjectId owner;
        std::function<void(Args...)> run;
    };

    void Add(const Object& owner, std::function<void(Args...)> run) {
        // Erasing during a walk would shift the indices and could destroy the handler that is
        // running.
        if (walks == 0) std::erase_if(handlers, [](const Handler& one) { return !Object::Resolve(one.owner); });
        if (run) handlers.push_back({owner.Id(), std::move(run)});
    }

    /// Those of `owner`, or all for null.
    void Remove(const Object* owner) {
        for (Handler& handler : handlers) {
            if (!owner || handler.owner == owner->Id()) handler.owner = {};
        }
    }

    template <class Visitor>
    void ForEachLiving(const Visitor& visit) {
        // Counts down even when a payload handler throws; otherwise pruning would stop for good.
        // It is a count because a handler may send the same event again.
        struct Walk {
            int& count;
            ~Walk() { --count; }
        } const walk{++walks};
        // By index, because a handler may add others.
        for (size_t i = 0; i < handlers.size(); ++i) {
            if (Object::Resolve(handlers[i].owner)) visit(handlers[i]);
        }
    }

private:
    // A deque keeps references valid when push_back adds a handler during a visit.
    std::deque<Handler> handlers;
    int walks = 0;
};

std::map<EventType, HandlerList<>> eventDic;
std::map<EventType, HandlerList<const IEvent&>> eventDicParameter;

}  // namespace

void AddEvent(EventType type, const Object& owner, std::function<void()> handler) {
    eventDic[type].Add(owner, std::move(handler));
}

void AddPayloadEvent(EventType type, const Object& owner, std::function<void(const IEvent&)> handler) {
    eventDicParameter[type].Add(owner, std::move(handler));
}

void RemoveEvent(EventType type) {
    eventDic[type].Remove(nullptr);
    eventDicParameter[type].Remove(nullptr);
}

void RemoveEvent(EventType type, const Object& owner) {
    eventDic[type].Remove(&owner);
    eventDicParameter[type].Remove(&owner);
}

void Notice(EventType type) {
    eventDic[type].ForEachLiving([](auto& handler) {
        // Taken before the run, as the handler may destroy its owner and then throw.
        const std::type_info& culprit = typeid(*Object::Resolve(handler.owner));
        try {
            handler.run();
        } catch (const std::exception& error) {
            Log::Escaped(error, culprit);
            handler.owner = {};
        }
    });
}

void NoticePayload(EventType type, const IEvent& event) {
    eventDicParameter[type].ForEachLiving([&](auto& handler) { handler.run(event); });
}

}  // namespace Ember::Game::UINS::EventManager

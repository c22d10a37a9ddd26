#pragma once

#include <deque>
#include <functional>

#include "engine/base/Object.h"

namespace Ember {

/// A multicast callback. Listeners run in the order they connected, and each ends with its owner.
/// A listener may connect and disconnect listeners; one connected during a raise first runs in the next.
template <class... Args>
class Signal {
public:
    void Connect(const Object& owner, std::function<void(Args...)> callback) {
        DropOrphans();
        listeners.push_back({owner.Id(), std::move(callback)});
    }

    void Disconnect(const Object& owner) {
        for (Listener& listener : listeners) {
            if (listener.owner == owner.Id()) listener.owner = {};
        }
    }

    void DisconnectAll() {
        for (Listener& listener : listeners) listener.owner = {};
    }

    void operator()(Args... args) {
        const RaiseScope scope(raising);
        for (size_t i = 0, count = listeners.size(); i < count; ++i) {
            if (Object::Resolve(listeners[i].owner)) listeners[i].callback(args...);
        }
    }

private:
    struct Listener {
        ObjectId owner;
        std::function<void(Args...)> callback;
    };
    struct RaiseScope {
        explicit RaiseScope(int& depth) : depth(++depth) {}
        ~RaiseScope() { --depth; }
        int& depth;
    };

    void DropOrphans() {
        if (raising == 0) std::erase_if(listeners, [](const Listener& one) { return !Object::Resolve(one.owner); });
    }

    std::deque<Listener> listeners;  // A deque, so that connecting never moves a running callback.
    int raising = 0;
};

}  // namespace Ember

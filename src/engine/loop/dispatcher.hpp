// Delivers events at once, to listeners in the order of their registration. Listening goes through a Scope.
#pragma once

#include "engine/lifetime.hpp"
#include "engine/loop/event.hpp"

#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

namespace tombrelle {

// An event on its way, with the payload's type rubbed out.
struct SentEvent {
    std::string_view name;
    std::uint64_t key;
    const void* payload;
    void (*describePayload)(const void* payload, Fields& fields);

    void describe(Fields& fields) const { describePayload(payload, fields); }
};

class Dispatcher {
public:
    // Runs every listener, and answers whether any of them answered true. Listeners may send events themselves.
    // One that is removed meanwhile is not called, and one that is added meanwhile waits for the next dispatch.
    template <typename Payload>
    bool dispatch(const Event<Payload>& event, const std::type_identity_t<Payload>& payload = {}) {
        return deliver({event.name, event.key, &payload, &describePayload<Payload>});
    }

    // The observer sees every event just before its listeners do.
    void observe(std::function<void(const SentEvent&)> function) { observer = std::move(function); }

    int listenerCount() const;

private:
    friend class Scope;

    struct Listener {
        Watch owner;
        const void* kind; // tells the same function added again from another one
        std::function<bool(const void* payload)> call;
    };

    struct Channel {
        std::vector<std::unique_ptr<Listener>> listeners;
        int dispatchesRunning = 0;

        void sweep();
    };

    template <typename Payload>
    static void describePayload(const void* payload, Fields& fields) {
        if constexpr (requires(const Payload& typed) { typed.describe(fields); })
            static_cast<const Payload*>(payload)->describe(fields);
    }

    bool deliver(const SentEvent& event);
    void add(std::uint64_t key, std::string_view name, Listener listener);
    void remove(std::uint64_t key, const Watch& owner);
    Listener* find(std::uint64_t key, const Watch& owner);

    std::unordered_map<std::uint64_t, Channel> channels;
    std::function<void(const SentEvent&)> observer;
};

} // namespace tombrelle

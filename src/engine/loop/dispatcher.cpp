#include "engine/loop/dispatcher.hpp"

#include "engine/failure.hpp"

#include <algorithm>

namespace tombrelle {

// A running dispatch walks the list by index and may be inside one of these very functions, so it has to end first.
void Dispatcher::Channel::sweep() {
    if (dispatchesRunning == 0)
        std::erase_if(listeners, [](const auto& listener) { return !listener->owner; });
}

bool Dispatcher::deliver(const SentEvent& event) {
    if (observer)
        observer(event);
    const auto found = channels.find(event.key);
    if (found == channels.end())
        return false;

    Channel& channel = found->second;
    bool answer = false;
    ++channel.dispatchesRunning;
    // By index, and only as far as the list reached before the dispatch: a listener added by one of these waits for the
    // next dispatch, and adding may move the list.
    // NOLINTNEXTLINE(modernize-loop-convert)
    for (std::size_t index = 0, count = channel.listeners.size(); index < count; ++index) {
        const Listener& listener = *channel.listeners[index];
        if (listener.owner && listener.call(event.payload))
            answer = true;
    }
    --channel.dispatchesRunning;
    channel.sweep();
    return answer;
}

void Dispatcher::add(std::uint64_t key, std::string_view name, Listener listener) {
    if (!listener.owner)
        return;
    if (const Listener* present = find(key, listener.owner)) {
        if (present->kind == listener.kind)
            return;
        if (DEVELOPMENT_BUILD)
            panic("one scope has two different listeners of " + std::string(name));
    }
    Channel& channel = channels[key];
    channel.sweep();
    channel.listeners.push_back(std::make_unique<Listener>(std::move(listener)));
}

void Dispatcher::remove(std::uint64_t key, const Watch& owner) {
    if (Listener* listener = find(key, owner))
        listener->owner = {};
}

Dispatcher::Listener* Dispatcher::find(std::uint64_t key, const Watch& owner) {
    for (const auto& listener : channels[key].listeners)
        if (listener->owner == owner)
            return listener.get();
    return nullptr;
}

int Dispatcher::listenerCount() const {
    std::ptrdiff_t count = 0;
    for (const auto& [key, channel] : channels)
        count += std::ranges::count_if(channel.listeners, [](const auto& listener) { return bool(listener->owner); });
    return static_cast<int>(count);
}

} // namespace tombrelle

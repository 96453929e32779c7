// Lets anyone ask whether something is still alive without keeping it alive. Scopes and handles stand on this.
#pragma once

#include <cstddef>
#include <memory>

namespace tombrelle {

// Scopes are cleared and objects removed all the time, and each new watch needs a flag. The flags' memory is kept
// and used again, so that a game in its stride stops allocating for them.
namespace flag_memory {

void* take(std::size_t size);
void give(void* memory, std::size_t size) noexcept;

template <typename Value>
struct Allocator {
    using value_type = Value;

    Allocator() = default;
    template <typename Other>
    Allocator(const Allocator<Other>&) {}

    Value* allocate(std::size_t count) { return static_cast<Value*>(take(count * sizeof(Value))); }
    void deallocate(Value* memory, std::size_t count) noexcept { give(memory, count * sizeof(Value)); }

    template <typename Other>
    bool operator==(const Allocator<Other>&) const {
        return true;
    }
};

} // namespace flag_memory

class Watch {
public:
    Watch() = default;

    explicit operator bool() const { return alive && *alive; }
    bool operator==(const Watch&) const = default;

private:
    friend class Lifetime;
    explicit Watch(std::shared_ptr<const bool> alive) : alive(std::move(alive)) {}

    std::shared_ptr<const bool> alive;
};

class Lifetime {
public:
    Lifetime() = default;
    ~Lifetime() { end(); }
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;

    bool hasEnded() const { return ended; }

    Watch watch() const {
        if (!alive && !ended)
            alive = std::allocate_shared<bool>(flag_memory::Allocator<bool>(), true);
        return Watch(alive);
    }

    // Ends the watches given out so far. Later ones are alive again.
    void renew() {
        if (alive)
            *alive = false;
        alive.reset();
    }

    void end() {
        renew();
        ended = true;
    }

private:
    // Made on first use, since most display objects are never watched.
    mutable std::shared_ptr<bool> alive;
    bool ended = false;
};

} // namespace tombrelle

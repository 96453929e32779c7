// Lets anyone ask whether something is still alive without keeping it alive. Scopes and handles stand on this.
#pragma once

#include <memory>

namespace tombrelle {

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
            alive = std::make_shared<bool>(true);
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

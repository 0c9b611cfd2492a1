#pragma once
// Who a sequence belongs to: a key for stopping all of an owner's sequences at once, and optionally
// the owner's lifetime, so a sequence of a destroyed object never runs again.
#include "platform/core/Lifetime.h"

namespace platform {

class SequenceOwner {
public:
    SequenceOwner() = default;
    SequenceOwner(const void* key) : key(key) {}  // NOLINT: a plain pointer is the usual owner
    SequenceOwner(const void* key, const Lifetime& life) : key(key), life(life.Watch()), bound(true) {}
    SequenceOwner(const void* key, LifeWatch life) : key(key), life(std::move(life)), bound(true) {}

    const void* Key() const { return key; }
    bool Ended() const { return bound && platform::Expired(life); }

private:
    const void* key = nullptr;
    LifeWatch life;
    bool bound = false;
};

}  // namespace platform

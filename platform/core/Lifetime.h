#pragma once
// A token an object carries so that timers, sequences and callbacks bound to it can tell, without
// owning it, that it is gone: they hold a Watch() and test Expired().
#include <memory>

namespace platform {

using LifeWatch = std::weak_ptr<const void>;

class Lifetime {
public:
    Lifetime() : token(std::make_shared<char>(0)) {}
    Lifetime(const Lifetime&) : Lifetime() {}  // a copy is a different object with its own life
    Lifetime& operator=(const Lifetime&) { return *this; }

    LifeWatch Watch() const { return token; }
    // Ends the life early (an object destroyed but not yet freed).
    void End() { token.reset(); }

private:
    std::shared_ptr<const void> token;
};

inline bool Expired(const LifeWatch& watch) { return watch.expired(); }

}  // namespace platform

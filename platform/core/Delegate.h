#pragma once
// A callable with an identity, so a listener list can tell whether it already holds a listener and
// take one out again. Two delegates are the same when they are the same member function bound to the
// same object, or the same free function; a delegate made from a lambda or any other callable is the
// same only as itself and its copies.
#include <array>
#include <cassert>
#include <cstdint>
#include <cstring>
#include <functional>
#include <type_traits>
#include <utility>

namespace platform {

namespace delegate_detail {
// One distinct address per function type, so methods of different types never compare equal.
template <class Method>
inline constexpr char kTypeTag = 0;

inline std::uint64_t NextCallableSerial() {
    static std::uint64_t serial = 0;
    return ++serial;
}
}  // namespace delegate_detail

template <class Signature>
class Delegate;

template <class R, class... Args>
class Delegate<R(Args...)> {
public:
    Delegate() = default;

    template <class T>
    Delegate(T* object, R (T::*method)(Args...)) : call([object, method](Args... args) -> R {
                                                       return (object->*method)(std::forward<Args>(args)...);
                                                   }) {
        Bind(object, method);
    }

    template <class T>
    Delegate(const T* object, R (T::*method)(Args...) const)
        : call([object, method](Args... args) -> R { return (object->*method)(std::forward<Args>(args)...); }) {
        Bind(object, method);
    }

    Delegate(R (*function)(Args...)) : call(function) {  // NOLINT: a function is a natural delegate
        if (function) Bind(nullptr, function);
    }

    template <class F>
        requires(!std::is_same_v<std::decay_t<F>, Delegate> &&
                 !std::is_function_v<std::remove_pointer_t<std::decay_t<F>>> && std::is_invocable_r_v<R, F&, Args...>)
    Delegate(F callable)  // NOLINT: lambdas convert, as listeners usually are
        : call(std::move(callable)), kind(Kind::Callable), serial(delegate_detail::NextCallableSerial()) {}

    explicit operator bool() const { return static_cast<bool>(call); }

    R operator()(Args... args) const {
        assert(call && "calling an empty delegate");
        return call(std::forward<Args>(args)...);
    }

    friend bool operator==(const Delegate& a, const Delegate& b) {
        return a.kind == b.kind && a.object == b.object && a.typeTag == b.typeTag && a.serial == b.serial &&
               a.method == b.method;
    }

private:
    enum class Kind { Empty, Bound, Callable };

    template <class Method>
    void Bind(const void* target, Method method) {
        static_assert(sizeof(Method) <= sizeof(MethodBytes), "member function pointer larger than expected");
        kind = Kind::Bound;
        object = target;
        typeTag = &delegate_detail::kTypeTag<Method>;
        std::memcpy(this->method.data(), &method, sizeof(Method));
    }

    using MethodBytes = std::array<unsigned char, 2 * sizeof(void*) + sizeof(std::ptrdiff_t)>;

    std::function<R(Args...)> call;
    Kind kind = Kind::Empty;
    const void* object = nullptr;
    const void* typeTag = nullptr;
    MethodBytes method{};
    std::uint64_t serial = 0;
};

}  // namespace platform

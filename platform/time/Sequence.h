#pragma once
// A timed sequence is a C++20 coroutine returning Sequence. It does a few steps, waits (game seconds,
// real seconds, a frame, the end of the frame, a condition, another sequence) and goes on:
//
//     platform::Sequence DealCards(Table& table) {
//         for (Card& card : table.cards) {
//             card.Fly();
//             co_await platform::WaitSeconds(0.02);
//         }
//         co_await ShowTrumpPanel(table);  // a nested sequence runs inline and is awaited
//     }
//     handle = platform::Sequences().Start(DealCards(table), {this, lifetime});
//
// A Sequence object does nothing until it is started by the scheduler or awaited by another sequence.
// Awaiters work only inside a Sequence coroutine.
#include <exception>
#include <functional>
#include <utility>

#include "platform/core/Coroutine.h"

namespace platform {

class SequenceScheduler;
struct SequenceTask;

class Sequence {
public:
    struct promise_type {
        SequenceTask* task = nullptr;              // the started sequence this frame runs under
        std::coroutine_handle<> continuation;      // the sequence that awaits this one, if nested
        std::exception_ptr exception;

        Sequence get_return_object() { return Sequence(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        auto final_suspend() noexcept {
            struct FinalAwaiter {
                bool await_ready() noexcept { return false; }
                std::coroutine_handle<> await_suspend(Handle self) noexcept {
                    if (auto next = self.promise().continuation) return next;
                    return std::noop_coroutine();
                }
                void await_resume() noexcept {}
            };
            return FinalAwaiter{};
        }
        void return_void() {}
        void unhandled_exception() { exception = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Sequence() = default;
    Sequence(Sequence&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Sequence& operator=(Sequence&& other) noexcept {
        if (this != &other) {
            Destroy();
            handle = std::exchange(other.handle, {});
        }
        return *this;
    }
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;
    ~Sequence() { Destroy(); }

    bool IsValid() const { return static_cast<bool>(handle); }

    // Awaiting a nested sequence runs it inline, at once, and resumes the caller the moment it ends.
    // An exception that ends the nested sequence goes on into the caller.
    auto operator co_await() && noexcept {
        struct NestedAwaiter {
            Handle child;
            bool await_ready() const noexcept { return !child || child.done(); }
            std::coroutine_handle<> await_suspend(Handle parent) noexcept {
                child.promise().task = parent.promise().task;
                child.promise().continuation = parent;
                return child;
            }
            void await_resume() const {
                if (child && child.promise().exception) std::rethrow_exception(child.promise().exception);
            }
        };
        return NestedAwaiter{handle};
    }

private:
    friend class SequenceScheduler;
    explicit Sequence(Handle h) : handle(h) {}
    Handle Release() { return std::exchange(handle, {}); }
    void Destroy() {
        if (handle) handle.destroy();
        handle = {};
    }
    Handle handle;
};

}  // namespace platform

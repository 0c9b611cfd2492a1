#pragma once
// The coroutine names every platform's code uses (std::coroutine_handle, std::suspend_always, ...).
// The web toolchain's C++ library still keeps them under std::experimental; the compiler finds the
// traits in either place, so bringing them into std is enough there.
#if __has_include(<coroutine>)
#include <coroutine>
#else
#include <experimental/coroutine>
namespace std {
using std::experimental::coroutine_handle;
using std::experimental::coroutine_traits;
using std::experimental::noop_coroutine;
using std::experimental::noop_coroutine_handle;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace std
#endif

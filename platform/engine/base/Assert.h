#pragma once

// WREN_ASSERT(condition) states what the code around it takes for granted: a programming error when it fails, never
// a missing asset or a bad input, which are logged and lived with. The builds under the sanitizers stop at once with
// the condition and its place; the optimised build leaves the check out and never evaluates the condition.

#if defined(__SANITIZE_ADDRESS__)
#define WREN_ASSERTS_ON 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define WREN_ASSERTS_ON 1
#endif
#endif
#ifndef WREN_ASSERTS_ON
#define WREN_ASSERTS_ON 0
#endif

namespace engine {

/// Writes the failed condition and its place to the standard error stream and aborts.
[[noreturn]] void failAssertion(const char* condition, const char* file, int line);

} // namespace engine

#if WREN_ASSERTS_ON
#define WREN_ASSERT(condition)                                                                                         \
    (static_cast<bool>(condition) ? static_cast<void>(0) : ::engine::failAssertion(#condition, __FILE__, __LINE__))
#else
#define WREN_ASSERT(condition) static_cast<void>(sizeof(static_cast<bool>(condition)))
#endif

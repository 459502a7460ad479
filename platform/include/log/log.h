#pragma once

#pragma GCC visibility push(default)

extern "C" {
// Writes "<tag>: <message>" (and the failed condition, when given) to standard error and ends
// the process with abort(). Does not return.
[[noreturn]] void __android_log_assert(const char* cond, const char* tag, const char* fmt, ...)
    __attribute__((format(printf, 3, 4)));
}

#define LOG_ALWAYS_FATAL(...) __android_log_assert(nullptr, LOG_TAG, __VA_ARGS__)

#pragma GCC visibility pop

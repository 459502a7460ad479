#pragma once

#pragma GCC visibility push(default)

extern "C" {
typedef enum android_LogPriority {
    ANDROID_LOG_UNKNOWN = 0,
    ANDROID_LOG_DEFAULT,
    ANDROID_LOG_VERBOSE,
    ANDROID_LOG_DEBUG,
    ANDROID_LOG_INFO,
    ANDROID_LOG_WARN,
    ANDROID_LOG_ERROR,
    ANDROID_LOG_FATAL,
    ANDROID_LOG_SILENT,
} android_LogPriority;

// Writes "<tag>: <message>" to standard error as one line; the process goes on.
int __android_log_print(int prio, const char* tag, const char* fmt, ...) __attribute__((format(printf, 3, 4)));

// Writes "<tag>: <message>" (and the failed condition, when given) to standard error and ends
// the process with abort(). Does not return.
[[noreturn]] void __android_log_assert(const char* cond, const char* tag, const char* fmt, ...)
    __attribute__((format(printf, 3, 4)));
}

#define LOG_ALWAYS_FATAL(...) __android_log_assert(nullptr, LOG_TAG, __VA_ARGS__)
#define ALOGE(...) ((void)__android_log_print(ANDROID_LOG_ERROR, LOG_TAG, __VA_ARGS__))

#pragma GCC visibility pop

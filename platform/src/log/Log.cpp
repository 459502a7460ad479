#include <log/log.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

extern "C" int __android_log_print(int /*prio*/, const char* tag, const char* fmt, ...) {
    flockfile(stderr);
    int written = std::fprintf(stderr, "%s: ", tag != nullptr ? tag : "log");
    if (fmt != nullptr) {
        va_list args;
        va_start(args, fmt);
        written += std::vfprintf(stderr, fmt, args);
        va_end(args);
    }
    std::fputc('\n', stderr);
    funlockfile(stderr);
    std::fflush(stderr);
    return written + 1;
}

extern "C" void __android_log_assert(const char* cond, const char* tag, const char* fmt, ...) {
    // One locked write so that a message from a dying thread is not interleaved with others.
    flockfile(stderr);
    std::fprintf(stderr, "%s: ", tag != nullptr ? tag : "log");
    if (fmt != nullptr) {
        va_list args;
        va_start(args, fmt);
        std::vfprintf(stderr, fmt, args);
        va_end(args);
    } else if (cond != nullptr) {
        std::fputs("assertion failed", stderr);
    }
    if (cond != nullptr) std::fprintf(stderr, " (condition: %s)", cond);
    std::fputc('\n', stderr);
    funlockfile(stderr);
    std::fflush(stderr);
    std::abort();
}

#pragma once

// An allocator that keeps a few freed objects per thread for the next allocation on that
// thread: the transaction of each call comes from the calling thread's cache and, once the call
// is over, goes back there. Sanitizer builds allocate every object afresh, so that a use after
// free is still seen.

#include <cstddef>
#include <new>

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define WFD_THREAD_CACHE_OFF 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define WFD_THREAD_CACHE_OFF 1
#endif
#endif

namespace host {

template <typename T>
class ThreadCachedAllocator {
  public:
    using value_type = T;

    ThreadCachedAllocator() = default;
    template <typename U>
    ThreadCachedAllocator(const ThreadCachedAllocator<U>&) {}  // NOLINT: rebinding

    T* allocate(size_t n) {
#ifndef WFD_THREAD_CACHE_OFF
        if (n == 1) {
            (void)&tCloser;  // frees what is kept when the thread ends
            Kept& k = tKept;
            if (k.count > 0 && !k.closed) return static_cast<T*>(k.objects[--k.count]);
        }
#endif
        return static_cast<T*>(::operator new(n * sizeof(T)));
    }

    void deallocate(T* p, size_t n) {
        (void)n;
#ifndef WFD_THREAD_CACHE_OFF
        Kept& k = tKept;
        if (n == 1 && !k.closed && k.count < kKept) {
            (void)&tCloser;  // a thread that only frees, too, frees what it keeps when it ends
            k.objects[k.count++] = p;
            return;
        }
#endif
        ::operator delete(p);
    }

    template <typename U>
    bool operator==(const ThreadCachedAllocator<U>&) const {
        return true;
    }
    template <typename U>
    bool operator!=(const ThreadCachedAllocator<U>&) const {
        return false;
    }

  private:
    static constexpr int kKept = 8;
    struct Kept {
        void* objects[kKept];
        int count;
        bool closed;  // the thread is ending: free from now on
    };
    struct Closer {
        ~Closer() {
            while (tKept.count > 0) ::operator delete(tKept.objects[--tKept.count]);
            tKept.closed = true;
        }
    };
    static thread_local Kept tKept;  // trivially destructible: usable until the thread's very end
    static thread_local Closer tCloser;
};

template <typename T>
thread_local typename ThreadCachedAllocator<T>::Kept ThreadCachedAllocator<T>::tKept{};
template <typename T>
thread_local typename ThreadCachedAllocator<T>::Closer ThreadCachedAllocator<T>::tCloser;

}  // namespace host

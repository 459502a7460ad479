#pragma once

#include <cstdint>
#include <functional>
#include <type_traits>

#pragma GCC visibility push(default)

namespace android {

template <typename T>
class wp;

// Called when a strong pointer is made from an object that lies in the caller's stack page:
// reference-counted objects belong on the heap. Ends the process.
[[noreturn]] void sp_report_stack_pointer();
// Called when an assignment finds the pointer changed under it by another thread. Ends the process.
[[noreturn]] void sp_report_race();

// Strong pointer: holds one strong reference, with its own address as the id.
template <typename T>
class sp {
  public:
    constexpr sp() noexcept : m_ptr(nullptr) {}
    constexpr sp(std::nullptr_t) noexcept : m_ptr(nullptr) {}

    // From a plain object pointer: the one place where an object can first be held strongly.
    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    sp(U* other) : m_ptr(other) {
        if (other != nullptr) {
            check_not_on_stack(other);
            other->incStrong(this);
        }
    }
    sp(T* other) : m_ptr(other) {
        if (other != nullptr) {
            check_not_on_stack(other);
            other->incStrong(this);
        }
    }

    sp(const sp<T>& other) : m_ptr(other.m_ptr) {
        if (m_ptr != nullptr) m_ptr->incStrong(this);
    }
    sp(sp<T>&& other) noexcept : m_ptr(other.m_ptr) { other.m_ptr = nullptr; }

    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    sp(const sp<U>& other) : m_ptr(other.get()) {
        if (m_ptr != nullptr) m_ptr->incStrong(this);
    }
    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    sp(sp<U>&& other) noexcept : m_ptr(other.release_for_move()) {}

    ~sp() {
        if (m_ptr != nullptr) m_ptr->decStrong(this);
    }

    sp& operator=(const sp<T>& other) { return assign(other.m_ptr); }
    sp& operator=(T* other) { return assign(other); }
    sp& operator=(std::nullptr_t) {
        T* old = m_ptr;
        m_ptr = nullptr;
        if (old != nullptr) old->decStrong(this);
        return *this;
    }
    sp& operator=(sp<T>&& other) noexcept {
        if (this != &other) {
            T* old = m_ptr;
            m_ptr = other.m_ptr;
            other.m_ptr = nullptr;
            if (old != nullptr) old->decStrong(this);
        }
        return *this;
    }
    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    sp& operator=(const sp<U>& other) {
        return assign(other.get());
    }
    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    sp& operator=(sp<U>&& other) {
        T* old = m_ptr;
        m_ptr = other.release_for_move();
        if (old != nullptr) old->decStrong(this);
        return *this;
    }

    // Takes a strong reference to an object that may so far be held only weakly (or not at all).
    void force_set(T* other) {
        other->forceIncStrong(this);
        m_ptr = other;
    }
    void clear() { *this = nullptr; }

    T& operator*() const { return *m_ptr; }
    T* operator->() const { return m_ptr; }
    T* get() const { return m_ptr; }
    explicit operator bool() const { return m_ptr != nullptr; }

    // For the converting move only: hands over the reference without touching the count.
    T* release_for_move() noexcept {
        T* p = m_ptr;
        m_ptr = nullptr;
        return p;
    }

  private:
    template <typename U>
    friend class wp;

    static void check_not_on_stack(const void* object) {
        const uintptr_t frame = reinterpret_cast<uintptr_t>(__builtin_frame_address(0));
        if (((reinterpret_cast<uintptr_t>(object) ^ frame) & ~static_cast<uintptr_t>(4095)) == 0) {
            sp_report_stack_pointer();
        }
    }

    sp& assign(T* other) {
        T* oldPtr = *const_cast<T* volatile*>(&m_ptr);
        if (other != nullptr) other->incStrong(this);
        if (oldPtr != nullptr) oldPtr->decStrong(this);
        if (oldPtr != *const_cast<T* volatile*>(&m_ptr)) sp_report_race();
        m_ptr = other;
        return *this;
    }

    T* m_ptr;
};

template <typename T, typename U>
inline bool operator==(const sp<T>& a, const sp<U>& b) {
    return a.get() == b.get();
}
template <typename T, typename U>
inline bool operator!=(const sp<T>& a, const sp<U>& b) {
    return a.get() != b.get();
}
template <typename T, typename U>
inline bool operator==(const sp<T>& a, const U* b) {
    return a.get() == b;
}
template <typename T, typename U>
inline bool operator!=(const sp<T>& a, const U* b) {
    return a.get() != b;
}
template <typename T>
inline bool operator==(const sp<T>& a, std::nullptr_t) {
    return a.get() == nullptr;
}
template <typename T>
inline bool operator!=(const sp<T>& a, std::nullptr_t) {
    return a.get() != nullptr;
}
template <typename T>
inline bool operator==(std::nullptr_t, const sp<T>& a) {
    return a.get() == nullptr;
}
template <typename T>
inline bool operator!=(std::nullptr_t, const sp<T>& a) {
    return a.get() != nullptr;
}
template <typename T, typename U>
inline bool operator<(const sp<T>& a, const sp<U>& b) {
    return std::less<const void*>()(a.get(), b.get());
}

}  // namespace android

#pragma GCC visibility pop

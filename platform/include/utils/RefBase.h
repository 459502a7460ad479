#pragma once

#include <atomic>
#include <cstdint>

#include <utils/StrongPointer.h>

#pragma GCC visibility push(default)

namespace android {

// Reference-counted base. An object lives while strong references exist; its reference record
// (the weak side) lives while weak references exist. Counts are atomic.
class RefBase {
  public:
    void incStrong(const void* id) const;
    void decStrong(const void* id) const;
    // Like incStrong, but also valid on an object that so far had only weak references.
    void forceIncStrong(const void* id) const;
    int32_t getStrongCount() const;

    class weakref_type {
      public:
        RefBase* refBase() const;
        void incWeak(const void* id);
        void decWeak(const void* id);
        // Takes a strong reference if the object is still alive; false once it is gone.
        bool attemptIncStrong(const void* id);
        int32_t getWeakCount() const;
    };

    weakref_type* createWeak(const void* id) const;
    weakref_type* getWeakRefs() const;

  protected:
    RefBase();
    virtual ~RefBase();

    virtual void onFirstRef();
    virtual void onLastStrongRef(const void* id);
    virtual bool onIncStrongAttempted(uint32_t flags, const void* id);
    virtual void onLastWeakRef(const void* id);

  private:
    friend class weakref_type;
    class weakref_impl;

    RefBase(const RefBase&) = delete;
    RefBase& operator=(const RefBase&) = delete;

    weakref_impl* const mRefs;
};

// Weak pointer: keeps the reference record, not the object; promote() gives a strong pointer
// while the object lives.
template <typename T>
class wp {
  public:
    typedef RefBase::weakref_type weakref_type;

    wp() : m_ptr(nullptr), m_refs(nullptr) {}
    wp(std::nullptr_t) : wp() {}
    wp(T* other) : m_ptr(other), m_refs(other ? other->createWeak(this) : nullptr) {}
    wp(const wp<T>& other) : m_ptr(other.m_ptr), m_refs(other.m_refs) {
        if (m_ptr != nullptr) m_refs->incWeak(this);
    }
    wp(wp<T>&& other) noexcept : m_ptr(other.m_ptr), m_refs(other.m_refs) {
        other.m_ptr = nullptr;
        other.m_refs = nullptr;
    }
    wp(const sp<T>& other) : wp(other.get()) {}
    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    wp(U* other) : m_ptr(other), m_refs(other ? other->createWeak(this) : nullptr) {}
    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    wp(const sp<U>& other) : wp(static_cast<T*>(other.get())) {}
    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    wp(const wp<U>& other) : m_ptr(other.unsafe_get()), m_refs(other.get_refs()) {
        if (m_ptr != nullptr) m_refs->incWeak(this);
    }

    ~wp() {
        if (m_ptr != nullptr) m_refs->decWeak(this);
    }

    wp& operator=(const wp<T>& other) {
        wp tmp(other);
        swap(tmp);
        return *this;
    }
    wp& operator=(wp<T>&& other) noexcept {
        wp tmp(std::move(other));
        swap(tmp);
        return *this;
    }
    wp& operator=(T* other) {
        wp tmp(other);
        swap(tmp);
        return *this;
    }
    wp& operator=(const sp<T>& other) { return *this = other.get(); }
    wp& operator=(std::nullptr_t) {
        wp tmp;
        swap(tmp);
        return *this;
    }

    sp<T> promote() const {
        sp<T> result;
        if (m_ptr != nullptr && m_refs->attemptIncStrong(&result)) {
            result.m_ptr = m_ptr;
        }
        return result;
    }

    void clear() { *this = nullptr; }

    weakref_type* get_refs() const { return m_refs; }
    T* unsafe_get() const { return m_ptr; }

    // Equality is that of the object and its reference record.
    template <typename U>
    bool operator==(const wp<U>& o) const {
        return m_ptr == o.unsafe_get() && m_refs == o.get_refs();
    }
    template <typename U>
    bool operator!=(const wp<U>& o) const {
        return !(*this == o);
    }
    template <typename U>
    bool operator==(const sp<U>& o) const {
        return m_ptr == o.get();
    }
    template <typename U>
    bool operator==(const U* o) const {
        return m_ptr == o;
    }
    bool operator==(std::nullptr_t) const { return m_ptr == nullptr; }
    bool operator!=(std::nullptr_t) const { return m_ptr != nullptr; }

  private:
    void swap(wp& o) noexcept {
        std::swap(m_ptr, o.m_ptr);
        std::swap(m_refs, o.m_refs);
    }

    T* m_ptr;
    weakref_type* m_refs;
};

// An object that is reference counted without a virtual table.
template <class T>
class LightRefBase {
  public:
    LightRefBase() : mCount(0) {}
    void incStrong(const void*) const { mCount.fetch_add(1, std::memory_order_relaxed); }
    void decStrong(const void*) const {
        if (mCount.fetch_sub(1, std::memory_order_acq_rel) == 1) {
            delete static_cast<const T*>(this);
        }
    }
    int32_t getStrongCount() const { return mCount.load(std::memory_order_relaxed); }

  protected:
    ~LightRefBase() = default;

  private:
    mutable std::atomic<int32_t> mCount;
};

}  // namespace android

#pragma GCC visibility pop

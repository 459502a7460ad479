#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <iterator>
#include <string>
#include <type_traits>
#include <vector>

#include <cutils/native_handle.h>
#include <hidl/Status.h>
#include <utils/RefBase.h>

#pragma GCC visibility push(default)

namespace android {
namespace hidl {
namespace base {
namespace V1_0 {
struct IBase;
}  // namespace V1_0
}  // namespace base
}  // namespace hidl

namespace hardware {

namespace details {
// A pointer that always takes 8 bytes, so that wire layouts are the same on every ABI.
template <typename T>
union hidl_pointer {
    hidl_pointer() : _pad(0) {}
    hidl_pointer(T* ptr) : _pad(0) { mPointer = ptr; }
    hidl_pointer& operator=(T* ptr) {
        _pad = 0;
        mPointer = ptr;
        return *this;
    }
    operator T*() const { return mPointer; }
    T* get() const { return mPointer; }
    T* operator->() const { return mPointer; }
    T& operator[](size_t index) const { return mPointer[index]; }

  private:
    T* mPointer;
    uint64_t _pad;
};
}  // namespace details

// Told when the remote object that it is linked to dies.
struct hidl_death_recipient : public virtual RefBase {
    virtual void serviceDied(uint64_t cookie, const wp<::android::hidl::base::V1_0::IBase>& who) = 0;
};

// A native handle in a 16-byte holder: the handle pointer at offset 0, then the ownership flag.
// A handle given as a pointer is not owned; a copy owns a clone of its handle.
struct hidl_handle {
    hidl_handle();
    ~hidl_handle();
    hidl_handle(const native_handle_t* handle);
    hidl_handle(const hidl_handle& other);
    hidl_handle(hidl_handle&& other) noexcept;
    hidl_handle& operator=(const hidl_handle& other);
    hidl_handle& operator=(const native_handle_t* native_handle);
    hidl_handle& operator=(hidl_handle&& other) noexcept;

    // Holds the handle; with shouldOwn, also closes and frees it when done.
    void setTo(native_handle_t* handle, bool shouldOwn = false);

    const native_handle_t* operator->() const { return mHandle; }
    operator const native_handle_t*() const { return mHandle; }
    const native_handle_t* getNativeHandle() const { return mHandle; }

    // -1 when there is no handle or no descriptor at index.
    int getFd(int index = 0) const;

  private:
    void freeHandle();

    details::hidl_pointer<const native_handle_t> mHandle;
    bool mOwnsHandle;
    [[maybe_unused]] uint8_t mPad[7];  // zeroed: the holder travels byte for byte
};

// A string in a 16-byte holder: the character pointer at offset 0, the 32-bit length at 8, the
// ownership flag at 12. Characters are always followed by a terminating 0.
struct hidl_string {
    hidl_string();
    ~hidl_string();
    hidl_string(const hidl_string&);
    hidl_string(const char*);
    hidl_string(const char*, size_t length);
    hidl_string(const std::string&);
    hidl_string(hidl_string&&) noexcept;

    const char* c_str() const { return mBuffer; }
    size_t size() const { return mSize; }
    bool empty() const { return mSize == 0; }

    hidl_string& operator=(const hidl_string&);
    hidl_string& operator=(const char*);
    hidl_string& operator=(const std::string&);
    hidl_string& operator=(hidl_string&&) noexcept;

    operator std::string() const { return std::string(mBuffer, mSize); }

    void clear();
    // Refers to characters owned by someone else; they must stay valid and terminated.
    void setToExternal(const char* data, size_t size);

    static const size_t kOffsetOfBuffer;

  private:
    void copyFrom(const char* data, size_t size);
    void moveFrom(hidl_string&& other);

    details::hidl_pointer<const char> mBuffer;
    uint32_t mSize;
    bool mOwnsBuffer;
    [[maybe_unused]] uint8_t mPad[3];  // zeroed: the holder travels byte for byte
};

bool operator==(const hidl_string& a, const hidl_string& b);
bool operator!=(const hidl_string& a, const hidl_string& b);
bool operator<(const hidl_string& a, const hidl_string& b);
bool operator==(const hidl_string& a, const char* b);
bool operator==(const char* a, const hidl_string& b);
bool operator!=(const hidl_string& a, const char* b);
bool operator!=(const char* a, const hidl_string& b);
bool operator==(const hidl_string& a, const std::string& b);
bool operator==(const std::string& a, const hidl_string& b);
bool operator!=(const hidl_string& a, const std::string& b);
bool operator!=(const std::string& a, const hidl_string& b);
std::string toString(const hidl_string& s);

// A vector in a 16-byte holder: the element pointer at offset 0, the 32-bit count at 8, the
// ownership flag at 12.
template <typename T>
struct hidl_vec {
    using value_type = T;
    using iterator = T*;
    using const_iterator = const T*;

    hidl_vec() : mBuffer(nullptr), mSize(0), mOwnsBuffer(true), mPad{} {}
    hidl_vec(size_t size) : hidl_vec() { resize(size); }
    hidl_vec(const hidl_vec<T>& other) : hidl_vec() { *this = other; }
    hidl_vec(hidl_vec<T>&& other) noexcept : hidl_vec() { *this = std::move(other); }
    hidl_vec(const std::initializer_list<T> list) : hidl_vec() { assignRange(list.begin(), list.end(), list.size()); }
    hidl_vec(const std::vector<T>& other) : hidl_vec() { *this = other; }
    template <typename InputIterator,
              typename = std::enable_if_t<std::is_convertible_v<
                  typename std::iterator_traits<InputIterator>::iterator_category, std::input_iterator_tag>>>
    hidl_vec(InputIterator first, InputIterator last) : hidl_vec() {
        std::vector<T> tmp(first, last);
        *this = tmp;
    }
    ~hidl_vec() { release(); }

    // Refers to elements owned by someone else; with shouldOwn it takes them over (they must
    // then come from new[]).
    void setToExternal(T* data, size_t size, bool shouldOwn = false) {
        release();
        checkSize(size);
        mBuffer = data;
        mSize = static_cast<uint32_t>(size);
        mOwnsBuffer = shouldOwn;
    }

    T* data() { return mBuffer; }
    const T* data() const { return mBuffer; }

    T* releaseData() {
        if (!mOwnsBuffer && mSize > 0) resize(mSize);
        mOwnsBuffer = false;
        T* data = mBuffer;
        mBuffer = nullptr;
        mSize = 0;
        return data;
    }

    hidl_vec& operator=(hidl_vec&& other) noexcept {
        if (this != &other) {
            release();
            mBuffer = other.mBuffer;
            mSize = other.mSize;
            mOwnsBuffer = other.mOwnsBuffer;
            other.mBuffer = nullptr;
            other.mSize = 0;
            other.mOwnsBuffer = true;
        }
        return *this;
    }
    hidl_vec& operator=(const hidl_vec& other) {
        if (this != &other) assignRange(other.begin(), other.end(), other.size());
        return *this;
    }
    hidl_vec& operator=(const std::vector<T>& other) {
        assignRange(other.begin(), other.end(), other.size());
        return *this;
    }

    operator std::vector<T>() const { return std::vector<T>(begin(), end()); }

    size_t size() const { return mSize; }
    bool empty() const { return mSize == 0; }

    T& operator[](size_t index) { return mBuffer[index]; }
    const T& operator[](size_t index) const { return mBuffer[index]; }

    bool operator==(const hidl_vec& other) const {
        return size() == other.size() && std::equal(begin(), end(), other.begin());
    }
    bool operator!=(const hidl_vec& other) const { return !(*this == other); }

    // Keeps the first min(size, old size) elements; new ones are value-initialised.
    void resize(size_t size) {
        checkSize(size);
        T* newBuffer = size > 0 ? new T[size]() : nullptr;
        const size_t keep = std::min(size, static_cast<size_t>(mSize));
        for (size_t i = 0; i < keep; ++i) newBuffer[i] = std::move(mBuffer[i]);
        release();
        mBuffer = newBuffer;
        mSize = static_cast<uint32_t>(size);
        mOwnsBuffer = true;
    }

    iterator begin() { return data(); }
    iterator end() { return data() + mSize; }
    const_iterator begin() const { return data(); }
    const_iterator end() const { return data() + mSize; }

    static const size_t kOffsetOfBuffer;

  private:
    static void checkSize(size_t size) {
        if (size > UINT32_MAX) std::abort();  // the wire count is 32-bit
    }

    template <typename Iter>
    void assignRange(Iter first, Iter last, size_t size) {
        checkSize(size);
        T* newBuffer = size > 0 ? new T[size] : nullptr;
        std::copy(first, last, newBuffer);
        release();
        mBuffer = newBuffer;
        mSize = static_cast<uint32_t>(size);
        mOwnsBuffer = true;
    }

    void release() {
        if (mOwnsBuffer) delete[] static_cast<T*>(mBuffer);
        mBuffer = nullptr;
        mSize = 0;
        mOwnsBuffer = true;
    }

    details::hidl_pointer<T> mBuffer;
    uint32_t mSize;
    bool mOwnsBuffer;
    uint8_t mPad[3];
};

template <typename T>
const size_t hidl_vec<T>::kOffsetOfBuffer = 0;

// A fixed-size array, laid out as T[N].
template <typename T, size_t SIZE1>
struct hidl_array {
    using value_type = T;

    hidl_array() = default;
    hidl_array(const T* source) { std::copy(source, source + SIZE1, mBuffer); }
    hidl_array(const std::array<T, SIZE1>& array) { std::copy(array.begin(), array.end(), mBuffer); }

    T* data() { return mBuffer; }
    const T* data() const { return mBuffer; }
    T& operator[](size_t index) { return mBuffer[index]; }
    const T& operator[](size_t index) const { return mBuffer[index]; }

    bool operator==(const hidl_array& other) const { return std::equal(mBuffer, mBuffer + SIZE1, other.mBuffer); }
    bool operator!=(const hidl_array& other) const { return !(*this == other); }

    static constexpr size_t size() { return SIZE1; }
    operator std::array<T, SIZE1>() const {
        std::array<T, SIZE1> out;
        std::copy(mBuffer, mBuffer + SIZE1, out.begin());
        return out;
    }

  private:
    T mBuffer[SIZE1];
};

static_assert(sizeof(hidl_string) == 16, "hidl_string is 16 bytes on the wire");
static_assert(sizeof(hidl_vec<int32_t>) == 16, "hidl_vec is 16 bytes on the wire");
static_assert(sizeof(hidl_handle) == 16, "hidl_handle is 16 bytes on the wire");
static_assert(sizeof(hidl_array<uint8_t, 32>) == 32, "hidl_array is its elements");

}  // namespace hardware
}  // namespace android

#pragma GCC visibility pop

/*
 * Implements the holders for native handles and strings, whose own bytes are placed in parcels.
 * Each pairs a pointer with an ownership flag: freeHandle and clear release owned memory and
 * merely forget borrowed memory. Copying duplicates the contents, moving passes on the pointer
 * with its flag and empties the source, and assigning a raw native handle or calling setToExternal
 * borrows. An empty string points at a shared constant, not at null, so its characters can be read
 * without a check.
 */
#include <hidl/HidlSupport.h>

#include <cstdlib>
#include <cstring>
#include <utility>

namespace android {
namespace hardware {

namespace {
// What every empty string points at: never owned, never freed.
const char kEmptyString[1] = {'\0'};

// Runs before sizes are narrowed to uint32_t; a length of 2^32 would otherwise be stored as 0.
void checkLength(size_t length) {
    if (length > UINT32_MAX) std::abort();  // the wire length is 32-bit
}
}  // namespace

// ---- hidl_handle ----

hidl_handle::hidl_handle() : mHandle(nullptr), mOwnsHandle(false), mPad{} {}

hidl_handle::~hidl_handle() { freeHandle(); }

hidl_handle::hidl_handle(const native_handle_t* handle) : mHandle(handle), mOwnsHandle(false), mPad{} {}

// The null state is set up first because assignment releases the current handle and must not find
// uninitialised members.
hidl_handle::hidl_handle(const hidl_handle& other) : hidl_handle() { *this = other; }

hidl_handle::hidl_handle(hidl_handle&& other) noexcept : hidl_handle() { *this = std::move(other); }

hidl_handle& hidl_handle::operator=(const hidl_handle& other) {
    if (this == &other) return *this;
    // Clone first: other may refer to a handle that this one owns. A clone that fails (out of
    // descriptors) leaves this holder null.
    native_handle_t* clone = other.mHandle != nullptr ? native_handle_clone(other.mHandle) : nullptr;
    freeHandle();
    mHandle = clone;
    mOwnsHandle = clone != nullptr;
    return *this;
}

hidl_handle& hidl_handle::operator=(const native_handle_t* native_handle) {
    // Assigning the pointer already held just gives up ownership, since freeing it would leave a
    // dead handle here. If it was owned, closing and deleting it is now the caller's task.
    if (native_handle == mHandle.get()) {
        mOwnsHandle = false;
        return *this;
    }
    freeHandle();
    mHandle = native_handle;
    mOwnsHandle = false;
    return *this;
}

hidl_handle& hidl_handle::operator=(hidl_handle&& other) noexcept {
    if (this == &other) return *this;
    freeHandle();
    mHandle = other.mHandle.get();
    mOwnsHandle = other.mOwnsHandle;
    other.mHandle = nullptr;
    other.mOwnsHandle = false;
    return *this;
}

void hidl_handle::setTo(native_handle_t* handle, bool shouldOwn) {
    // For the pointer already held, just the ownership flag changes.
    if (handle != mHandle.get()) freeHandle();
    mHandle = handle;
    mOwnsHandle = handle != nullptr && shouldOwn;
}

// The index covers descriptors, not integers: with 2 descriptors and 3 integers, index 2 gives -1.
// The result is not a duplicate, so it is valid only while the handle is open.
int hidl_handle::getFd(int index) const {
    const native_handle_t* h = mHandle;
    if (h == nullptr || index < 0 || index >= h->numFds) return -1;
    return h->data[index];
}

void hidl_handle::freeHandle() {
    if (mOwnsHandle && mHandle != nullptr) {
        native_handle_t* h = const_cast<native_handle_t*>(mHandle.get());
        // Closing reads the descriptors from the block that the delete frees, so it has to come
        // first.
        native_handle_close(h);
        native_handle_delete(h);
    }
    mHandle = nullptr;
    mOwnsHandle = false;
}

// ---- hidl_string ----

const size_t hidl_string::kOffsetOfBuffer = 0;

hidl_string::hidl_string() : mBuffer(kEmptyString), mSize(0), mOwnsBuffer(false), mPad{} {}

hidl_string::~hidl_string() { clear(); }

hidl_string::hidl_string(const hidl_string& other) : hidl_string() { copyFrom(other.c_str(), other.size()); }

hidl_string::hidl_string(const char* s) : hidl_string() {
    if (s != nullptr) copyFrom(s, std::strlen(s));
}

// s needs no terminator and may contain zero bytes; copyFrom takes exactly length characters and
// adds a terminator.
hidl_string::hidl_string(const char* s, size_t length) : hidl_string() {
    if (s != nullptr) copyFrom(s, length);
}

hidl_string::hidl_string(const std::string& s) : hidl_string() { copyFrom(s.data(), s.size()); }

hidl_string::hidl_string(hidl_string&& other) noexcept : hidl_string() { moveFrom(std::move(other)); }

hidl_string& hidl_string::operator=(const hidl_string& other) {
    if (this != &other) copyFrom(other.c_str(), other.size());
    return *this;
}

hidl_string& hidl_string::operator=(const char* s) {
    if (s == nullptr) {
        clear();
    } else {
        copyFrom(s, std::strlen(s));
    }
    return *this;
}

hidl_string& hidl_string::operator=(const std::string& s) {
    copyFrom(s.data(), s.size());
    return *this;
}

hidl_string& hidl_string::operator=(hidl_string&& other) noexcept {
    if (this != &other) moveFrom(std::move(other));
    return *this;
}

void hidl_string::clear() {
    if (mOwnsBuffer) delete[] mBuffer.get();
    mBuffer = kEmptyString;
    mSize = 0;
    mOwnsBuffer = false;
}

// Borrows data without copying. It must outlive its use here and have a '\0' at data[size],
// because writing the string to a parcel sends size + 1 bytes. It must not lie in this string's
// own buffer, which clear may free before the pointer is stored.
void hidl_string::setToExternal(const char* data, size_t size) {
    checkLength(size);
    if (data == nullptr && size != 0) std::abort();
    clear();
    if (data == nullptr) return;
    mBuffer = data;
    mSize = static_cast<uint32_t>(size);
    mOwnsBuffer = false;
}

void hidl_string::copyFrom(const char* data, size_t size) {
    checkLength(size);
    // Copy before releasing: data may lie in this string's own buffer.
    const char* copy = kEmptyString;
    // "abc" takes 4 bytes and is stored with size 3; an empty string allocates nothing and owns
    // nothing.
    if (size > 0) {
        char* buffer = new char[size + 1];
        std::memcpy(buffer, data, size);
        buffer[size] = '\0';
        copy = buffer;
    }
    clear();
    mBuffer = copy;
    mSize = static_cast<uint32_t>(size);
    mOwnsBuffer = size > 0;
}

// Callers rule out a self-move, in which clear would drop the text before it was taken over. A
// borrowed buffer stays borrowed in its new holder.
void hidl_string::moveFrom(hidl_string&& other) {
    clear();
    mBuffer = other.mBuffer.get();
    mSize = other.mSize;
    mOwnsBuffer = other.mOwnsBuffer;
    other.mBuffer = kEmptyString;
    other.mSize = 0;
    other.mOwnsBuffer = false;
}

namespace {
int compare(const char* a, size_t aSize, const char* b, size_t bSize) {
    // The common length is compared first, then the shorter string sorts lower: "ab" against "abc"
    // gives -1.
    const int c = std::memcmp(a, b, std::min(aSize, bSize));
    if (c != 0) return c;
    return aSize < bSize ? -1 : (aSize > bSize ? 1 : 0);
}
bool equal(const char* a, size_t aSize, const char* b, size_t bSize) {
    // Equal sizes are required before memcmp, which keeps it within both buffers and lets zero
    // bytes inside the text count.
    return aSize == bSize && std::memcmp(a, b, aSize) == 0;
}
// With cData, this makes a null C string compare equal to an empty hidl_string.
size_t cLength(const char* s) { return s != nullptr ? std::strlen(s) : 0; }
const char* cData(const char* s) { return s != nullptr ? s : kEmptyString; }
}  // namespace

bool operator==(const hidl_string& a, const hidl_string& b) { return equal(a.c_str(), a.size(), b.c_str(), b.size()); }
bool operator!=(const hidl_string& a, const hidl_string& b) { return !(a == b); }
bool operator<(const hidl_string& a, const hidl_string& b) {
    return compare(a.c_str(), a.size(), b.c_str(), b.size()) < 0;
}
bool operator==(const hidl_string& a, const char* b) { return equal(a.c_str(), a.size(), cData(b), cLength(b)); }
bool operator==(const char* a, const hidl_string& b) { return b == a; }
bool operator!=(const hidl_string& a, const char* b) { return !(a == b); }
bool operator!=(const char* a, const hidl_string& b) { return !(b == a); }
bool operator==(const hidl_string& a, const std::string& b) { return equal(a.c_str(), a.size(), b.data(), b.size()); }
bool operator==(const std::string& a, const hidl_string& b) { return b == a; }
bool operator!=(const hidl_string& a, const std::string& b) { return !(a == b); }
bool operator!=(const std::string& a, const hidl_string& b) { return !(b == a); }

// Quotes are added around the text, but quotes inside it are not escaped.
std::string toString(const hidl_string& s) { return "\"" + std::string(s) + "\""; }

}  // namespace hardware
}  // namespace android

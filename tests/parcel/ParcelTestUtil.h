#pragma once

#include <cutils/native_handle.h>
#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <host/Wire.h>
#include <hwbinder/Parcel.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "support/WireLayout.h"

namespace parceltest {

using android::status_t;
using android::hardware::Parcel;

// The wire form as the parcel documents it; the tests spell blocks with it.
using namespace ::wirelayout;

// Typed access to a flattened block, for tests that corrupt one.
struct WireView {
    host::WireParcel& wire;

    WireHeader& header() { return *reinterpret_cast<WireHeader*>(wire.bytes.data()); }
    uint8_t* data() { return wire.bytes.data() + sizeof(WireHeader); }
    // Rounds up to 8: 12 data bytes give 32 + 12 = 44, so the table starts at 48. The size is read
    // from the header on each call, so a test that corrupts dataSize also moves what object()
    // returns.
    size_t tableOffset() { return (sizeof(WireHeader) + header().dataSize + 7) & ~size_t{7}; }
    WireObject& object(size_t i) {
        return *reinterpret_cast<WireObject*>(wire.bytes.data() + tableOffset() + i * sizeof(WireObject));
    }
    // dataOffset counts from the end of the header, whereas payloadOffset counts from the start of
    // the block.
    uint32_t* marker(size_t i) { return reinterpret_cast<uint32_t*>(data() + object(i).dataOffset); }
    uint8_t* payload(size_t i) { return wire.bytes.data() + object(i).payloadOffset; }
    native_handle_t* handle(size_t i) { return reinterpret_cast<native_handle_t*>(payload(i)); }
};

// A native handle in memory the test owns, built without the handle library.
class TestHandle {
  public:
    // Descriptors must come before ints. {5} and {0x77} give the words 12, 1, 1, 5, 0x77, which is
    // 20 bytes.
    TestHandle(std::vector<int> fds, std::vector<int> ints) {
        mWords.resize(3 + fds.size() + ints.size());
        mWords[0] = static_cast<int>(sizeof(native_handle_t));
        mWords[1] = static_cast<int>(fds.size());
        mWords[2] = static_cast<int>(ints.size());
        std::copy(fds.begin(), fds.end(), mWords.begin() + 3);
        std::copy(ints.begin(), ints.end(), mWords.begin() + 3 + fds.size());
    }
    const native_handle_t* get() const { return reinterpret_cast<const native_handle_t*>(mWords.data()); }
    native_handle_t* get() { return reinterpret_cast<native_handle_t*>(mWords.data()); }
    size_t bytes() const { return mWords.size() * sizeof(int); }

  private:
    std::vector<int> mWords;
};

// A pipe whose ends are closed by the test.
struct Pipe {
    // Stays -1 if pipe2 fails, so the destructor closes nothing.
    int fds[2] = {-1, -1};
    Pipe() { EXPECT_EQ(0, ::pipe2(fds, O_CLOEXEC)); }
    ~Pipe() {
        for (int fd : fds) {
            if (fd >= 0) ::close(fd);
        }
    }
    int readEnd() const { return fds[0]; }
    int writeEnd() const { return fds[1]; }
};

inline bool fdIsOpen(int fd) { return ::fcntl(fd, F_GETFD) != -1; }

// Also counts the dot entries and the descriptor that opendir holds, so compare two results rather
// than reading one as an exact number.
inline size_t openFdCount() {
    size_t n = 0;
    if (DIR* dir = ::opendir("/proc/self/fd")) {
        while (::readdir(dir) != nullptr) ++n;
        ::closedir(dir);
    }
    return n;
}

// Flattens `written` and rebuilds it into `received`.
inline status_t roundTrip(const Parcel& written, Parcel* received, const host::BinderTranslator& translate = {}) {
    host::WireParcel wire;
    status_t st = written.flatten(&wire);
    // On this path received is left untouched.
    if (st != android::OK) return st;
    return received->rebuild(std::move(wire), translate);
}

// A copy of a block, to change its size.
inline host::WireBuffer resized(const host::WireBuffer& from, size_t size) {
    host::WireBuffer to = host::WireBuffer::allocate(size);
    std::memcpy(to.data(), from.data(), std::min(size, from.size()));
    // Growth is zero-filled, so the added bytes have a known value.
    if (size > from.size()) std::memset(to.data() + from.size(), 0, size - from.size());
    return to;
}

}  // namespace parceltest

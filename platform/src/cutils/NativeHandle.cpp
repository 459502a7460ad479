/*
 * Allocates, checks, closes, frees and duplicates native handles: one block with a header, then
 * numFds descriptors, then numInts plain integers in a shared data array. Closing the descriptors
 * and freeing the block are separate steps, so an owner calls native_handle_close before
 * native_handle_delete. A handle passed in is validated before its data is touched.
 */
#include <cutils/native_handle.h>

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace {

bool validCounts(int numFds, int numInts) {
    return numFds >= 0 && numInts >= 0 && numFds <= NATIVE_HANDLE_MAX_FDS && numInts <= NATIVE_HANDLE_MAX_INTS;
}

bool validHandle(const native_handle_t* h) {
    return h != nullptr && h->version == static_cast<int>(sizeof(native_handle_t)) && validCounts(h->numFds, h->numInts);
}

}  // namespace

extern "C" {

native_handle_t* native_handle_create(int numFds, int numInts) {
    if (!validCounts(numFds, numInts)) return nullptr;
    // Header and data share one allocation: 2 descriptors and 3 integers take the header plus 5
    // ints.
    const size_t bytes = sizeof(native_handle_t) + sizeof(int) * static_cast<size_t>(numFds + numInts);
    auto* h = static_cast<native_handle_t*>(std::calloc(1, bytes));
    if (h == nullptr) return nullptr;
    h->version = static_cast<int>(sizeof(native_handle_t));
    h->numFds = numFds;
    h->numInts = numInts;
    return h;
}

int native_handle_close(const native_handle_t* h) {
    if (!validHandle(h)) return -EINVAL;
    int result = 0;
    for (int i = 0; i < h->numFds; ++i) {
        // Keep closing the rest; report the first failure.
        if (::close(h->data[i]) != 0 && result == 0) result = -errno;
    }
    return result;
}

int native_handle_delete(native_handle_t* h) {
    if (h == nullptr) return 0;
    if (!validHandle(h)) return -EINVAL;
    std::free(h);
    return 0;
}

native_handle_t* native_handle_clone(const native_handle_t* handle) {
    if (!validHandle(handle)) return nullptr;
    native_handle_t* clone = native_handle_create(handle->numFds, handle->numInts);
    if (clone == nullptr) return nullptr;
    for (int i = 0; i < handle->numFds; ++i) {
        clone->data[i] = ::dup(handle->data[i]);
        if (clone->data[i] < 0) {
            clone->numFds = i;  // close only the duplicates made so far
            native_handle_close(clone);
            native_handle_delete(clone);
            return nullptr;
        }
    }
    // The integers start right after the descriptors, at data[2] when there are 2. Descriptors go
    // through dup instead, since copying their numbers would make both handles close the same
    // ones.
    std::memcpy(clone->data + handle->numFds, handle->data + handle->numFds,
                sizeof(int) * static_cast<size_t>(handle->numInts));
    return clone;
}

}  // extern "C"

/*
 * Writes and reads the base interface's strings, vectors and debug info as linked buffers: a
 * holder goes first, and what it points at follows as a child, tied to the holder's handle and the
 * pointer's offset in it. The stub and the proxy use these functions in opposite directions, so a
 * write and its read must visit the buffers in the same order. A write refers to the caller's
 * object, which has to stay alive and unchanged until the parcel is sent.
 */
#include "hidl/BaseWire.h"

#include <hidl/HidlBinderSupport.h>

namespace android {
namespace hardware {
namespace basewire {

namespace {

// The holder of a vector at the read position and its element array, which must be there in
// full whenever the holder counts elements.
template <typename T>
status_t readVector(const Parcel& parcel, const hidl_vec<T>** out, size_t* childHandle) {
    size_t handle = 0;
    const void* header = nullptr;
    status_t err = parcel.readBuffer(sizeof(hidl_vec<T>), &handle, &header);
    if (err != OK) return err;
    const auto* vec = static_cast<const hidl_vec<T>*>(header);
    // The count is 32-bit on the wire: the byte size cannot overflow a 64-bit size_t.
    const size_t bytes = vec->size() * sizeof(T);
    const void* elements = nullptr;
    // An empty vector may carry a null element pointer, hence the nullable read; the check after
    // it rejects null once the count is above zero.
    err = parcel.readNullableEmbeddedBuffer(bytes, childHandle, handle, hidl_vec<T>::kOffsetOfBuffer, &elements);
    if (err != OK) return err;
    if (vec->size() > 0 && elements == nullptr) return BAD_VALUE;
    *out = vec;
    return OK;
}

template <typename T>
status_t writeVector(Parcel* parcel, const hidl_vec<T>& vec, size_t* childHandle) {
    size_t handle = 0;
    status_t err = parcel->writeBuffer(&vec, sizeof(vec), &handle);
    if (err != OK) return err;
    return parcel->writeEmbeddedBuffer(vec.data(), vec.size() * sizeof(T), childHandle, handle,
                                       hidl_vec<T>::kOffsetOfBuffer);
}

}  // namespace

status_t write(Parcel* parcel, const hidl_string& value) {
    size_t handle = 0;
    status_t err = parcel->writeBuffer(&value, sizeof(value), &handle);
    if (err != OK) return err;
    return writeEmbeddedToParcel(value, parcel, handle, 0);
}

status_t read(const Parcel& parcel, const hidl_string** out) {
    size_t handle = 0;
    const void* holder = nullptr;
    status_t err = parcel.readBuffer(sizeof(hidl_string), &handle, &holder);
    if (err != OK) return err;
    const auto* str = static_cast<const hidl_string*>(holder);
    err = readEmbeddedFromParcel(*str, parcel, handle, 0);
    if (err != OK) return err;
    *out = str;
    return OK;
}

status_t write(Parcel* parcel, const hidl_vec<hidl_string>& value) {
    size_t child = 0;
    status_t err = writeVector(parcel, value, &child);
    // Each string's pointer sits at its holder's place in the element array: with 16-byte holders,
    // the third string's characters attach at offset 32.
    for (size_t i = 0; err == OK && i < value.size(); ++i) {
        err = writeEmbeddedToParcel(value[i], parcel, child, i * sizeof(hidl_string));
    }
    return err;
}

status_t read(const Parcel& parcel, const hidl_vec<hidl_string>** out) {
    const hidl_vec<hidl_string>* vec = nullptr;
    size_t child = 0;
    status_t err = readVector(parcel, &vec, &child);
    // err is tested before vec, which is still null if readVector failed.
    for (size_t i = 0; err == OK && i < vec->size(); ++i) {
        err = readEmbeddedFromParcel((*vec)[i], parcel, child, i * sizeof(hidl_string));
    }
    // The caller's pointer stays untouched until all strings have been checked.
    if (err != OK) return err;
    *out = vec;
    return OK;
}

status_t write(Parcel* parcel, const HashChain& value) {
    size_t child = 0;
    // Digests lie inline in the elements, so nothing hangs below the array: 3 digests make one
    // 96-byte child.
    return writeVector(parcel, value, &child);
}

status_t read(const Parcel& parcel, const HashChain** out) {
    size_t child = 0;
    return readVector(parcel, out, &child);
}

status_t write(Parcel* parcel, const DebugInfo& value) {
    size_t handle = 0;
    return parcel->writeBuffer(&value, sizeof(value), &handle);
}

status_t read(const Parcel& parcel, const DebugInfo** out) {
    size_t handle = 0;
    const void* buffer = nullptr;
    status_t err = parcel.readBuffer(sizeof(DebugInfo), &handle, &buffer);
    if (err != OK) return err;
    *out = static_cast<const DebugInfo*>(buffer);
    return OK;
}

}  // namespace basewire
}  // namespace hardware
}  // namespace android

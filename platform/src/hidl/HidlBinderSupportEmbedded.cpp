#include <hidl/HidlBinderSupport.h>

namespace android {
namespace hardware {

namespace {
// Both holders keep their pointer at offset 0 (hidl_string::kOffsetOfBuffer and the handle
// pointer of hidl_handle); a constant here keeps these functions free of link-time data.
constexpr size_t kPointerOffset = 0;
}  // namespace

status_t writeEmbeddedToParcel(const hidl_string& string, Parcel* parcel, size_t parentHandle, size_t parentOffset) {
    size_t childHandle;
    return parcel->writeEmbeddedBuffer(string.c_str(), string.size() + 1, &childHandle, parentHandle,
                                       parentOffset + kPointerOffset);
}

// The string lies in a received buffer; rebuild pointed its characters at the child, and the
// embedded read checks that. The terminator is checked here: the length came from the sender.
status_t readEmbeddedFromParcel(const hidl_string& string, const Parcel& parcel, size_t parentHandle,
                                size_t parentOffset) {
    size_t childHandle;
    const void* chars = nullptr;
    const size_t length = string.size() + 1;
    status_t st = parcel.readEmbeddedBuffer(length, &childHandle, parentHandle, parentOffset + kPointerOffset,
                                            &chars);
    if (st != OK) return st;
    return static_cast<const char*>(chars)[length - 1] == '\0' ? OK : BAD_VALUE;
}

namespace {
// The strings go to the parcel in batches of this many.
constexpr size_t kBatch = 16;
}  // namespace

status_t writeEmbeddedStringsToParcel(const hidl_string* strings, size_t count, Parcel* parcel, size_t parentHandle) {
    Parcel::EmbeddedBuffer batch[kBatch];
    for (size_t first = 0; first < count; first += kBatch) {
        const size_t n = count - first < kBatch ? count - first : kBatch;
        for (size_t k = 0; k < n; ++k) {
            const hidl_string& s = strings[first + k];
            batch[k] = {s.c_str(), s.size() + 1, (first + k) * sizeof(hidl_string) + kPointerOffset};
        }
        const status_t st = parcel->writeEmbeddedBuffers(batch, n, parentHandle);
        if (st != OK) return st;
    }
    return OK;
}

// The terminators are checked too: the lengths came from the sender.
status_t readEmbeddedStringsFromParcel(const hidl_string* strings, size_t count, const Parcel& parcel,
                                       size_t parentHandle) {
    Parcel::EmbeddedBuffer batch[kBatch];
    for (size_t first = 0; first < count; first += kBatch) {
        const size_t n = count - first < kBatch ? count - first : kBatch;
        for (size_t k = 0; k < n; ++k) {
            batch[k] = {nullptr, strings[first + k].size() + 1, (first + k) * sizeof(hidl_string) + kPointerOffset};
        }
        const status_t st = parcel.readEmbeddedBuffers(batch, n, parentHandle, true);
        if (st != OK) return st;
    }
    return OK;
}

status_t writeEmbeddedToParcel(const hidl_handle& handle, Parcel* parcel, size_t parentHandle, size_t parentOffset) {
    return parcel->writeEmbeddedNativeHandle(handle.getNativeHandle(), parentHandle, parentOffset + kPointerOffset);
}

status_t readEmbeddedFromParcel(const hidl_handle& /*handle*/, const Parcel& parcel, size_t parentHandle,
                                size_t parentOffset) {
    const native_handle_t* nativeHandle = nullptr;
    return parcel.readNullableEmbeddedNativeHandle(parentHandle, parentOffset + kPointerOffset, &nativeHandle);
}

}  // namespace hardware
}  // namespace android

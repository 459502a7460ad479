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

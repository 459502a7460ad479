#include <hidl/HidlBinderSupport.h>

namespace android {
namespace hardware {

namespace {
// Both holders keep their pointer at offset 0 (hidl_string::kOffsetOfBuffer and the handle
// pointer of hidl_handle); a constant here keeps these functions free of link-time data.
constexpr size_t kPointerOffset = 0;
}  // namespace

status_t writeEmbeddedToParcel(const hidl_string& string, Parcel* parcel, size_t parentHandle, size_t parentOffset) {
    return details::writeEmbeddedString(string, *parcel, parentHandle, parentOffset + kPointerOffset);
}

status_t readEmbeddedFromParcel(const hidl_string& string, const Parcel& parcel, size_t parentHandle,
                                size_t parentOffset) {
    return details::readEmbeddedString(string, parcel, parentHandle, parentOffset + kPointerOffset);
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

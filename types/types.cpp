/*
 * Writes and reads the data that deviceInfo, sampleInfo and the uibc event structures keep outside
 * their own bytes. The caller has already handled the structure itself as a buffer and passes its
 * handle, and each function ties a member's data to that buffer at the member's offset. For an
 * event the call goes down from uibc_event_t through uibc_event_parms to the touch vectors, adding
 * offsets on the way. A parcel is read in the order it was written, so each read function must
 * visit the members in the same order as its write counterpart. The first error ends the walk and
 * is returned.
 */
#include <hidl/HidlBinderSupport.h>
#include <vendor/zol/hardware/wifidisplaysession/1.0/types.h>

#include <cstdlib>

namespace vendor {
namespace zol {
namespace hardware {
namespace wifidisplaysession {
namespace V1_0 {

namespace {

using ::android::OK;

// The offset of a member inside a parent buffer. A sum that wraps would tie embedded data to the
// wrong place, so it ends the process before anything of the member is touched.
size_t memberOffset(size_t parentOffset, size_t memberOffsetInParent) {
    size_t sum;
    // The builtin returns true when the sum does not fit. With parentOffset at SIZE_MAX - 7 and a
    // member at 16, plain addition would wrap to 8, a believable but wrong place.
    if (__builtin_add_overflow(parentOffset, memberOffsetInParent, &sum)) abort();
    return sum;
}

// The three vectors of the touch parameters, in offset order, with their element sizes.
template <typename Touch, typename Fn>
status_t forEachTouchVector(Touch& obj, size_t parentOffset, Fn&& fn) {
    // Reading and writing share this walk, so their order and sizes cannot drift apart. The offset
    // is an argument of fn, so it is checked before fn touches the parcel.
    status_t err = fn(obj.pointerIds.data(), obj.pointerIds.size() * sizeof(uint8_t),
                      memberOffset(parentOffset, offsetof(uibc_touch_event_parms, pointerIds)));
    if (err != OK) return err;
    // Each byte count comes from the vector's own size(): three entries make 24 bytes here, but 3
    // bytes in pointerIds.
    err = fn(obj.coordX.data(), obj.coordX.size() * sizeof(double),
             memberOffset(parentOffset, offsetof(uibc_touch_event_parms, coordX)));
    if (err != OK) return err;
    return fn(obj.coordY.data(), obj.coordY.size() * sizeof(double),
              memberOffset(parentOffset, offsetof(uibc_touch_event_parms, coordY)));
}

}  // namespace

status_t readEmbeddedFromParcel(const deviceInfo& obj, const Parcel& parcel, size_t parentHandle, size_t parentOffset) {
    // Passing parentOffset unchanged relies on ipAddress being the first member of deviceInfo;
    // moving it would require memberOffset here, as for macAddress.
    status_t err = ::android::hardware::readEmbeddedFromParcel(obj.ipAddress, parcel, parentHandle, parentOffset);
    if (err != OK) return err;
    return ::android::hardware::readEmbeddedFromParcel(obj.macAddress, parcel, parentHandle,
                                                       memberOffset(parentOffset, offsetof(deviceInfo, macAddress)));
}

status_t writeEmbeddedToParcel(const deviceInfo& obj, Parcel* parcel, size_t parentHandle, size_t parentOffset) {
    // Written before macAddress because the reader takes ipAddress first; it relies on the same
    // position at offset 0.
    status_t err = ::android::hardware::writeEmbeddedToParcel(obj.ipAddress, parcel, parentHandle, parentOffset);
    if (err != OK) return err;
    return ::android::hardware::writeEmbeddedToParcel(obj.macAddress, parcel, parentHandle,
                                                      memberOffset(parentOffset, offsetof(deviceInfo, macAddress)));
}

status_t readEmbeddedFromParcel(const sampleInfo& obj, const Parcel& parcel, size_t parentHandle, size_t parentOffset) {
    // The qualified name selects the library's overloads, which the functions of the same name in
    // this namespace hide from ordinary lookup.
    return ::android::hardware::readEmbeddedFromParcel(obj.buffer, parcel, parentHandle,
                                                       memberOffset(parentOffset, offsetof(sampleInfo, buffer)));
}

status_t writeEmbeddedToParcel(const sampleInfo& obj, Parcel* parcel, size_t parentHandle, size_t parentOffset) {
    return ::android::hardware::writeEmbeddedToParcel(obj.buffer, parcel, parentHandle,
                                                      memberOffset(parentOffset, offsetof(sampleInfo, buffer)));
}

status_t readEmbeddedFromParcel(const uibc_touch_event_parms& obj, const Parcel& parcel, size_t parentHandle,
                                size_t parentOffset) {
    // The elements carry no embedded data: the child handle and pointer are not needed.
    return forEachTouchVector(obj, parentOffset, [&](const void*, size_t bytes, size_t offset) {
        // The size expected comes from the vector header that arrived in the parent buffer. The
        // nullable read accepts an empty vector that has no element storage.
        size_t childHandle;
        const void* data;
        return parcel.readNullableEmbeddedBuffer(bytes, &childHandle, parentHandle, offset, &data);
    });
}

status_t writeEmbeddedToParcel(const uibc_touch_event_parms& obj, Parcel* parcel, size_t parentHandle,
                               size_t parentOffset) {
    return forEachTouchVector(obj, parentOffset, [&](const void* data, size_t bytes, size_t offset) {
        // An empty vector is written too, with 0 bytes, so the reader, which expects three buffers
        // whatever the sizes, stays in step.
        size_t childHandle;
        return parcel->writeEmbeddedBuffer(data, bytes, &childHandle, parentHandle, offset);
    });
}

status_t readEmbeddedFromParcel(const uibc_event_parms& obj, const Parcel& parcel, size_t parentHandle,
                                size_t parentOffset) {
    // The offset passes through unchanged, which holds while touch lies at the start of
    // uibc_event_parms. No event type is consulted: the touch vectors are read for every event.
    return readEmbeddedFromParcel(obj.touch, parcel, parentHandle, parentOffset);
}

status_t writeEmbeddedToParcel(const uibc_event_parms& obj, Parcel* parcel, size_t parentHandle, size_t parentOffset) {
    return writeEmbeddedToParcel(obj.touch, parcel, parentHandle, parentOffset);
}

status_t readEmbeddedFromParcel(const uibc_event_t& obj, const Parcel& parcel, size_t parentHandle,
                                size_t parentOffset) {
    // Offsets add up from here: if parms lay at 8 and coordX at 16 within the touch parameters,
    // the elements of coordX would be tied at 24 in the event's buffer.
    return readEmbeddedFromParcel(obj.parms, parcel, parentHandle,
                                  memberOffset(parentOffset, offsetof(uibc_event_t, parms)));
}

status_t writeEmbeddedToParcel(const uibc_event_t& obj, Parcel* parcel, size_t parentHandle, size_t parentOffset) {
    // Only parms needs work here; the other bytes of the event travel in the parent buffer the
    // caller has written.
    return writeEmbeddedToParcel(obj.parms, parcel, parentHandle,
                                 memberOffset(parentOffset, offsetof(uibc_event_t, parms)));
}

}  // namespace V1_0
}  // namespace wifidisplaysession
}  // namespace hardware
}  // namespace zol
}  // namespace vendor

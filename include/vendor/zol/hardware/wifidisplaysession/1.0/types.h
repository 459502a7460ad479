/*
 * Defines the structures and 32-bit enumerations that a session's calls exchange, and pins their
 * memory layout at compile time so that both ends of a hwbinder transaction read the same bytes. A
 * structure travels as one raw buffer, while the contents of its strings, vectors and handles lie
 * outside that buffer. Structures with such members therefore have a write and a read function,
 * which place that data relative to the parent buffer. The integer-only ones need none. The
 * integer members have no initialisers, so a local declared without braces holds indeterminate
 * values in them.
 */
#pragma once

#include <hidl/HidlSupport.h>
#include <hwbinder/Parcel.h>
#include <utils/Errors.h>

#include <cstddef>
#include <cstdint>

// Default visibility keeps a marked function exported from the shared library even when the
// library is built with hidden symbols.
#define WFD_EXPORT __attribute__((visibility("default")))

namespace vendor {
namespace zol {
namespace hardware {
namespace wifidisplaysession {
namespace V1_0 {

using ::android::status_t;
using ::android::hardware::hidl_handle;
using ::android::hardware::hidl_string;
using ::android::hardware::hidl_vec;
using ::android::hardware::Parcel;

// The numbers form the contract between the two processes, so existing values must keep their
// meaning. They come in pairs: an even value turns something on and the next odd value turns it
// off, as 2 and 3 do for bitrate adaptation.
enum class WFDRuntimeCommands : int32_t {
    WFD_SESSION_CMD_OPEN_AUDIO_PROXY = 0,
    WFD_SESSION_CMD_CLOSE_AUDIO_PROXY = 1,
    WFD_SESSION_CMD_ENABLE_BITRATE_ADAPT = 2,
    WFD_SESSION_CMD_DISABLE_BITRATE_ADAPT = 3,
    WFD_SESSION_CMD_ENABLE_AUDIO_TRACK = 4,
    WFD_SESSION_CMD_DISABLE_AUDIO_TRACK = 5,
    WFD_SESSION_CMD_ENABLE_VIDEO_TRACK = 6,
    WFD_SESSION_CMD_DISABLE_VIDEO_TRACK = 7,
};

enum class WFDMediaTrackType : uint32_t {
    VIDEO = 0,
    AUDIO = 1,
    IMAGE = 2,
};

// A peer of a session: its addresses, then plain fields.
struct deviceInfo final {
    // Each string header takes 16 bytes, so the two fill bytes 0 to 31. The six integers after
    // them fill 32 to 55, which gives the asserted size of 56 with no padding between members.
    hidl_string ipAddress;   // offset 0
    hidl_string macAddress;  // offset 16
    int32_t deviceType;
    int32_t rtspPort;
    int32_t sessionManagementPort;
    int32_t decoderLatency;
    int32_t preferredConnectivity;
    int32_t coupledSinkStatus;
};

// One encoded sample and the buffer that holds it.
struct sampleInfo final {
    int64_t timestampUs;
    int32_t flags;
    int32_t size;
    // The fields before the handle take 8 + 4 + 4 = 16 bytes, so it starts aligned without
    // padding. It ends at 32, the three 64-bit fields end at 56, and width and height complete the
    // 64 bytes.
    hidl_handle buffer;  // offset 16
    int64_t bufferId;
    int64_t offset;
    int64_t durationUs;
    int32_t width;
    int32_t height;
};

// Touch points of a UIBC event: pointer ids, and their coordinates.
struct uibc_touch_event_parms final {
    int32_t type;
    int32_t numPointers;
    // A vector member is only a 16-byte header with its own element count, kept apart from
    // numPointers. The elements lie in separate buffers, so copying the 56 bytes of this structure
    // alone doesn't carry them to another process.
    hidl_vec<uint8_t> pointerIds;  // offset 8
    hidl_vec<double> coordX;       // offset 24
    hidl_vec<double> coordY;       // offset 40
};

struct uibc_event_parms final {
    // Being first, the touch part shares its parent's offset, so its vectors are found at the same
    // offsets from either structure.
    uibc_touch_event_parms touch;  // offset 0
    int32_t keyCode1;
    int32_t keyCode2;
    double zoomX;
    double zoomY;
    int32_t zoomIntTimes;
    int32_t zoomFracTimes;
    int32_t scrollAmountH;
    int32_t scrollAmountV;
    int32_t rotateInt;
    int32_t rotateFrac;
};

struct uibc_event_t final {
    int32_t type;
    int32_t inputCategory;
    // Offsets add up through the nesting: pointerIds lies at 8 + 0 + 8 = 16 from the start of an
    // event, coordX at 32 and coordY at 48.
    uibc_event_parms parms;  // offset 8
    int64_t timestampUs;
};

// Thirteen 4-byte fields make 52 bytes. The order differs from that of videoInfo, which starts
// with width and has a signed codec, so convert between the two field by field, not by copying
// memory.
struct mediaInfo final {
    uint32_t codec;
    int32_t profile;
    int32_t level;
    int32_t width;
    int32_t height;
    int32_t frameRate;
    int32_t bitrate;
    int32_t sampleRate;
    int32_t channels;
    int32_t bitsPerSample;
    int32_t secure;
    int32_t bufferCount;
    int32_t bufferSize;
};

struct videoInfo final {
    int32_t width;
    int32_t height;
    int32_t frameRate;
    int32_t bitrate;
    int32_t codec;
    int32_t profile;
    int32_t level;
    int32_t iFrameInterval;
    int32_t colorFormat;
};

struct imageInfo final {
    int32_t width;
    int32_t height;
    int32_t format;
    int32_t stride;
};

static_assert(sizeof(deviceInfo) == 56 && alignof(deviceInfo) == 8, "deviceInfo layout");
static_assert(offsetof(deviceInfo, ipAddress) == 0 && offsetof(deviceInfo, macAddress) == 16, "deviceInfo layout");
static_assert(sizeof(sampleInfo) == 64 && alignof(sampleInfo) == 8, "sampleInfo layout");
static_assert(offsetof(sampleInfo, buffer) == 16, "sampleInfo layout");
static_assert(sizeof(uibc_touch_event_parms) == 56 && alignof(uibc_touch_event_parms) == 8, "touch layout");
static_assert(offsetof(uibc_touch_event_parms, pointerIds) == 8 && offsetof(uibc_touch_event_parms, coordX) == 24 &&
                  offsetof(uibc_touch_event_parms, coordY) == 40,
              "touch layout");
// This range is loose, but the event's size below fixes the exact value: 120 bytes less 8 before
// parms and 8 for timestampUs leaves 104.
static_assert(sizeof(uibc_event_parms) >= 56 && sizeof(uibc_event_parms) <= 112 && alignof(uibc_event_parms) == 8,
              "uibc_event_parms layout");
static_assert(offsetof(uibc_event_parms, touch) == 0, "uibc_event_parms layout");
static_assert(sizeof(uibc_event_t) == 120 && alignof(uibc_event_t) == 8, "uibc_event_t layout");
static_assert(offsetof(uibc_event_t, parms) == 8, "uibc_event_t layout");
static_assert(sizeof(mediaInfo) == 52 && alignof(mediaInfo) <= 4, "mediaInfo layout");
static_assert(sizeof(videoInfo) == 36 && alignof(videoInfo) <= 4, "videoInfo layout");
static_assert(sizeof(imageInfo) == 16, "imageInfo layout");
// Fixing the width keeps an enumeration interchangeable with a plain 32-bit integer in a parcel.
static_assert(sizeof(WFDRuntimeCommands) == 4 && sizeof(WFDMediaTrackType) == 4, "enumerations are 32-bit");

// The embedded data of a structure that lies at parentOffset in the buffer parentHandle: write
// it after the buffer, read it after the buffer has been read. A parent offset whose sum with a
// member's offset wraps ends the process.
WFD_EXPORT status_t readEmbeddedFromParcel(const deviceInfo& obj, const Parcel& parcel, size_t parentHandle,
                                           size_t parentOffset);
WFD_EXPORT status_t writeEmbeddedToParcel(const deviceInfo& obj, Parcel* parcel, size_t parentHandle,
                                          size_t parentOffset);
// Only the handle has embedded data here; its header lies at parentOffset + 16.
WFD_EXPORT status_t readEmbeddedFromParcel(const sampleInfo& obj, const Parcel& parcel, size_t parentHandle,
                                           size_t parentOffset);
WFD_EXPORT status_t writeEmbeddedToParcel(const sampleInfo& obj, Parcel* parcel, size_t parentHandle,
                                          size_t parentOffset);
WFD_EXPORT status_t readEmbeddedFromParcel(const uibc_touch_event_parms& obj, const Parcel& parcel, size_t parentHandle,
                                           size_t parentOffset);
WFD_EXPORT status_t writeEmbeddedToParcel(const uibc_touch_event_parms& obj, Parcel* parcel, size_t parentHandle,
                                          size_t parentOffset);
WFD_EXPORT status_t readEmbeddedFromParcel(const uibc_event_parms& obj, const Parcel& parcel, size_t parentHandle,
                                           size_t parentOffset);
WFD_EXPORT status_t writeEmbeddedToParcel(const uibc_event_parms& obj, Parcel* parcel, size_t parentHandle,
                                          size_t parentOffset);
WFD_EXPORT status_t readEmbeddedFromParcel(const uibc_event_t& obj, const Parcel& parcel, size_t parentHandle,
                                           size_t parentOffset);
// What an event embeds is the three vectors of parms.touch, so the base for them is parentOffset +
// 8.
WFD_EXPORT status_t writeEmbeddedToParcel(const uibc_event_t& obj, Parcel* parcel, size_t parentHandle,
                                          size_t parentOffset);

}  // namespace V1_0
}  // namespace wifidisplaysession
}  // namespace hardware
}  // namespace zol
}  // namespace vendor

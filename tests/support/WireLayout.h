#pragma once

// The parcel's wire form as the parcel documents it (host byte order): a 32-byte header, the
// data padded to 8, a table of 56-byte entries, then each payload at an 8-aligned offset. Tests
// spell and corrupt blocks with it; fuzzers take blocks apart with it.

#include <cstdint>

namespace wirelayout {

struct WireHeader {
    uint32_t magic;
    uint32_t version;
    uint64_t blockSize;
    uint64_t dataSize;
    uint64_t objectCount;
};
static_assert(sizeof(WireHeader) == 32, "");

struct WireObject {
    uint32_t kind;
    uint32_t flags;
    uint64_t dataOffset;
    uint64_t length;
    uint64_t payloadOffset;
    uint64_t parent;
    uint64_t parentOffset;
    uint32_t index;
    uint32_t count;
};
static_assert(sizeof(WireObject) == 56, "");

constexpr uint32_t kMagic = 0x43505748;
constexpr uint32_t kVersion = 1;
constexpr uint32_t kKindBuffer = 1;
constexpr uint32_t kKindNativeHandle = 2;
constexpr uint32_t kKindBinder = 3;
constexpr uint32_t kFlagHasParent = 1;
constexpr uint32_t kFlagNull = 2;
constexpr uint32_t kMarkerTag = 0x4a424f00;

}  // namespace wirelayout

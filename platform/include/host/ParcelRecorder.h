#pragma once

// Test seam: the parcel operations made on a thread, and failures injected into them.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include <utils/Errors.h>

#pragma GCC visibility push(default)

namespace android {
namespace hardware {
class Parcel;
}  // namespace hardware
}  // namespace android

namespace host {

enum class ParcelOp : uint8_t {
    WriteInterfaceToken,
    EnforceInterface,
    WriteInt8,
    WriteUint8,
    WriteInt16,
    WriteUint16,
    WriteInt32,
    WriteUint32,
    WriteInt64,
    WriteUint64,
    WriteFloat,
    WriteDouble,
    WriteBool,
    WriteCString,
    ReadInt8,
    ReadUint8,
    ReadInt16,
    ReadUint16,
    ReadInt32,
    ReadUint32,
    ReadInt64,
    ReadUint64,
    ReadFloat,
    ReadDouble,
    ReadBool,
    ReadCString,
    WriteBuffer,
    WriteEmbeddedBuffer,
    ReadBuffer,
    ReadEmbeddedBuffer,
    ReadNullableEmbeddedBuffer,
    WriteNativeHandle,
    WriteEmbeddedNativeHandle,
    ReadNativeHandle,
    ReadNullableNativeHandle,
    ReadEmbeddedNativeHandle,
    ReadNullableEmbeddedNativeHandle,
    WriteStrongBinder,
    ReadStrongBinder,
    ReadNullableStrongBinder,
};

const char* toString(ParcelOp op);

constexpr size_t kNoHandle = SIZE_MAX;

struct ParcelOpRecord {
    const android::hardware::Parcel* parcel;
    ParcelOp op;
    size_t size;          // bytes written or asked for; a scalar's width
    size_t handle;        // the buffer handle given or found, kNoHandle if none
    size_t parent;        // the parent handle asked for, kNoHandle if none
    size_t parentOffset;  // 0 if no parent
    android::status_t result;
};

std::string toString(const ParcelOpRecord& record);

// Records every parcel operation made on the constructing thread while it lives. Recorders do
// not nest: a second one on the same thread replaces the first until it ends.
class ParcelRecorder {
  public:
    ParcelRecorder();
    ~ParcelRecorder();
    ParcelRecorder(const ParcelRecorder&) = delete;
    ParcelRecorder& operator=(const ParcelRecorder&) = delete;

    // The n-th operation recorded from now on (0-based) fails with status and changes nothing.
    void failAt(size_t n, android::status_t status);
    const std::vector<ParcelOpRecord>& ops() const { return mOps; }
    void clear() { mOps.clear(); }

    // Called by the parcel: records the operation and tells whether it is to fail.
    bool record(const ParcelOpRecord& record, android::status_t* injected);
    // Called by the parcel when an operation that was not made to fail has run: fills in what
    // only its outcome tells (result, handle found, size found) in the record at index.
    void complete(size_t index, android::status_t result, size_t handle, size_t size);

  private:
    ParcelRecorder* mPrevious;
    std::vector<ParcelOpRecord> mOps;
    size_t mFailAt = SIZE_MAX;
    size_t mSeen = 0;
    android::status_t mFailStatus = android::OK;
};

// The recorder of this thread, or null.
ParcelRecorder* currentParcelRecorder();

// What a received parcel holds, object by object.
struct ParcelObjectInfo {
    enum class Kind : uint8_t { Buffer, NativeHandle, Binder } kind;
    size_t size;  // bytes of a buffer or native handle
    bool hasParent;
    size_t parent;
    size_t parentOffset;
    bool isNull;
};
std::vector<ParcelObjectInfo> describeObjects(const android::hardware::Parcel& parcel);

}  // namespace host

#pragma GCC visibility pop

/*
 * Keeps a stack of recorders per thread that log parcel operations and can make a chosen one fail.
 * Constructing a recorder puts it on top and destroying it brings back the one below, so recorders
 * must go in reverse order on the thread that made them. An operation is logged through record(),
 * which also decides whether to inject a failure, and complete() fills in its outcome later by
 * index.
 */
#include <host/ParcelRecorder.h>

#include <cstdio>

#include "hwbinder/ParcelRecorderState.h"

namespace host {
namespace internal {
// With initial-exec the variable is reached at a fixed offset from the thread pointer, without a
// lookup call.
__thread ParcelRecorder* tCurrentParcelRecorder __attribute__((tls_model("initial-exec"))) = nullptr;
}  // namespace internal

using internal::tCurrentParcelRecorder;

const char* toString(ParcelOp op) {
    switch (op) {
        case ParcelOp::WriteInterfaceToken: return "writeInterfaceToken";
        case ParcelOp::EnforceInterface: return "enforceInterface";
        case ParcelOp::WriteInt8: return "writeInt8";
        case ParcelOp::WriteUint8: return "writeUint8";
        case ParcelOp::WriteInt16: return "writeInt16";
        case ParcelOp::WriteUint16: return "writeUint16";
        case ParcelOp::WriteInt32: return "writeInt32";
        case ParcelOp::WriteUint32: return "writeUint32";
        case ParcelOp::WriteInt64: return "writeInt64";
        case ParcelOp::WriteUint64: return "writeUint64";
        case ParcelOp::WriteFloat: return "writeFloat";
        case ParcelOp::WriteDouble: return "writeDouble";
        case ParcelOp::WriteBool: return "writeBool";
        case ParcelOp::WriteCString: return "writeCString";
        case ParcelOp::ReadInt8: return "readInt8";
        case ParcelOp::ReadUint8: return "readUint8";
        case ParcelOp::ReadInt16: return "readInt16";
        case ParcelOp::ReadUint16: return "readUint16";
        case ParcelOp::ReadInt32: return "readInt32";
        case ParcelOp::ReadUint32: return "readUint32";
        case ParcelOp::ReadInt64: return "readInt64";
        case ParcelOp::ReadUint64: return "readUint64";
        case ParcelOp::ReadFloat: return "readFloat";
        case ParcelOp::ReadDouble: return "readDouble";
        case ParcelOp::ReadBool: return "readBool";
        case ParcelOp::ReadCString: return "readCString";
        case ParcelOp::WriteBuffer: return "writeBuffer";
        case ParcelOp::WriteEmbeddedBuffer: return "writeEmbeddedBuffer";
        case ParcelOp::ReadBuffer: return "readBuffer";
        case ParcelOp::ReadEmbeddedBuffer: return "readEmbeddedBuffer";
        case ParcelOp::ReadNullableEmbeddedBuffer: return "readNullableEmbeddedBuffer";
        case ParcelOp::WriteNativeHandle: return "writeNativeHandle";
        case ParcelOp::WriteEmbeddedNativeHandle: return "writeEmbeddedNativeHandle";
        case ParcelOp::ReadNativeHandle: return "readNativeHandle";
        case ParcelOp::ReadNullableNativeHandle: return "readNullableNativeHandle";
        case ParcelOp::ReadEmbeddedNativeHandle: return "readEmbeddedNativeHandle";
        case ParcelOp::ReadNullableEmbeddedNativeHandle: return "readNullableEmbeddedNativeHandle";
        case ParcelOp::WriteStrongBinder: return "writeStrongBinder";
        case ParcelOp::ReadStrongBinder: return "readStrongBinder";
        case ParcelOp::ReadNullableStrongBinder: return "readNullableStrongBinder";
    }
    // The switch has no default label, so compilers can warn about an enumerator without a name;
    // only a value outside those listed gets here.
    return "unknown";
}

// Handle and parent appear only when set: size 16, handle 2, parent 1, offset 8 and result 0 give
// "(size=16, handle=2, parent=1, offset=8) -> 0" after the operation's name.
std::string toString(const ParcelOpRecord& record) {
    std::string out = toString(record.op);
    char buf[160];
    std::snprintf(buf, sizeof(buf), "(size=%zu", record.size);
    out += buf;
    if (record.handle != kNoHandle) {
        std::snprintf(buf, sizeof(buf), ", handle=%zu", record.handle);
        out += buf;
    }
    if (record.parent != kNoHandle) {
        std::snprintf(buf, sizeof(buf), ", parent=%zu, offset=%zu", record.parent, record.parentOffset);
        out += buf;
    }
    std::snprintf(buf, sizeof(buf), ") -> %d", static_cast<int>(record.result));
    out += buf;
    return out;
}

ParcelRecorder::ParcelRecorder() : mPrevious(tCurrentParcelRecorder) { tCurrentParcelRecorder = this; }

// If A, made before B, were destroyed first, B's destructor would make the dead A current again.
ParcelRecorder::~ParcelRecorder() { tCurrentParcelRecorder = mPrevious; }

// Counts from the operations already seen: after three, failAt(0) fails the next one and failAt(2)
// the third from now. A later call replaces the earlier choice.
void ParcelRecorder::failAt(size_t n, android::status_t status) {
    mFailAt = mSeen + n;
    mFailStatus = status;
}

bool ParcelRecorder::record(const ParcelOpRecord& record, android::status_t* injected) {
    // Compares the count before this operation, so positions start at zero and a chosen one fails
    // once.
    const bool fail = mSeen++ == mFailAt;
    mOps.push_back(record);
    if (!fail) return false;
    // The log shows the injected status too; *injected is written only when true is returned.
    mOps.back().result = mFailStatus;
    *injected = mFailStatus;
    return true;
}

void ParcelRecorder::complete(size_t index, android::status_t result, size_t handle, size_t size) {
    // An unknown index is ignored. Parent and offset stay as recorded.
    if (index >= mOps.size()) return;
    ParcelOpRecord& r = mOps[index];
    r.result = result;
    r.handle = handle;
    r.size = size;
}

// Null while no recorder lives on this thread.
ParcelRecorder* currentParcelRecorder() { return tCurrentParcelRecorder; }

}  // namespace host

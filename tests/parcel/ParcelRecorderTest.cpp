// The test seam: what a recorder sees of the parcel operations of its thread, and the failures
// it injects.

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <hidl/HidlBinderSupport.h>
#include <host/ParcelRecorder.h>
#include <hwbinder/Parcel.h>

#include "ParcelTestUtil.h"

namespace parceltest {
namespace {

using android::BAD_VALUE;
using android::FAILED_TRANSACTION;
using android::OK;
using android::UNEXPECTED_NULL;
using android::sp;
using android::hardware::IBinder;
using host::kNoHandle;
using host::ParcelOp;
using host::ParcelOpRecord;
using host::ParcelRecorder;

// A record in a form the tables compare and print.
struct Rec {
    const Parcel* parcel;
    ParcelOp op;
    size_t size;
    size_t handle;
    size_t parent;
    size_t parentOffset;
    status_t result;

    // Parcels are compared by address, so a record made on the wrong parcel does not match even if
    // all else does.
    bool operator==(const Rec& o) const {
        return parcel == o.parcel && op == o.op && size == o.size && handle == o.handle && parent == o.parent &&
               parentOffset == o.parentOffset && result == o.result;
    }
    friend void PrintTo(const Rec& r, std::ostream* os) {
        *os << host::toString(ParcelOpRecord{r.parcel, r.op, r.size, r.handle, r.parent, r.parentOffset, r.result});
    }
};

// Copies the records field by field, so the result stays usable after the recorder is cleared or
// destroyed.
std::vector<Rec> recordsOf(const ParcelRecorder& recorder) {
    std::vector<Rec> out;
    for (const ParcelOpRecord& r : recorder.ops()) {
        out.push_back({r.parcel, r.op, r.size, r.handle, r.parent, r.parentOffset, r.result});
    }
    return out;
}

// The source data for the write steps, which hold a reference to it. It must outlive the steps
// made from it. The 32 parent bytes have room for the child's pointer at offset 8 and the handle's
// at 16.
struct Content {
    uint64_t parentBytes[4] = {};
    uint8_t childBytes[8] = {};
    TestHandle handle{{}, {1, 2}};
};

// One parcel operation per step, so that a failure can be injected into each in turn.
std::vector<std::function<status_t(Parcel*)>> writeSteps(const Content& c) {
    // The order matters: the embedded steps name parent 0, which exists only once the writeBuffer
    // step has made the first object. readSteps must list its counterparts in the same order, and
    // each step must stay a single operation, since the tests use a step's index as the
    // operation's index.
    return {
        [](Parcel* w) { return w->writeInterfaceToken("tok"); },
        [](Parcel* w) { return w->writeInt8(1); },
        [](Parcel* w) { return w->writeUint16(2); },
        [](Parcel* w) { return w->writeInt64(3); },
        [](Parcel* w) { return w->writeBool(true); },
        [&c](Parcel* w) {
            size_t h;
            return w->writeBuffer(c.parentBytes, sizeof(c.parentBytes), &h);
        },
        [&c](Parcel* w) {
            size_t h;
            return w->writeEmbeddedBuffer(c.childBytes, sizeof(c.childBytes), &h, 0, 8);
        },
        [&c](Parcel* w) { return w->writeEmbeddedNativeHandle(c.handle.get(), 0, 16); },
        [](Parcel* w) { return w->writeNativeHandleNoDup(nullptr); },
        [](Parcel* w) { return w->writeStrongBinder(nullptr); },
        [](Parcel* w) { return w->writeCString("hello"); },
    };
}

std::vector<std::function<status_t(const Parcel&)>> readSteps() {
    // Step n takes back what write step n wrote. A read that succeeds with the wrong value becomes
    // UNKNOWN_ERROR, while a failing status is passed on unchanged.
    return {
        [](const Parcel& r) { return r.enforceInterface("tok") ? OK : android::BAD_TYPE; },
        [](const Parcel& r) {
            int8_t v = 0;
            status_t st = r.readInt8(&v);
            return st == OK && v != 1 ? android::UNKNOWN_ERROR : st;
        },
        [](const Parcel& r) {
            uint16_t v = 0;
            status_t st = r.readUint16(&v);
            return st == OK && v != 2 ? android::UNKNOWN_ERROR : st;
        },
        [](const Parcel& r) {
            int64_t v = 0;
            status_t st = r.readInt64(&v);
            return st == OK && v != 3 ? android::UNKNOWN_ERROR : st;
        },
        [](const Parcel& r) {
            bool v = false;
            status_t st = r.readBool(&v);
            return st == OK && !v ? android::UNKNOWN_ERROR : st;
        },
        [](const Parcel& r) {
            size_t h;
            const void* p;
            return r.readBuffer(32, &h, &p);
        },
        [](const Parcel& r) {
            size_t h;
            const void* p;
            // The size, the parent and the offset must repeat those of the write: 8 bytes, whose
            // pointer sits at offset 8 of object 0.
            return r.readEmbeddedBuffer(8, &h, 0, 8, &p);
        },
        [](const Parcel& r) {
            const native_handle_t* h;
            return r.readEmbeddedNativeHandle(0, 16, &h);
        },
        [](const Parcel& r) {
            const native_handle_t* h;
            return r.readNullableNativeHandleNoDup(&h);
        },
        [](const Parcel& r) {
            sp<IBinder> b;
            return r.readNullableStrongBinder(&b);
        },
        [](const Parcel& r) {
            // A null result is the only sign of failure here, so it must be tested before the
            // string is built.
            const char* s = r.readCString();
            return s != nullptr && std::string(s) == "hello" ? OK : android::NOT_ENOUGH_DATA;
        },
    };
}

// Stops at the first step that fails and returns its status, leaving the parcel with the steps
// done so far. The overload below does the same for reads.
status_t runAll(Parcel* w, const Content& c) {
    for (const auto& step : writeSteps(c)) {
        if (status_t st = step(w); st != OK) return st;
    }
    return OK;
}

status_t runAll(const Parcel& r) {
    for (const auto& step : readSteps()) {
        if (status_t st = step(r); st != OK) return st;
    }
    return OK;
}

TEST(ParcelRecorderSeam, RecordsEachOperationWithItsOutcome) {
    Content c;
    Parcel w;
    Parcel r;
    // One recorder serves both parcels, so writes and reads land in a single list in the order
    // they ran. The parcel field tells them apart.
    ParcelRecorder recorder;
    ASSERT_EQ(OK, runAll(&w, c));
    ASSERT_EQ(OK, roundTrip(w, &r));  // not recorded
    ASSERT_EQ(OK, runAll(r));
    size_t h;
    const void* p;
    EXPECT_EQ(android::NOT_ENOUGH_DATA, r.readBuffer(4, &h, &p));  // at the end: the failure is recorded

    // The native handle's size: three ints of header make 12 bytes, and the two ints of the test
    // handle add 8, giving 20.
    const size_t nh = 12 + 2 * 4;
    // String sizes count the terminator, so "tok" is 4 and "hello" is 6. Only the operations that
    // make or read a buffer carry a handle: 0 for the parent and 1 for its child. The native
    // handle names its parent but has no handle of its own, and the failed read at the end has
    // none either.
    const std::vector<Rec> expected = {
        {&w, ParcelOp::WriteInterfaceToken, 4, kNoHandle, kNoHandle, 0, OK},
        {&w, ParcelOp::WriteInt8, 1, kNoHandle, kNoHandle, 0, OK},
        {&w, ParcelOp::WriteUint16, 2, kNoHandle, kNoHandle, 0, OK},
        {&w, ParcelOp::WriteInt64, 8, kNoHandle, kNoHandle, 0, OK},
        {&w, ParcelOp::WriteBool, 1, kNoHandle, kNoHandle, 0, OK},
        {&w, ParcelOp::WriteBuffer, 32, 0, kNoHandle, 0, OK},
        {&w, ParcelOp::WriteEmbeddedBuffer, 8, 1, 0, 8, OK},
        {&w, ParcelOp::WriteEmbeddedNativeHandle, nh, kNoHandle, 0, 16, OK},
        {&w, ParcelOp::WriteNativeHandle, 0, kNoHandle, kNoHandle, 0, OK},
        {&w, ParcelOp::WriteStrongBinder, 0, kNoHandle, kNoHandle, 0, OK},
        {&w, ParcelOp::WriteCString, 6, kNoHandle, kNoHandle, 0, OK},
        {&r, ParcelOp::EnforceInterface, 4, kNoHandle, kNoHandle, 0, OK},
        {&r, ParcelOp::ReadInt8, 1, kNoHandle, kNoHandle, 0, OK},
        {&r, ParcelOp::ReadUint16, 2, kNoHandle, kNoHandle, 0, OK},
        {&r, ParcelOp::ReadInt64, 8, kNoHandle, kNoHandle, 0, OK},
        {&r, ParcelOp::ReadBool, 1, kNoHandle, kNoHandle, 0, OK},
        {&r, ParcelOp::ReadBuffer, 32, 0, kNoHandle, 0, OK},
        {&r, ParcelOp::ReadEmbeddedBuffer, 8, 1, 0, 8, OK},
        {&r, ParcelOp::ReadEmbeddedNativeHandle, nh, kNoHandle, 0, 16, OK},
        {&r, ParcelOp::ReadNullableNativeHandle, 0, kNoHandle, kNoHandle, 0, OK},
        {&r, ParcelOp::ReadNullableStrongBinder, 0, kNoHandle, kNoHandle, 0, OK},
        {&r, ParcelOp::ReadCString, 6, kNoHandle, kNoHandle, 0, OK},
        {&r, ParcelOp::ReadBuffer, 4, kNoHandle, kNoHandle, 0, android::NOT_ENOUGH_DATA},
    };
    EXPECT_EQ(expected, recordsOf(recorder));
    // Record 6 is the embedded write, after the token, four scalars and the parent buffer.
    EXPECT_EQ("writeEmbeddedBuffer(size=8, handle=1, parent=0, offset=8) -> 0", host::toString(recorder.ops()[6]));
    // The text leaves out the handle and the parent where there are none. The number -61 is the
    // value of NOT_ENOUGH_DATA.
    EXPECT_EQ("readBuffer(size=4) -> -61", host::toString(recorder.ops().back()));
    recorder.clear();
    EXPECT_TRUE(recorder.ops().empty());
}

// Failing each operation in turn: the failing one returns the injected status and changes
// nothing, so that doing it again, and the rest, gives the same parcel as a run without failure.
TEST(ParcelRecorderSeam, InjectedFailureOfEachWrite) {
    Content c;
    const auto steps = writeSteps(c);
    Parcel clean;
    // The state just before each step of the clean run. A failed step n must leave its parcel at
    // exactly entry n.
    std::vector<size_t> sizeBefore, objectsBefore;
    std::vector<ParcelOpRecord> cleanOps;
    {
        // The scope ends this recorder before the failure runs start theirs. The records are
        // copied out because they are needed after it is gone.
        ParcelRecorder recorder;
        for (const auto& step : steps) {
            sizeBefore.push_back(clean.dataSize());
            objectsBefore.push_back(clean.objectsCount());
            ASSERT_EQ(OK, step(&clean));
        }
        cleanOps = recorder.ops();
    }
    host::WireParcel cleanWire;
    ASSERT_EQ(OK, clean.flatten(&cleanWire));

    for (size_t n = 0; n < steps.size(); ++n) {
        SCOPED_TRACE(n);
        Parcel w;
        ParcelRecorder recorder;
        // Operations count from 0, and each step is one operation, so this fails step n.
        recorder.failAt(n, FAILED_TRANSACTION);
        // Declared outside the loop, because the resumed run further down starts from where this
        // one broke off.
        size_t k = 0;
        for (; k < steps.size(); ++k) {
            if (steps[k](&w) != OK) break;
        }
        // Shows that the failure hit the intended step and that its status reached the caller. The
        // count after it shows that the failed operation is recorded too, with nothing following
        // it.
        ASSERT_EQ(n, k);
        ASSERT_EQ(n + 1, recorder.ops().size());
        const ParcelOpRecord& failed = recorder.ops().back();
        EXPECT_EQ(FAILED_TRANSACTION, failed.result);
        // What was asked is recorded as in a run without failure; no handle was given.
        EXPECT_EQ(cleanOps[n].op, failed.op);
        EXPECT_EQ(cleanOps[n].size, failed.size);
        EXPECT_EQ(cleanOps[n].parent, failed.parent);
        EXPECT_EQ(cleanOps[n].parentOffset, failed.parentOffset);
        EXPECT_EQ(kNoHandle, failed.handle);
        // Neither data nor objects may be left behind by the failed write, otherwise the retry
        // would add them a second time.
        EXPECT_EQ(sizeBefore[n], w.dataSize());
        EXPECT_EQ(objectsBefore[n], w.objectsCount());
        // Starts with the failed step itself, which now succeeds because an injected failure is
        // used up by one operation.
        for (; k < steps.size(); ++k) ASSERT_EQ(OK, steps[k](&w));
        host::WireParcel wire;
        ASSERT_EQ(OK, w.flatten(&wire));
        ASSERT_EQ(cleanWire.bytes.size(), wire.bytes.size());
        EXPECT_EQ(0, std::memcmp(cleanWire.bytes.data(), wire.bytes.data(), wire.bytes.size()));
    }
}

TEST(ParcelRecorderSeam, InjectedFailureOfEachRead) {
    Content c;
    Parcel w;
    ASSERT_EQ(OK, runAll(&w, c));
    const auto steps = readSteps();
    // For reads, the state to keep is the position: a failed read must not move on, or the retry
    // would read the next value.
    std::vector<size_t> posBefore;
    {
        Parcel r;
        ASSERT_EQ(OK, roundTrip(w, &r));
        for (const auto& step : steps) {
            posBefore.push_back(r.dataPosition());
            ASSERT_EQ(OK, step(r));
        }
    }
    for (size_t n = 0; n < steps.size(); ++n) {
        SCOPED_TRACE(n);
        Parcel r;
        // Reading uses up the parcel's position, so each failure gets a freshly received parcel.
        ASSERT_EQ(OK, roundTrip(w, &r));
        ParcelRecorder recorder;
        recorder.failAt(n, UNEXPECTED_NULL);
        size_t k = 0;
        for (; k < steps.size(); ++k) {
            if (steps[k](r) != OK) break;
        }
        ASSERT_EQ(n, k);
        ASSERT_EQ(n + 1, recorder.ops().size());
        // The status is checked in the record and not in the step's result, because the steps for
        // the token and the C string return codes of their own.
        EXPECT_EQ(UNEXPECTED_NULL, recorder.ops().back().result);
        EXPECT_EQ(posBefore[n], r.dataPosition());
        // The value checks inside the steps make this more than a status test: a read resumed at
        // the wrong place would give a wrong value or fail.
        for (; k < steps.size(); ++k) ASSERT_EQ(OK, steps[k](r));
    }
}

TEST(ParcelRecorderSeam, FailureIsCountedFromFailAt) {
    Parcel w;
    ParcelRecorder recorder;
    ASSERT_EQ(OK, w.writeInt32(1));
    ASSERT_EQ(OK, w.writeInt32(2));
    // The index counts from this call, not from the recorder's start. With 1, the write of 3
    // passes and the write of 4 fails, although two writes were recorded before.
    recorder.failAt(1, BAD_VALUE);
    EXPECT_EQ(OK, w.writeInt32(3));
    EXPECT_EQ(BAD_VALUE, w.writeInt32(4));
    EXPECT_EQ(OK, w.writeInt32(5));  // one failure only
    // Four of the five writes went in, the values 1, 2, 3 and 5, at 4 bytes each. All five are
    // recorded, and the failed one is record 3.
    EXPECT_EQ(16u, w.dataSize());
    ASSERT_EQ(5u, recorder.ops().size());
    EXPECT_EQ(BAD_VALUE, recorder.ops()[3].result);
    EXPECT_EQ(OK, recorder.ops()[4].result);
}

TEST(ParcelRecorderSeam, RecordersReplaceEachOtherAndStayOnTheirThread) {
    Parcel w;
    // A thread has no recorder until one is constructed on it, and this also shows that earlier
    // tests left none behind.
    EXPECT_EQ(nullptr, host::currentParcelRecorder());
    ParcelRecorder outer;
    EXPECT_EQ(&outer, host::currentParcelRecorder());
    ASSERT_EQ(OK, w.writeInt32(1));
    {
        // The newest recorder takes over completely: the write of 2 goes to inner alone. When
        // inner is destroyed, outer becomes current again, so recorders must be nested by scope.
        ParcelRecorder inner;
        EXPECT_EQ(&inner, host::currentParcelRecorder());
        ASSERT_EQ(OK, w.writeInt32(2));
        EXPECT_EQ(1u, inner.ops().size());
    }
    EXPECT_EQ(&outer, host::currentParcelRecorder());
    ASSERT_EQ(OK, w.writeInt32(3));
    // The writes of 1 and 3. The one made while inner was current is missing.
    EXPECT_EQ(2u, outer.ops().size());

    // Set before the thread starts, so that the thread's write would use up the failure if
    // recorders were shared between threads.
    outer.failAt(0, FAILED_TRANSACTION);
    std::thread other([&] {
        EXPECT_EQ(nullptr, host::currentParcelRecorder());
        Parcel p;
        EXPECT_EQ(OK, p.writeInt32(4));  // neither recorded nor failed
    });
    // The join comes before the checks, so that the other thread's write is surely done when the
    // list is looked at.
    other.join();
    EXPECT_EQ(2u, outer.ops().size());
    // The failure is still waiting for this thread's next operation, which shows that the other
    // thread did not consume it.
    EXPECT_EQ(FAILED_TRANSACTION, w.writeInt32(5));
}

TEST(ParcelRecorderSeam, OpNamesAreDistinct) {
    std::vector<std::string> names;
    // The loop relies on the enumerators being numbered without gaps from 0, with
    // ReadNullableStrongBinder as the last. An operation added after it is not covered until this
    // bound is moved.
    for (int op = 0; op <= static_cast<int>(ParcelOp::ReadNullableStrongBinder); ++op) {
        names.push_back(host::toString(static_cast<ParcelOp>(op)));
    }
    // Sorting puts equal names side by side, so adjacent_find returns the end only if no name
    // occurs twice.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names.end(), std::adjacent_find(names.begin(), names.end()));
    EXPECT_EQ(std::string("readNullableEmbeddedBuffer"), host::toString(ParcelOp::ReadNullableEmbeddedBuffer));
}

}  // namespace
}  // namespace parceltest

#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <host/ParcelRecorder.h>
#include <hwbinder/Parcel.h>

namespace wfdtest {

// Moves a written parcel into a received one, as a transaction does.
inline void transfer(const android::hardware::Parcel& written, android::hardware::Parcel* received) {
    host::WireParcel wire;
    ASSERT_EQ(android::OK, written.flatten(&wire));
    ASSERT_EQ(android::OK, received->rebuild(std::move(wire)));
}

// One parcel operation as the tables of the tests spell it.
struct Op {
    host::ParcelOp op;
    size_t size = 0;
    size_t parent = host::kNoHandle;
    size_t parentOffset = 0;

    bool operator==(const Op& o) const {
        return op == o.op && size == o.size && parent == o.parent && parentOffset == o.parentOffset;
    }
};

inline std::ostream& operator<<(std::ostream& os, const Op& op) {
    os << host::toString(op.op) << "(" << op.size;
    if (op.parent != host::kNoHandle) os << ", parent " << op.parent << " @" << op.parentOffset;
    return os << ")";
}

// What a recorder saw, in the form of the tables; the handle of each buffer is not compared,
// only the parent handles, which tie children to the buffers before them.
inline std::vector<Op> opsOf(const host::ParcelRecorder& recorder, const android::hardware::Parcel* only = nullptr) {
    std::vector<Op> out;
    for (const auto& r : recorder.ops()) {
        if (only != nullptr && r.parcel != only) continue;
        out.push_back(Op{r.op, r.size, r.parent, r.parent == host::kNoHandle ? 0 : r.parentOffset});
    }
    return out;
}

}  // namespace wfdtest

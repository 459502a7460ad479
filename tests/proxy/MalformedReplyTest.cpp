// Replies come from another process: one that does not hold what the method's reply must hold
// gives a failed status, and _hidl_cb is not called; nothing is read outside the reply.

#include "ProxyTestSupport.h"

namespace proxytest {
namespace {

// The 16-byte holders of a vector and a string, as a sender lays them out: pointer, 32-bit
// count or length, ownership flag. Written by hand so that they can lie.
struct RawHolder {
    const void* data;
    uint32_t size;
    uint8_t owns;
    uint8_t pad[3];
};
// 8 + 4 + 1 + 3 bytes; this holds only where a pointer takes 8 bytes.
static_assert(sizeof(RawHolder) == 16, "holders are 16 bytes");

// Every byte a reply refers to must outlive the call: the holders live here for the whole run.
const uint64_t kTwoBitmaps[2] = {1, 2};
// A string of length 3 should have its terminator at index 3, but 'd' stands there.
const char kUnterminated[4] = {'a', 'b', 'c', 'd'};

// A reply begins with its status, so the cases that damage the results write a good one first to
// get the reader as far as those results.
status_t ok(Parcel* reply) { return ::android::hardware::writeToParcel(Status::ok(), reply); }

// write fills the reply and returns the status of the transaction. When it returns OK, the call
// itself has succeeded and the failure can come only from the proxy's reading.
struct MalformedCase {
    const char* name;
    const char* method;  // a row of the session table
    std::function<status_t(Parcel*)> write;
};

// The holders are static because the returned functions keep pointers to them and run after this
// function has ended.
std::vector<MalformedCase> cases() {
    // Claims 5 elements of 8 bytes, 40 in all, where the attached buffer has 16.
    static RawHolder fiveOfTwo{kTwoBitmaps, 5, 0, {}};
    // Claims 8 bytes where 16 are attached: nothing would be read outside, yet the sizes must
    // agree exactly.
    static RawHolder oneOfTwo{kTwoBitmaps, 1, 0, {}};
    // The elements would need 34359738360 bytes, a product that no longer fits in 32 bits.
    static RawHolder hugeCount{nullptr, 0xffffffffu, 0, {}};
    static RawHolder twoBitmaps{kTwoBitmaps, 2, 0, {}};
    // Length 3 plus a terminator makes 4, which matches the buffer, so only the missing terminator
    // is wrong.
    static RawHolder unterminated{kUnterminated, 3, 0, {}};
    // Length 10 needs 11 bytes with the terminator, but only 4 are attached.
    static RawHolder tooLong{kUnterminated, 10, 0, {}};
    static RawHolder oneString{nullptr, 1, 0, {}};
    static RawHolder oneStringTooLong{nullptr, 1, 0, {}};
    // The single element of the vector is the string holder itself, which makes three levels:
    // vector header, string holder, characters.
    oneString.data = &unterminated;
    oneStringTooLong.data = &tooLong;

    // Builds a reply of status, int32_t and vector. The offset says where in the header the
    // element pointer lies: 0 is right, and 8 would name the count instead.
    auto vector = [](const RawHolder* header, const void* elements, size_t bytes, size_t offset) {
        return [header, elements, bytes, offset](Parcel* reply) {
            status_t st = ok(reply);
            if (st == OK) st = reply->writeInt32(1);
            size_t h = 0;
            if (st == OK) st = reply->writeBuffer(header, sizeof(*header), &h);
            size_t child = 0;
            if (st == OK) st = reply->writeEmbeddedBuffer(elements, bytes, &child, h, offset);
            return st;
        };
    };
    // The same reply with one level more: the characters hang on the string holder, and the holder
    // on the vector header.
    auto strings = [](const RawHolder* header, const RawHolder* element, size_t chars) {
        return [header, element, chars](Parcel* reply) {
            status_t st = ok(reply);
            if (st == OK) st = reply->writeInt32(1);
            size_t h = 0;
            if (st == OK) st = reply->writeBuffer(header, sizeof(*header), &h);
            size_t child = 0;
            if (st == OK) st = reply->writeEmbeddedBuffer(element, sizeof(*element), &child, h, 0);
            size_t grandchild = 0;
            if (st == OK) st = reply->writeEmbeddedBuffer(element->data, chars, &grandchild, child, 0);
            return st;
        };
    };
    return {
        {"count larger than the elements", "getCommonResolutionBitmap",
         vector(&fiveOfTwo, kTwoBitmaps, sizeof(kTwoBitmaps), 0)},
        {"count smaller than the elements", "getNegotiatedResolutionBitmap",
         vector(&oneOfTwo, kTwoBitmaps, sizeof(kTwoBitmaps), 0)},
        {"count far beyond the elements", "getCommonResolutionBitmap", vector(&hugeCount, nullptr, 0, 0)},
        {"elements tied to the wrong offset", "getCommonResolutionBitmap",
         vector(&twoBitmaps, kTwoBitmaps, sizeof(kTwoBitmaps), 8)},
        {"no elements at all", "getCommonResolutionBitmap",
         [](Parcel* reply) {
             // The header is sound and claims two elements, but no buffer is attached to it.
             status_t st = ok(reply);
             if (st == OK) st = reply->writeInt32(1);
             size_t h = 0;
             if (st == OK) st = reply->writeBuffer(&twoBitmaps, sizeof(twoBitmaps), &h);
             return st;
         }},
        {"vector header of 8 bytes", "getCommonResolutionBitmap",
         [](Parcel* reply) {
             status_t st = ok(reply);
             if (st == OK) st = reply->writeInt32(1);
             size_t h = 0;
             // Half a header: the array merely supplies 8 bytes, where the reader needs 16.
             if (st == OK) st = reply->writeBuffer(kTwoBitmaps, 8, &h);
             return st;
         }},
        {"scalar where the vector should be", "getConfigItems",
         [](Parcel* reply) {
             status_t st = ok(reply);
             if (st == OK) st = reply->writeInt32(1);
             if (st == OK) st = reply->writeInt64(2);
             return st;
         }},
        {"string without its terminator", "getConfigItems", strings(&oneString, &unterminated, 4)},
        {"string longer than its characters", "getConfigItems", strings(&oneStringTooLong, &tooLong, 4)},
        {"32-bit value where a 64-bit one should be", "createSession",
         [](Parcel* reply) {
             status_t st = ok(reply);
             if (st == OK) st = reply->writeInt32(1);
             // Only 4 bytes are left where the 64-bit id needs 8.
             if (st == OK) st = reply->writeInt32(2);
             return st;
         }},
        {"status cut short", "getSessionResolution",
         [](Parcel* reply) {
             // A status other than success carries a message after its code; here the reply ends
             // at the code.
             status_t st = reply->writeInt32(Status::EX_ILLEGAL_STATE);
             return st;
         }},
        {"status without its message", "start",
         [](Parcel* reply) {
             status_t st = reply->writeInt32(Status::EX_ILLEGAL_STATE);
             if (st == OK) st = reply->writeInt32(0);
             return st;
         }},
    };
}

TEST_F(ProxyTest, MalformedRepliesGiveAFailedStatus) {
    for (const MalformedCase& c : cases()) {
        SCOPED_TRACE(std::string(c.method) + ": " + c.name);
        const Row<IWifiDisplaySession>& row = rowNamed<IWifiDisplaySession>(c.method);
        // A fresh remote for each case keeps the call count at one and lets no earlier script or
        // request show through.
        Remote remote;
        const auto write = c.write;
        remote.binder->script(IWifiDisplaySession::descriptor, row.decode,
                              [write](const Parcel&, Parcel* reply) { return write(reply); });
        sp<BpHwWifiDisplaySession> proxy = remote.proxy<BpHwWifiDisplaySession>();
        ReportLog log;
        // Reports are switched on so that the place where the call gives up can be seen.
        host::InstrumentorAccess::set(*proxy, true, {log.callback(1)});
        Outcome o = remote.asClient([&] { return row.invoke(*proxy); });
        EXPECT_FALSE(o.status.isOk());
        // This holds for the two damaged statuses as well: the EX_ILLEGAL_STATE they carry is not
        // passed on, because the status could not be read whole.
        EXPECT_EQ(Status::EX_TRANSACTION_FAILED, o.status.exceptionCode()) << ::android::hardware::toString(o.status);
        EXPECT_NE(OK, o.status.transactionError());
        EXPECT_EQ(0, o.cbCalls);
        EXPECT_EQ(1u, log.summary().size()) << "no exit report";
        // The request did reach the server, and was sent once, so the failure came from the reply
        // and was not retried.
        EXPECT_EQ(1u, remote.binder->calls());
    }
}

}  // namespace
}  // namespace proxytest

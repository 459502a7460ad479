// The request tables: for every method of IWifiDisplaySession and IWifiDisplaySessionCb, and for
// the edge cases that change a layout (null callback object, empty vectors), the parcel
// operations that the proxy makes, the sample arguments it is called with and the sample
// results it is answered with.

#include <cstdio>
#include <cstdlib>

#include "ProxyTestSupport.h"

namespace proxytest {

namespace {

constexpr int64_t kId = -1234567890123;  // needs all 64 bits, and is negative

// The five numbers count up from first, so that two swapped fields show as a difference. With 1
// the fields hold 1 to 6 less none shared with the second device, which starts at 11 and holds 11
// to 16.
deviceInfo device(const char* ip, const char* mac, int32_t first) {
    deviceInfo d;
    d.ipAddress = ip;
    d.macAddress = mac;
    d.deviceType = first;
    d.rtspPort = first + 1;
    d.sessionManagementPort = first + 2;
    d.decoderLatency = first + 3;
    d.preferredConnectivity = first + 4;
    d.coupledSinkStatus = first + 5;
    return d;
}

// A structure argument with two embedded strings, its buffer at index `at`.
void appendDeviceInfo(std::vector<Op>& ops, const deviceInfo& d) {
    // Taken before the buffer is appended, so it is the index that buffer will get; both strings
    // name it as their parent. In createSession the token, binder and id take 0 to 2, so local's
    // buffer is 3 with strings 4 and 5, and peer's is 6 with strings 7 and 8.
    const int at = static_cast<int>(ops.size());
    ops.push_back(buffer(sizeof(deviceInfo)));
    ops.push_back(embedded(d.ipAddress.size() + 1, at, 0));
    // A hidl_string takes 16 bytes, so the second string's pointer lies at offset 16 of the
    // structure.
    ops.push_back(embedded(d.macAddress.size() + 1, at, 16));
}

// Puts the interface token in front, as operation 0. Parent indices written in the rows count from
// there, so the first argument is operation 1.
std::vector<Op> sessionOps(std::vector<Op> after) {
    std::vector<Op> ops{token(IWifiDisplaySession::descriptor)};
    ops.insert(ops.end(), after.begin(), after.end());
    return ops;
}

// The same for the callback interface, whose descriptor differs; a row built with the wrong helper
// would expect the wrong token.
std::vector<Op> cbOps(std::vector<Op> after) {
    std::vector<Op> ops{token(IWifiDisplaySessionCb::descriptor)};
    ops.insert(ops.end(), after.begin(), after.end());
    return ops;
}

// The reads of a vector of strings after the status and a 32-bit value.
std::vector<Op> stringVectorReply(const hidl_vec<hidl_string>& v) {
    // The vector's 16-byte header is operation 2, after the status and the value, and its element
    // array, 16 bytes a string, is operation 3. Three strings give 48 bytes; an empty vector gives
    // a read of 0 bytes and no string reads after it.
    std::vector<Op> ops{kReadStatus, kReadI32, readBuffer(16), readNullableEmbedded(v.size() * 16, 2, 0)};
    // Strings hang off the array, operation 3, at the offset of their own element: "x" as the
    // third item is read as 2 bytes at offset 32.
    for (size_t i = 0; i < v.size(); ++i) ops.push_back(readEmbedded(v[i].size() + 1, 3, i * 16));
    return ops;
}

// Returns a table that the caller must keep for the life of the process, since nothing frees it.
// The operation lists are built first because several rows share them.
std::vector<Row<IWifiDisplaySession>>* buildSessionRows() {
    using S = IWifiDisplaySession;
    const deviceInfo local = device("192.168.49.1", "02:11:22:33:44:55", 1);
    const deviceInfo peer = device("192.168.49.231", "9a:bc:de:f0:12:34:56", 11);
    // Binder and id come before the structures, and appendDeviceInfo reads the list's length to
    // find its parent index, so both structures must be appended after them and in argument order.
    // The row with a null callback expects this same list: a null binder still takes one write.
    std::vector<Op> create = sessionOps({kWriteBinder, kWriteI64});
    appendDeviceInfo(create, local);
    appendDeviceInfo(create, peer);
    const sp<IWifiDisplaySessionCb> callback = new wfdtest::FakeWifiDisplaySessionCb();
    // The reads after the status follow the order of the result tuple: a 32-bit value, then a
    // 64-bit one such as 0x7000000000000022, which would not survive a 32-bit read.
    const std::vector<Op> createReply{kReadStatus, kReadI32, kReadI64};

    // The lengths differ, 34, 27 and 1, so strings read in the wrong order also give wrong sizes.
    const hidl_vec<hidl_string> items{"wfd_audio_codecs: LPCM 00000002 00", "wfd_video_formats: 00 00 02", "x"};
    const hidl_vec<hidl_string> noItems;
    // Three 32-bit elements make the 12 bytes that the rows below write out as embedded(12, ...);
    // another length here needs another number there.
    const hidl_vec<int32_t> res{1920, 1080, 60};
    const hidl_vec<int32_t> noRes;
    // The middle element has only its top bit set, so it is lost if an element is cut to 32 bits.
    const hidl_vec<uint64_t> bitmap{0x1ffff, 0x8000000000000000ull, 7};
    // 24 is the three 64-bit elements of bitmap, and 2 is the index of the 16-byte vector header.
    // Unlike stringVectorReply this size is written by hand, so it must change with bitmap.
    const std::vector<Op> bitmapReply{kReadStatus, kReadI32, readBuffer(16), readNullableEmbedded(24, 2, 0)};
    // Shared by the methods whose only argument is the session id.
    const std::vector<Op> id = sessionOps({kWriteI64});
    const std::vector<Op> idI32 = sessionOps({kWriteI64, kWriteI32});

    // Rows give a label, the transaction code, the expected request, the answer and then the
    // arguments. For most value rows the answer is 100 plus the code, sometimes negated, so an
    // answer from another method stands out. Parent indices in the vector rows count the token: in
    // sendAvFormatChange the token is 0, the id 1, four 32-bit values 2 to 5, the 64-bit value 6,
    // so the vector header is 7. An empty vector still writes its array, with 0 bytes.
    auto* rows = new std::vector<Row<S>>{
        callbackRow<&S::createSession>("createSession", 1, create, createReply,
                                       std::make_tuple(int32_t{11}, int64_t{0x7000000000000022}), callback, kId,
                                       local, peer),
        callbackRow<&S::createSession>("createSession_nullCallback", 1, create, createReply,
                                       std::make_tuple(int32_t{-3}, int64_t{-4}), sp<IWifiDisplaySessionCb>(), kId,
                                       local, peer),
        valueRow<&S::start>("start", 2, id, 102, kId),
        valueRow<&S::stop>("stop", 3, id, -103, kId),
        valueRow<&S::play>("play", 4, id, 104, kId),
        valueRow<&S::pause>("pause", 5, id, 105, kId),
        valueRow<&S::standby>("standby", 6, id, 106, kId),
        valueRow<&S::teardown>("teardown", 7, sessionOps({kWriteI64, kWriteBool}), 107, kId, true),
        valueRow<&S::setRtpTransportType>("setRtpTransportType", 8, idI32, 108, kId, 1),
        valueRow<&S::queryTCPSupport>("queryTCPSupport", 9, id, 109, kId),
        valueRow<&S::setDecoderLatencyValue>("setDecoderLatencyValue", 10, idI32, 110, kId, 150),
        valueRow<&S::tcpPlaybackControlCmd>("tcpPlaybackControlCmd", 11, sessionOps({kWriteI64, kWriteI32, kWriteI32}),
                                            111, kId, 3, -4),
        valueRow<&S::negotiateRtpTransportType>("negotiateRtpTransportType", 12,
                                                sessionOps({kWriteI64, kWriteI32, kWriteI32, kWriteI32}), 112, kId, 1,
                                                200, 19000),
        valueRow<&S::executeRuntimeCmd>("executeRuntimeCmd", 13, idI32, 113, kId,
                                        WFDRuntimeCommands::WFD_SESSION_CMD_DISABLE_VIDEO_TRACK),
        callbackRow<&S::getConfigItems>("getConfigItems", 14, id, stringVectorReply(items),
                                        std::make_tuple(int32_t{0}, items), kId),
        callbackRow<&S::getConfigItems>("getConfigItems_empty", 14, id, stringVectorReply(noItems),
                                        std::make_tuple(int32_t{-1}, noItems), kId),
        valueRow<&S::enableUIBCSession>("enableUIBCSession", 15, idI32, 115, kId, 5),
        valueRow<&S::disableUIBCSession>("disableUIBCSession", 16, idI32, 116, kId, 6),
        valueRow<&S::setUIBCSession>("setUIBCSession", 17, idI32, 117, kId, 7),
        valueRow<&S::startUIBCDataPath>("startUIBCDataPath", 18, id, 118, kId),
        valueRow<&S::stopUIBCDataPath>("stopUIBCDataPath", 19, id, 119, kId),
        valueRow<&S::setAVMode>("setAVMode", 20, idI32, 120, kId, 2),
        valueRow<&S::sendAvFormatChange>(
            "sendAvFormatChange", 21,
            sessionOps({kWriteI64, kWriteI32, kWriteI32, kWriteI32, kWriteI32, kWriteU64, buffer(16),
                        embedded(12, 7, 0)}),
            121, kId, 1, 2, 3, 4, uint64_t{0x8000000000000001ull}, res),
        valueRow<&S::sendAvFormatChange>(
            "sendAvFormatChange_emptyVector", 21,
            sessionOps({kWriteI64, kWriteI32, kWriteI32, kWriteI32, kWriteI32, kWriteU64, buffer(16),
                        embedded(0, 7, 0)}),
            -121, kId, -1, -2, -3, -4, uint64_t{9}, noRes),
        valueRow<&S::setBitrateValue>("setBitrateValue", 22, idI32, 122, kId, 8000000),
        valueRow<&S::setSessionResolution>(
            "setSessionResolution", 23,
            sessionOps({kWriteI64, kWriteI32, kWriteU64, buffer(16), embedded(12, 4, 0)}), 123, kId, 9,
            uint64_t{0xfedcba9876543210ull}, res),
        valueRow<&S::setSessionResolution>("setSessionResolution_emptyVector", 23,
                                           sessionOps({kWriteI64, kWriteI32, kWriteU64, buffer(16), embedded(0, 4, 0)}),
                                           -123, kId, 10, uint64_t{1}, noRes),
        callbackRow<&S::getSessionResolution>("getSessionResolution", 24, id,
                                              {kReadStatus, kReadI32, kReadI32, kReadI32},
                                              std::make_tuple(int32_t{0}, int32_t{1280}, int32_t{720}), kId),
        callbackRow<&S::getCommonResolutionBitmap>("getCommonResolutionBitmap", 25, id, bitmapReply,
                                                   std::make_tuple(int32_t{25}, bitmap), kId),
        callbackRow<&S::getNegotiatedResolutionBitmap>("getNegotiatedResolutionBitmap", 26, id, bitmapReply,
                                                       std::make_tuple(int32_t{26}, bitmap), kId),
        valueRow<&S::sendIDRRequest>("sendIDRRequest", 27, id, 127, kId),
        valueRow<&S::destroysession>("destroysession", 28, id, 128, kId),
    };
    return rows;
}

// Apart from the two 3s in touch, the scalar fields hold different values, so a field that lands
// in another's place is noticed.
uibc_event_t touchEvent() {
    uibc_event_t e{};
    e.type = 1;
    e.inputCategory = 2;
    e.parms.touch.type = 3;
    e.parms.touch.numPointers = 3;
    // The three vectors have different byte sizes, which the generic event row relies on to tell
    // them apart: three bytes, two doubles in 16 bytes and one double in 8.
    e.parms.touch.pointerIds = hidl_vec<uint8_t>{4, 5, 6};
    e.parms.touch.coordX = hidl_vec<double>{0.25, 0.5};
    e.parms.touch.coordY = hidl_vec<double>{0.75};
    e.parms.keyCode1 = 7;
    e.parms.keyCode2 = 8;
    e.parms.zoomX = 1.5;
    e.parms.zoomY = 2.5;
    e.parms.zoomIntTimes = 9;
    e.parms.zoomFracTimes = 10;
    e.parms.scrollAmountH = 11;
    e.parms.scrollAmountV = 12;
    e.parms.rotateInt = 13;
    e.parms.rotateFrac = 14;
    // Eight different bytes, so that a cut or reordered value cannot compare equal.
    e.timestampUs = 0x0102030405060708;
    return e;
}

std::vector<Row<IWifiDisplaySessionCb>>* buildSessionCbRows() {
    using C = IWifiDisplaySessionCb;
    const hidl_string event("WFD_EVENT_SESSION_STATE");
    // Lengths 3, 5 and 7 become 4, 6 and 8 bytes with the NUL, the sizes written out in the first
    // notify row.
    const hidl_vec<hidl_string> params{"a=1", "bb=22", "ccc=333"};
    const uibc_event_t touch = touchEvent();
    // In notify the event's header is operation 2 and its text 3, the vector's header 4 and its
    // array 5; the array is 48 bytes for three strings, which sit at offsets 0, 16 and 32 of it.
    // An empty string still sends 1 byte, its NUL, while an empty vector sends an array of 0 bytes
    // and no strings. In notifyUIBCGenericEvent the structure comes before the id, so its buffer
    // is operation 1, and 16, 32 and 48 are where its three vectors lie inside the 120 bytes.
    return new std::vector<Row<C>>{
        valueRow<&C::notify>("notify", 1,
                             cbOps({kWriteI64, buffer(16), embedded(event.size() + 1, 2, 0), buffer(16),
                                    embedded(48, 4, 0), embedded(4, 5, 0), embedded(6, 5, 16), embedded(8, 5, 32)}),
                             201, kId, event, params),
        valueRow<&C::notify>("notify_noParams", 1,
                             cbOps({kWriteI64, buffer(16), embedded(1, 2, 0), buffer(16), embedded(0, 4, 0)}), -201,
                             kId, hidl_string(""), hidl_vec<hidl_string>()),
        valueRow<&C::notifyMediaTrackCreated>("notifyMediaTrackCreated", 2, cbOps({kWriteU64, kWriteU64, kWriteU32}),
                                              202, uint64_t{0xffffffff00000001ull}, uint64_t{77},
                                              WFDMediaTrackType::IMAGE),
        valueRow<&C::notifyMediaTrackDeleted>("notifyMediaTrackDeleted", 3, cbOps({kWriteU64, kWriteU64}), 203,
                                              uint64_t{0x8000000000000005ull}, uint64_t{6}),
        valueRow<&C::notifyUIBCGenericEvent>("notifyUIBCGenericEvent", 4,
                                             cbOps({buffer(120), embedded(3, 1, 16), embedded(16, 1, 32),
                                                    embedded(8, 1, 48), kWriteI64}),
                                             204, touch, kId),
        valueRow<&C::notifyUIBCHIDEvent>("notifyUIBCHIDEvent", 5,
                                         cbOps({buffer(16), embedded(5, 1, 0), kWriteU8, kWriteU8}), 205,
                                         hidl_vec<uint8_t>{1, 2, 3, 4, 255}, uint8_t{6}, uint8_t{250}),
        valueRow<&C::notifyUIBCHIDEvent>("notifyUIBCHIDEvent_emptyReport", 5,
                                         cbOps({buffer(16), embedded(0, 1, 0), kWriteU8, kWriteU8}), -205,
                                         hidl_vec<uint8_t>(), uint8_t{0}, uint8_t{1}),
    };
}

}  // namespace

// Built on the first call, and only once even if several threads make it, as C++ guarantees for a
// local static. References to its rows stay valid until the process ends.
const std::vector<Row<IWifiDisplaySession>>& sessionRows() {
    static const std::vector<Row<IWifiDisplaySession>>* rows = buildSessionRows();  // never destroyed
    return *rows;
}

const std::vector<Row<IWifiDisplaySessionCb>>& sessionCbRows() {
    static const std::vector<Row<IWifiDisplaySessionCb>>* rows = buildSessionCbRows();  // never destroyed
    return *rows;
}

// Searches by label, not by method, because a method can have several rows, such as getConfigItems
// and getConfigItems_empty. If a label were entered twice, the first row would be returned.
template <typename I>
const Row<I>& rowNamed(const std::string& label) {
    const std::vector<Row<I>>* rows;
    // The choice must be made at compile time: the two tables have different types, and the branch
    // not taken would not compile for the other interface.
    if constexpr (std::is_same_v<I, IWifiDisplaySession>) {
        rows = &sessionRows();
    } else {
        rows = &sessionCbRows();
    }
    for (const Row<I>& row : *rows) {
        if (row.label == label) return row;
    }
    // The function returns a reference and so has no way to say "not found". A mistyped label ends
    // the whole test process, with the label on stderr.
    std::fprintf(stderr, "no request table row %s\n", label.c_str());
    std::abort();
}

// The template's body is in this source file, so other files can link only to the instantiations
// named here; a further interface needs its own line as well as its own branch above.
template const Row<IWifiDisplaySession>& rowNamed<IWifiDisplaySession>(const std::string&);
template const Row<IWifiDisplaySessionCb>& rowNamed<IWifiDisplaySessionCb>(const std::string&);

}  // namespace proxytest

// The call tables: every own method of the eight interfaces with sample arguments (every value
// distinct from its neighbours, so that a swapped or dropped argument shows), and the eight base
// methods that follow the call procedure.

#include "PassthroughSupport.h"
#include "support/Samples.h"

namespace ptest {
namespace {

// These builders read the answer from the fake of the subject at hand, so the tables hold no fixed
// results. The values stand in the order of the method's outputs.
Expect fakeResultAndId(const Subject& s) { return expect(s.fake.i32, s.fake.i64); }
Expect fakeResultAndStrings(const Subject& s) { return expect(s.fake.i32, s.fake.strings); }
// The three outputs are spaced by one, so that a swap shows: an i32 of 5 is expected as 5, 6 and
// 7.
Expect fakeResolution(const Subject& s) { return expect(s.fake.i32, s.fake.i32 + 1, s.fake.i32 + 2); }
Expect fakeBitmap(const Subject& s) { return expect(s.fake.i32, s.fake.u64s); }
Expect fakeTrackIds(const Subject& s) { return expect(s.fake.i64, s.fake.i64 + 1); }
Expect fakeTrackInfo(const Subject& s) { return expect(s.fake.i32, s.fake.media); }

// The id moves just the timestamp and the buffer id; the rest is fixed. sample(204) has
// timestampUs 1204 and bufferId 408, sample(604) has 1604 and 1208, so the video and image rows
// carry different values.
sampleInfo sample(int64_t id) {
    sampleInfo s{};
    s.timestampUs = 1000 + id;
    s.flags = 3;
    s.size = 4096;
    s.buffer = intHandle({41, 42});
    s.bufferId = id * 2;
    s.offset = 16;
    s.durationUs = 33333;
    s.width = 1280;
    s.height = 720;
    return s;
}

mediaInfo media() {
    mediaInfo m{};
    // The top bit is set, so the value would turn negative if it passed through a signed 32-bit
    // type.
    m.codec = 0x80000001u;
    m.profile = 2;
    m.level = 3;
    m.width = 1920;
    m.height = 1080;
    m.frameRate = 60;
    m.bitrate = 8000000;
    m.sampleRate = 48000;
    m.channels = 2;
    m.bitsPerSample = 16;
    m.secure = 1;
    m.bufferCount = 8;
    m.bufferSize = 65536;
    return m;
}

struct Recipient : hidl_death_recipient {
    void serviceDied(uint64_t, const ::android::wp<IBase>&) override {}
};

}  // namespace

// The table is built on the first call and lives until the program ends, so the returned reference
// stays valid. A row names the method twice, as a pointer and as a string, then gives the builder
// of the expected answer and the arguments in the order of the method's parameters. Pointer and
// string have to be kept in step by hand.
template <>
const std::vector<Case<IWifiDisplaySession>>& ownCases<IWifiDisplaySession>() {
    using I = IWifiDisplaySession;
    using R = Rows<I>;
    // The first number mostly counts up from row to row, so a value points back to its row. Some
    // values test the width: 0x7000000000000001 and 0xfedcba9876543210 lose bits in 32, -77, -2
    // and -31 show the sign, and 0x8000000000000000 has just the top bit set. The second device
    // has an empty string, and setSessionResolution gets an empty vector where sendAvFormatChange
    // gets three elements.
    static const std::vector<Case<I>> rows = {
        R::own<&I::createSession>("createSession", fakeResultAndId, localSessionCb(), int64_t{-77},
                                  wfdtest::sampleDevice("192.168.49.1", "02:00:00:00:00:01", 7236),
                                  wfdtest::sampleDevice("192.168.49.23", "", 554)),
        R::own<&I::start>("start", fakeValue, int64_t{0x7000000000000001}),
        R::own<&I::stop>("stop", fakeValue, int64_t{-2}),
        R::own<&I::play>("play", fakeValue, int64_t{3}),
        R::own<&I::pause>("pause", fakeValue, int64_t{4}),
        R::own<&I::standby>("standby", fakeValue, int64_t{5}),
        R::own<&I::teardown>("teardown", fakeValue, int64_t{6}, true),
        R::own<&I::setRtpTransportType>("setRtpTransportType", fakeValue, int64_t{7}, int32_t{-1}),
        R::own<&I::queryTCPSupport>("queryTCPSupport", fakeValue, int64_t{8}),
        R::own<&I::setDecoderLatencyValue>("setDecoderLatencyValue", fakeValue, int64_t{9}, int32_t{150}),
        R::own<&I::tcpPlaybackControlCmd>("tcpPlaybackControlCmd", fakeValue, int64_t{10}, int32_t{1}, int32_t{2}),
        R::own<&I::negotiateRtpTransportType>("negotiateRtpTransportType", fakeValue, int64_t{11}, int32_t{1},
                                              int32_t{250}, int32_t{19000}),
        R::own<&I::executeRuntimeCmd>("executeRuntimeCmd", fakeValue, int64_t{12},
                                      WFDRuntimeCommands::WFD_SESSION_CMD_DISABLE_VIDEO_TRACK),
        R::own<&I::getConfigItems>("getConfigItems", fakeResultAndStrings, int64_t{13}),
        R::own<&I::enableUIBCSession>("enableUIBCSession", fakeValue, int64_t{14}, int32_t{15}),
        R::own<&I::disableUIBCSession>("disableUIBCSession", fakeValue, int64_t{16}, int32_t{17}),
        R::own<&I::setUIBCSession>("setUIBCSession", fakeValue, int64_t{18}, int32_t{19}),
        R::own<&I::startUIBCDataPath>("startUIBCDataPath", fakeValue, int64_t{20}),
        R::own<&I::stopUIBCDataPath>("stopUIBCDataPath", fakeValue, int64_t{21}),
        R::own<&I::setAVMode>("setAVMode", fakeValue, int64_t{22}, int32_t{2}),
        R::own<&I::sendAvFormatChange>("sendAvFormatChange", fakeValue, int64_t{23}, int32_t{1}, int32_t{2}, int32_t{3},
                                       int32_t{4}, uint64_t{0xfedcba9876543210ULL}, hidl_vec<int32_t>{1920, 1080, -30}),
        R::own<&I::setBitrateValue>("setBitrateValue", fakeValue, int64_t{24}, int32_t{12000000}),
        R::own<&I::setSessionResolution>("setSessionResolution", fakeValue, int64_t{25}, int32_t{26},
                                         uint64_t{0x8000000000000000ULL}, hidl_vec<int32_t>{}),
        R::own<&I::getSessionResolution>("getSessionResolution", fakeResolution, int64_t{27}),
        R::own<&I::getCommonResolutionBitmap>("getCommonResolutionBitmap", fakeBitmap, int64_t{28}),
        R::own<&I::getNegotiatedResolutionBitmap>("getNegotiatedResolutionBitmap", fakeBitmap, int64_t{29}),
        R::own<&I::sendIDRRequest>("sendIDRRequest", fakeValue, int64_t{30}),
        R::own<&I::destroysession>("destroysession", fakeValue, int64_t{-31}),
    };
    return rows;
}

// The callback and track tables number their arguments by hundreds: 101 up here, then 201 for the
// video track, 301 for its callback, and so on to 701. A value in a failure thus tells the table
// as well as the row.
template <>
const std::vector<Case<IWifiDisplaySessionCb>>& ownCases<IWifiDisplaySessionCb>() {
    using I = IWifiDisplaySessionCb;
    using R = Rows<I>;
    // notify has an empty string between two others, so a dropped element would shift the last.
    // The second number of notifyMediaTrackCreated is the largest 64-bit value, which would read
    // as -1 if taken as signed.
    static const std::vector<Case<I>> rows = {
        R::own<&I::notify>("notify", fakeValue, int64_t{101}, hidl_string("WFD_EVENT_SESSION_STARTED"),
                           hidl_vec<hidl_string>{"rtsp", "", "port=7236"}),
        R::own<&I::notifyMediaTrackCreated>("notifyMediaTrackCreated", fakeValue, uint64_t{102},
                                            uint64_t{0xffffffffffffffffULL}, WFDMediaTrackType::IMAGE),
        R::own<&I::notifyMediaTrackDeleted>("notifyMediaTrackDeleted", fakeValue, uint64_t{103}, uint64_t{104}),
        R::own<&I::notifyUIBCGenericEvent>("notifyUIBCGenericEvent", fakeValue, wfdtest::sampleEvent(), int64_t{105}),
        R::own<&I::notifyUIBCHIDEvent>("notifyUIBCHIDEvent", fakeValue, hidl_vec<uint8_t>{0x05, 0x00, 0xff}, uint8_t{1},
                                       uint8_t{250}),
    };
    return rows;
}

template <>
const std::vector<Case<IWifiDisplaySessionVideoTrack>>& ownCases<IWifiDisplaySessionVideoTrack>() {
    using I = IWifiDisplaySessionVideoTrack;
    using R = Rows<I>;
    // encode gets two different handles, three ints of its own and the two ints inside
    // sample(204), so that one passed for the other shows.
    static const std::vector<Case<I>> rows = {
        R::own<&I::createMediaTrack>("createMediaTrack", fakeTrackIds, uint64_t{201}, uint64_t{202}, localVideoCb()),
        R::own<&I::encode>("encode", fakeValue, int64_t{203}, intHandle({7, 8, 9}), sample(204)),
        R::own<&I::getTrackInfo>("getTrackInfo", fakeTrackInfo, int64_t{205}),
        R::own<&I::destroyMediaTrack>("destroyMediaTrack", nothing, int64_t{206}),
    };
    return rows;
}

template <>
const std::vector<Case<IWifiDisplaySessionVideoTrackCb>>& ownCases<IWifiDisplaySessionVideoTrackCb>() {
    using I = IWifiDisplaySessionVideoTrackCb;
    using R = Rows<I>;
    // Filled by position, with nine different values, so two exchanged fields show. It is made on
    // each call but read just on the first, when the static table is initialised.
    videoInfo info{1280, 720, 30, 4000000, 1, 2, 3, 60, 21};
    static const std::vector<Case<I>> rows = {
        R::own<&I::setFreeBuffer>("setFreeBuffer", fakeValue, int64_t{301}, int64_t{302}),
        R::own<&I::trackInfoUpdated>("trackInfoUpdated", fakeValue, int64_t{303}, info),
        R::own<&I::trackPause>("trackPause", fakeValue, int64_t{304}),
        R::own<&I::trackResume>("trackResume", fakeValue, int64_t{305}),
        R::own<&I::trackStart>("trackStart", fakeValue, int64_t{306}),
        R::own<&I::trackStop>("trackStop", fakeValue, int64_t{307}),
        R::own<&I::resetFrameSkip>("resetFrameSkip", fakeValue, int64_t{308}),
    };
    return rows;
}

// Three of the five methods have no result and use nothing as their builder; the two others check
// ids and track information.
template <>
const std::vector<Case<IWifiDisplaySessionAudioTrack>>& ownCases<IWifiDisplaySessionAudioTrack>() {
    using I = IWifiDisplaySessionAudioTrack;
    using R = Rows<I>;
    static const std::vector<Case<I>> rows = {
        R::own<&I::createMediaTrack>("createMediaTrack", fakeTrackIds, uint64_t{401}, uint64_t{402}, localAudioCb()),
        R::own<&I::getTrackInfo>("getTrackInfo", fakeTrackInfo, int64_t{403}),
        R::own<&I::setProxyInvalid>("setProxyInvalid", nothing, int64_t{404}),
        R::own<&I::setProxyAvailability>("setProxyAvailability", nothing, int64_t{405}, true),
        R::own<&I::destroyMediaTrack>("destroyMediaTrack", nothing, int64_t{406}),
    };
    return rows;
}

// All seven methods answer with a single value, so fakeValue serves every row. pause, resume,
// start and stop take the same kind of argument, so it is the name and the number that tell them
// apart.
template <>
const std::vector<Case<IWifiDisplaySessionAudioTrackCb>>& ownCases<IWifiDisplaySessionAudioTrackCb>() {
    using I = IWifiDisplaySessionAudioTrackCb;
    using R = Rows<I>;
    static const std::vector<Case<I>> rows = {
        R::own<&I::trackInfoUpdated>("trackInfoUpdated", fakeValue, int64_t{501}, media()),
        R::own<&I::pause>("pause", fakeValue, int64_t{502}),
        R::own<&I::resume>("resume", fakeValue, int64_t{503}),
        R::own<&I::start>("start", fakeValue, int64_t{504}),
        R::own<&I::stop>("stop", fakeValue, int64_t{505}),
        R::own<&I::audioProxyClosed>("audioProxyClosed", fakeValue, int64_t{506}),
        R::own<&I::isProxyAvailable>("isProxyAvailable", fakeValue, int64_t{507}),
    };
    return rows;
}

template <>
const std::vector<Case<IWifiDisplaySessionImageTrack>>& ownCases<IWifiDisplaySessionImageTrack>() {
    using I = IWifiDisplaySessionImageTrack;
    using R = Rows<I>;
    // encode gets an empty handle here, the null case that the video row does not have, while the
    // buffer inside sample(604) still has its two ints.
    static const std::vector<Case<I>> rows = {
        R::own<&I::createMediaTrack>("createMediaTrack", fakeTrackIds, uint64_t{601}, uint64_t{602}, localImageCb()),
        R::own<&I::encode>("encode", fakeValue, int64_t{603}, hidl_handle(), sample(604)),
        R::own<&I::getTrackInfo>("getTrackInfo", fakeTrackInfo, int64_t{605}),
        R::own<&I::clearOverlays>("clearOverlays", fakeValue, int64_t{606}),
        R::own<&I::destroyMediaTrack>("destroyMediaTrack", nothing, int64_t{607}),
    };
    return rows;
}

template <>
const std::vector<Case<IWifiDisplaySessionImageTrackCb>>& ownCases<IWifiDisplaySessionImageTrackCb>() {
    using I = IWifiDisplaySessionImageTrackCb;
    using R = Rows<I>;
    // Four different values filled by position; 0x11 is 17, so none of them equals another.
    imageInfo info{640, 480, 0x11, 704};
    static const std::vector<Case<I>> rows = {
        R::own<&I::setFreeBuffer>("setFreeBuffer", fakeValue, int64_t{701}, int64_t{702}),
        R::own<&I::trackInfoUpdated>("trackInfoUpdated", fakeValue, int64_t{703}, info),
        R::own<&I::trackPause>("trackPause", fakeValue, int64_t{704}),
        R::own<&I::trackResume>("trackResume", fakeValue, int64_t{705}),
        R::own<&I::trackStart>("trackStart", fakeValue, int64_t{706}),
        R::own<&I::trackStop>("trackStop", fakeValue, int64_t{707}),
    };
    return rows;
}

// The methods belong to IBase, so the same eight rows serve every interface. The expected answers
// come from the probe and not from the fake, which supplies the answers of the own methods.
// notifySyspropsChanged has no row, as it returns before the implementation has run.
template <typename I>
const std::vector<Case<I>>& baseCases() {
    using R = Rows<I>;
    // linkToDeath and unlinkToDeath get the same object, so it is kept in one static made before
    // the rows. There is one for each interface, because statics in a function template are
    // separate for each instance.
    static const sp<hidl_death_recipient> recipient = new Recipient();
    // Rows<I> depends on I, so the word template is needed before base; without it the compiler
    // would read the next < as less-than. The debug row has an empty string after --all, so a
    // dropped last option shows.
    static const std::vector<Case<I>> rows = {
        R::template base<&IBase::interfaceChain>("interfaceChain",
                                                 [](const Subject& s) { return expect(s.probe.chain); }),
        R::template base<&IBase::debug>("debug", nothing, intHandle({3, 1}), hidl_vec<hidl_string>{"--all", ""}),
        R::template base<&IBase::interfaceDescriptor>("interfaceDescriptor",
                                                      [](const Subject& s) { return expect(s.probe.descriptor); }),
        R::template base<&IBase::getHashChain>("getHashChain", [](const Subject& s) { return expect(s.probe.hashes); }),
        R::template base<&IBase::linkToDeath>(
            "linkToDeath", [](const Subject& s) { return expectValue(s.probe.linkAnswer); }, recipient,
            uint64_t{0xc00c1e}),
        R::template base<&IBase::ping>("ping", nothing),
        R::template base<&IBase::getDebugInfo>("getDebugInfo", [](const Subject& s) { return expect(s.probe.info); }),
        R::template base<&IBase::unlinkToDeath>(
            "unlinkToDeath", [](const Subject& s) { return expectValue(s.probe.unlinkAnswer); }, recipient),
    };
    return rows;
}

// The body of baseCases is in this source, so other sources can link to just the instances listed
// here; a new interface needs its own line. The ownCases tables are full specialisations and need
// none.
template const std::vector<Case<IWifiDisplaySession>>& baseCases<IWifiDisplaySession>();
template const std::vector<Case<IWifiDisplaySessionCb>>& baseCases<IWifiDisplaySessionCb>();
template const std::vector<Case<IWifiDisplaySessionVideoTrack>>& baseCases<IWifiDisplaySessionVideoTrack>();
template const std::vector<Case<IWifiDisplaySessionVideoTrackCb>>& baseCases<IWifiDisplaySessionVideoTrackCb>();
template const std::vector<Case<IWifiDisplaySessionAudioTrack>>& baseCases<IWifiDisplaySessionAudioTrack>();
template const std::vector<Case<IWifiDisplaySessionAudioTrackCb>>& baseCases<IWifiDisplaySessionAudioTrackCb>();
template const std::vector<Case<IWifiDisplaySessionImageTrack>>& baseCases<IWifiDisplaySessionImageTrack>();
template const std::vector<Case<IWifiDisplaySessionImageTrackCb>>& baseCases<IWifiDisplaySessionImageTrackCb>();

}  // namespace ptest

// Every exported function of the three track proxies and their callback proxies (constructor,
// marshalling functions, overrides) and the six interface classes' static functions, named by
// its full signature from outside the library: a missing export fails the link, a changed
// signature fails the build. Overrides are reached through member pointers (which check the
// exact signature) and through qualified calls (which, unlike a virtual member pointer, need the
// symbol itself); the calls sit behind a flag the compiler cannot see through and never run.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <android/hidl/manager/1.0/IServiceNotification.h>
#include <hwbinder/Binder.h>
#include <vendor/zol/hardware/wifidisplaysession/1.0/BpHwWifiDisplaySessionAudioTrack.h>
#include <vendor/zol/hardware/wifidisplaysession/1.0/BpHwWifiDisplaySessionAudioTrackCb.h>
#include <vendor/zol/hardware/wifidisplaysession/1.0/BpHwWifiDisplaySessionImageTrack.h>
#include <vendor/zol/hardware/wifidisplaysession/1.0/BpHwWifiDisplaySessionImageTrackCb.h>
#include <vendor/zol/hardware/wifidisplaysession/1.0/BpHwWifiDisplaySessionVideoTrack.h>
#include <vendor/zol/hardware/wifidisplaysession/1.0/BpHwWifiDisplaySessionVideoTrackCb.h>

namespace {

using namespace ::vendor::zol::hardware::wifidisplaysession::V1_0;
using ::android::sp;
using ::android::hardware::hidl_death_recipient;
using ::android::hardware::hidl_handle;
using ::android::hardware::hidl_string;
using ::android::hardware::hidl_vec;
using ::android::hardware::Return;
using ::android::hidl::base::V1_0::IBase;
using ::android::hidl::manager::V1_0::IServiceNotification;

using II = ::android::hardware::IInterface*;
using HI = ::android::hardware::details::HidlInstrumentor*;
using V = BpHwWifiDisplaySessionVideoTrack;
using VC = BpHwWifiDisplaySessionVideoTrackCb;
using A = BpHwWifiDisplaySessionAudioTrack;
using AC = BpHwWifiDisplaySessionAudioTrackCb;
using M = BpHwWifiDisplaySessionImageTrack;
using MC = BpHwWifiDisplaySessionImageTrackCb;
using Fn = void (*)();

// Applies one pattern to six proxies: each has a table of marshalling functions, a struct of
// override pointers and a function of qualified calls. erase gives the table entries a common type
// after its explicit template argument has pinned the signature; the erased pointers are compared
// with null and never called. The eleven base-interface operations are written once as templates
// and instantiated for each proxy through the structs' base members and the call functions. The
// tests read the tables, instantiate Statics for each interface, and build the six proxies on one
// shared binder. An operation has to be listed in table, struct and call function to be covered
// fully.
template <typename F>
Fn erase(F f) {
    return reinterpret_cast<Fn>(f);
}

// ---- Marshalling functions ---------------------------------------------------------------------

const Fn kVideoTrackMarshalling[] = {
    erase<Return<void> (*)(II, HI, uint64_t, uint64_t, const sp<IWifiDisplaySessionVideoTrackCb>&,
                           IWifiDisplaySessionVideoTrack::createMediaTrack_cb)>(&V::_hidl_createMediaTrack),
    erase<Return<int32_t> (*)(II, HI, int64_t, const hidl_handle&, const sampleInfo&)>(&V::_hidl_encode),
    erase<Return<void> (*)(II, HI, int64_t, IWifiDisplaySessionVideoTrack::getTrackInfo_cb)>(&V::_hidl_getTrackInfo),
    erase<Return<void> (*)(II, HI, int64_t)>(&V::_hidl_destroyMediaTrack),
};

// Seven entries, against six in the image callback table: resetFrameSkip exists only on the video
// side. The parameters include the leading interface and instrumentor, which the overrides do not
// have.
const Fn kVideoTrackCbMarshalling[] = {
    erase<Return<int32_t> (*)(II, HI, int64_t, int64_t)>(&VC::_hidl_setFreeBuffer),
    erase<Return<int32_t> (*)(II, HI, int64_t, const videoInfo&)>(&VC::_hidl_trackInfoUpdated),
    erase<Return<int32_t> (*)(II, HI, int64_t)>(&VC::_hidl_trackPause),
    erase<Return<int32_t> (*)(II, HI, int64_t)>(&VC::_hidl_trackResume),
    erase<Return<int32_t> (*)(II, HI, int64_t)>(&VC::_hidl_trackStart),
    erase<Return<int32_t> (*)(II, HI, int64_t)>(&VC::_hidl_trackStop),
    erase<Return<int32_t> (*)(II, HI, int64_t)>(&VC::_hidl_resetFrameSkip),
};

// There is no encode here, unlike in the video and image tables; the audio track has the two proxy
// state operations instead. setProxyAvailability takes a bool where setProxyInvalid takes only the
// track id.
const Fn kAudioTrackMarshalling[] = {
    erase<Return<void> (*)(II, HI, uint64_t, uint64_t, const sp<IWifiDisplaySessionAudioTrackCb>&,
                           IWifiDisplaySessionAudioTrack::createMediaTrack_cb)>(&A::_hidl_createMediaTrack),
    erase<Return<void> (*)(II, HI, int64_t, IWifiDisplaySessionAudioTrack::getTrackInfo_cb)>(&A::_hidl_getTrackInfo),
    erase<Return<void> (*)(II, HI, int64_t)>(&A::_hidl_setProxyInvalid),
    erase<Return<void> (*)(II, HI, int64_t, bool)>(&A::_hidl_setProxyAvailability),
    erase<Return<void> (*)(II, HI, int64_t)>(&A::_hidl_destroyMediaTrack),
};

// The playback operations are called pause, resume, start and stop here, while the video and image
// callbacks use trackPause, trackResume, trackStart and trackStop. The names are not
// interchangeable when an entry is copied between tables.
const Fn kAudioTrackCbMarshalling[] = {
    erase<Return<int32_t> (*)(II, HI, int64_t, const mediaInfo&)>(&AC::_hidl_trackInfoUpdated),
    erase<Return<int32_t> (*)(II, HI, int64_t)>(&AC::_hidl_pause),
    erase<Return<int32_t> (*)(II, HI, int64_t)>(&AC::_hidl_resume),
    erase<Return<int32_t> (*)(II, HI, int64_t)>(&AC::_hidl_start),
    erase<Return<int32_t> (*)(II, HI, int64_t)>(&AC::_hidl_stop),
    erase<Return<int32_t> (*)(II, HI, int64_t)>(&AC::_hidl_audioProxyClosed),
    erase<Return<int32_t> (*)(II, HI, int64_t)>(&AC::_hidl_isProxyAvailable),
};

// encode has the same parameter list as the video track's encode but belongs to another class, so
// it is a separate symbol and needs its own entry.
const Fn kImageTrackMarshalling[] = {
    erase<Return<void> (*)(II, HI, uint64_t, uint64_t, const sp<IWifiDisplaySessionImageTrackCb>&,
                           IWifiDisplaySessionImageTrack::createMediaTrack_cb)>(&M::_hidl_createMediaTrack),
    erase<Return<int32_t> (*)(II, HI, int64_t, const hidl_handle&, const sampleInfo&)>(&M::_hidl_encode),
    erase<Return<void> (*)(II, HI, int64_t, IWifiDisplaySessionImageTrack::getTrackInfo_cb)>(&M::_hidl_getTrackInfo),
    erase<Return<int32_t> (*)(II, HI, int64_t)>(&M::_hidl_clearOverlays),
    erase<Return<void> (*)(II, HI, int64_t)>(&M::_hidl_destroyMediaTrack),
};

// trackInfoUpdated takes an imageInfo here, a videoInfo in the video table and a mediaInfo in the
// audio table. These are unrelated types to the compiler, so a mix-up fails the build.
const Fn kImageTrackCbMarshalling[] = {
    erase<Return<int32_t> (*)(II, HI, int64_t, int64_t)>(&MC::_hidl_setFreeBuffer),
    erase<Return<int32_t> (*)(II, HI, int64_t, const imageInfo&)>(&MC::_hidl_trackInfoUpdated),
    erase<Return<int32_t> (*)(II, HI, int64_t)>(&MC::_hidl_trackPause),
    erase<Return<int32_t> (*)(II, HI, int64_t)>(&MC::_hidl_trackResume),
    erase<Return<int32_t> (*)(II, HI, int64_t)>(&MC::_hidl_trackStart),
    erase<Return<int32_t> (*)(II, HI, int64_t)>(&MC::_hidl_trackStop),
};

// ---- Static functions of the interface classes --------------------------------------------------

template <typename I>
struct Statics {
    // The two castFrom overloads differ only in the source type. Each pointer's declared type
    // selects one of them, so both are referenced.
    Return<sp<I>> (*castFromOwn)(const sp<I>&, bool) = &I::castFrom;
    Return<sp<I>> (*castFromBase)(const sp<IBase>&, bool) = &I::castFrom;
    // Taking the address does not contact the service manager. Both lookup functions share one
    // signature, so only the name tells them apart.
    sp<I> (*getService)(const std::string&, bool) = &I::getService;
    sp<I> (*tryGetService)(const std::string&, bool) = &I::tryGetService;
    bool (*registerForNotifications)(const std::string&, const sp<IServiceNotification>&) =
        &I::registerForNotifications;
    ::android::status_t (I::*registerAsService)(const std::string&) = &I::registerAsService;
    // Holds the address of the static variable, so the library has to export the variable and not
    // just its text.
    const char* const* descriptor = &I::descriptor;

    // Reads the descriptor variable only after its address has proved non-null, then requires the
    // string pointer in it to be non-null too. The text is compared separately in
    // InterfaceStaticsArePresent.
    bool allPresent() const {
        return castFromOwn && castFromBase && getService && tryGetService && registerForNotifications &&
               registerAsService && descriptor && *descriptor;
    }
};

// ---- Overrides ----------------------------------------------------------------------------------

// The base-interface operations and the reference-counting hook, the same for every proxy.
template <typename P>
struct BaseOverrides {
    // Each initializer must match its declared type exactly, so a changed parameter, constness or
    // return type in P stops the build. Instantiation happens only through the six structs that
    // hold a BaseOverrides member.
    Return<void> (P::*interfaceChain)(IBase::interfaceChain_cb) = &P::interfaceChain;
    Return<void> (P::*debug)(const hidl_handle&, const hidl_vec<hidl_string>&) = &P::debug;
    Return<void> (P::*interfaceDescriptor)(IBase::interfaceDescriptor_cb) = &P::interfaceDescriptor;
    Return<void> (P::*getHashChain)(IBase::getHashChain_cb) = &P::getHashChain;
    Return<void> (P::*setHALInstrumentation)() = &P::setHALInstrumentation;
    Return<bool> (P::*linkToDeath)(const sp<hidl_death_recipient>&, uint64_t) = &P::linkToDeath;
    Return<void> (P::*ping)() = &P::ping;
    Return<void> (P::*getDebugInfo)(IBase::getDebugInfo_cb) = &P::getDebugInfo;
    Return<void> (P::*notifySyspropsChanged)() = &P::notifySyspropsChanged;
    Return<bool> (P::*unlinkToDeath)(const sp<hidl_death_recipient>&) = &P::unlinkToDeath;
    // The hook comes from RefBase, where it is protected; this line compiles only if the proxy
    // makes it accessible.
    void (P::*onLastStrongRef)(const void*) = &P::onLastStrongRef;
};

// createMediaTrack takes two unsigned ids, while the other operations take a signed one. The
// declared types keep the two apart, although a call with a literal 0 would accept either.
struct VideoTrackOverrides {
    Return<void> (V::*createMediaTrack)(uint64_t, uint64_t, const sp<IWifiDisplaySessionVideoTrackCb>&,
                                        IWifiDisplaySessionVideoTrack::createMediaTrack_cb) = &V::createMediaTrack;
    Return<int32_t> (V::*encode)(int64_t, const hidl_handle&, const sampleInfo&) = &V::encode;
    Return<void> (V::*getTrackInfo)(int64_t, IWifiDisplaySessionVideoTrack::getTrackInfo_cb) = &V::getTrackInfo;
    Return<void> (V::*destroyMediaTrack)(int64_t) = &V::destroyMediaTrack;
    // Without this member the shared operations would lose their signature check for V, because
    // nothing else instantiates BaseOverrides with it.
    BaseOverrides<V> base;
};

// The pointers follow kVideoTrackCbMarshalling entry by entry, minus the two leading parameters.
// setFreeBuffer is the one operation here with a second integer argument.
struct VideoTrackCbOverrides {
    Return<int32_t> (VC::*setFreeBuffer)(int64_t, int64_t) = &VC::setFreeBuffer;
    Return<int32_t> (VC::*trackInfoUpdated)(int64_t, const videoInfo&) = &VC::trackInfoUpdated;
    Return<int32_t> (VC::*trackPause)(int64_t) = &VC::trackPause;
    Return<int32_t> (VC::*trackResume)(int64_t) = &VC::trackResume;
    Return<int32_t> (VC::*trackStart)(int64_t) = &VC::trackStart;
    Return<int32_t> (VC::*trackStop)(int64_t) = &VC::trackStop;
    Return<int32_t> (VC::*resetFrameSkip)(int64_t) = &VC::resetFrameSkip;
    BaseOverrides<VC> base;
};

// Four of these operations return Return<void>, and so does createMediaTrack, which hands its
// results to a callback; no audio track operation returns an int32_t.
struct AudioTrackOverrides {
    Return<void> (A::*createMediaTrack)(uint64_t, uint64_t, const sp<IWifiDisplaySessionAudioTrackCb>&,
                                        IWifiDisplaySessionAudioTrack::createMediaTrack_cb) = &A::createMediaTrack;
    Return<void> (A::*getTrackInfo)(int64_t, IWifiDisplaySessionAudioTrack::getTrackInfo_cb) = &A::getTrackInfo;
    Return<void> (A::*setProxyInvalid)(int64_t) = &A::setProxyInvalid;
    Return<void> (A::*setProxyAvailability)(int64_t, bool) = &A::setProxyAvailability;
    Return<void> (A::*destroyMediaTrack)(int64_t) = &A::destroyMediaTrack;
    BaseOverrides<A> base;
};

// In contrast to the audio track's own operations, each of these seven returns an int32_t, even
// isProxyAvailable, whose name suggests a bool.
struct AudioTrackCbOverrides {
    Return<int32_t> (AC::*trackInfoUpdated)(int64_t, const mediaInfo&) = &AC::trackInfoUpdated;
    Return<int32_t> (AC::*pause)(int64_t) = &AC::pause;
    Return<int32_t> (AC::*resume)(int64_t) = &AC::resume;
    Return<int32_t> (AC::*start)(int64_t) = &AC::start;
    Return<int32_t> (AC::*stop)(int64_t) = &AC::stop;
    Return<int32_t> (AC::*audioProxyClosed)(int64_t) = &AC::audioProxyClosed;
    Return<int32_t> (AC::*isProxyAvailable)(int64_t) = &AC::isProxyAvailable;
    BaseOverrides<AC> base;
};

// clearOverlays returns an int32_t while destroyMediaTrack returns nothing, though both take just
// the track id. Only the declared return type records that difference.
struct ImageTrackOverrides {
    Return<void> (M::*createMediaTrack)(uint64_t, uint64_t, const sp<IWifiDisplaySessionImageTrackCb>&,
                                        IWifiDisplaySessionImageTrack::createMediaTrack_cb) = &M::createMediaTrack;
    Return<int32_t> (M::*encode)(int64_t, const hidl_handle&, const sampleInfo&) = &M::encode;
    Return<void> (M::*getTrackInfo)(int64_t, IWifiDisplaySessionImageTrack::getTrackInfo_cb) = &M::getTrackInfo;
    Return<int32_t> (M::*clearOverlays)(int64_t) = &M::clearOverlays;
    Return<void> (M::*destroyMediaTrack)(int64_t) = &M::destroyMediaTrack;
    BaseOverrides<M> base;
};

// Matches the video callback struct except that the info type is imageInfo and resetFrameSkip is
// absent.
struct ImageTrackCbOverrides {
    Return<int32_t> (MC::*setFreeBuffer)(int64_t, int64_t) = &MC::setFreeBuffer;
    Return<int32_t> (MC::*trackInfoUpdated)(int64_t, const imageInfo&) = &MC::trackInfoUpdated;
    Return<int32_t> (MC::*trackPause)(int64_t) = &MC::trackPause;
    Return<int32_t> (MC::*trackResume)(int64_t) = &MC::trackResume;
    Return<int32_t> (MC::*trackStart)(int64_t) = &MC::trackStart;
    Return<int32_t> (MC::*trackStop)(int64_t) = &MC::trackStop;
    BaseOverrides<MC> base;
};

// Qualified calls: each needs the override's own symbol at link time.
template <typename P>
void callBaseOverrides(P& p) {
    // The P:: qualifier makes this a direct call instead of a lookup through the vtable, and a
    // direct call needs the symbol. isOk() marks the Return as checked, as HIDL expects of
    // callers.
    p.P::interfaceChain(nullptr).isOk();
    p.P::debug(hidl_handle(), hidl_vec<hidl_string>()).isOk();
    p.P::interfaceDescriptor(nullptr).isOk();
    p.P::getHashChain(nullptr).isOk();
    p.P::setHALInstrumentation().isOk();
    p.P::linkToDeath(nullptr, 0).isOk();
    p.P::ping().isOk();
    p.P::getDebugInfo(nullptr).isOk();
    p.P::notifySyspropsChanged().isOk();
    p.P::unlinkToDeath(nullptr).isOk();
    // This call has no isOk() because the hook returns plain void.
    p.P::onLastStrongRef(nullptr);
}

// The argument values have no meaning; each only has to convert to its parameter type. In
// createMediaTrack the first nullptr becomes an empty sp and the second an empty callback.
void callVideoTrackOverrides(V& p) {
    const sampleInfo s{};
    p.V::createMediaTrack(0, 0, nullptr, nullptr).isOk();
    p.V::encode(0, hidl_handle(), s).isOk();
    p.V::getTrackInfo(0, nullptr).isOk();
    p.V::destroyMediaTrack(0).isOk();
    callBaseOverrides(p);
}

// Has to name every operation of the callback proxy. One left out here would still have its
// signature checked by the struct, but would lose the direct reference to its symbol.
void callVideoTrackCbOverrides(VC& p) {
    const videoInfo info{};
    p.VC::setFreeBuffer(0, 0).isOk();
    p.VC::trackInfoUpdated(0, info).isOk();
    p.VC::trackPause(0).isOk();
    p.VC::trackResume(0).isOk();
    p.VC::trackStart(0).isOk();
    p.VC::trackStop(0).isOk();
    p.VC::resetFrameSkip(0).isOk();
    callBaseOverrides(p);
}

// No sample or handle is needed, as this track has no encode. The false passed to
// setProxyAvailability could equally be true, since both link the same function.
void callAudioTrackOverrides(A& p) {
    p.A::createMediaTrack(0, 0, nullptr, nullptr).isOk();
    p.A::getTrackInfo(0, nullptr).isOk();
    p.A::setProxyInvalid(0).isOk();
    p.A::setProxyAvailability(0, false).isOk();
    p.A::destroyMediaTrack(0).isOk();
    callBaseOverrides(p);
}

void callAudioTrackCbOverrides(AC& p) {
    // const needs an initializer for a struct without its own default constructor, hence the
    // braces. The same holds for the other info and sample objects in these functions.
    const mediaInfo info{};
    p.AC::trackInfoUpdated(0, info).isOk();
    p.AC::pause(0).isOk();
    p.AC::resume(0).isOk();
    p.AC::start(0).isOk();
    p.AC::stop(0).isOk();
    p.AC::audioProxyClosed(0).isOk();
    p.AC::isProxyAvailable(0).isOk();
    callBaseOverrides(p);
}

void callImageTrackOverrides(M& p) {
    const sampleInfo s{};
    p.M::createMediaTrack(0, 0, nullptr, nullptr).isOk();
    p.M::encode(0, hidl_handle(), s).isOk();
    p.M::getTrackInfo(0, nullptr).isOk();
    p.M::clearOverlays(0).isOk();
    p.M::destroyMediaTrack(0).isOk();
    // P is deduced as M, so the shared calls bind to the image track proxy's symbols and not to
    // those of another proxy.
    callBaseOverrides(p);
}

// Takes a reference, so the proxy's ownership stays with the sp in the test that passes it.
void callImageTrackCbOverrides(MC& p) {
    const imageInfo info{};
    p.MC::setFreeBuffer(0, 0).isOk();
    p.MC::trackInfoUpdated(0, info).isOk();
    p.MC::trackPause(0).isOk();
    p.MC::trackResume(0).isOk();
    p.MC::trackStart(0).isOk();
    p.MC::trackStop(0).isOk();
    callBaseOverrides(p);
}

// Never set: the calls above are linked, not run.
volatile bool gRunTheCalls = false;

// The tables have internal linkage, and these loops are what uses them; unused, they and their
// references could be discarded. EXPECT does not stop the test, so a null in one table leaves the
// others still checked.
TEST(TrackLinkCheck, MarshallingFunctionsArePresent) {
    for (Fn f : kVideoTrackMarshalling) EXPECT_NE(nullptr, f);
    for (Fn f : kVideoTrackCbMarshalling) EXPECT_NE(nullptr, f);
    for (Fn f : kAudioTrackMarshalling) EXPECT_NE(nullptr, f);
    for (Fn f : kAudioTrackCbMarshalling) EXPECT_NE(nullptr, f);
    for (Fn f : kImageTrackMarshalling) EXPECT_NE(nullptr, f);
    for (Fn f : kImageTrackCbMarshalling) EXPECT_NE(nullptr, f);
}

TEST(TrackLinkCheck, InterfaceStaticsArePresent) {
    // One line is needed for each interface, because a Statics that is not instantiated references
    // nothing.
    EXPECT_TRUE(Statics<IWifiDisplaySessionVideoTrack>().allPresent());
    EXPECT_TRUE(Statics<IWifiDisplaySessionVideoTrackCb>().allPresent());
    EXPECT_TRUE(Statics<IWifiDisplaySessionAudioTrack>().allPresent());
    EXPECT_TRUE(Statics<IWifiDisplaySessionAudioTrackCb>().allPresent());
    EXPECT_TRUE(Statics<IWifiDisplaySessionImageTrack>().allPresent());
    EXPECT_TRUE(Statics<IWifiDisplaySessionImageTrackCb>().allPresent());
    // The six descriptors differ only after the "::", and the callback versions only by a final
    // "Cb", so a swapped pair shows up here and not in the presence checks above.
    EXPECT_STREQ("vendor.zol.hardware.wifidisplaysession@1.0::IWifiDisplaySessionVideoTrack",
                 IWifiDisplaySessionVideoTrack::descriptor);
    EXPECT_STREQ("vendor.zol.hardware.wifidisplaysession@1.0::IWifiDisplaySessionVideoTrackCb",
                 IWifiDisplaySessionVideoTrackCb::descriptor);
    EXPECT_STREQ("vendor.zol.hardware.wifidisplaysession@1.0::IWifiDisplaySessionAudioTrack",
                 IWifiDisplaySessionAudioTrack::descriptor);
    EXPECT_STREQ("vendor.zol.hardware.wifidisplaysession@1.0::IWifiDisplaySessionAudioTrackCb",
                 IWifiDisplaySessionAudioTrackCb::descriptor);
    EXPECT_STREQ("vendor.zol.hardware.wifidisplaysession@1.0::IWifiDisplaySessionImageTrack",
                 IWifiDisplaySessionImageTrack::descriptor);
    EXPECT_STREQ("vendor.zol.hardware.wifidisplaysession@1.0::IWifiDisplaySessionImageTrackCb",
                 IWifiDisplaySessionImageTrackCb::descriptor);
}

// The constructors run, and every override is linked.
TEST(TrackLinkCheck, ConstructorsAndOverrides) {
    // These six objects hold 34 pointers to the proxies' own operations and 6 × 11 = 66 to shared
    // ones. Creating them is what instantiates the templates.
    const VideoTrackOverrides video;
    const VideoTrackCbOverrides videoCb;
    const AudioTrackOverrides audio;
    const AudioTrackCbOverrides audioCb;
    const ImageTrackOverrides image;
    const ImageTrackCbOverrides imageCb;
    // A sample, not a full list. resetFrameSkip, setProxyAvailability, isProxyAvailable and
    // clearOverlays each occur in just one of the six structs.
    EXPECT_NE(nullptr, video.encode);
    EXPECT_NE(nullptr, videoCb.resetFrameSkip);
    EXPECT_NE(nullptr, audio.setProxyAvailability);
    EXPECT_NE(nullptr, audioCb.isProxyAvailable);
    EXPECT_NE(nullptr, image.clearOverlays);
    EXPECT_NE(nullptr, imageCb.trackStop);
    EXPECT_NE(nullptr, video.base.onLastStrongRef);
    EXPECT_NE(nullptr, imageCb.base.unlinkToDeath);

    // One local binder serves all six proxies, since each only keeps a reference to it and no
    // transaction is sent.
    sp<::android::hardware::IBinder> binder = new ::android::hardware::BHwBinder();
    // Here the constructors really execute, which needs their symbols and the vtables. Each sp
    // owns its proxy, and its release at the end of the test also runs that proxy's
    // onLastStrongRef.
    sp<V> v = new V(binder);
    sp<VC> vc = new VC(binder);
    sp<A> a = new A(binder);
    sp<AC> ac = new AC(binder);
    sp<M> m = new M(binder);
    sp<MC> mc = new MC(binder);
    // The proxy must return the very binder it was given. The comparison is by pointer, so an
    // equal but separate binder would fail.
    EXPECT_EQ(binder, ::android::hardware::IInterface::asBinder(v.get()));
    EXPECT_EQ(binder, ::android::hardware::IInterface::asBinder(vc.get()));
    EXPECT_EQ(binder, ::android::hardware::IInterface::asBinder(a.get()));
    EXPECT_EQ(binder, ::android::hardware::IInterface::asBinder(ac.get()));
    EXPECT_EQ(binder, ::android::hardware::IInterface::asBinder(m.get()));
    EXPECT_EQ(binder, ::android::hardware::IInterface::asBinder(mc.get()));
    // Because the flag is volatile, the compiler cannot assume it is false and must keep the
    // branch, and with it the references made by the six call functions.
    if (gRunTheCalls) {
        callVideoTrackOverrides(*v);
        callVideoTrackCbOverrides(*vc);
        callAudioTrackOverrides(*a);
        callAudioTrackCbOverrides(*ac);
        callImageTrackOverrides(*m);
        callImageTrackCbOverrides(*mc);
    }
}

}  // namespace

// Every exported function of the session and session-callback proxies (constructor, marshalling
// functions, overrides) and the interface classes' static functions, named by its full
// signature from outside the library: a missing export fails the link, a changed signature
// fails the build. Overrides are reached through member pointers (which check the exact
// signature) and through qualified calls (which, unlike a virtual member pointer, need the
// symbol itself); the calls sit behind a flag the compiler cannot see through and never run.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <android/hidl/manager/1.0/IServiceNotification.h>
#include <hwbinder/Binder.h>
#include <vendor/zol/hardware/wifidisplaysession/1.0/BpHwWifiDisplaySession.h>
#include <vendor/zol/hardware/wifidisplaysession/1.0/BpHwWifiDisplaySessionCb.h>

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
using S = BpHwWifiDisplaySession;
using C = BpHwWifiDisplaySessionCb;
using Fn = void (*)();

// Turns the proxies' exported interface into references that the compiler and the linker must
// resolve, so most of the checking is over before a test starts. Marshalling functions go through
// erase into two tables of one common pointer type; the explicit template argument fixes the
// expected signature before the cast drops it, and an erased pointer is only compared with null,
// never called. Statics and the override structs do the same with default member initializers,
// which take effect when a test creates an object. The call functions add direct symbol
// references, and the last test also constructs both proxies on a local binder.
template <typename F>
Fn erase(F f) {
    return reinterpret_cast<Fn>(f);
}

// ---- Marshalling functions ---------------------------------------------------------------------

const Fn kSessionMarshalling[] = {
    erase<Return<void> (*)(II, HI, const sp<IWifiDisplaySessionCb>&, int64_t, const deviceInfo&, const deviceInfo&,
                           IWifiDisplaySession::createSession_cb)>(&S::_hidl_createSession),
    erase<Return<int32_t> (*)(II, HI, int64_t)>(&S::_hidl_start),
    erase<Return<int32_t> (*)(II, HI, int64_t)>(&S::_hidl_stop),
    erase<Return<int32_t> (*)(II, HI, int64_t)>(&S::_hidl_play),
    erase<Return<int32_t> (*)(II, HI, int64_t)>(&S::_hidl_pause),
    erase<Return<int32_t> (*)(II, HI, int64_t)>(&S::_hidl_standby),
    erase<Return<int32_t> (*)(II, HI, int64_t, bool)>(&S::_hidl_teardown),
    erase<Return<int32_t> (*)(II, HI, int64_t, int32_t)>(&S::_hidl_setRtpTransportType),
    erase<Return<int32_t> (*)(II, HI, int64_t)>(&S::_hidl_queryTCPSupport),
    erase<Return<int32_t> (*)(II, HI, int64_t, int32_t)>(&S::_hidl_setDecoderLatencyValue),
    erase<Return<int32_t> (*)(II, HI, int64_t, int32_t, int32_t)>(&S::_hidl_tcpPlaybackControlCmd),
    erase<Return<int32_t> (*)(II, HI, int64_t, int32_t, int32_t, int32_t)>(&S::_hidl_negotiateRtpTransportType),
    erase<Return<int32_t> (*)(II, HI, int64_t, WFDRuntimeCommands)>(&S::_hidl_executeRuntimeCmd),
    erase<Return<void> (*)(II, HI, int64_t, IWifiDisplaySession::getConfigItems_cb)>(&S::_hidl_getConfigItems),
    erase<Return<int32_t> (*)(II, HI, int64_t, int32_t)>(&S::_hidl_enableUIBCSession),
    erase<Return<int32_t> (*)(II, HI, int64_t, int32_t)>(&S::_hidl_disableUIBCSession),
    erase<Return<int32_t> (*)(II, HI, int64_t, int32_t)>(&S::_hidl_setUIBCSession),
    erase<Return<int32_t> (*)(II, HI, int64_t)>(&S::_hidl_startUIBCDataPath),
    erase<Return<int32_t> (*)(II, HI, int64_t)>(&S::_hidl_stopUIBCDataPath),
    erase<Return<int32_t> (*)(II, HI, int64_t, int32_t)>(&S::_hidl_setAVMode),
    erase<Return<int32_t> (*)(II, HI, int64_t, int32_t, int32_t, int32_t, int32_t, uint64_t, const hidl_vec<int32_t>&)>(
        &S::_hidl_sendAvFormatChange),
    erase<Return<int32_t> (*)(II, HI, int64_t, int32_t)>(&S::_hidl_setBitrateValue),
    erase<Return<int32_t> (*)(II, HI, int64_t, int32_t, uint64_t, const hidl_vec<int32_t>&)>(
        &S::_hidl_setSessionResolution),
    erase<Return<void> (*)(II, HI, int64_t, IWifiDisplaySession::getSessionResolution_cb)>(
        &S::_hidl_getSessionResolution),
    erase<Return<void> (*)(II, HI, int64_t, IWifiDisplaySession::getCommonResolutionBitmap_cb)>(
        &S::_hidl_getCommonResolutionBitmap),
    erase<Return<void> (*)(II, HI, int64_t, IWifiDisplaySession::getNegotiatedResolutionBitmap_cb)>(
        &S::_hidl_getNegotiatedResolutionBitmap),
    erase<Return<int32_t> (*)(II, HI, int64_t)>(&S::_hidl_sendIDRRequest),
    erase<Return<int32_t> (*)(II, HI, int64_t)>(&S::_hidl_destroysession),
};

// These static functions take the interface and the instrumentor before the operation's own
// arguments; the matching override has the same list without those two. Function pointer types do
// not convert into one another, so even a change from uint64_t to int64_t in one parameter stops
// the build.
const Fn kSessionCbMarshalling[] = {
    erase<Return<int32_t> (*)(II, HI, int64_t, const hidl_string&, const hidl_vec<hidl_string>&)>(&C::_hidl_notify),
    erase<Return<int32_t> (*)(II, HI, uint64_t, uint64_t, WFDMediaTrackType)>(&C::_hidl_notifyMediaTrackCreated),
    erase<Return<int32_t> (*)(II, HI, uint64_t, uint64_t)>(&C::_hidl_notifyMediaTrackDeleted),
    erase<Return<int32_t> (*)(II, HI, const uibc_event_t&, int64_t)>(&C::_hidl_notifyUIBCGenericEvent),
    erase<Return<int32_t> (*)(II, HI, const hidl_vec<uint8_t>&, uint8_t, uint8_t)>(&C::_hidl_notifyUIBCHIDEvent),
};

// ---- Static functions of the interface classes --------------------------------------------------

template <typename I>
struct Statics {
    // castFrom is overloaded, and the declared pointer type picks the overload. This one takes the
    // interface's own type, the next one takes IBase; with a single pointer only one of the two
    // would be referenced.
    Return<sp<I>> (*castFromOwn)(const sp<I>&, bool) = &I::castFrom;
    Return<sp<I>> (*castFromBase)(const sp<IBase>&, bool) = &I::castFrom;
    // Only the address is taken, so no service is looked up. The type selects the overload taking
    // a std::string and a bool.
    sp<I> (*getService)(const std::string&, bool) = &I::getService;
    sp<I> (*tryGetService)(const std::string&, bool) = &I::tryGetService;
    // A static function, hence a plain pointer. registerAsService below works on an object and
    // therefore needs a member pointer.
    bool (*registerForNotifications)(const std::string&, const sp<IServiceNotification>&) =
        &I::registerForNotifications;
    ::android::status_t (I::*registerAsService)(const std::string&) = &I::registerAsService;
    // Points at the static data member itself, not at the text, so the variable's own symbol has
    // to be exported. That is why there are two levels of pointer.
    const char* const* descriptor = &I::descriptor;

    // The descriptor is tested at both levels: first the address of the variable, then the string
    // pointer stored in it. The order matters, because && stops before the dereference if the
    // first is null.
    bool allPresent() const {
        return castFromOwn && castFromBase && getService && tryGetService && registerForNotifications &&
               registerAsService && descriptor && *descriptor;
    }
};

// ---- Overrides ----------------------------------------------------------------------------------

// The base-interface operations and the reference-counting hook, the same for both proxies.
template <typename P>
struct BaseOverrides {
    // The callback types are taken from IBase, so one list of signatures serves whichever proxy P
    // is. As a template, it checks nothing until it is instantiated through the base member of the
    // structs below.
    Return<void> (P::*interfaceChain)(IBase::interfaceChain_cb) = &P::interfaceChain;
    Return<void> (P::*debug)(const hidl_handle&, const hidl_vec<hidl_string>&) = &P::debug;
    Return<void> (P::*interfaceDescriptor)(IBase::interfaceDescriptor_cb) = &P::interfaceDescriptor;
    Return<void> (P::*getHashChain)(IBase::getHashChain_cb) = &P::getHashChain;
    Return<void> (P::*setHALInstrumentation)() = &P::setHALInstrumentation;
    // Link and unlink return Return<bool>, unlike the other HIDL operations here, which return
    // Return<void>; the cookie is an unsigned 64-bit value.
    Return<bool> (P::*linkToDeath)(const sp<hidl_death_recipient>&, uint64_t) = &P::linkToDeath;
    Return<void> (P::*ping)() = &P::ping;
    Return<void> (P::*getDebugInfo)(IBase::getDebugInfo_cb) = &P::getDebugInfo;
    Return<void> (P::*notifySyspropsChanged)() = &P::notifySyspropsChanged;
    Return<bool> (P::*unlinkToDeath)(const sp<hidl_death_recipient>&) = &P::unlinkToDeath;
    // RefBase declares this hook protected, so naming it from outside compiles only if the proxy
    // makes it accessible. It returns plain void, not a Return.
    void (P::*onLastStrongRef)(const void*) = &P::onLastStrongRef;
};

// Holds one pointer for each of the 28 entries in kSessionMarshalling, with the leading interface
// and instrumentor parameters removed. A new operation needs an entry in the table, a pointer here
// and a call in callSessionOverrides to be covered in all three ways.
struct SessionOverrides {
    Return<void> (S::*createSession)(const sp<IWifiDisplaySessionCb>&, int64_t, const deviceInfo&, const deviceInfo&,
                                     IWifiDisplaySession::createSession_cb) = &S::createSession;
    Return<int32_t> (S::*start)(int64_t) = &S::start;
    Return<int32_t> (S::*stop)(int64_t) = &S::stop;
    Return<int32_t> (S::*play)(int64_t) = &S::play;
    Return<int32_t> (S::*pause)(int64_t) = &S::pause;
    Return<int32_t> (S::*standby)(int64_t) = &S::standby;
    Return<int32_t> (S::*teardown)(int64_t, bool) = &S::teardown;
    Return<int32_t> (S::*setRtpTransportType)(int64_t, int32_t) = &S::setRtpTransportType;
    Return<int32_t> (S::*queryTCPSupport)(int64_t) = &S::queryTCPSupport;
    Return<int32_t> (S::*setDecoderLatencyValue)(int64_t, int32_t) = &S::setDecoderLatencyValue;
    Return<int32_t> (S::*tcpPlaybackControlCmd)(int64_t, int32_t, int32_t) = &S::tcpPlaybackControlCmd;
    Return<int32_t> (S::*negotiateRtpTransportType)(int64_t, int32_t, int32_t, int32_t) =
        &S::negotiateRtpTransportType;
    Return<int32_t> (S::*executeRuntimeCmd)(int64_t, WFDRuntimeCommands) = &S::executeRuntimeCmd;
    Return<void> (S::*getConfigItems)(int64_t, IWifiDisplaySession::getConfigItems_cb) = &S::getConfigItems;
    Return<int32_t> (S::*enableUIBCSession)(int64_t, int32_t) = &S::enableUIBCSession;
    Return<int32_t> (S::*disableUIBCSession)(int64_t, int32_t) = &S::disableUIBCSession;
    Return<int32_t> (S::*setUIBCSession)(int64_t, int32_t) = &S::setUIBCSession;
    Return<int32_t> (S::*startUIBCDataPath)(int64_t) = &S::startUIBCDataPath;
    Return<int32_t> (S::*stopUIBCDataPath)(int64_t) = &S::stopUIBCDataPath;
    Return<int32_t> (S::*setAVMode)(int64_t, int32_t) = &S::setAVMode;
    Return<int32_t> (S::*sendAvFormatChange)(int64_t, int32_t, int32_t, int32_t, int32_t, uint64_t,
                                             const hidl_vec<int32_t>&) = &S::sendAvFormatChange;
    Return<int32_t> (S::*setBitrateValue)(int64_t, int32_t) = &S::setBitrateValue;
    Return<int32_t> (S::*setSessionResolution)(int64_t, int32_t, uint64_t, const hidl_vec<int32_t>&) =
        &S::setSessionResolution;
    Return<void> (S::*getSessionResolution)(int64_t, IWifiDisplaySession::getSessionResolution_cb) =
        &S::getSessionResolution;
    Return<void> (S::*getCommonResolutionBitmap)(int64_t, IWifiDisplaySession::getCommonResolutionBitmap_cb) =
        &S::getCommonResolutionBitmap;
    Return<void> (S::*getNegotiatedResolutionBitmap)(int64_t, IWifiDisplaySession::getNegotiatedResolutionBitmap_cb) =
        &S::getNegotiatedResolutionBitmap;
    Return<int32_t> (S::*sendIDRRequest)(int64_t) = &S::sendIDRRequest;
    Return<int32_t> (S::*destroysession)(int64_t) = &S::destroysession;
    // Creating a SessionOverrides also creates this member, which instantiates the eleven shared
    // checks for S.
    BaseOverrides<S> base;
};

// The identifiers differ in signedness: notify and notifyUIBCGenericEvent take int64_t, the two
// media track notices take uint64_t. The pointer types keep that difference fixed.
struct SessionCbOverrides {
    Return<int32_t> (C::*notify)(int64_t, const hidl_string&, const hidl_vec<hidl_string>&) = &C::notify;
    Return<int32_t> (C::*notifyMediaTrackCreated)(uint64_t, uint64_t, WFDMediaTrackType) = &C::notifyMediaTrackCreated;
    Return<int32_t> (C::*notifyMediaTrackDeleted)(uint64_t, uint64_t) = &C::notifyMediaTrackDeleted;
    Return<int32_t> (C::*notifyUIBCGenericEvent)(const uibc_event_t&, int64_t) = &C::notifyUIBCGenericEvent;
    Return<int32_t> (C::*notifyUIBCHIDEvent)(const hidl_vec<uint8_t>&, uint8_t, uint8_t) = &C::notifyUIBCHIDEvent;
    BaseOverrides<C> base;
};

// Qualified calls: each needs the override's own symbol at link time.
template <typename P>
void callBaseOverrides(P& p) {
    // Naming the class in the call turns off virtual dispatch, so the compiler emits a direct
    // reference to the function. The arguments only have to convert to the parameter types;
    // nullptr becomes an empty callback here and an empty sp in the link calls. isOk() consumes
    // the result, since a HIDL Return that holds an unchecked failure aborts when it is destroyed.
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
    p.P::onLastStrongRef(nullptr);
}

void callSessionOverrides(S& p) {
    // The braces value-initialize the struct, which a const object without a default constructor
    // of its own requires. hidl_vec has a constructor, so v needs none.
    const deviceInfo d{};
    const hidl_vec<int32_t> v;
    // The first nullptr becomes an empty sp for the session callback, the last one an empty result
    // callback. One deviceInfo serves for both device parameters.
    p.S::createSession(nullptr, 0, d, d, nullptr).isOk();
    p.S::start(0).isOk();
    p.S::stop(0).isOk();
    p.S::play(0).isOk();
    p.S::pause(0).isOk();
    p.S::standby(0).isOk();
    p.S::teardown(0, false).isOk();
    p.S::setRtpTransportType(0, 0).isOk();
    p.S::queryTCPSupport(0).isOk();
    p.S::setDecoderLatencyValue(0, 0).isOk();
    p.S::tcpPlaybackControlCmd(0, 0, 0).isOk();
    p.S::negotiateRtpTransportType(0, 0, 0, 0).isOk();
    // A scoped enum does not accept a bare 0, so an enumerator has to be named. Another enumerator
    // would reference the same symbol.
    p.S::executeRuntimeCmd(0, WFDRuntimeCommands::WFD_SESSION_CMD_OPEN_AUDIO_PROXY).isOk();
    p.S::getConfigItems(0, nullptr).isOk();
    p.S::enableUIBCSession(0, 0).isOk();
    p.S::disableUIBCSession(0, 0).isOk();
    p.S::setUIBCSession(0, 0).isOk();
    p.S::startUIBCDataPath(0).isOk();
    p.S::stopUIBCDataPath(0).isOk();
    p.S::setAVMode(0, 0).isOk();
    // The arguments are the session id, four int32_t values, one uint64_t and the vector; the
    // literal zeros convert to each of these types.
    p.S::sendAvFormatChange(0, 0, 0, 0, 0, 0, v).isOk();
    p.S::setBitrateValue(0, 0).isOk();
    p.S::setSessionResolution(0, 0, 0, v).isOk();
    p.S::getSessionResolution(0, nullptr).isOk();
    p.S::getCommonResolutionBitmap(0, nullptr).isOk();
    p.S::getNegotiatedResolutionBitmap(0, nullptr).isOk();
    p.S::sendIDRRequest(0).isOk();
    p.S::destroysession(0).isOk();
    // P is deduced as S from the reference, so the shared calls become p.S::ping() and so on, and
    // bind to this proxy's symbols.
    callBaseOverrides(p);
}

// Covers the five callback operations and then the shared ones for C. The empty strings, vectors
// and event exist only to satisfy the parameter types.
void callSessionCbOverrides(C& p) {
    const uibc_event_t e{};
    p.C::notify(0, hidl_string(), hidl_vec<hidl_string>()).isOk();
    p.C::notifyMediaTrackCreated(0, 0, WFDMediaTrackType::VIDEO).isOk();
    p.C::notifyMediaTrackDeleted(0, 0).isOk();
    p.C::notifyUIBCGenericEvent(e, 0).isOk();
    p.C::notifyUIBCHIDEvent(hidl_vec<uint8_t>(), 0, 0).isOk();
    callBaseOverrides(p);
}

// Never set: the calls above are linked, not run.
volatile bool gRunTheCalls = false;

// By the time this runs the link has already succeeded. Reading the tables still matters: they
// have internal linkage, so the compiler could drop them, and the symbol references with them, if
// nothing used them.
TEST(LinkCheck, MarshallingFunctionsArePresent) {
    for (Fn f : kSessionMarshalling) EXPECT_NE(nullptr, f);
    for (Fn f : kSessionCbMarshalling) EXPECT_NE(nullptr, f);
}

TEST(LinkCheck, InterfaceStaticsArePresent) {
    // The temporary instantiates Statics for this interface, and with it the references to the
    // interface's static functions. An interface without such a line would not be checked at all.
    EXPECT_TRUE(Statics<IWifiDisplaySession>().allPresent());
    EXPECT_TRUE(Statics<IWifiDisplaySessionCb>().allPresent());
    // Compares characters, not addresses, so the text that clients use to identify the interface
    // is fixed as well as the symbol's presence.
    EXPECT_STREQ("vendor.zol.hardware.wifidisplaysession@1.0::IWifiDisplaySession", IWifiDisplaySession::descriptor);
    EXPECT_STREQ("vendor.zol.hardware.wifidisplaysession@1.0::IWifiDisplaySessionCb",
                 IWifiDisplaySessionCb::descriptor);
}

// The constructors run, and every override is linked.
TEST(LinkCheck, ConstructorsAndOverrides) {
    // Creating these two objects runs the default initializers, including those of the nested base
    // members. The four comparisons below only sample the result: one operation of the proxy's own
    // and one shared operation for each struct.
    const SessionOverrides session;
    const SessionCbOverrides cb;
    EXPECT_NE(nullptr, session.start);
    EXPECT_NE(nullptr, session.base.onLastStrongRef);
    EXPECT_NE(nullptr, cb.notify);
    EXPECT_NE(nullptr, cb.base.unlinkToDeath);

    // A local binder is enough, because no transaction is sent in this test. Both proxies share
    // it.
    sp<::android::hardware::IBinder> binder = new ::android::hardware::BHwBinder();
    // The sp holds the only strong reference. When it goes out of scope RefBase calls
    // onLastStrongRef, so that one override does run here, through normal dispatch.
    sp<S> s = new S(binder);
    sp<C> c = new C(binder);
    // For a proxy, asBinder returns the remote it was built with, so equality shows that the
    // constructor passed the binder on to its base.
    EXPECT_EQ(binder, ::android::hardware::IInterface::asBinder(s.get()));
    EXPECT_EQ(binder, ::android::hardware::IInterface::asBinder(c.get()));
    // The flag is volatile and must be read at run time. A plain bool that nothing writes could be
    // folded to false, and the branch would vanish together with the symbol references it exists
    // to create.
    if (gRunTheCalls) {
        callSessionOverrides(*s);
        callSessionCbOverrides(*c);
    }
}

}  // namespace

/*
 * Lets a client use a remote session object as if it were a local IWifiDisplaySession. The virtual
 * methods are what callers see; the static _hidl_ functions of the same names take the proxy as
 * explicit pointers and stand for the transaction itself: pack the arguments, send them, unpack
 * the reply. The matching handlers are in BnHwWifiDisplaySession. Apart from the binder kept by
 * its base class, the state added here is the list of death links and its mutex. Failures of the
 * transport reach the caller in the Return object.
 */
#pragma once

#include <hidl/HidlBinderSupport.h>
#include <hidl/HidlInternal.h>
#include <hwbinder/IInterface.h>
#include <vendor/zol/hardware/wifidisplaysession/1.0/IWifiDisplaySession.h>

#include <mutex>
#include <vector>

namespace vendor {
namespace zol {
namespace hardware {
namespace wifidisplaysession {
namespace V1_0 {

// Client proxy of IWifiDisplaySession: turns every call into a transaction on the remote object's binder.
class WFD_EXPORT BpHwWifiDisplaySession : public ::android::hardware::BpInterface<IWifiDisplaySession>,
                                          public ::android::hardware::details::HidlInstrumentor {
  public:
    // Despite its name, the parameter is the binder of the remote object and not an
    // implementation. Being explicit, the constructor keeps a bare binder from being taken for a
    // session interface by an implicit conversion.
    explicit BpHwWifiDisplaySession(const sp<::android::hardware::IBinder>& _hidl_impl);
    ~BpHwWifiDisplaySession() override;

    // The HIDL runtime asks this to tell a proxy from a local implementation. A proxy already has
    // a binder to pass on to another process, whereas a local object first needs a Bn stub around
    // it.
    bool isRemote() const override;

    // cb is the client's own object. To cross the process border it needs a binder, so a local
    // callback is wrapped in its BnHw stub before being written to the parcel. localDevice and
    // peerDevice have the same type, so exchanging them compiles and describes each device as the
    // other.
    static Return<void> _hidl_createSession(::android::hardware::IInterface* _hidl_this,
                                            ::android::hardware::details::HidlInstrumentor* _hidl_this_instrumentor,
                                            const sp<IWifiDisplaySessionCb>& cb, int64_t instanceId,
                                            const deviceInfo& localDevice, const deviceInfo& peerDevice,
                                            createSession_cb _hidl_cb) noexcept;
    // Static functions have no this, so the proxy is passed twice, as two of its base classes: the
    // IInterface gives the binder to transact on, the HidlInstrumentor holds the instrumentation
    // hooks. Both pointers must come from the same proxy, though their addresses may differ.
    static Return<int32_t> _hidl_start(::android::hardware::IInterface* _hidl_this,
                                       ::android::hardware::details::HidlInstrumentor* _hidl_this_instrumentor,
                                       int64_t sessionId) noexcept;
    static Return<int32_t> _hidl_stop(::android::hardware::IInterface* _hidl_this,
                                      ::android::hardware::details::HidlInstrumentor* _hidl_this_instrumentor,
                                      int64_t sessionId) noexcept;
    static Return<int32_t> _hidl_play(::android::hardware::IInterface* _hidl_this,
                                      ::android::hardware::details::HidlInstrumentor* _hidl_this_instrumentor,
                                      int64_t sessionId) noexcept;
    static Return<int32_t> _hidl_pause(::android::hardware::IInterface* _hidl_this,
                                       ::android::hardware::details::HidlInstrumentor* _hidl_this_instrumentor,
                                       int64_t sessionId) noexcept;
    static Return<int32_t> _hidl_standby(::android::hardware::IInterface* _hidl_this,
                                         ::android::hardware::details::HidlInstrumentor* _hidl_this_instrumentor,
                                         int64_t sessionId) noexcept;
    // The bool accepts an integer without complaint. With the last two arguments exchanged, a call
    // for session 7 with true would address session 1 and pass true, because 7 converts to true.
    static Return<int32_t> _hidl_teardown(::android::hardware::IInterface* _hidl_this,
                                          ::android::hardware::details::HidlInstrumentor* _hidl_this_instrumentor,
                                          int64_t sessionId, bool isTriggered) noexcept;
    static Return<int32_t> _hidl_setRtpTransportType(
        ::android::hardware::IInterface* _hidl_this,
        ::android::hardware::details::HidlInstrumentor* _hidl_this_instrumentor, int64_t sessionId,
        int32_t transportType) noexcept;
    static Return<int32_t> _hidl_queryTCPSupport(
        ::android::hardware::IInterface* _hidl_this,
        ::android::hardware::details::HidlInstrumentor* _hidl_this_instrumentor, int64_t sessionId) noexcept;
    static Return<int32_t> _hidl_setDecoderLatencyValue(
        ::android::hardware::IInterface* _hidl_this,
        ::android::hardware::details::HidlInstrumentor* _hidl_this_instrumentor, int64_t sessionId,
        int32_t latency) noexcept;
    static Return<int32_t> _hidl_tcpPlaybackControlCmd(
        ::android::hardware::IInterface* _hidl_this,
        ::android::hardware::details::HidlInstrumentor* _hidl_this_instrumentor, int64_t sessionId, int32_t cmdType,
        int32_t cmdValue) noexcept;
    // Being int32_t, portNum can hold numbers outside the port range 0 to 65535; the type does not
    // enforce that range.
    static Return<int32_t> _hidl_negotiateRtpTransportType(
        ::android::hardware::IInterface* _hidl_this,
        ::android::hardware::details::HidlInstrumentor* _hidl_this_instrumentor, int64_t sessionId,
        int32_t transportType, int32_t bufferLenMs, int32_t portNum) noexcept;
    static Return<int32_t> _hidl_executeRuntimeCmd(
        ::android::hardware::IInterface* _hidl_this,
        ::android::hardware::details::HidlInstrumentor* _hidl_this_instrumentor, int64_t sessionId,
        WFDRuntimeCommands cmd) noexcept;
    // Gives its result through a callback, so Return<void> carries just the outcome of the call.
    static Return<void> _hidl_getConfigItems(::android::hardware::IInterface* _hidl_this,
                                             ::android::hardware::details::HidlInstrumentor* _hidl_this_instrumentor,
                                             int64_t sessionId, getConfigItems_cb _hidl_cb) noexcept;
    static Return<int32_t> _hidl_enableUIBCSession(
        ::android::hardware::IInterface* _hidl_this,
        ::android::hardware::details::HidlInstrumentor* _hidl_this_instrumentor, int64_t sessionId,
        int32_t param) noexcept;
    static Return<int32_t> _hidl_disableUIBCSession(
        ::android::hardware::IInterface* _hidl_this,
        ::android::hardware::details::HidlInstrumentor* _hidl_this_instrumentor, int64_t sessionId,
        int32_t param) noexcept;
    static Return<int32_t> _hidl_setUIBCSession(::android::hardware::IInterface* _hidl_this,
                                                ::android::hardware::details::HidlInstrumentor* _hidl_this_instrumentor,
                                                int64_t sessionId, int32_t param) noexcept;
    static Return<int32_t> _hidl_startUIBCDataPath(
        ::android::hardware::IInterface* _hidl_this,
        ::android::hardware::details::HidlInstrumentor* _hidl_this_instrumentor, int64_t sessionId) noexcept;
    static Return<int32_t> _hidl_stopUIBCDataPath(
        ::android::hardware::IInterface* _hidl_this,
        ::android::hardware::details::HidlInstrumentor* _hidl_this_instrumentor, int64_t sessionId) noexcept;
    static Return<int32_t> _hidl_setAVMode(::android::hardware::IInterface* _hidl_this,
                                           ::android::hardware::details::HidlInstrumentor* _hidl_this_instrumentor,
                                           int64_t sessionId, int32_t mode) noexcept;
    // Four int32_t arguments stand in a row, so the compiler does not catch a swap of, say,
    // profile and level. value is 64 bits wide and unsigned, and must stay so on both sides to
    // keep its upper half.
    static Return<int32_t> _hidl_sendAvFormatChange(
        ::android::hardware::IInterface* _hidl_this,
        ::android::hardware::details::HidlInstrumentor* _hidl_this_instrumentor, int64_t sessionId, int32_t codec,
        int32_t profile, int32_t level, int32_t formatType, uint64_t value,
        const hidl_vec<int32_t>& resParams) noexcept;
    static Return<int32_t> _hidl_setBitrateValue(
        ::android::hardware::IInterface* _hidl_this,
        ::android::hardware::details::HidlInstrumentor* _hidl_this_instrumentor, int64_t sessionId,
        int32_t bitrate) noexcept;
    // formatType comes before value, and integers convert silently: a value of 0x100000001 passed
    // in the place of formatType would typically arrive as 1, with the upper 32 bits lost.
    static Return<int32_t> _hidl_setSessionResolution(
        ::android::hardware::IInterface* _hidl_this,
        ::android::hardware::details::HidlInstrumentor* _hidl_this_instrumentor, int64_t sessionId, int32_t formatType,
        uint64_t value, const hidl_vec<int32_t>& resParams) noexcept;
    static Return<void> _hidl_getSessionResolution(
        ::android::hardware::IInterface* _hidl_this,
        ::android::hardware::details::HidlInstrumentor* _hidl_this_instrumentor, int64_t sessionId,
        getSessionResolution_cb _hidl_cb) noexcept;
    static Return<void> _hidl_getCommonResolutionBitmap(
        ::android::hardware::IInterface* _hidl_this,
        ::android::hardware::details::HidlInstrumentor* _hidl_this_instrumentor, int64_t sessionId,
        getCommonResolutionBitmap_cb _hidl_cb) noexcept;
    // Each of the result callbacks has its own type name, taken from the interface, so the
    // signature must follow the interface method it serves.
    static Return<void> _hidl_getNegotiatedResolutionBitmap(
        ::android::hardware::IInterface* _hidl_this,
        ::android::hardware::details::HidlInstrumentor* _hidl_this_instrumentor, int64_t sessionId,
        getNegotiatedResolutionBitmap_cb _hidl_cb) noexcept;
    static Return<int32_t> _hidl_sendIDRRequest(::android::hardware::IInterface* _hidl_this,
                                                ::android::hardware::details::HidlInstrumentor* _hidl_this_instrumentor,
                                                int64_t sessionId) noexcept;
    static Return<int32_t> _hidl_destroysession(::android::hardware::IInterface* _hidl_this,
                                                ::android::hardware::details::HidlInstrumentor* _hidl_this_instrumentor,
                                                int64_t sessionId) noexcept;
    // The callback runs before this method returns, on the calling thread, so it may capture
    // locals by reference. If the transaction fails it may not run at all, and variables it should
    // have filled keep their old contents.
    Return<void> createSession(const sp<IWifiDisplaySessionCb>& cb, int64_t instanceId, const deviceInfo& localDevice,
                               const deviceInfo& peerDevice, createSession_cb _hidl_cb) override;
    // The Return holds either the int32_t from the service or a transport error, for example after
    // the service has died. Check isOk() before reading the number: taking the value of a failed
    // Return aborts the process.
    Return<int32_t> start(int64_t sessionId) override;
    Return<int32_t> stop(int64_t sessionId) override;
    Return<int32_t> play(int64_t sessionId) override;
    Return<int32_t> pause(int64_t sessionId) override;
    Return<int32_t> standby(int64_t sessionId) override;
    Return<int32_t> teardown(int64_t sessionId, bool isTriggered) override;
    Return<int32_t> setRtpTransportType(int64_t sessionId, int32_t transportType) override;
    Return<int32_t> queryTCPSupport(int64_t sessionId) override;
    Return<int32_t> setDecoderLatencyValue(int64_t sessionId, int32_t latency) override;
    Return<int32_t> tcpPlaybackControlCmd(int64_t sessionId, int32_t cmdType, int32_t cmdValue) override;
    Return<int32_t> negotiateRtpTransportType(int64_t sessionId, int32_t transportType, int32_t bufferLenMs,
                                              int32_t portNum) override;
    Return<int32_t> executeRuntimeCmd(int64_t sessionId, WFDRuntimeCommands cmd) override;
    Return<void> getConfigItems(int64_t sessionId, getConfigItems_cb _hidl_cb) override;
    Return<int32_t> enableUIBCSession(int64_t sessionId, int32_t param) override;
    Return<int32_t> disableUIBCSession(int64_t sessionId, int32_t param) override;
    Return<int32_t> setUIBCSession(int64_t sessionId, int32_t param) override;
    Return<int32_t> startUIBCDataPath(int64_t sessionId) override;
    Return<int32_t> stopUIBCDataPath(int64_t sessionId) override;
    Return<int32_t> setAVMode(int64_t sessionId, int32_t mode) override;
    Return<int32_t> sendAvFormatChange(int64_t sessionId, int32_t codec, int32_t profile, int32_t level,
                                       int32_t formatType, uint64_t value, const hidl_vec<int32_t>& resParams) override;
    Return<int32_t> setBitrateValue(int64_t sessionId, int32_t bitrate) override;
    Return<int32_t> setSessionResolution(int64_t sessionId, int32_t formatType, uint64_t value,
                                         const hidl_vec<int32_t>& resParams) override;
    // The data handed to the callback belongs to the reply and is valid during the callback; copy
    // what is needed later.
    Return<void> getSessionResolution(int64_t sessionId, getSessionResolution_cb _hidl_cb) override;
    Return<void> getCommonResolutionBitmap(int64_t sessionId, getCommonResolutionBitmap_cb _hidl_cb) override;
    Return<void> getNegotiatedResolutionBitmap(int64_t sessionId, getNegotiatedResolutionBitmap_cb _hidl_cb) override;
    Return<int32_t> sendIDRRequest(int64_t sessionId) override;
    Return<int32_t> destroysession(int64_t sessionId) override;

    // From here on come the IBase methods that each HIDL interface has. The chain lists the
    // interface names from the most derived down to IBase, which is how a cast can find out what
    // the remote object supports.
    Return<void> interfaceChain(interfaceChain_cb _hidl_cb) override;
    // The caller keeps ownership of the handle; the binder driver gives the receiving process its
    // own duplicates of the descriptors.
    Return<void> debug(const hidl_handle& fd, const hidl_vec<hidl_string>& options) override;
    Return<void> interfaceDescriptor(interfaceDescriptor_cb _hidl_cb) override;
    // The hashes are in the same order as the names from interfaceChain, so the two lists can be
    // matched by index.
    Return<void> getHashChain(getHashChain_cb _hidl_cb) override;
    Return<void> setHALInstrumentation() override;
    // Keep a strong reference to the recipient for as long as notice is wanted, since HIDL holds
    // it weakly. The cookie comes back unchanged in serviceDied and can tell several links of one
    // recipient apart.
    Return<bool> linkToDeath(const sp<hidl_death_recipient>& recipient, uint64_t cookie) override;
    // Has no result value, so the status in the Return is the whole answer to whether the remote
    // object can be reached.
    Return<void> ping() override;
    Return<void> getDebugInfo(getDebugInfo_cb _hidl_cb) override;
    Return<void> notifySyspropsChanged() override;
    // Takes the recipient without a cookie, so a caller that linked one recipient twice cannot say
    // which of the two links it means.
    Return<bool> unlinkToDeath(const sp<hidl_death_recipient>& recipient) override;

    // RefBase calls this when the last strong reference to the proxy goes, which can be before the
    // destructor if weak references remain. The base class releases its hold on the remote binder
    // in its own version, so an override has to pass the call on.
    void onLastStrongRef(const void* id) override;

  private:
    // Goes with deathLinks: a proxy may be shared between threads, and links can be added and
    // removed at the same time. A std::mutex cannot be copied, so neither can the proxy.
    std::mutex deathLinksMutex;
    // Each entry wraps a HIDL recipient in the form that hwbinder understands. The binder keeps
    // just a weak reference to a registered recipient, so without the strong one here the wrapper
    // would be freed and no death notice would arrive.
    std::vector<sp<::android::hardware::hidl_binder_death_recipient>> deathLinks;
};

}  // namespace V1_0
}  // namespace wifidisplaysession
}  // namespace hardware
}  // namespace zol
}  // namespace vendor

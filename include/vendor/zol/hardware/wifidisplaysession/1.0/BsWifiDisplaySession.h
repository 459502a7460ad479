/*
 * Gives callers of an in-process session implementation the same interface and instrumentation
 * that a remote one would have. Calls go to impl, the reference fixed at construction, and their
 * results return directly, with no binder in between. Calls without a result can instead go
 * through onewayQueue, so that the caller need not wait for them. The session methods all return a
 * value or report through a callback, so they have to finish before they return.
 */
#pragma once

#include <hidl/HidlInternal.h>
#include <hidl/TaskRunner.h>
#include <vendor/zol/hardware/wifidisplaysession/1.0/IWifiDisplaySession.h>

#include <functional>

namespace vendor {
namespace zol {
namespace hardware {
namespace wifidisplaysession {
namespace V1_0 {

// Passthrough wrapper of IWifiDisplaySession: hands every call to an implementation in the caller's own
// process, on the caller's thread, traced and reported like a call across processes.
class WFD_EXPORT BsWifiDisplaySession : public IWifiDisplaySession,
                                        public ::android::hardware::details::HidlInstrumentor {
  public:
    // Takes a strong reference, so the implementation lives at least as long as this wrapper.
    explicit BsWifiDisplaySession(const sp<IWifiDisplaySession> impl);
    ~BsWifiDisplaySession() override;

    // Queues a one-way call; fails when the queue is full.
    Return<void> addOnewayTask(std::function<void(void)> task);

    // By HIDL's rules _hidl_cb is synchronous: it runs before createSession returns, so a lambda
    // may capture the caller's locals by reference. The cb object is different, being reference
    // counted and able to outlive the call.
    Return<void> createSession(const sp<IWifiDisplaySessionCb>& cb, int64_t instanceId, const deviceInfo& localDevice,
                               const deviceInfo& peerDevice, createSession_cb _hidl_cb) override;
    // Runs on the caller's thread, so a slow implementation blocks the caller for its full
    // duration.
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
    // Four integers in a row after conversion-friendly types: check the order, transport type,
    // then buffer length in milliseconds, then port, as a swap compiles.
    Return<int32_t> negotiateRtpTransportType(int64_t sessionId, int32_t transportType, int32_t bufferLenMs,
                                              int32_t portNum) override;
    Return<int32_t> executeRuntimeCmd(int64_t sessionId, WFDRuntimeCommands cmd) override;
    // The items reach the callback by reference and are only sure to last while it runs; copy what
    // is needed later.
    Return<void> getConfigItems(int64_t sessionId, getConfigItems_cb _hidl_cb) override;
    Return<int32_t> enableUIBCSession(int64_t sessionId, int32_t param) override;
    Return<int32_t> disableUIBCSession(int64_t sessionId, int32_t param) override;
    Return<int32_t> setUIBCSession(int64_t sessionId, int32_t param) override;
    Return<int32_t> startUIBCDataPath(int64_t sessionId) override;
    Return<int32_t> stopUIBCDataPath(int64_t sessionId) override;
    Return<int32_t> setAVMode(int64_t sessionId, int32_t mode) override;
    // The value is 64 bits wide: passing it through an int32_t on the way would turn 4294967296
    // into 0.
    Return<int32_t> sendAvFormatChange(int64_t sessionId, int32_t codec, int32_t profile, int32_t level,
                                       int32_t formatType, uint64_t value, const hidl_vec<int32_t>& resParams) override;
    Return<int32_t> setBitrateValue(int64_t sessionId, int32_t bitrate) override;
    Return<int32_t> setSessionResolution(int64_t sessionId, int32_t formatType, uint64_t value,
                                         const hidl_vec<int32_t>& resParams) override;
    // Return<void> says only whether the call went through; the operation's own status is the
    // callback's first argument.
    Return<void> getSessionResolution(int64_t sessionId, getSessionResolution_cb _hidl_cb) override;
    Return<void> getCommonResolutionBitmap(int64_t sessionId, getCommonResolutionBitmap_cb _hidl_cb) override;
    Return<void> getNegotiatedResolutionBitmap(int64_t sessionId, getNegotiatedResolutionBitmap_cb _hidl_cb) override;
    Return<int32_t> sendIDRRequest(int64_t sessionId) override;
    Return<int32_t> destroysession(int64_t sessionId) override;

    Return<void> interfaceChain(interfaceChain_cb _hidl_cb) override;
    Return<void> debug(const hidl_handle& fd, const hidl_vec<hidl_string>& options) override;
    Return<void> interfaceDescriptor(interfaceDescriptor_cb _hidl_cb) override;
    Return<void> getHashChain(getHashChain_cb _hidl_cb) override;
    // One-way in IBase, as is notifySyspropsChanged, so a caller can't learn from the return when
    // the work is done.
    Return<void> setHALInstrumentation() override;
    // The implementation shares the caller's process, so there is no separate remote process whose
    // death could be reported.
    Return<bool> linkToDeath(const sp<hidl_death_recipient>& recipient, uint64_t cookie) override;
    Return<void> ping() override;
    Return<void> getDebugInfo(getDebugInfo_cb _hidl_cb) override;
    Return<void> notifySyspropsChanged() override;
    Return<bool> unlinkToDeath(const sp<hidl_death_recipient>& recipient) override;

  private:
    // Const, so calls on several threads can read it without a lock. It must stay declared above
    // onewayQueue: members are destroyed in reverse order, so the queue goes before this reference
    // is released.
    const sp<IWifiDisplaySession> impl;
    ::android::hardware::details::TaskRunner onewayQueue;  // destroyed first
};

}  // namespace V1_0
}  // namespace wifidisplaysession
}  // namespace hardware
}  // namespace zol
}  // namespace vendor

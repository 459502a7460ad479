/*
 * Receives the session calls that arrive over hwbinder and passes them to an IWifiDisplaySession
 * object in this process. hwbinder enters through onTransact with a transaction code and the
 * argument parcel, and the static _hidl_ handlers each serve one call: unpack the arguments, call
 * the implementation, fill the reply. The stub keeps no sessions of its own; a session is named by
 * the sessionId inside the request. BpHwWifiDisplaySession is the other end and has _hidl_
 * functions of the same names. A Parcel carries no argument names, so a handler must read in the
 * order in which the proxy writes.
 */
#pragma once

#include <android/hidl/base/1.0/BnHwBase.h>
#include <hwbinder/Parcel.h>
#include <vendor/zol/hardware/wifidisplaysession/1.0/IWifiDisplaySession.h>

namespace vendor {
namespace zol {
namespace hardware {
namespace wifidisplaysession {
namespace V1_0 {

// Server stub of IWifiDisplaySession: serves the transactions for one implementation object.
class WFD_EXPORT BnHwWifiDisplaySession : public ::android::hidl::base::V1_0::BnHwBase {
  public:
    // The constructor is explicit, so an sp to an implementation does not turn into a stub
    // unnoticed in a function call. The implementation has to be chosen here, because impl is
    // const and cannot be set or swapped later.
    explicit BnHwWifiDisplaySession(const sp<IWifiDisplaySession>& _hidl_impl);
    // Binder objects are reference counted and deleted through a base pointer, so this must stay
    // virtual. Destroying the stub drops its reference on the implementation, which may be deleted
    // at that moment if nobody else holds it.
    ~BnHwWifiDisplaySession() override;

    ::android::status_t onTransact(uint32_t _hidl_code, const ::android::hardware::Parcel& _hidl_data,
                                   ::android::hardware::Parcel* _hidl_reply, uint32_t _hidl_flags = 0,
                                   TransactCallback _hidl_cb = nullptr) override;

    // The arguments are a callback interface, an int64_t and two deviceInfo structures, in that
    // order. The callback travels as a binder, so when the caller is another process the
    // implementation gets a proxy, and its calls on that proxy go back to the caller. An
    // implementation that wants to call back after this transaction must keep its own sp to it.
    static ::android::status_t _hidl_createSession(::android::hidl::base::V1_0::BnHwBase* _hidl_this,
                                                   const ::android::hardware::Parcel& _hidl_data,
                                                   ::android::hardware::Parcel* _hidl_reply,
                                                   TransactCallback _hidl_cb) noexcept;
    // Two results leave this handler at different levels. The status_t tells hwbinder whether the
    // transaction could be served, while the int32_t from the implementation goes back inside the
    // reply parcel. An implementation that answers with an error number has therefore still
    // completed a good transaction. The same split holds for the other calls whose proxy method
    // returns Return<int32_t>.
    static ::android::status_t _hidl_start(::android::hidl::base::V1_0::BnHwBase* _hidl_this,
                                           const ::android::hardware::Parcel& _hidl_data,
                                           ::android::hardware::Parcel* _hidl_reply,
                                           TransactCallback _hidl_cb) noexcept;
    static ::android::status_t _hidl_stop(::android::hidl::base::V1_0::BnHwBase* _hidl_this,
                                          const ::android::hardware::Parcel& _hidl_data,
                                          ::android::hardware::Parcel* _hidl_reply, TransactCallback _hidl_cb) noexcept;
    static ::android::status_t _hidl_play(::android::hidl::base::V1_0::BnHwBase* _hidl_this,
                                          const ::android::hardware::Parcel& _hidl_data,
                                          ::android::hardware::Parcel* _hidl_reply, TransactCallback _hidl_cb) noexcept;
    static ::android::status_t _hidl_pause(::android::hidl::base::V1_0::BnHwBase* _hidl_this,
                                           const ::android::hardware::Parcel& _hidl_data,
                                           ::android::hardware::Parcel* _hidl_reply,
                                           TransactCallback _hidl_cb) noexcept;
    static ::android::status_t _hidl_standby(::android::hidl::base::V1_0::BnHwBase* _hidl_this,
                                             const ::android::hardware::Parcel& _hidl_data,
                                             ::android::hardware::Parcel* _hidl_reply,
                                             TransactCallback _hidl_cb) noexcept;
    // Unlike start or stop, this request holds a bool after the session id. Leaving it unread
    // would drop the caller's isTriggered without any error from the compiler.
    static ::android::status_t _hidl_teardown(::android::hidl::base::V1_0::BnHwBase* _hidl_this,
                                              const ::android::hardware::Parcel& _hidl_data,
                                              ::android::hardware::Parcel* _hidl_reply,
                                              TransactCallback _hidl_cb) noexcept;
    static ::android::status_t _hidl_setRtpTransportType(::android::hidl::base::V1_0::BnHwBase* _hidl_this,
                                                         const ::android::hardware::Parcel& _hidl_data,
                                                         ::android::hardware::Parcel* _hidl_reply,
                                                         TransactCallback _hidl_cb) noexcept;
    static ::android::status_t _hidl_queryTCPSupport(::android::hidl::base::V1_0::BnHwBase* _hidl_this,
                                                     const ::android::hardware::Parcel& _hidl_data,
                                                     ::android::hardware::Parcel* _hidl_reply,
                                                     TransactCallback _hidl_cb) noexcept;
    static ::android::status_t _hidl_setDecoderLatencyValue(::android::hidl::base::V1_0::BnHwBase* _hidl_this,
                                                            const ::android::hardware::Parcel& _hidl_data,
                                                            ::android::hardware::Parcel* _hidl_reply,
                                                            TransactCallback _hidl_cb) noexcept;
    static ::android::status_t _hidl_tcpPlaybackControlCmd(::android::hidl::base::V1_0::BnHwBase* _hidl_this,
                                                           const ::android::hardware::Parcel& _hidl_data,
                                                           ::android::hardware::Parcel* _hidl_reply,
                                                           TransactCallback _hidl_cb) noexcept;
    // Three int32_t values follow the session id: transport type, buffer length, port number. They
    // have the same size in the parcel, so reading two of them in the wrong order succeeds and
    // hands the implementation exchanged values.
    static ::android::status_t _hidl_negotiateRtpTransportType(::android::hidl::base::V1_0::BnHwBase* _hidl_this,
                                                               const ::android::hardware::Parcel& _hidl_data,
                                                               ::android::hardware::Parcel* _hidl_reply,
                                                               TransactCallback _hidl_cb) noexcept;
    // The command is an enum in the interface but a plain integer in the parcel. The
    // implementation can thus be handed a number that matches no enumerator, and a switch over it
    // needs a path for that.
    static ::android::status_t _hidl_executeRuntimeCmd(::android::hidl::base::V1_0::BnHwBase* _hidl_this,
                                                       const ::android::hardware::Parcel& _hidl_data,
                                                       ::android::hardware::Parcel* _hidl_reply,
                                                       TransactCallback _hidl_cb) noexcept;
    // The result comes through a callback instead of a return value. Hwbinder parcels refer to
    // embedded buffers by pointer until they are sent, so the reply has to go out through _hidl_cb
    // while the data that the implementation passed is still alive. Sending it after the
    // implementation's call has returned could leave the parcel pointing at freed memory.
    static ::android::status_t _hidl_getConfigItems(::android::hidl::base::V1_0::BnHwBase* _hidl_this,
                                                    const ::android::hardware::Parcel& _hidl_data,
                                                    ::android::hardware::Parcel* _hidl_reply,
                                                    TransactCallback _hidl_cb) noexcept;
    static ::android::status_t _hidl_enableUIBCSession(::android::hidl::base::V1_0::BnHwBase* _hidl_this,
                                                       const ::android::hardware::Parcel& _hidl_data,
                                                       ::android::hardware::Parcel* _hidl_reply,
                                                       TransactCallback _hidl_cb) noexcept;
    static ::android::status_t _hidl_disableUIBCSession(::android::hidl::base::V1_0::BnHwBase* _hidl_this,
                                                        const ::android::hardware::Parcel& _hidl_data,
                                                        ::android::hardware::Parcel* _hidl_reply,
                                                        TransactCallback _hidl_cb) noexcept;
    static ::android::status_t _hidl_setUIBCSession(::android::hidl::base::V1_0::BnHwBase* _hidl_this,
                                                    const ::android::hardware::Parcel& _hidl_data,
                                                    ::android::hardware::Parcel* _hidl_reply,
                                                    TransactCallback _hidl_cb) noexcept;
    static ::android::status_t _hidl_startUIBCDataPath(::android::hidl::base::V1_0::BnHwBase* _hidl_this,
                                                       const ::android::hardware::Parcel& _hidl_data,
                                                       ::android::hardware::Parcel* _hidl_reply,
                                                       TransactCallback _hidl_cb) noexcept;
    static ::android::status_t _hidl_stopUIBCDataPath(::android::hidl::base::V1_0::BnHwBase* _hidl_this,
                                                      const ::android::hardware::Parcel& _hidl_data,
                                                      ::android::hardware::Parcel* _hidl_reply,
                                                      TransactCallback _hidl_cb) noexcept;
    static ::android::status_t _hidl_setAVMode(::android::hidl::base::V1_0::BnHwBase* _hidl_this,
                                               const ::android::hardware::Parcel& _hidl_data,
                                               ::android::hardware::Parcel* _hidl_reply,
                                               TransactCallback _hidl_cb) noexcept;
    // This is the longest argument list of the interface: after the session id come codec,
    // profile, level and formatType as int32_t, then a uint64_t, then a vector of int32_t. A
    // change to the list must be made in the proxy and here together, or the later fields are read
    // from the wrong offsets.
    static ::android::status_t _hidl_sendAvFormatChange(::android::hidl::base::V1_0::BnHwBase* _hidl_this,
                                                        const ::android::hardware::Parcel& _hidl_data,
                                                        ::android::hardware::Parcel* _hidl_reply,
                                                        TransactCallback _hidl_cb) noexcept;
    static ::android::status_t _hidl_setBitrateValue(::android::hidl::base::V1_0::BnHwBase* _hidl_this,
                                                     const ::android::hardware::Parcel& _hidl_data,
                                                     ::android::hardware::Parcel* _hidl_reply,
                                                     TransactCallback _hidl_cb) noexcept;
    static ::android::status_t _hidl_setSessionResolution(::android::hidl::base::V1_0::BnHwBase* _hidl_this,
                                                          const ::android::hardware::Parcel& _hidl_data,
                                                          ::android::hardware::Parcel* _hidl_reply,
                                                          TransactCallback _hidl_cb) noexcept;
    // The answer is produced through a callback, as for getConfigItems, whereas
    // setSessionResolution just above returns a single int32_t.
    static ::android::status_t _hidl_getSessionResolution(::android::hidl::base::V1_0::BnHwBase* _hidl_this,
                                                          const ::android::hardware::Parcel& _hidl_data,
                                                          ::android::hardware::Parcel* _hidl_reply,
                                                          TransactCallback _hidl_cb) noexcept;
    static ::android::status_t _hidl_getCommonResolutionBitmap(::android::hidl::base::V1_0::BnHwBase* _hidl_this,
                                                               const ::android::hardware::Parcel& _hidl_data,
                                                               ::android::hardware::Parcel* _hidl_reply,
                                                               TransactCallback _hidl_cb) noexcept;
    // The request has the same shape as getCommonResolutionBitmap, a lone session id, so the
    // transaction code is what tells the two apart.
    static ::android::status_t _hidl_getNegotiatedResolutionBitmap(::android::hidl::base::V1_0::BnHwBase* _hidl_this,
                                                                   const ::android::hardware::Parcel& _hidl_data,
                                                                   ::android::hardware::Parcel* _hidl_reply,
                                                                   TransactCallback _hidl_cb) noexcept;
    static ::android::status_t _hidl_sendIDRRequest(::android::hidl::base::V1_0::BnHwBase* _hidl_this,
                                                    const ::android::hardware::Parcel& _hidl_data,
                                                    ::android::hardware::Parcel* _hidl_reply,
                                                    TransactCallback _hidl_cb) noexcept;
    // The lower-case s is part of the interface name and matches destroysession in the proxy,
    // unlike createSession.
    static ::android::status_t _hidl_destroysession(::android::hidl::base::V1_0::BnHwBase* _hidl_this,
                                                    const ::android::hardware::Parcel& _hidl_data,
                                                    ::android::hardware::Parcel* _hidl_reply,
                                                    TransactCallback _hidl_cb) noexcept;

    // The stub's own answers, not reached by transactions.
    Return<void> ping();
    // The stub is a binder and does not derive from IWifiDisplaySession, hence the callback type
    // is named through IBase. The answer describes this server-side object and is delivered by
    // calling _hidl_cb.
    Return<void> getDebugInfo(IBase::getDebugInfo_cb _hidl_cb);

  private:
    // This strong reference keeps the implementation alive for as long as clients keep the stub
    // alive. The member is private, but the handlers can still read it after casting _hidl_this
    // back to this class, because they are static members. Several binder threads may serve calls
    // at once; the const pointer needs no lock, while the implementation has to guard its own
    // data.
    const sp<IWifiDisplaySession> impl;
};

}  // namespace V1_0
}  // namespace wifidisplaysession
}  // namespace hardware
}  // namespace zol
}  // namespace vendor

// The session stub fed requests from another process: raw wire bytes, well-formed requests
// through the proxy, and such requests with some bytes overwritten (see StubFuzzing.h).

#include <vendor/zol/hardware/wifidisplaysession/1.0/BnHwWifiDisplaySession.h>
#include <vendor/zol/hardware/wifidisplaysession/1.0/BpHwWifiDisplaySession.h>

#include "StubFuzzing.h"

namespace {

using namespace ::stubfuzz;
using I = IWifiDisplaySession;
using Fuzzed = Target<I, BnHwWifiDisplaySession, BpHwWifiDisplaySession, PlainSession>;

// The callers follow the order in which BnHwWifiDisplaySession declares its handlers, from
// createSession to destroysession. A method added to the interface needs an entry here at the same
// position.
const Fuzzed::Caller kCallers[] = {
    &call<&I::createSession>,
    &call<&I::start>,
    &call<&I::stop>,
    &call<&I::play>,
    &call<&I::pause>,
    &call<&I::standby>,
    &call<&I::teardown>,
    &call<&I::setRtpTransportType>,
    &call<&I::queryTCPSupport>,
    &call<&I::setDecoderLatencyValue>,
    &call<&I::tcpPlaybackControlCmd>,
    &call<&I::negotiateRtpTransportType>,
    &call<&I::executeRuntimeCmd>,
    &call<&I::getConfigItems>,
    &call<&I::enableUIBCSession>,
    &call<&I::disableUIBCSession>,
    &call<&I::setUIBCSession>,
    &call<&I::startUIBCDataPath>,
    &call<&I::stopUIBCDataPath>,
    &call<&I::setAVMode>,
    &call<&I::sendAvFormatChange>,
    &call<&I::setBitrateValue>,
    &call<&I::setSessionResolution>,
    &call<&I::getSessionResolution>,
    &call<&I::getCommonResolutionBitmap>,
    &call<&I::getNegotiatedResolutionBitmap>,
    &call<&I::sendIDRRequest>,
    &call<&I::destroysession>,
};
// This checks the number alone. Dropping an entry stops the build, but swapping two still
// compiles, so the order has to be kept by hand.
static_assert(std::size(kCallers) == 28, "one caller per method, in code order");

}  // namespace

// Used outside the unnamed namespace, whose names Fuzzed and kCallers remain visible to the end of
// this source file.
WFD_STUB_FUZZER(Fuzzed, kCallers)

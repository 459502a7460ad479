// The session callback stub (the service calling back) fed requests from another process: raw wire bytes, well-formed
// requests through the proxy, and such requests with some bytes overwritten (see StubFuzzing.h).

#include <vendor/zol/hardware/wifidisplaysession/1.0/BnHwWifiDisplaySessionCb.h>
#include <vendor/zol/hardware/wifidisplaysession/1.0/BpHwWifiDisplaySessionCb.h>

#include "StubFuzzing.h"

namespace {

using namespace ::stubfuzz;
using I = IWifiDisplaySessionCb;
using Fuzzed = Target<I, BnHwWifiDisplaySessionCb, BpHwWifiDisplaySessionCb, PlainSessionCb>;

const Fuzzed::Caller kCallers[] = {
    &call<&I::notify>,
    &call<&I::notifyMediaTrackCreated>,
    &call<&I::notifyMediaTrackDeleted>,
    &call<&I::notifyUIBCGenericEvent>,
    &call<&I::notifyUIBCHIDEvent>,
};
static_assert(std::size(kCallers) == 5, "one caller per method, in code order");

}  // namespace

WFD_STUB_FUZZER(Fuzzed, kCallers)

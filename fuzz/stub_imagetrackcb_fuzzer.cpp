// The image track callback stub (the service calling back) fed requests from another process: raw wire bytes,
// well-formed requests through the proxy, and such requests with some bytes overwritten (see StubFuzzing.h).

#include <vendor/zol/hardware/wifidisplaysession/1.0/BnHwWifiDisplaySessionImageTrackCb.h>
#include <vendor/zol/hardware/wifidisplaysession/1.0/BpHwWifiDisplaySessionImageTrackCb.h>

#include "StubFuzzing.h"

namespace {

using namespace ::stubfuzz;
using I = IWifiDisplaySessionImageTrackCb;
using Fuzzed = Target<I, BnHwWifiDisplaySessionImageTrackCb, BpHwWifiDisplaySessionImageTrackCb, PlainImageTrackCb>;

const Fuzzed::Caller kCallers[] = {
    &call<&I::setFreeBuffer>, &call<&I::trackInfoUpdated>, &call<&I::trackPause>,
    &call<&I::trackResume>,   &call<&I::trackStart>,       &call<&I::trackStop>,
};
static_assert(std::size(kCallers) == 6, "one caller per method, in code order");

}  // namespace

WFD_STUB_FUZZER(Fuzzed, kCallers)

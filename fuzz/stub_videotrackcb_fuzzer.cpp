// The video track callback stub (the service calling back) fed requests from another process: raw wire bytes,
// well-formed requests through the proxy, such requests with some bytes overwritten, and
// structured requests that the mutator keeps well laid out (see StubFuzzing.h).

#include <vendor/zol/hardware/wifidisplaysession/1.0/BnHwWifiDisplaySessionVideoTrackCb.h>
#include <vendor/zol/hardware/wifidisplaysession/1.0/BpHwWifiDisplaySessionVideoTrackCb.h>

#include "StubFuzzing.h"

namespace {

using namespace ::stubfuzz;
using I = IWifiDisplaySessionVideoTrackCb;
using Fuzzed = Target<I, BnHwWifiDisplaySessionVideoTrackCb, BpHwWifiDisplaySessionVideoTrackCb, PlainVideoTrackCb>;

}  // namespace

WFD_STUB_FUZZER(Fuzzed)

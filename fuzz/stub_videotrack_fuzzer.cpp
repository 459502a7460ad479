// The video track stub fed requests from another process: raw wire bytes, well-formed requests
// through the proxy, such requests with some bytes overwritten, and structured requests that the
// mutator keeps well laid out (see StubFuzzing.h).

#include <vendor/zol/hardware/wifidisplaysession/1.0/BnHwWifiDisplaySessionVideoTrack.h>
#include <vendor/zol/hardware/wifidisplaysession/1.0/BpHwWifiDisplaySessionVideoTrack.h>

#include "StubFuzzing.h"

namespace {

using namespace ::stubfuzz;
using I = IWifiDisplaySessionVideoTrack;
using Fuzzed = Target<I, BnHwWifiDisplaySessionVideoTrack, BpHwWifiDisplaySessionVideoTrack, PlainVideoTrack>;

}  // namespace

WFD_STUB_FUZZER(Fuzzed)

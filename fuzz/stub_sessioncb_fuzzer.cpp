// The session callback stub (the service calling back) fed requests from another process: raw wire bytes,
// well-formed requests through the proxy, such requests with some bytes overwritten, and
// structured requests that the mutator keeps well laid out (see StubFuzzing.h).

#include <vendor/zol/hardware/wifidisplaysession/1.0/BnHwWifiDisplaySessionCb.h>
#include <vendor/zol/hardware/wifidisplaysession/1.0/BpHwWifiDisplaySessionCb.h>

#include "StubFuzzing.h"

namespace {

using namespace ::stubfuzz;
using I = IWifiDisplaySessionCb;
using Fuzzed = Target<I, BnHwWifiDisplaySessionCb, BpHwWifiDisplaySessionCb, PlainSessionCb>;

}  // namespace

WFD_STUB_FUZZER(Fuzzed)

// The session stub fed requests from another process: raw wire bytes, well-formed requests
// through the proxy, such requests with some bytes overwritten, and structured requests that the
// mutator keeps well laid out (see StubFuzzing.h).

#include <vendor/zol/hardware/wifidisplaysession/1.0/BnHwWifiDisplaySession.h>
#include <vendor/zol/hardware/wifidisplaysession/1.0/BpHwWifiDisplaySession.h>

#include "StubFuzzing.h"

namespace {

using namespace ::stubfuzz;
using I = IWifiDisplaySession;
using Fuzzed = Target<I, BnHwWifiDisplaySession, BpHwWifiDisplaySession, PlainSession>;

}  // namespace

WFD_STUB_FUZZER(Fuzzed)

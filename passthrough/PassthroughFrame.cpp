/*
 * Hands a task to a wrapper's one-way queue and turns the queue's answer into a Return<void>, so a
 * full queue gives a failed status.
 */
#include "passthrough/PassthroughFrame.h"

namespace vendor {
namespace zol {
namespace hardware {
namespace wifidisplaysession {
namespace V1_0 {
namespace details {

::android::hardware::Return<void> pushOnewayTask(::android::hardware::details::TaskRunner& queue,
                                                 std::function<void(void)> task) {
    // Success means only that the task is queued; its own outcome never reaches this status.
    if (queue.push(task)) return ::android::hardware::Void();
    return ::android::hardware::Status::fromExceptionCode(::android::hardware::Status::EX_TRANSACTION_FAILED,
                                                          "Passthrough oneway function queue exceeds maximum size.");
}

}  // namespace details
}  // namespace V1_0
}  // namespace wifidisplaysession
}  // namespace hardware
}  // namespace zol
}  // namespace vendor

#include "passthrough/PassthroughFrame.h"

#include <log/log.h>

namespace vendor {
namespace zol {
namespace hardware {
namespace wifidisplaysession {
namespace V1_0 {
namespace details {

bool pushOnewayTask(::android::hardware::details::TaskRunner& queue, const std::function<void(void)>& task,
                    const char* tag) {
    if (!task) __android_log_assert(nullptr, tag, "addOnewayTask: the task is empty, but must be callable.");
    return queue.push(task);
}

::android::hardware::Return<void> onewayOutcome(bool pushed) {
    if (pushed) return ::android::hardware::Void();
    return ::android::hardware::Status::fromExceptionCode(::android::hardware::Status::EX_TRANSACTION_FAILED,
                                                          "Passthrough oneway function queue exceeds maximum size.");
}

}  // namespace details
}  // namespace V1_0
}  // namespace wifidisplaysession
}  // namespace hardware
}  // namespace zol
}  // namespace vendor

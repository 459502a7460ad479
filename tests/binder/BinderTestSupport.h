#pragma once

#include <gtest/gtest.h>
#include <host/Process.h>
#include <hwbinder/Binder.h>
#include <hwbinder/BpHwBinder.h>
#include <hwbinder/Parcel.h>
#include <hwbinder/ProcessState.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>

namespace binder_test {

using android::OK;
using android::sp;
using android::status_t;
using android::wp;
using android::hardware::BHwBinder;
using android::hardware::BpHwBinder;
using android::hardware::IBinder;
using android::hardware::Parcel;
using host::Process;

constexpr std::chrono::seconds kBound{10};

// A gate that one thread opens and others wait for, never longer than the bound.
class Latch {
  public:
    void open() {
        {
            std::lock_guard<std::mutex> lk(mMutex);
            mOpen = true;
        }
        mCv.notify_all();
    }
    bool wait(std::chrono::milliseconds bound = kBound) {
        std::unique_lock<std::mutex> lk(mMutex);
        return mCv.wait_for(lk, bound, [this] { return mOpen; });
    }

  private:
    std::mutex mMutex;
    std::condition_variable mCv;
    bool mOpen = false;
};

// A local binder whose onTransact is the handler given, with a record of where it ran.
class TestBinder : public BHwBinder {
  public:
    using Handler = std::function<status_t(TestBinder& self, uint32_t code, const Parcel& data, Parcel* reply,
                                           uint32_t flags, const TransactCallback& callback)>;

    explicit TestBinder(Handler handler, std::function<void()> onDestroy = nullptr)
        : mHandler(std::move(handler)), mOnDestroy(std::move(onDestroy)) {}

    std::atomic<int> calls{0};
    std::atomic<Process*> lastProcess{nullptr};

    std::thread::id lastThread() const {
        std::lock_guard<std::mutex> lk(mThreadLock);
        return mLastThread;
    }

  protected:
    ~TestBinder() override {
        if (mOnDestroy) mOnDestroy();
    }

    status_t onTransact(uint32_t code, const Parcel& data, Parcel* reply, uint32_t flags,
                        TransactCallback callback) override {
        lastProcess.store(&Process::current());
        {
            std::lock_guard<std::mutex> lk(mThreadLock);
            mLastThread = std::this_thread::get_id();
        }
        ++calls;
        return mHandler(*this, code, data, reply, flags, callback);
    }

  private:
    Handler mHandler;
    std::function<void()> mOnDestroy;
    mutable std::mutex mThreadLock;
    std::thread::id mLastThread;
};

// A binder owned by the process given.
inline sp<TestBinder> makeBinder(Process& owner, TestBinder::Handler handler,
                                 std::function<void()> onDestroy = nullptr) {
    return owner.run([&] { return sp<TestBinder>(new TestBinder(std::move(handler), std::move(onDestroy))); });
}

// Replies with the request's int32 plus delta, as written (no callback call).
inline TestBinder::Handler adder(int32_t delta) {
    return [delta](TestBinder&, uint32_t, const Parcel& data, Parcel* reply, uint32_t,
                   const IBinder::TransactCallback&) -> status_t {
        int32_t v = 0;
        status_t st = data.readInt32(&v);
        if (st != OK) return st;
        return reply->writeInt32(v + delta);
    };
}

// One two-way int32 call; *out gets the reply's int32.
inline status_t callInt(const sp<IBinder>& binder, int32_t value, int32_t* out, uint32_t code = 1) {
    Parcel data;
    Parcel reply;
    status_t st = data.writeInt32(value);
    if (st != OK) return st;
    st = binder->transact(code, data, &reply, 0);
    if (st != OK) return st;
    return reply.readInt32(out);
}

// Runs fn on a thread of its own as the process given and gives its result, or fails the test
// (and calls unstick, which must make fn return) when it takes longer than the bound.
template <typename F>
auto runBounded(Process& as, F fn, const std::function<void()>& unstick) -> decltype(fn()) {
    auto future = std::async(std::launch::async, [&as, fn]() mutable { return as.run(fn); });
    if (future.wait_for(kBound) != std::future_status::ready) {
        ADD_FAILURE() << "call did not finish in time";
        unstick();
    }
    return future.get();
}

}  // namespace binder_test

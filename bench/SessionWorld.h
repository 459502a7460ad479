#pragma once

// Two simulated processes for the call benchmarks: a session service (its 16 configuration items
// of 24 characters each) and an empty-reply binder beside it, both reached from the client
// process through their proxies.

#include <benchmark/benchmark.h>
#include <hidl/HidlTransportSupport.h>
#include <host/Process.h>
#include <hwbinder/Binder.h>
#include <hwbinder/Parcel.h>
#include <hwbinder/ProcessState.h>

#include <memory>
#include <string>

#include "../tests/support/Factories.h"
#include "../tests/support/PlainImpls.h"

namespace wfdbench {

// Replies at once with an empty reply.
class Echo : public ::android::hardware::BHwBinder {
  protected:
    ::android::status_t onTransact(uint32_t, const ::android::hardware::Parcel&, ::android::hardware::Parcel* reply,
                                   uint32_t, TransactCallback callback) override {
        if (callback) callback(*reply);
        return ::android::OK;
    }
};

struct SessionWorld {
    static constexpr size_t kItems = 16;
    static constexpr size_t kItemBytes = kItems * 24;

    SessionWorld() {
        wfdtest::registerAllStubFactories();
        service = host::Process::create("bench-service");
        client = host::Process::create("bench-client");
        service->run([&] {
            ::android::hardware::configureRpcThreadpool(2, false);
            ::android::hardware::ProcessState::self()->startThreadPool();
            impl = new ::wfdplain::PlainSession;
            impl->strings.resize(kItems);
            for (size_t i = 0; i < kItems; ++i) {
                impl->strings[i] = "wfd_config_item_" + std::to_string(100 + i) + ": yes";  // 24 characters
            }
            registered = impl->registerAsService("default");
            echo = new Echo;
        });
        client->run([&] {
            session = ::wfdplain::IWifiDisplaySession::getService("default");
            echoRemote = client->translate(echo);
        });
    }

    // One for the whole program, never destroyed: pool threads may outlive the benchmarks.
    static SessionWorld& get() {
        static SessionWorld* w = new SessionWorld;
        return *w;
    }

    bool ready(benchmark::State& state) const {
        if (registered != ::android::OK || session == nullptr || echoRemote == nullptr || !session->isRemote()) {
            state.SkipWithError("no remote session service");
            return false;
        }
        return true;
    }

    std::shared_ptr<host::Process> service;
    std::shared_ptr<host::Process> client;
    ::android::sp<::wfdplain::PlainSession> impl;
    ::android::status_t registered = ::android::OK;
    ::android::sp<::android::hardware::BHwBinder> echo;
    ::android::sp<::wfdplain::IWifiDisplaySession> session;
    ::android::sp<::android::hardware::IBinder> echoRemote;
};

}  // namespace wfdbench

#include <host/Process.h>

#include <mutex>
#include <vector>

#include "host/Transport.h"

namespace host {

namespace {
thread_local Process* tCurrent = nullptr;
}  // namespace

// Every process ever made. Never destroyed: pool threads, proxies and nodes may still refer to a
// process at exit, and a killed process must still answer isAlive().
struct ProcessRegistry {
    ProcessRegistry() : defaultProcess(make("default")) {}

    Process* make(const std::string& name) {
        std::lock_guard<std::mutex> lk(mutex);
        auto* process = new Process(name, nextPid++);
        all.push_back(process);
        return process;
    }

    static ProcessRegistry& get() {
        static ProcessRegistry* registry = new ProcessRegistry;
        return *registry;
    }

    std::mutex mutex;
    int32_t nextPid = 1000;
    std::vector<Process*> all;
    Process* const defaultProcess;
};

Process::Process(std::string name, int32_t pid)
    : mName(std::move(name)), mPid(pid), mImpl(std::make_unique<Impl>(*this)) {
    mImpl->state = new android::hardware::ProcessState(*this);
}

Process::~Process() = default;

std::shared_ptr<Process> Process::create(const std::string& name) {
    Process* process = ProcessRegistry::get().make(name);
    // The handle does not own the object (the registry does): dropping the last one ends the process.
    return std::shared_ptr<Process>(process, [](Process* p) { p->kill(); });
}

Process& Process::current() {
    Process* p = tCurrent;
    return p != nullptr ? *p : defaultProcess();
}

Process& Process::defaultProcess() { return *ProcessRegistry::get().defaultProcess; }

bool Process::isAlive() const { return mImpl->alive.load(); }

void Process::kill() { Transport::kill(*this); }

android::sp<android::hardware::ProcessState> Process::state() { return mImpl->state; }

void Process::setBufferSpace(size_t bytes) { mImpl->space.setSize(bytes); }

size_t Process::bufferSpace() const { return mImpl->space.size(); }

void Process::setDescriptorLimit(size_t count) { mImpl->space.setDescriptorLimit(count); }

size_t Process::descriptorLimit() const { return mImpl->space.descriptorLimit(); }

std::vector<Process*> Transport::allProcesses() {
    ProcessRegistry& r = ProcessRegistry::get();
    std::lock_guard<std::mutex> lk(r.mutex);
    return r.all;
}

ScopedProcess::ScopedProcess(Process& process) : mPrevious(tCurrent) { tCurrent = &process; }

ScopedProcess::~ScopedProcess() { tCurrent = mPrevious; }

}  // namespace host

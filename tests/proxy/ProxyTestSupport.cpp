/*
 * Plays the remote side of a proxy call and turns what was recorded into text that tests can
 * compare. Remote sets up a service process with a ScriptedBinder and a client process with a
 * translated reference to it; a transaction arrives in onTransact, which logs the request and then
 * answers from the script. Script and logs share one mutex, which is released before scripted code
 * runs. A responder has to be set before the call, or the answer is UNKNOWN_TRANSACTION. ReportLog
 * collects instrumentation reports in a similar way, under its own mutex.
 */
#include "ProxyTestSupport.h"

#include <algorithm>

namespace proxytest {

// A parent of -1 means none and is left out; -2, a parent that was not found, is printed so that
// it shows in a failure.
std::ostream& operator<<(std::ostream& os, const Op& op) {
    os << host::toString(op.op) << "(" << op.size;
    if (op.parent != -1) os << ", parent #" << op.parent << " @" << op.offset;
    return os << ")";
}

// Splits the one recorded sequence by parcel, in order of first appearance, and replaces parent
// handles by positions in the parcel's own list, so that the result does not depend on handle
// values. The three vectors run in parallel: index p means the same parcel in each.
std::vector<std::vector<Op>> opsByParcel(const host::ParcelRecorder& recorder) {
    std::vector<const Parcel*> parcels;
    std::vector<std::vector<Op>> ops;
    std::vector<std::vector<size_t>> handles;
    for (const host::ParcelOpRecord& r : recorder.ops()) {
        auto it = std::find(parcels.begin(), parcels.end(), r.parcel);
        // For a new parcel this equals the current size, which is the index the push_back calls
        // below create.
        const size_t p = static_cast<size_t>(it - parcels.begin());
        if (it == parcels.end()) {
            parcels.push_back(r.parcel);
            ops.emplace_back();
            handles.emplace_back();
        }
        Op op{r.op, r.size};
        if (r.parent != host::kNoHandle) {
            // The most recent operation on this parcel that made or found the parent's handle;
            // -2 when none did.
            op.parent = -2;
            // Searches backwards, so the latest holder of a repeated handle wins: with handles 5,
            // 7, 5 and parent 5 the result is 2. The test before the decrement ends the loop at 0
            // without wrapping.
            for (size_t i = handles[p].size(); i-- > 0;) {
                if (handles[p][i] == r.parent) {
                    op.parent = static_cast<int>(i);
                    break;
                }
            }
            op.offset = r.parentOffset;
        }
        ops[p].push_back(op);
        // Added only after the search, so an operation cannot be found as its own parent.
        handles[p].push_back(r.handle);
    }
    return ops;
}

// Predicts the parcel's object list from its write operations. Parents change from operation
// positions to object positions: a scalar, a 16-byte buffer and a 24-byte child of operation 1
// give "buffer(16)" and "buffer(24, parent 0 @0)".
std::vector<std::string> objectsOf(const std::vector<Op>& ops) {
    std::vector<int> objectIndex(ops.size(), -1);
    std::vector<std::string> out;
    int next = 0;
    for (size_t i = 0; i < ops.size(); ++i) {
        const Op& op = ops[i];
        switch (op.op) {
            case ParcelOp::WriteBuffer:
            case ParcelOp::WriteEmbeddedBuffer: {
                std::string text = "buffer(" + std::to_string(op.size);
                if (op.parent >= 0) {
                    // A parent comes earlier in the list, so its object index is already known; it
                    // is -1 if that operation made no object.
                    text += ", parent " + std::to_string(objectIndex[static_cast<size_t>(op.parent)]) + " @" +
                            std::to_string(op.offset);
                }
                out.push_back(text + ")");
                break;
            }
            case ParcelOp::WriteNativeHandle:
            case ParcelOp::WriteEmbeddedNativeHandle:
                out.push_back("handle");
                break;
            case ParcelOp::WriteStrongBinder:
                out.push_back("binder");
                break;
            default:
                // This continues the for loop and skips the numbering below, so operations that
                // make no object keep -1 and use up no index.
                continue;
        }
        objectIndex[i] = next++;
    }
    return out;
}

// Uses the same wording as objectsOf, so the objects of a received parcel can be compared with a
// recording as plain strings.
std::string objectText(const host::ParcelObjectInfo& info) {
    switch (info.kind) {
        case host::ParcelObjectInfo::Kind::Buffer: {
            std::string text = "buffer(" + std::to_string(info.size);
            if (info.hasParent) {
                text += ", parent " + std::to_string(info.parent) + " @" + std::to_string(info.parentOffset);
            }
            return text + ")";
        }
        case host::ParcelObjectInfo::Kind::NativeHandle:
            return "handle";
        case host::ParcelObjectInfo::Kind::Binder:
            return "binder";
    }
    return "unknown";
}

// ---- ScriptedBinder -----------------------------------------------------------------------------

void ScriptedBinder::script(const char* descriptor, Decoder decode, Responder respond) {
    std::lock_guard<std::mutex> guard(mLock);
    mDescriptor = descriptor;
    mDecode = std::move(decode);
    mRespond = std::move(respond);
    // Responders by code take precedence in onTransact, so old ones would override the new script.
    mByCode.clear();
}

// Changes the answer only; descriptor and decoder stay as they were.
void ScriptedBinder::respondWith(Responder respond) {
    std::lock_guard<std::mutex> guard(mLock);
    mRespond = std::move(respond);
    mByCode.clear();
}

void ScriptedBinder::respondByCode(const char* descriptor, std::map<uint32_t, Responder> responders) {
    std::lock_guard<std::mutex> guard(mLock);
    mDescriptor = descriptor;
    mDecode = nullptr;
    // With no general responder, a code that is not in the map is answered with
    // UNKNOWN_TRANSACTION.
    mRespond = nullptr;
    mByCode = std::move(responders);
}

std::vector<ScriptedBinder::Request> ScriptedBinder::requests() const {
    std::lock_guard<std::mutex> guard(mLock);
    return mRequests;
}

size_t ScriptedBinder::calls() const {
    std::lock_guard<std::mutex> guard(mLock);
    return mRequests.size();
}

std::vector<ScriptedBinder::Link> ScriptedBinder::links() const {
    std::lock_guard<std::mutex> guard(mLock);
    return mLinks;
}

std::vector<ScriptedBinder::Link> ScriptedBinder::unlinks() const {
    std::lock_guard<std::mutex> guard(mLock);
    return mUnlinks;
}

namespace {
// Gives the address of the recipient inside the adapter, for identity only. An adapter of another
// type, or none, gives -1, which cannot be mistaken for a real recipient or for an empty one.
const void* recipientOf(IBinder::DeathRecipient* adapter) {
    auto* a = dynamic_cast<::android::hardware::hidl_binder_death_recipient*>(adapter);
    return a != nullptr ? a->getRecipient().unsafe_get() : reinterpret_cast<const void*>(-1);
}
}  // namespace

status_t ScriptedBinder::linkToDeath(const sp<DeathRecipient>& recipient, void* cookie, uint32_t flags) {
    // Only addresses are kept, so the log does not hold the adapter alive. The attempt is logged
    // even when the scripted answer is an error.
    Link link{recipient.get(), recipientOf(recipient.get()), cookie, flags};
    {
        std::lock_guard<std::mutex> guard(mLock);
        mLinks.push_back(link);
    }
    // The lock is free by now: the mutex is not recursive, and a hook that called links() would
    // otherwise block for good.
    if (duringLink) duringLink();
    return linkAnswer.load();
}

status_t ScriptedBinder::unlinkToDeath(const wp<DeathRecipient>& recipient, void* cookie, uint32_t flags,
                                       wp<DeathRecipient>* outRecipient) {
    // The adapter is alive while it is unlinked: the proxy still holds it.
    Link link{recipient.unsafe_get(), recipientOf(recipient.unsafe_get()), cookie, flags};
    if (outRecipient != nullptr) *outRecipient = recipient;
    std::lock_guard<std::mutex> guard(mLock);
    mUnlinks.push_back(link);
    return unlinkAnswer.load();
}

status_t ScriptedBinder::onTransact(uint32_t code, const Parcel& data, Parcel* reply, uint32_t flags,
                                    TransactCallback) {
    std::string descriptor;
    Decoder decode;
    Responder respond;
    {
        // The script is copied under the lock and run without it, so a decoder or responder may
        // use this object, even to change the script for the next call.
        std::lock_guard<std::mutex> guard(mLock);
        descriptor = mDescriptor;
        decode = mDecode;
        respond = mRespond;
        auto byCode = mByCode.find(code);
        if (byCode != mByCode.end()) respond = byCode->second;
    }
    Request request{code, flags, false, {}, {}, host::Process::current().name()};
    for (const auto& info : host::describeObjects(data)) request.objects.push_back(objectText(info));
    // This also moves the read position past the interface token, so the decoder starts at the
    // first argument. With a wrong token the arguments stay undecoded, but the call is still
    // logged and answered.
    request.tokenOk = data.enforceInterface(descriptor.c_str());
    if (request.tokenOk && decode) request.args = decode(data);
    {
        std::lock_guard<std::mutex> guard(mLock);
        // Logged before the answer, so a responder already sees its own request, and calls that
        // get no answer count too.
        mRequests.push_back(request);
    }
    if (!respond) return ::android::UNKNOWN_TRANSACTION;
    return respond(data, reply);
}

// ---- Remote -------------------------------------------------------------------------------------

Remote::Remote() {
    server = host::Process::create("service");
    // Created inside the server process, so that the object belongs to it and the client gets only
    // a translated reference.
    binder = server->run([] { return sp<ScriptedBinder>(new ScriptedBinder()); });
    server->run([] { ProcessState::self()->startThreadPool(); });
    renewClient();
}

Remote::~Remote() {
    // Each reference is dropped before the process it belongs to.
    remote.clear();
    client.reset();
    binder.clear();
    server.reset();
}

void Remote::renewClient() {
    // The old reference must go before its process is replaced. The binder stays, so its script
    // and logs carry over to the new client.
    remote.clear();
    client = host::Process::create("client");
    remote = client->translate(binder);
}

// ---- ProxyTest ----------------------------------------------------------------------------------

namespace {
// All of this is process-wide and would otherwise carry over from one test to the next; it runs
// both before and after each test.
void resetPlatform() {
    host::resetSeams();
    host::resetInstrumentation();
    host::setTraceTags(0);
    host::resetServiceManager();
    host::clearPassthroughImplementations();
}
}  // namespace

void ProxyTest::SetUp() {
    resetPlatform();
    wfdtest::registerAllStubFactories();
}

void ProxyTest::TearDown() { resetPlatform(); }

// ---- ReportLog ----------------------------------------------------------------------------------

::android::hardware::details::InstrumentationCallback ReportLog::callback(int number, Inspector inspect,
                                                                          std::function<void()> also) {
    // The callback keeps a pointer to this log, so the log must outlive any proxy or configuration
    // that holds it. Both inspect and also may be empty.
    return [this, number, inspect, also](InstrumentationEvent event, const char* package, const char* version,
                                         const char* interface, const char* method, std::vector<void*>* list) {
        // Null strings become "(null)", since a std::string cannot be built from a null pointer.
        // The list is kept twice: its address to tell whether callbacks shared it, and a copy of
        // its entries to look at after the call.
        Report r{number,
                 event,
                 package ? package : "(null)",
                 version ? version : "(null)",
                 interface ? interface : "(null)",
                 method ? method : "(null)",
                 list,
                 list ? *list : std::vector<void*>{},
                 {}};
        // Has to happen now, while the listed objects are alive; later only their addresses can be
        // compared.
        if (inspect && list != nullptr) r.inspected = inspect(event, *list);
        {
            std::lock_guard<std::mutex> guard(mLock);
            mReports.push_back(std::move(r));
        }
        // Runs with the report stored and the lock released, so it may read this log.
        if (also) also();
    };
}

std::vector<Report> ReportLog::reports() const {
    std::lock_guard<std::mutex> guard(mLock);
    return mReports;
}

std::vector<std::string> ReportLog::summary() const {
    std::vector<std::string> out;
    // reports() returns a copy taken under the lock, so the strings are built without holding it.
    for (const Report& r : reports()) {
        out.push_back(std::to_string(r.callback) + ":" + std::to_string(static_cast<int>(r.event)) + ":" + r.method);
    }
    return out;
}

}  // namespace proxytest

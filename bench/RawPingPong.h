#pragma once

// The floor of a two-way call between two threads: one request and one reply, each handed over
// under one mutex and one condition variable per direction, the notify outside the lock.

#include <condition_variable>
#include <mutex>
#include <thread>

namespace benchref {

// The server thread starts with the pair (and so takes the affinity of the thread that makes it).
class RawPair {
  public:
    RawPair() : mServer([this] { serve(); }) {}
    ~RawPair() {
        {
            std::lock_guard<std::mutex> lk(mRequest.m);
            mRequest.stop = true;
        }
        mRequest.cv.notify_one();
        mServer.join();
    }
    void roundTrip() {
        {
            std::lock_guard<std::mutex> lk(mRequest.m);
            mRequest.full = true;
        }
        mRequest.cv.notify_one();
        std::unique_lock<std::mutex> lk(mReply.m);
        mReply.cv.wait(lk, [&] { return mReply.full; });
        mReply.full = false;
    }

  private:
    struct Mailbox {
        std::mutex m;
        std::condition_variable cv;
        bool full = false;
        bool stop = false;
    };
    void serve() {
        for (;;) {
            {
                std::unique_lock<std::mutex> lk(mRequest.m);
                mRequest.cv.wait(lk, [&] { return mRequest.full || mRequest.stop; });
                if (mRequest.stop) return;
                mRequest.full = false;
            }
            {
                std::lock_guard<std::mutex> lk(mReply.m);
                mReply.full = true;
            }
            mReply.cv.notify_one();
        }
    }
    Mailbox mRequest;
    Mailbox mReply;
    std::thread mServer;
};

}  // namespace benchref

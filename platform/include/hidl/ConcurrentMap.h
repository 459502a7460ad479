#pragma once

#include <map>
#include <mutex>

namespace android {
namespace hardware {
namespace details {

// A map guarded by its own mutex. The *Locked members are for a caller that holds lock().
template <typename K, typename V>
class ConcurrentMap {
  public:
    using size_type = typename std::map<K, V>::size_type;

    void set(K&& k, V&& v) {
        std::unique_lock<std::mutex> guard(mMutex);
        setLocked(std::forward<K>(k), std::forward<V>(v));
    }
    // The value under k, or a default-made value.
    V get(const K& k) const {
        std::unique_lock<std::mutex> guard(mMutex);
        auto it = mMap.find(k);
        return it == mMap.end() ? V{} : it->second;
    }
    size_type erase(const K& k) {
        std::unique_lock<std::mutex> guard(mMutex);
        return mMap.erase(k);
    }
    size_type size() const {
        std::unique_lock<std::mutex> guard(mMutex);
        return mMap.size();
    }
    bool contains(const K& k) const {
        std::unique_lock<std::mutex> guard(mMutex);
        return mMap.count(k) != 0;
    }

    std::unique_lock<std::mutex> lock() { return std::unique_lock<std::mutex>(mMutex); }

    void setLocked(K&& k, V&& v) { mMap.insert_or_assign(std::forward<K>(k), std::forward<V>(v)); }
    // Null when absent.
    const V* getLocked(const K& k) const {
        auto it = mMap.find(k);
        return it == mMap.end() ? nullptr : &it->second;
    }
    size_type eraseLocked(const K& k) { return mMap.erase(k); }
    // Erases the entry only while it holds v.
    bool eraseIfEqualLocked(const K& k, const V& v) {
        auto it = mMap.find(k);
        if (it == mMap.end() || !(it->second == v)) return false;
        mMap.erase(it);
        return true;
    }

  private:
    mutable std::mutex mMutex;
    std::map<K, V> mMap;
};

}  // namespace details
}  // namespace hardware
}  // namespace android

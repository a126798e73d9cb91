// GoogleTest's Notification, which GoogleTest makes of std::mutex and std::condition_variable:
// the C++ library of the cross compiler's win32 thread variant (GCC 12) has neither. GoogleTest
// uses it only to start the threads of its own tests, so a flag waited on by spinning will do.
// Included before GoogleTest's headers, which then take this one (GTEST_HAS_NOTIFICATION_).
#pragma once

#include <atomic>

namespace testing::internal {

class Notification {
 public:
  Notification() = default;
  Notification(const Notification&) = delete;
  Notification& operator=(const Notification&) = delete;

  void Notify() { notified_ = true; }
  void WaitForNotification() const {
    while (!notified_) {
    }
  }

 private:
  std::atomic<bool> notified_ = false;
};

}  // namespace testing::internal

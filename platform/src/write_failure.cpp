#include "platform/write_failure.h"

#include <utility>

// Stores the message when reason is non-null, and always returns false.
bool Fail(std::string* reason, std::string message) {
  if (reason != nullptr) {
    *reason = std::move(message);
  }
  return false;
}

#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "support/Hex.h"

namespace testsupport {

// Feeds every proper prefix of a valid message, each in an exactly sized heap
// buffer, to `feed`, and expects of each: no over-read (AddressSanitizer), no
// new delivery (`deliveries` counts listener calls and callbacks together) and
// exactly one log line for the dropped message, which never shows `secret`
// when one is given.
void sweepTruncations(const std::string& name, const Bytes& message,
                      const std::function<void(const char* data, std::size_t length)>& feed,
                      const std::function<std::size_t()>& deliveries,
                      const std::string& secret = std::string());

}  // namespace testsupport

#ifndef TESTS_SUPPORT_REQUESTLOG_H
#define TESTS_SUPPORT_REQUESTLOG_H

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "support/Hex.h"

namespace testsupport {
class RecordingRequestSink;

// "module.method body" (the body in hex, left out when empty) of the requests the sink recorded from the
// index on; the index moves past them.
std::vector<std::string> takeRequestLines(const RecordingRequestSink& sink, std::size_t& nSeen);
// The reply to the latest request of that module and method; the test fails when none was sent.
void replyToLatest(RecordingRequestSink& sink, int nModule, int nMethod, const Bytes& message);
// The task module's unit-list reply (command 1): each task id with its state, a done task having done its
// one step.
Bytes taskUnitsMessage(const std::vector<std::pair<int, int>>& units);
}  // namespace testsupport

#endif

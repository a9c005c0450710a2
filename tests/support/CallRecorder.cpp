#include "support/CallRecorder.h"

namespace testsupport {

std::vector<std::string> CallRecorder::names() const
{
    std::vector<std::string> names;
    for (const Call& call : m_calls) {
        names.push_back(call.name);
    }
    return names;
}

void expectSingleCall(const CallRecorder& calls, const char* operation)
{
    ASSERT_EQ(1u, calls.size());
    EXPECT_EQ(operation, calls.names()[0]);
}

}  // namespace testsupport

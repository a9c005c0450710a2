/*
 * Copies the operation names out in call order, leaving the values behind.
 */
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

}  // namespace testsupport

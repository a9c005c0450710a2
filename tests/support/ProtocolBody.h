#pragma once

// A server message body written with the protocol's own record writers, as the server would write it.

#include <vector>

#include "CoreData/ByteCompressWriter.h"
#include "CoreNetwork/Protocol/Kernel/ProtocolValue.h"

namespace testsupport {

const size_t kProtocolBodyBufferSize = 16384;

template <class T>
std::vector<unsigned char> bodyOf(const T& vo)
{
    std::vector<char> buffer(kProtocolBodyBufferSize);
    ByteCompressWriter writer(buffer.data(), buffer.size());
    protocol::writeValue(writer, vo);
    return std::vector<unsigned char>(buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(writer.getSize()));
}

}  // namespace testsupport

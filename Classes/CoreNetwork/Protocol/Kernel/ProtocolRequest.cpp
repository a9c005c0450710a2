#include "CoreNetwork/Protocol/Kernel/ProtocolRequest.h"

#include <cstring>

#include "CoreNetwork/NetFrame.h"
#include "cocos2d.h"

namespace protocol {

PacketBuilder::PacketBuilder() : m_writer(m_aPacket + kPacketHeaderSize, kPacketSize - kPacketHeaderSize)
{
    std::memset(m_aPacket, 0, kPacketHeaderSize);
}

bool PacketBuilder::submit(const ModuleInfo& module, int method, ReplyHandler handler,
                           std::function<void()> onFailure)
{
    // The body is never described in the log: it may hold login keys and passwords.
    if (m_writer.failed()) {
        cocos2d::CCLog("%s: request %d refused: its body %s", module.name, method,
                       describeWriterError(m_writer.getError()));
        return false;
    }
    const std::size_t length = kPacketHeaderSize + m_writer.getSize();
    netframe::writeQueuedHeader(m_aPacket, static_cast<std::uint32_t>(length), module.id, method);
    submitRequest(module.id, method, m_aPacket, length, std::move(handler), std::move(onFailure));
    return true;
}

}  // namespace protocol

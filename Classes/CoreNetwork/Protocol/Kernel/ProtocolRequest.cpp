#include "CoreNetwork/Protocol/Kernel/ProtocolRequest.h"

#include <cstring>

#include "cocos2d.h"

namespace protocol {

PacketBuilder::PacketBuilder() : m_writer(m_aPacket + kPacketHeaderSize, kPacketSize - kPacketHeaderSize)
{
    std::memset(m_aPacket, 0, kPacketHeaderSize);
}

bool PacketBuilder::submit(const ModuleInfo& module, int method, ReplyHandler handler,
                           std::function<void()> second)
{
    // The body is never described in the log: it may hold login keys and passwords.
    if (m_writer.failed()) {
        cocos2d::CCLog("%s: request %d refused: its body %s", module.name, method,
                       describeWriterError(m_writer.getError()));
        return false;
    }
    const std::size_t length = kPacketHeaderSize + m_writer.getSize();
    m_aPacket[0] = static_cast<char>((length >> 24) & 0xFF);
    m_aPacket[1] = static_cast<char>((length >> 16) & 0xFF);
    m_aPacket[2] = static_cast<char>((length >> 8) & 0xFF);
    m_aPacket[3] = static_cast<char>(length & 0xFF);
    m_aPacket[4] = static_cast<char>(module.id);
    m_aPacket[5] = static_cast<char>(method);
    submitRequest(module.id, method, m_aPacket, length, std::move(handler), std::move(second));
    return true;
}

}  // namespace protocol

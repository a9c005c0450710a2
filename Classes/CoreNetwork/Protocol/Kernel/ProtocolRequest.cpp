#include "CoreNetwork/Protocol/Kernel/ProtocolRequest.h"

#include <cxxabi.h>

#include <cstdlib>
#include <cstring>

#include "CoreNetwork/Wire/NetFrame.h"
#include "CoreNetwork/Protocol/Kernel/ModuleIds.h"
#include "CCLogDetail.h"
#include "cocos2d.h"

namespace protocol {

PacketBuilder::PacketBuilder() : m_writer(m_aPacket + kPacketHeaderSize, kPacketSize - kPacketHeaderSize)
{
    std::memset(m_aPacket, 0, kPacketHeaderSize);
}

bool PacketBuilder::submit(const ModuleInfo& module, int method, const char* pszName, ReplyHandler handler,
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
    // What the player's actions ask of the server belongs in the story the log tells; the heartbeat,
    // sent on its own every few seconds, is detail.
    if (method == 0 && module.id == Module_User)
        cocos2d::CCLogDetail("%s: %s (request %d) sent", module.name, pszName, method);
    else
        cocos2d::CCLog("%s: %s (request %d) sent", module.name, pszName, method);
    submitRequest(module.id, method, m_aPacket, length, std::move(handler), std::move(onFailure));
    return true;
}

std::string requestClassName(const char* pszMangled)
{
    int nStatus = 0;
    char* pszDemangled = abi::__cxa_demangle(pszMangled, nullptr, nullptr, &nStatus);
    std::string strName = nStatus == 0 && pszDemangled ? pszDemangled : pszMangled;
    std::free(pszDemangled);
    const std::size_t nColons = strName.rfind("::");
    return nColons == std::string::npos ? strName : strName.substr(nColons + 2);
}

}  // namespace protocol

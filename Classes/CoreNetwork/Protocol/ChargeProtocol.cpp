#include "CoreNetwork/Protocol/ChargeProtocol.h"

namespace ChargeProtocol {

using protocol::on;

NotifyContainer<IMsgEvent>& msgContainer()
{
    static NotifyContainer<IMsgEvent> container;
    return container;
}

void doMessage(const char* data, std::size_t length)
{
    static const protocol::Decoder<IMsgEvent> decoder(kModule, &msgContainer,
                                                      {
                                                          on<&IMsgEvent::msgSendRechargeCrystal>(1),
                                                          on<&IMsgEvent::msgSendChargeNotice>(2),
                                                          on<&IMsgEvent::msgSendFreshPlatformInfo>(3),
                                                          on<&IMsgEvent::msgSendPushFailPayHandled>(101),
                                                      });
    decoder.decode(data, length);
}

void readChargeResultVO(ByteCompressReader& reader, ChargeResultVO& vo)
{
    protocol::readValue(reader, vo);
}

}  // namespace ChargeProtocol

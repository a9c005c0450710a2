#include "CoreNetwork/Protocol/TaskProtocol.h"

namespace TaskProtocol {

using protocol::on;

NotifyContainer<IMsgEvent>& msgContainer()
{
    static NotifyContainer<IMsgEvent> container;
    return container;
}

void doMessage(const char* data, std::size_t length)
{
    static const protocol::Decoder<IMsgEvent> decoder(
        kModule, &msgContainer,
        {
            on<&IMsgEvent::msgSendGetTaskUnitVOs>(1),
            on<&IMsgEvent::msgSendGetLastTaskUnitVO>(2),
            on<&IMsgEvent::msgSendGetAcceptableTaskIds>(3),
            on<&IMsgEvent::msgSendAcceptTask>(4),
            on<&IMsgEvent::msgSendAutoAcceptTasks>(5),
            on<&IMsgEvent::msgSendReceiveRewards>(6),
            on<&IMsgEvent::msgSendReceiveRewardAndAcceptNext>(7),
            on<&IMsgEvent::msgSendGetAppointTaskUnitVOs>(8),
            on<&IMsgEvent::msgSendPostSevenLoginTask>(9),
            on<&IMsgEvent::msgSendGetLoopTaskInfo>(10),
            on<&IMsgEvent::msgSendReceiveLoopRewards>(11),
            on<&IMsgEvent::msgSendPushTaskUnits>(101),
            on<&IMsgEvent::msgSendPushLoopTaskInfo>(102),
        });
    decoder.decode(data, length);
}

void readTaskUnitsPushVO(ByteCompressReader& reader, TaskUnitsPushVO& vo)
{
    protocol::readValue(reader, vo);
}

void readLoopTaskInfoVO(ByteCompressReader& reader, LoopTaskInfoVO& vo)
{
    protocol::readValue(reader, vo);
}

}  // namespace TaskProtocol

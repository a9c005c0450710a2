#include "CoreNetwork/Protocol/Kernel/ProtocolMessage.h"

#include "CoreData/ByteCompressReader.h"
#include "cocos2d.h"

namespace protocol {

int beginMessage(const ModuleInfo& module, ByteCompressReader& reader)
{
    const unsigned char command = reader.readByte();
    if (reader.failed()) {
        cocos2d::CCLog("%s: empty message without a command byte, dropped", module.name);
        return -1;
    }
    return command;
}

ReplyStart beginReply(const ModuleInfo& module, int method, ByteCompressReader& reader)
{
    const int command = beginMessage(module, reader);
    if (command < 0) {
        return ReplyStart::Malformed;
    }
    if (command != method) {
        cocos2d::CCLog("%s: reply %d does not answer request %d, handed to the module decoder", module.name,
                       command, method);
        return ReplyStart::Mismatch;
    }
    return ReplyStart::Matches;
}

void logDroppedMessage(const ModuleInfo& module, int command, std::size_t length)
{
    cocos2d::CCLog("%s: message %d of %zu bytes ends inside its value, dropped", module.name, command,
                   length);
}

void logIgnoredCommand(const ModuleInfo& module, int command)
{
    cocos2d::CCLog("%s: command %d is not handled, ignored", module.name, command);
}

}  // namespace protocol

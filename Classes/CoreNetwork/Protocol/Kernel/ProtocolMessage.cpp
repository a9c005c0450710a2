/*
 * Takes the command byte off a message and logs messages, replies and commands that cannot be
 * used, naming module and number but no content.
 */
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
    // Widened from an unsigned byte, a command is 0 to 255: 0xFF gives 255, never the -1 of an
    // empty message.
    return command;
}

void logDroppedMessage(const ModuleInfo& module, int command, const ByteCompressReader& reader)
{
    // Asked first, because any other failure is logged as an early end.
    if (reader.isOverBudget()) {
        cocos2d::CCLog("%s: message %d of %zu bytes claims more memory than its size allows, dropped",
                       module.name, command, reader.getLength());
        return;
    }
    cocos2d::CCLog("%s: message %d of %zu bytes ends inside its value, dropped", module.name, command,
                   reader.getLength());
}

void logKeptState(const ModuleInfo& module, int method)
{
    // The number comes from the request, so even a reply without a command byte can be named.
    cocos2d::CCLog("%s: the reply to request %d could not be read; what the screen shows stays", module.name,
                   method);
}

void logIgnoredCommand(const ModuleInfo& module, int command)
{
    cocos2d::CCLog("%s: command %d is not handled, ignored", module.name, command);
}

}  // namespace protocol

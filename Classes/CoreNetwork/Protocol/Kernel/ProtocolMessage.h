#pragma once

#include <cstddef>

#include "CoreNetwork/Protocol/Kernel/ModuleInfo.h"

class ByteCompressReader;

namespace protocol {

// Reads the command byte that opens a message. An empty message is logged as
// dropped and gives -1.
int beginMessage(const ModuleInfo& module, ByteCompressReader& reader);

enum class ReplyStart
{
    Matches,
    // The command is not the request's method: logged, handed to DoMessage.
    Mismatch,
    // Empty message: logged and dropped.
    Malformed,
};

// Reads a reply's command byte and checks it against the request's method.
ReplyStart beginReply(const ModuleInfo& module, int method, ByteCompressReader& reader);

// The message's value ended early: logged with module and command, dropped.
// Never the bytes themselves: they may hold login keys.
void logDroppedMessage(const ModuleInfo& module, int command, std::size_t length);

// A command the module does not handle.
void logIgnoredCommand(const ModuleInfo& module, int command);

}  // namespace protocol

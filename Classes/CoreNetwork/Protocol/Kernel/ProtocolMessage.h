#pragma once

#include <cstddef>

#include "CoreNetwork/Protocol/Kernel/ModuleInfo.h"

class ByteCompressReader;

namespace protocol {

// Reads the command byte that opens a message. An empty message is logged as
// dropped and gives -1.
int beginMessage(const ModuleInfo& module, ByteCompressReader& reader);

// The message's value could not be read (it ended early, or its lists claimed
// more than its allocation budget): logged with module and command, dropped.
// Never the bytes themselves: they may hold login keys.
void logDroppedMessage(const ModuleInfo& module, int command, const ByteCompressReader& reader);

// The reply to a request of a screen that only shows data could not be read:
// the screen keeps what it showed.
void logKeptState(const ModuleInfo& module, int method);

// A command the module does not handle.
void logIgnoredCommand(const ModuleInfo& module, int command);

}  // namespace protocol

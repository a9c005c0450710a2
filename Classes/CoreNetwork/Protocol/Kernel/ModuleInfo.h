#pragma once

#include <cstddef>

class ByteCompressReader;

namespace protocol {

// What the kernel knows of a server module: its id on the wire and the name
// that its log lines carry.
struct ModuleInfo
{
    int id;
    const char* name;
};

// Reads the command byte that opens a message. An empty message is logged as
// dropped and gives -1.
int beginMessage(const ModuleInfo& module, ByteCompressReader& reader);

// The message's value ended early: logged with module and command, dropped.
void logDroppedMessage(const ModuleInfo& module, int command, std::size_t length);

// A command the module does not handle.
void logIgnoredCommand(const ModuleInfo& module, int command);

}  // namespace protocol

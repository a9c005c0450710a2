#pragma once

namespace protocol {

// What the kernel knows of a server module: its id on the wire and the name
// that its log lines carry.
struct ModuleInfo
{
    int id;
    const char* name;
};

}  // namespace protocol

#pragma once

#include <cstddef>
#include <initializer_list>
#include <vector>

#include "Common/Notify.h"
#include "CoreData/ByteCompressReader.h"
#include "CoreNetwork/Protocol/Kernel/DecodedValue.h"
#include "CoreNetwork/Protocol/Kernel/ModuleInfo.h"
#include "CoreNetwork/Protocol/Kernel/ProtocolMessage.h"
#include "CoreNetwork/Protocol/Kernel/ProtocolValue.h"

namespace protocol {

// Splits a listener operation `void (I::*)(const T&)` into its interface and
// value type, so a decoder entry names the operation alone.
template <class Op>
struct ListenerOp;
template <class I, class T>
struct ListenerOp<void (I::*)(const T&)>
{
    using Interface = I;
    using Value = T;
};

template <class I>
struct DecoderEntry
{
    int command;
    // Reads the value and notifies; false when the message ended early.
    bool (*decode)(ByteCompressReader& reader, NotifyContainer<I>& listeners);
};

template <auto Op>
bool decodeAndNotify(ByteCompressReader& reader,
                     NotifyContainer<typename ListenerOp<decltype(Op)>::Interface>& listeners)
{
    using Interface = typename ListenerOp<decltype(Op)>::Interface;
    DecodedValue<typename ListenerOp<decltype(Op)>::Value> value;
    if (!value.read(reader)) {
        return false;
    }
    const auto& decoded = value.get();
    listeners.notifyInterface([&decoded](Interface* listener) { (listener->*Op)(decoded); });
    return true;
}

// One line of a module's decoder: `protocol::on<&IMsgEvent::msgSendSelect>(3)`.
// The value type is taken from the operation, so it cannot disagree with it.
template <auto Op>
DecoderEntry<typename ListenerOp<decltype(Op)>::Interface> on(int command)
{
    return {command, &decodeAndNotify<Op>};
}

// A module's `doMessage`: reads the command byte, decodes the value of that
// command and hands it to every listener of the module. A message that ends
// inside its value is logged with module and command and reaches nobody; a
// command not in the table is logged and ignored. Either way decode gives
// false, so a request that waited for the message hears of its failure.
template <class I>
class Decoder
{
public:
    using Container = NotifyContainer<I>& (*)();

    Decoder(const ModuleInfo& module, Container container, std::initializer_list<DecoderEntry<I>> entries)
        : m_module(module), m_container(container), m_entries(entries)
    {
    }

    bool decode(const char* data, std::size_t length) const
    {
        ByteCompressReader reader(data, length);
        const int command = beginMessage(m_module, reader);
        if (command < 0) {
            return false;
        }
        for (const DecoderEntry<I>& entry : m_entries) {
            if (entry.command == command) {
                if (!entry.decode(reader, m_container())) {
                    logDroppedMessage(m_module, command, reader);
                    return false;
                }
                return true;
            }
        }
        logIgnoredCommand(m_module, command);
        return false;
    }

    // The commands of the table, in its order.
    std::vector<int> commands() const
    {
        std::vector<int> commands;
        for (const DecoderEntry<I>& entry : m_entries) commands.push_back(entry.command);
        return commands;
    }

private:
    const ModuleInfo& m_module;
    Container m_container;
    std::vector<DecoderEntry<I>> m_entries;
};

}  // namespace protocol

// Defines, inside a module's namespace, the module's listener list `msgContainer()`, its decoder
// `doMessage(data, length)` and the list of the commands it reads `decodedCommands()` from its listener
// interface and its braced table, one `on<&I::op>(command)` line per command (the table's commas pass
// through the variable arguments). The module's `kModule` names it in the log.
#define PROTOCOL_DECODER(Listener, ...)                                                        \
    NotifyContainer<Listener>& msgContainer()                                                  \
    {                                                                                          \
        /* Never destroyed: listeners leave it from destructors that run at exit. */           \
        static NotifyContainer<Listener>* container = new NotifyContainer<Listener>();         \
        return *container;                                                                     \
    }                                                                                          \
    static const protocol::Decoder<Listener>& moduleDecoder()                                  \
    {                                                                                          \
        using protocol::on;                                                                    \
        static const protocol::Decoder<Listener> decoder(kModule, &msgContainer, __VA_ARGS__); \
        return decoder;                                                                        \
    }                                                                                          \
    bool doMessage(const char* data, std::size_t length)                                       \
    {                                                                                          \
        return moduleDecoder().decode(data, length);                                           \
    }                                                                                          \
    std::vector<int> decodedCommands()                                                         \
    {                                                                                          \
        return moduleDecoder().commands();                                                     \
    }

// The decoder of a module whose listener comes from its list of messages (ProtocolListener.h): one
// table line per entry, in the list's order, each command taken where the list takes it.
#define PROTOCOL_DECODER_ENTRY_REPLY(Request) on<&ModuleListener::msg##Request>(Request::kMethod),
#define PROTOCOL_DECODER_ENTRY_MESSAGE(Name, Command, Type) on<&ModuleListener::msgSend##Name>(Command),
#define PROTOCOL_MODULE_DECODER(Messages) \
    PROTOCOL_DECODER(ModuleListener, {Messages(PROTOCOL_DECODER_ENTRY_REPLY, PROTOCOL_DECODER_ENTRY_MESSAGE)})

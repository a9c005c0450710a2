#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <typeinfo>
#include <utility>

#include "CoreData/ByteCompressReader.h"
#include "CoreData/ByteCompressWriter.h"
#include "CoreNetwork/Wire/NetFrame.h"
#include "CoreNetwork/Protocol/Kernel/DecodedValue.h"
#include "CoreNetwork/Protocol/Kernel/ModuleInfo.h"
#include "CoreNetwork/Protocol/Kernel/ProtocolMessage.h"
#include "CoreNetwork/Protocol/Kernel/ProtocolValue.h"
#include "CoreNetwork/Protocol/Kernel/RequestSink.h"

namespace protocol {

// A request packet, laid out as netframe::writeQueuedHeader describes.
const std::size_t kPacketSize = 10240;
const std::size_t kPacketHeaderSize = netframe::kRequestHeaderSize;

// The packet of one request, built on the stack. The body is written through a
// bounded writer; submit() refuses and logs a body that did not fit or held a
// string or list too long for its count, so nothing corrupt is ever queued.
class PacketBuilder
{
public:
    PacketBuilder();
    PacketBuilder(const PacketBuilder&) = delete;
    PacketBuilder& operator=(const PacketBuilder&) = delete;

    ByteCompressWriter& body() { return m_writer; }
    // Returns false when the request was refused. The name is the request class's, for the log.
    bool submit(const ModuleInfo& module, int method, const char* pszName, ReplyHandler handler,
                std::function<void()> onFailure);

private:
    char m_aPacket[kPacketSize];
    ByteCompressWriter m_writer;
};

// The class name of a request type without its namespace ("SendGetNowBuyCount"), from its type's
// mangled name.
std::string requestClassName(const char* pszMangled);

// The reply handler of one request: decodes the reply for the callback, or,
// with no callback, leaves the message to the module's listeners. The network
// controller hands it only the reply that answers its request (module and
// method matched there). A reply that cannot be read reaches the failure
// callback instead, so the sender never waits for a reply that was dropped.
template <class Reply>
ReplyHandler makeReplyHandler(const ModuleInfo& module, int method, std::function<void(const Reply&)> onReply,
                              std::function<void()> onFailure = nullptr)
{
    return [&module, method, onReply = std::move(onReply), onFailure = std::move(onFailure)](
               const char* data, std::size_t length) {
        if (!onReply) {
            return false;
        }
        ByteCompressReader reader(data, length);
        if (beginMessage(module, reader) < 0) {
            if (onFailure) onFailure();
            return true;
        }
        DecodedValue<Reply> value;
        if (!value.read(reader)) {
            logDroppedMessage(module, method, reader);
            if (onFailure) onFailure();
            return true;
        }
        onReply(value.get());
        return true;
    };
}

// Base of every request class `Send...`: the derived class holds the body's
// fields, named with PROTOCOL_FIELDS (none for an empty body), and inherits the
// three calling forms of send.
template <class Self, const ModuleInfo& Module, int Method, class Reply>
class Request
{
public:
    using ReplyType = Reply;
    using ReplyCallback = std::function<void(const Reply&)>;
    static const int kMethod = Method;

    // onFailure runs instead of onReply when the reply came but could not be
    // read; a sender whose screen only shows data logs there and keeps what it
    // shows. Without one the failure is the network's (fail()): the game
    // waited for the reply and cannot go on without it.
    void send(ReplyCallback onReply, std::function<void()> onFailure) const
    {
        if (!onFailure) onFailure = &Self::fail;
        PacketBuilder packet;
        writeFields(packet.body(), static_cast<const Self&>(*this));
        packet.submit(Module, Method, name(), makeReplyHandler<Reply>(Module, Method, std::move(onReply), onFailure),
                      onFailure);
    }
    void send(ReplyCallback onReply) const { send(std::move(onReply), std::function<void()>()); }
    // Without a callback the reply reaches the module's listeners; one they
    // cannot read fails as above.
    void send() const { send(ReplyCallback()); }

    // For a screen that only shows what the reply holds (a list, a count): a
    // reply that cannot be read is logged, the screen keeps what it showed and
    // the connection goes on.
    void sendForDisplay(ReplyCallback onReply = ReplyCallback()) const
    {
        send(std::move(onReply), [] { logKeptState(Module, Method); });
    }

    // The reply came but its sender cannot go on with it (it could not be
    // read, or it leaves a waiting sequence stuck): the network's failure.
    static void fail() { failReply(Module.id, Method); }

    // The request's class name, which the log shows beside its module.
    static const char* name()
    {
        static const std::string strName = requestClassName(typeid(Self).name());
        return strName.c_str();
    }

    // An empty body; request classes with fields hide this with PROTOCOL_FIELDS.
    template <class F>
    void fields(F&& visit) const
    {
        visit();
    }
};

// A request whose body several methods of a module share (a player id, a page
// of places): the body is one structure with its PROTOCOL_FIELDS, named once.
template <class Self, const ModuleInfo& Module, int Method, class Reply, class Body>
class RequestWithBody : public Request<Self, Module, Method, Reply>, public Body
{
public:
    using Body::fields;
};

}  // namespace protocol

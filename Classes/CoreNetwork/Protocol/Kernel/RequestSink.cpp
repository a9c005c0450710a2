#include "CoreNetwork/Protocol/Kernel/RequestSink.h"

#include <utility>

#include "CoreNetwork/Wire/NetFrame.h"
#include "cocos2d.h"

namespace protocol {

namespace {

RequestSink& installedSink()
{
    // Never destroyed: the network controller, a process-wide singleton,
    // takes itself out of it from its destructor at exit.
    static RequestSink* sink = new RequestSink();
    return *sink;
}

ReplyFailure& installedFailure()
{
    // Never destroyed, as the sink.
    static ReplyFailure* failure = new ReplyFailure();
    return *failure;
}

}  // namespace

bool answersRequest(int requestModule, int requestMethod, int module, int command)
{
    return command < netframe::kFirstPushCommand && module == requestModule && command == requestMethod;
}

RequestSink setRequestSink(RequestSink sink)
{
    RequestSink previous = std::move(installedSink());
    installedSink() = std::move(sink);
    return previous;
}

ReplyFailure setReplyFailure(ReplyFailure failure)
{
    ReplyFailure previous = std::move(installedFailure());
    installedFailure() = std::move(failure);
    return previous;
}

void failReply(int module, int method)
{
    // Without a network controller there is no connection to give up; the reason was logged where the
    // reply failed.
    const ReplyFailure& failure = installedFailure();
    if (failure) failure(module, method);
}

void submitRequest(int module, int method, const char* packet, std::size_t length, ReplyHandler handler,
                   std::function<void()> onFailure)
{
    const RequestSink& sink = installedSink();
    if (!sink) {
        cocos2d::CCLog("protocol: no network controller for request %d of module %d, dropped", method,
                       module);
        return;
    }
    sink(module, method, packet, length, std::move(handler), std::move(onFailure));
}

}  // namespace protocol

// Decoding of the task, chat, friend, VIP, charge, mail, rank and notice
// modules: every hand-computed vector reaches its one listener operation as the
// value it describes, and a reply reaches its request's callback alone.
#include <gtest/gtest.h>

#include "SocialModuleCases.h"
#include "support/ModuleRouting.h"
#include "support/RecordingRequestSink.h"

using testsupport::CallRecorder;
using testsupport::RecordingRequestSink;

namespace {

// Serves listeners and reply callbacks alike, because sendRequest records a reply under the same
// operation name. The size assertion comes first because the name and the check both read call 0.
void expectOneCall(const CallRecorder& calls, const DecodeVector& vector)
{
    ASSERT_EQ(1u, calls.size());
    EXPECT_EQ(vector.operation, calls.names()[0]);
    vector.check(calls);
}

TEST(SocialDecode, EveryVectorReachesItsListenerOperation)
{
    forEachVector([](const ModuleCase& module, const DecodeVector& vector) {
        // The listener must be kept in a local variable, since it is registered only while it
        // lives.
        auto listener = module.listen();
        testsupport::expectPushDecodes(
            module.moduleId, vector.message, *listener,
            [&vector](const CallRecorder& calls) { expectOneCall(calls, vector); });
    });
}

TEST(SocialDecode, ReplyWithCallbackReachesOnlyTheCallbackWithTheSameValue)
{
    forEachReplyVector([](const ModuleCase& module, const DecodeVector& vector) {
        auto listener = module.listen();
        RecordingRequestSink sink;
        CallRecorder callback;
        // The sink is already in place to capture this request. The callback recorder is passed as
        // a raw pointer and must stay alive until the reply has been delivered.
        vector.sendRequest(&callback, vector.operation);
        ASSERT_EQ(1u, sink.requests().size());
        EXPECT_EQ(module.moduleId, sink.last().module);
        // Index 0 is the request just sent. True means its callback took the reply, so the
        // listener must stay empty.
        EXPECT_TRUE(sink.deliverReply(0, vector.message));
        expectOneCall(callback, vector);
        EXPECT_TRUE(listener->empty());
    });
}

TEST(SocialDecode, ReplyWithoutCallbackReachesOnlyTheListeners)
{
    forEachReplyVector([](const ModuleCase& module, const DecodeVector& vector) {
        auto listener = module.listen();
        RecordingRequestSink sink;
        // A null recorder sends the request with an empty callback, so the same reply returns
        // false and goes to the listener instead.
        vector.sendRequest(nullptr, vector.operation);
        EXPECT_FALSE(sink.deliverReply(0, vector.message));
        expectOneCall(*listener, vector);
    });
}

TEST(SocialDecode, CommandsTheModuleDoesNotHandleNotifyNobody)
{
    for (const ModuleCase& module : socialModuleCases()) {
        SCOPED_TRACE(module.name);
        auto listener = module.listen();
        // The lambda captures the listener by reference and reads its size when called, so calls
        // recorded during delivery are counted.
        testsupport::expectCommandsNotifyNobody(module.moduleId, module.ignoredCommands,
                                                testsupport::Bytes{0x01},
                                                [&listener] { return listener->size(); });
    }
}

}  // namespace

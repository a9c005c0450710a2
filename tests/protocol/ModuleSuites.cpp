// The suites every server module runs through, over the module cases that the
// files under modules/ register: each hand-computed message decodes as its
// record, a reply reaches its request's callback alone, commands outside the
// decoder's table reach nobody, every proper prefix is dropped, a seeded sweep
// of random messages stays within its bytes, and each request is its packet.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "ModuleCase.h"
#include "support/ModuleTruncationSweep.h"
#include "support/RandomSweep.h"
#include "support/RecordingRequestSink.h"
#include "testing/LogCapture.h"

using testsupport::RecordingRequestSink;

namespace protocoltest {
namespace {

class ModuleSuite : public testing::TestWithParam<const ModuleCase*>
{
protected:
    const ModuleCase& module() const { return *GetParam(); }

    // Calls `visit` for every vector, traced with its name; with `repliesOnly`
    // for those that answer a request class.
    template <class Visit>
    void forEachVector(Visit visit, bool repliesOnly = false) const
    {
        for (const DecodeVector& vector : module().vectors) {
            if (repliesOnly && !vector.request) continue;
            SCOPED_TRACE(std::string(module().module.name) + ": " + vector.name);
            visit(vector);
        }
    }

    bool decodes(int command) const
    {
        const std::vector<int> commands = module().decodedCommands();
        return std::find(commands.begin(), commands.end(), command) != commands.end();
    }
};

// Exactly one call, of the vector's operation, with the value it describes.
void expectTheVectorsCall(const CallRecorder& calls, const DecodeVector& vector)
{
    ASSERT_EQ(1u, calls.size());
    EXPECT_EQ(vector.operation, calls.names()[0]);
    vector.check(calls);
}

TEST_P(ModuleSuite, EveryVectorDecodesAsItsRecord)
{
    forEachVector([this](const DecodeVector& vector) {
        EveryModuleListening listeners;
        cocos2d::testing::LogCapture log;
        RecordingRequestSink::deliverPush(module().module.id, vector.message);
        expectTheVectorsCall(listeners.of(module().module.id), vector);
        EXPECT_EQ(1u, listeners.totalCalls());
        EXPECT_TRUE(log.lines().empty()) << log.joined();
    });
}

TEST_P(ModuleSuite, ReplyWithCallbackReachesOnlyTheCallback)
{
    forEachVector(
        [this](const DecodeVector& vector) {
            auto listener = module().listen();
            RecordingRequestSink sink;
            CallRecorder callback;
            vector.request(&callback, vector.operation);
            ASSERT_EQ(1u, sink.requests().size());
            EXPECT_EQ(module().module.id, sink.last().module);
            EXPECT_EQ(vector.message[0], sink.last().method);
            EXPECT_TRUE(sink.deliverReply(0, vector.message));
            expectTheVectorsCall(callback, vector);
            EXPECT_TRUE(listener->empty());
        },
        true);
}

TEST_P(ModuleSuite, ReplyWithoutCallbackReachesOnlyTheListeners)
{
    forEachVector(
        [this](const DecodeVector& vector) {
            auto listener = module().listen();
            RecordingRequestSink sink;
            vector.request(nullptr, vector.operation);
            EXPECT_FALSE(sink.deliverReply(0, vector.message));
            expectTheVectorsCall(*listener, vector);
        },
        true);
}

// An all-zero value is a valid message of every shape (absent record, empty
// list, zero number), so each command of the table reaches one operation.
TEST_P(ModuleSuite, EveryDecodedCommandReachesOneOperation)
{
    const std::vector<int> commands = module().decodedCommands();
    ASSERT_FALSE(commands.empty());
    for (int command : commands) {
        SCOPED_TRACE("command " + std::to_string(command));
        auto listener = module().listen();
        RecordingRequestSink::deliverPush(module().module.id, Bytes{static_cast<unsigned char>(command), 0x00});
        EXPECT_EQ(1u, listener->size());
    }
}

TEST_P(ModuleSuite, CommandsOutsideTheDecoderReachNobody)
{
    auto listener = module().listen();
    for (int command = 0; command < 256; ++command) {
        if (decodes(command)) continue;
        SCOPED_TRACE("command " + std::to_string(command));
        cocos2d::testing::LogCapture log;
        RecordingRequestSink::deliverPush(module().module.id,
                                          Bytes{static_cast<unsigned char>(command), 0x01, 0x01, 0x01});
        EXPECT_TRUE(listener->empty());
        EXPECT_EQ(1u, log.lines().size()) << log.joined();
        EXPECT_EQ(1, log.count("command " + std::to_string(command) + " is not handled")) << log.joined();
    }
}

TEST_P(ModuleSuite, DecoderDropsEveryProperPrefix)
{
    auto listener = module().listen();
    forEachVector([this, &listener](const DecodeVector& vector) {
        testsupport::sweepDecoderTruncations(
            vector.name, module().module.id, vector.message, [&listener] { return listener->size(); },
            vector.secret);
    });
}

TEST_P(ModuleSuite, ReplyHandlerDropsEveryProperPrefix)
{
    auto listener = module().listen();
    forEachVector(
        [&listener](const DecodeVector& vector) {
            // The callback records into its own recorder, counted with the listener's calls.
            CallRecorder callback;
            testsupport::sweepReplyTruncations(
                vector.name, vector.message,
                [&callback, &vector](std::function<void()>) { vector.request(&callback, vector.operation); },
                [&listener, &callback] { return listener->size() + callback.size(); }, vector.secret);
        },
        true);
}

// Whatever the bytes say, a message is decoded for one listener call or
// dropped with one log line, never read past its end, and allocates no more
// than its bytes back.
TEST_P(ModuleSuite, RandomMessagesAreOneCallOrOneLogLine)
{
    testsupport::RandomSweepConfig config;
    config.name = module().module.name;
    config.seed = 0x5EED0000u + static_cast<std::uint32_t>(module().module.id);
    config.count = 100000;
    config.commands = module().decodedCommands();
    for (const DecodeVector& vector : module().vectors) {
        config.seeds.push_back(vector.message);
    }
    ASSERT_FALSE(config.seeds.empty());
    auto listener = module().listen();
    const testsupport::RandomSweepStats stats =
        testsupport::sweepModuleRandomMessages(config, module().module.id, *listener);
    EXPECT_EQ(config.count, stats.buffers);
    EXPECT_EQ(0u, stats.notOneOutcome) << stats.firstNotOneOutcome;
    // A sweep whose messages all failed at their first bytes, or all decoded,
    // would prove little.
    EXPECT_GT(stats.delivered, config.count / 10);
    EXPECT_GT(stats.logLines, config.count / 10);
}

TEST_P(ModuleSuite, EveryRequestIsItsPacket)
{
    if (module().requests.empty()) {
        GTEST_SKIP() << module().module.name << " has no requests: the client sends this module nothing";
    }
    testsupport::expectRequestPacketRows(module().requests);
}

INSTANTIATE_TEST_SUITE_P(EachModule, ModuleSuite,
                         testing::ValuesIn([] {
                             std::vector<const ModuleCase*> cases;
                             for (const ModuleCase& module : moduleCases()) cases.push_back(&module);
                             return cases;
                         }()),
                         [](const testing::TestParamInfo<const ModuleCase*>& info) {
                             return std::string(info.param->module.name);
                         });

}  // namespace
}  // namespace protocoltest

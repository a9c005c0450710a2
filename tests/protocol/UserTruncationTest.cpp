// Every proper prefix of every module-1 vector, through the decoder and
// through the reply handler of its request: nothing is over-read, nobody is
// told, and each dropped message is one log line without its secrets.
#include <gtest/gtest.h>

#include "CoreNetwork/Message.h"
#include "UserDecodeVectors.h"
#include "support/ModuleTruncationSweep.h"
#include "support/RecordingUserListener.h"

using testsupport::RecordingUserListener;

namespace {

TEST(UserTruncation, DecoderDropsEveryProperPrefix)
{
    RecordingUserListener listener;
    for (const UserDecodeVector& vector : userDecodeVectors()) {
        testsupport::sweepDecoderTruncations(
            vector.name, Module_User, vector.message, [&listener] { return listener.size(); }, vector.secret);
    }
}

TEST(UserTruncation, ReplyHandlerDropsEveryProperPrefix)
{
    RecordingUserListener listener;
    for (const UserDecodeVector& vector : userDecodeVectors()) {
        if (!vector.sendRequest) continue;
        testsupport::sweepReplyTruncations(
            vector.name, vector.message, vector.sendRequest, [&listener] { return listener.size(); },
            vector.secret);
    }
}

}  // namespace

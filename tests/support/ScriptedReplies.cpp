#include "support/ScriptedReplies.h"

namespace testsupport {

namespace {

const std::size_t kBodyCapacity = 4096;

}  // namespace

ReplyBody::ReplyBody() : m_buffer(kBodyCapacity), m_writer(m_buffer.data(), m_buffer.size()) {}

ReplyBody& ReplyBody::int8(signed char value)
{
    m_writer.writeInt8(value);
    return *this;
}

ReplyBody& ReplyBody::int32(int value)
{
    m_writer.writeInt32(value);
    return *this;
}

ReplyBody& ReplyBody::int64(long long value)
{
    m_writer.writeInt64(value);
    return *this;
}

ReplyBody& ReplyBody::string(const std::string& text)
{
    m_writer.writeString(text);
    return *this;
}

ReplyBody& ReplyBody::count(std::size_t count)
{
    m_writer.writeCount(count);
    return *this;
}

Bytes ReplyBody::bytes() const
{
    return Bytes(m_buffer.begin(), m_buffer.begin() + m_writer.getSize());
}

Bytes accountReply(int result, const std::string& userName)
{
    // present, userName, roles, result, loginKey; a role: present, value1,
    // playerId, value2, roleName, value3, value4
    return ReplyBody()
        .int8(1)
        .string(userName)
        .count(1)
        .int8(1)
        .int32(1)
        .int64(kScriptedRoleId)
        .int32(1)
        .string(kScriptedRoleName)
        .int32(0)
        .int32(0)
        .int32(result)
        .string("")
        .bytes();
}

Bytes bindPlayerReply(long long serverMilliseconds, int result)
{
    // present, serverTime, result, timeZoneDiff
    return ReplyBody().int8(1).int64(serverMilliseconds).int32(result).int32(0).bytes();
}

Bytes heartBeatReply(long long serverMilliseconds)
{
    return ReplyBody().int64(serverMilliseconds).bytes();
}

Bytes kickOffBody(int code)
{
    return ReplyBody().int32(code).bytes();
}

}  // namespace testsupport

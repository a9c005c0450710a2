/*
 * Plays the chat side of the scripted server. chatLineText packs a line into symbols, frames them
 * with a length and a check and encodes the result in Base64; chatInfoBody puts that text into a
 * chat record. scriptChat registers the answers: the opening lines with a notice, plain
 * acceptances, the echo of a sent line with another player's reply, and the item the lines link
 * to.
 */
#include "support/ChatScript.h"

#include <vector>

#include "CoreData/Base64.h"
#include "CoreNetwork/Protocol/Kernel/ModuleIds.h"
#include "support/RequestShapes.h"
#include "support/ScriptedReplies.h"

namespace testsupport {

namespace {
// Same number as kPushNotice but sent under Module_Chat, where the other goes under Module_Notice;
// the module tells them apart.
const int kPushToOnline = 101;
const int kPushNotice = 101;
const int kChatBoxNotice = 1;
const int kLinkedItem = 1001;

// Little-endian fields of the symbol data.
class SymbolBytes
{
public:
    SymbolBytes& int8(int value)
    {
        m_bytes.push_back(static_cast<unsigned char>(value));
        return *this;
    }
    // Low byte first: 0x1234 is stored as 0x34, 0x12. The wider writers build on this one, so the
    // order holds for them too.
    SymbolBytes& int16(int value) { return int8(value & 0xFF).int8((value >> 8) & 0xFF); }
    SymbolBytes& int32(long long value) { return int16(static_cast<int>(value & 0xFFFF)).int16(static_cast<int>((value >> 16) & 0xFFFF)); }
    SymbolBytes& int64(long long value) { return int32(value & 0xFFFFFFFFLL).int32((value >> 32) & 0xFFFFFFFFLL); }
    SymbolBytes& text(const std::string& strText)
    {
        // The length takes 16 bits, so a text may have at most 65535 bytes.
        int16(static_cast<int>(strText.size()));
        m_bytes.insert(m_bytes.end(), strText.begin(), strText.end());
        return *this;
    }
    const Bytes& bytes() const { return m_bytes; }

private:
    Bytes m_bytes;
};

// Each byte is mixed in, multiplied and cut to 16 bits, so the order of bytes matters. For the
// single byte 0x02: 2306 ^ 2 = 2304, times 101 = 232704, of which the low 16 bits are 36096.
unsigned short checkOf(const Bytes& bytes)
{
    unsigned int nHash = 2306;
    for (unsigned char byte : bytes) nHash = ((nHash ^ byte) * 101u) & 0xFFFFu;
    return static_cast<unsigned short>(nHash);
}

// The item query's answer: the linked stack (present, package 0, base id, count, no expiry, no flag,
// grid 0, id).
Bytes linkedItemReply()
{
    // Ends with the goods id used in the chat lines, so a query for their link gets the matching
    // stack.
    return ReplyBody().count(1).int8(1).int8(1).int8(0).int32(kLinkedItem).int32(2).int64(0).int8(0).int32(0).int64(
        kChatLinkedGoods).bytes();
}

std::vector<ScriptedChatLine> openingLines()
{
    return {{20001, "Brann", "Anyone for the tower tonight?"},
            {20002, "Cleo", "Look what dropped:", kChatLinkedGoods},
            {20003, "Dorn", "Welcome, new heroes!"}};
}

Bytes chatBoxNotice(long long serverMilliseconds)
{
    // The notice's two times fall 86,400,000 ms after and before the server's now, so now lies
    // between them.
    const long long day = 24LL * 3600 * 1000;
    return ReplyBody()
        .int8(1)
        .int64(serverMilliseconds + day)
        .int64(9)
        .int32(0)
        .string("Be kind in the world chat.")
        .int32(1)
        .int64(serverMilliseconds - day)
        .string("Chat")
        .int32(kChatBoxNotice)
        .bytes();
}
}  // namespace

std::string chatLineText(const ScriptedChatLine& line)
{
    SymbolBytes symbols;
    // Head: its text, kind, writer id, VIP, value, writer name, receiver name, receiver id.
    const auto head = [&symbols](const ScriptedHead& h) {
        symbols.int8(4).text("").int8(h.kind).int64(h.writerId).int16(0).int16(0).text(h.writer).text(h.receiver).int64(
            h.receiverId);
    };
    // Each symbol opens with its kind byte: 4 head, 1 text, 2 goods, 3 emoticon. The order written
    // here is the order in the line.
    if (line.withHead) head({line.headKind, line.writerId, line.writer, 0, ""});
    symbols.int8(1).text(line.text);
    for (const ScriptedHead& h : line.headsAfterText) head(h);
    // Goods link: quality - 1, id, kind 0 (item), name.
    if (line.goodsId != 0)
        symbols.int8(2).int8(line.goodsQualityIndex).int64(line.goodsId).int32(0).text(line.goodsName);
    for (int nIndex : line.emoticons) symbols.int8(3).int8(nIndex);
    SymbolBytes data;
    // The length is known only once all symbols are written, hence the second buffer.
    data.int16(static_cast<int>(symbols.bytes().size()));
    Bytes payload = data.bytes();
    payload.insert(payload.end(), symbols.bytes().begin(), symbols.bytes().end());
    // The check covers length and symbols but not itself, so it is computed before being put in
    // front, low byte first. A headless line "Hi" has 5 symbol bytes, 7 with the length and 9 with
    // the check, which Base64 turns into 12 characters.
    const unsigned short nCheck = checkOf(payload);
    payload.insert(payload.begin(), {static_cast<unsigned char>(nCheck & 0xFF), static_cast<unsigned char>(nCheck >> 8)});
    return base64_encode(payload.data(), static_cast<unsigned int>(payload.size()));
}

Bytes chatInfoBody(const std::string& strContent, int nChatType, long long llWriterId, const std::string& strWriter)
{
    return ReplyBody().int8(1).int32(nChatType).string(strContent).int64(llWriterId).string(strWriter).int64(0).string("").bytes();
}

Bytes chatInfoBody(const ScriptedChatLine& line)
{
    return chatInfoBody(chatLineText(line), 1, line.writerId, line.writer);
}

void scriptChat(ScriptedGameServer& server,
                const std::function<ScriptedGameServer::Responder(ScriptedGameServer::Responder)>& wrap)
{
    // wrap is called without a test for empty, so callers must pass one; an empty std::function
    // would throw.
    server.on(Module_Chat, 4, wrap([](const ClientFrame& request, ServerOutput& out) {
        ReplyBody lines;
        // The count must match the records appended after it, so both come from openingLines.
        lines.count(openingLines().size());
        Bytes body = lines.bytes();
        for (const ScriptedChatLine& line : openingLines()) {
            const Bytes record = chatInfoBody(line);
            body.insert(body.end(), record.begin(), record.end());
        }
        out.frame(request.module, request.method, body);
        out.frame(Module_Notice, kPushNotice, chatBoxNotice(serverNowMilliseconds()));
    }));
    server.on(Module_Chat, 5, wrap(ScriptedGameServer::replyWith(resultReply(0))));
    server.on(Module_Chat, 2, wrap(ScriptedGameServer::replyWith(resultReply(0))));
    // A sent line is accepted and goes out to the world from the role; another player answers.
    server.on(Module_Chat, 1, wrap([](const ClientFrame& request, ServerOutput& out) {
        // The acceptance goes out before the pushes, so the sender has its answer ahead of its own
        // line.
        out.frame(request.module, request.method, resultReply(0));
        std::vector<std::string> fields;
        // An empty return is taken as a body that fits the shape. Fields arrive as text, hence
        // stoi for the chat type. A body that does not fit is not echoed, but Brann's line still
        // follows.
        if (readBodyFields("s i s", request.body, fields).empty())
            out.frame(Module_Chat, kPushToOnline, chatInfoBody(fields[0], std::stoi(fields[1]), kScriptedRoleId, kScriptedRoleName));
        out.frame(Module_Chat, kPushToOnline, chatInfoBody({20001, "Brann", "Nice drop, Cleo!", kChatLinkedGoods}));
    }));
    server.on(Module_Item, 21, wrap(ScriptedGameServer::replyWith(linkedItemReply())));
}

}  // namespace testsupport

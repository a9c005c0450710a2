#pragma once

// The scripted world's chat (module 7): the world chat opens on three lines of other players, one of
// them linking the item of kChatLinkedGoods, with a chat-box notice pushed beside them; a sent line is
// accepted, pushed back to the world and answered by another player's line; the linked item is found
// when asked for.

#include <functional>
#include <string>
#include <vector>

#include "support/ScriptedGameServer.h"

namespace testsupport {

// The goods a scripted line links: an item stack of the sample's base id 1001.
const long long kChatLinkedGoods = 800001;

// A message head as a client writes it: kind 0 world, 1 private.
struct ScriptedHead
{
    int kind = 0;
    long long writerId = 0;
    std::string writer;
    long long receiverId = 0;
    std::string receiver;
};

// One line as another player's client writes it: the writer in the head, then a text, when goods is
// not 0 a link to that item, and its emoticons. A hostile client may leave the head out, write another kind into it, put
// more heads after the text or name and colour its link as it likes.
struct ScriptedChatLine
{
    long long writerId;
    std::string writer;
    std::string text;
    long long goodsId = 0;
    bool withHead = true;
    int headKind = 0;
    std::vector<ScriptedHead> headsAfterText = {};
    int goodsQualityIndex = 0;
    std::string goodsName = "[Stamina Drink]";
    // Emoticons by index (one signed byte each), after the text and the link.
    std::vector<int> emoticons = {};
};

// The payload text of the line: Base64 of the check value and the symbols, each byte written here.
std::string chatLineText(const ScriptedChatLine& line);
// A ChatInfo record of the line (type 1, world) as the server sends it.
Bytes chatInfoBody(const ScriptedChatLine& line);
// A ChatInfo record of a text as sent, from the writer.
Bytes chatInfoBody(const std::string& strContent, int nChatType, long long llWriterId, const std::string& strWriter);

void scriptChat(ScriptedGameServer& server,
                const std::function<ScriptedGameServer::Responder(ScriptedGameServer::Responder)>& wrap);

}  // namespace testsupport

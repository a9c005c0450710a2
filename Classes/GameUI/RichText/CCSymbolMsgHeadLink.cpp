/*
 * Builds the head of a chat message as one finished row and carries its sender and receiver
 * through chat data. setChatInfo or paserSymbolData fills the fields; startSymbolNode turns them
 * into labels and name links and keeps the row, and nextSymbolNode gives that row away whole. A
 * layout therefore has to start with startSymbolNode each time. Ids, not names, decide where kMe
 * stands in for the reader's name, and links carry the full names even when shortened ones are
 * shown.
 */
#include "GameUI/RichText/CCSymbolMsgHeadLink.h"

#include "Common/Singleton.h"
#include "Common/Units/RetainInto.h"
#include "Common/Units/Utf16.h"
#include "CoreData/ByteStream.h"
#include "CoreShared/Cocos2dEx/Nodes/CCAlignNode.h"
#include "SharedModule/GameRole/RoleDataModel.h"
#include "SharedModule/GameRole/RoleManager.h"
#include "GameUI/RichText/CCLinkNode.h"
#include "GameUI/RichText/CCSymbolEditor.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

namespace {

const char* const kWorldChannel = "【世界】";
const char* const kPrivateChannel = "【私聊】";
const char* const kMe = "我";
const char* const kTo = "对";
const ccColor3B kWorldColor = {242, 178, 48};
const ccColor3B kPrivateColor = {229, 69, 229};
const ccColor3B kMeColor = {229, 69, 229};
const ccColor3B kMeAsReceiverColor = {89, 178, 178};
const ccColor3B kNameColor = {55, 208, 175};
const ccColor3B kToColor = {174, 102, 66};
const ccColor3B kColonColor = {204, 184, 143};
// Gap inside the names part of a private head; the parts of the whole row stand
// CCSymbolEditor::kNodeGap apart.
const float kNameRowGap = 4.0f;

// Another player may take the reader's name; only the id is the reader's own.
long long ownRoleId()
{
    // Without a hero the id is 0, which callers must treat as no id; otherwise a message with
    // sender id 0 would show as the reader's own.
    RoleDataEntry* pRole = Singleton<RoleManager>::instance()->getHero();
    return pRole ? pRole->getLongAttribute(RoleKey::kPlayerId) : 0;
}

// Reads a 16-bit field into an int, keeping its sign; nValue stays untouched when the read fails.
bool readShortAsInt(void*& pCursor, int& nRemaining, int& nValue)
{
    short nShort = 0;
    if (!ByteStream::readInt16(&pCursor, nRemaining, nShort)) return false;
    nValue = nShort;
    return true;
}

}  // namespace

CCSymbolMsgHeadLink::CCSymbolMsgHeadLink()
    : m_chatType(MSG_HEAD_WORLD),
      m_llSenderId(0),
      m_nSenderVip(0),
      m_nSenderValue(0),
      m_llReceiverId(0),
      m_pHeadNode(NULL)
{
}

CCSymbolMsgHeadLink::~CCSymbolMsgHeadLink()
{
    CC_SAFE_RELEASE(m_pHeadNode);
}

CCSymbolMsgHeadLink* CCSymbolMsgHeadLink::newMsgHeadLinkSymbol()
{
    return new CCSymbolMsgHeadLink();
}

void CCSymbolMsgHeadLink::setChatInfo(MsgHeadChatType chatType, long long llSenderId, const std::string& strSenderName,
                                      int nSenderVip, int nSenderValue, long long llReceiverId,
                                      const std::string& strReceiverName)
{
    m_chatType = chatType;
    m_llSenderId = llSenderId;
    m_strSenderName = strSenderName;
    m_nSenderVip = nSenderVip;
    m_nSenderValue = nSenderValue;
    m_llReceiverId = llReceiverId;
    m_strReceiverName = strReceiverName;
    // Shortened names belong to the names just replaced, so they are dropped here. setShownNames
    // has to come after setChatInfo, or the head falls back to the full names.
    m_strShownSenderName.clear();
    m_strShownReceiverName.clear();
}

void CCSymbolMsgHeadLink::setShownNames(const std::string& strSenderName, const std::string& strReceiverName)
{
    m_strShownSenderName = strSenderName;
    m_strShownReceiverName = strReceiverName;
}

const std::string& CCSymbolMsgHeadLink::getShownSenderName() const
{
    return m_strShownSenderName.empty() ? m_strSenderName : m_strShownSenderName;
}

const std::string& CCSymbolMsgHeadLink::getShownReceiverName() const
{
    return m_strShownReceiverName.empty() ? m_strReceiverName : m_strShownReceiverName;
}

void CCSymbolMsgHeadLink::setHeadNode(CCNode* pNode)
{
    retainInto(m_pHeadNode, pNode);
}

CCLabelTTF* CCSymbolMsgHeadLink::makeHeadLabel(const char* pszText, const ccColor3B& color) const
{
    CCLabelTTF* pLabel = CCLabelTTF::create(pszText, m_strFontName.c_str(), static_cast<float>(m_nFontSize));
    pLabel->setColor(color);
    return pLabel;
}

CCNode* CCSymbolMsgHeadLink::makeNameLink(const std::string& strShown, const std::string& strName,
                                          long long llPlayerId) const
{
    return CCLinkNodePlayerName::create(m_pLinker, makeHeadLabel(strShown.c_str(), kNameColor), strName, llPlayerId);
}

void CCSymbolMsgHeadLink::startSymbolNode()
{
    // A world head reads channel, sender, colon. A private one reads channel, names, colon, with
    // the names in a row of their own: kMe, kTo and the receiver's link when the reader sent it,
    // otherwise the sender's link, kTo and then kMe or the receiver's link.
    const bool bWorld = m_chatType == MSG_HEAD_WORLD;
    const long long llOwnId = ownRoleId();
    const bool bMeSending = llOwnId != 0 && m_llSenderId == llOwnId;

    CCAlignNode* pLine = CCAlignNode::create();
    pLine->addChild(makeHeadLabel(bWorld ? kWorldChannel : kPrivateChannel, bWorld ? kWorldColor : kPrivateColor));
    if (bWorld) {
        pLine->addChild(bMeSending ? static_cast<CCNode*>(makeHeadLabel(kMe, kMeColor))
                                   : makeNameLink(getShownSenderName(), m_strSenderName, m_llSenderId));
    } else {
        CCAlignNode* pNames = CCAlignNode::create();
        if (bMeSending) {
            pNames->addChild(makeHeadLabel(kMe, kMeColor));
            pNames->addChild(makeHeadLabel(kTo, kToColor));
            pNames->addChild(makeNameLink(getShownReceiverName(), m_strReceiverName, m_llReceiverId));
        } else {
            pNames->addChild(makeNameLink(getShownSenderName(), m_strSenderName, m_llSenderId));
            pNames->addChild(makeHeadLabel(kTo, kToColor));
            const bool bToMe = llOwnId != 0 && m_llReceiverId == llOwnId;
            pNames->addChild(bToMe ? static_cast<CCNode*>(makeHeadLabel(kMe, kMeAsReceiverColor))
                                   : makeNameLink(getShownReceiverName(), m_strReceiverName, m_llReceiverId));
        }
        // The inner row is aligned before the outer one, which needs its finished width to place
        // the colon.
        pNames->alignItemsHorizontallyWithPadding(kNameRowGap, true);
        pLine->addChild(pNames);
    }
    pLine->addChild(makeHeadLabel(":", kColonColor));
    pLine->alignItemsHorizontallyWithPadding(CCSymbolEditor::kNodeGap, true);
    setHeadNode(pLine);
    m_nLinkWidth = static_cast<int>(pLine->getContentSize().width);
    m_nLayoutPos = 0;
}

CCNode* CCSymbolMsgHeadLink::nextSymbolNode(int nWidth, bool& bMore)
{
    bMore = false;
    if (nWidth < 1 || !m_pHeadNode) return NULL;
    // A row that does not fit is kept, so the next line or a wider retry gets the same node.
    if (m_nLinkWidth > nWidth) {
        bMore = true;
        return NULL;
    }
    m_nLinkWidth = -1;
    // setHeadNode(NULL) drops this symbol's reference, which may be the last one. The extra retain
    // with autorelease keeps the row alive long enough for the caller to add it to a parent. With
    // the member null, a further call returns null and asks for no more.
    CCNode* pHead = m_pHeadNode;
    pHead->retain();
    pHead->autorelease();
    setHeadNode(NULL);
    return pHead;
}

int CCSymbolMsgHeadLink::getSymbolDataSize()
{
    // The fixed fields and the two name lengths take 25 bytes, and each name adds its own bytes:
    // names of 3 and 0 bytes make 28 on top of the text's size.
    return CCSymbolText::getSymbolDataSize() + 1 + 8 + 2 + 2 + (2 + static_cast<int>(m_strSenderName.size())) +
           (2 + static_cast<int>(m_strReceiverName.size())) + 8;
}

bool CCSymbolMsgHeadLink::paserSymbolData(void*& pCursor, int& nRemaining)
{
    signed char nType = 0;
    // The fields have to be read in the order writeSymbolData puts them out, the text first; the
    // chain stops at the first read that fails.
    if (!CCSymbolText::paserSymbolData(pCursor, nRemaining) || !ByteStream::readInt8(&pCursor, nRemaining, nType) ||
        !ByteStream::readInt64(&pCursor, nRemaining, m_llSenderId) || !readShortAsInt(pCursor, nRemaining, m_nSenderVip) ||
        !readShortAsInt(pCursor, nRemaining, m_nSenderValue) ||
        !ByteStream::readString(&pCursor, nRemaining, m_strSenderName) ||
        !ByteStream::readString(&pCursor, nRemaining, m_strReceiverName) ||
        !ByteStream::readInt64(&pCursor, nRemaining, m_llReceiverId))
        return false;
    if (nType != MSG_HEAD_WORLD && nType != MSG_HEAD_PRIVATE) {
        CCLOG("CCSymbolMsgHeadLink: unknown chat type %d", nType);
        return false;
    }
    m_chatType = static_cast<MsgHeadChatType>(nType);
    return true;
}

bool CCSymbolMsgHeadLink::writeSymbolData(void*& pCursor, int& nRemaining)
{
    // The sender's VIP and value go out as 16 bits, so only numbers from -32768 to 32767 come back
    // unchanged.
    return CCSymbolText::writeSymbolData(pCursor, nRemaining) &&
           ByteStream::writeInt8(static_cast<signed char>(m_chatType), &pCursor, nRemaining) &&
           ByteStream::writeInt64(m_llSenderId, &pCursor, nRemaining) &&
           ByteStream::writeInt16(static_cast<short>(m_nSenderVip), &pCursor, nRemaining) &&
           ByteStream::writeInt16(static_cast<short>(m_nSenderValue), &pCursor, nRemaining) &&
           ByteStream::writeString(m_strSenderName, &pCursor, nRemaining) &&
           ByteStream::writeString(m_strReceiverName, &pCursor, nRemaining) &&
           ByteStream::writeInt64(m_llReceiverId, &pCursor, nRemaining);
}

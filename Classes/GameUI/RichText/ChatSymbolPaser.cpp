/*
 * Converts between an editor's rich-text symbols and the bytes of a chat message. Writing makes
 * two passes: one adds up the sizes and refuses what cannot be sent, the other fills a buffer that
 * the object owns and reuses. Reading checks the length field, builds the symbols into a local
 * list and hands them to the editor only when all of them were read. The type byte links both
 * directions, so a new kind of symbol needs its case in symbolType and in newSymbolWithData.
 */
#include "GameUI/RichText/ChatSymbolPaser.h"

#include <typeinfo>
#include <vector>

#include "CoreData/ByteStream.h"
#include "GameUI/RichText/CCSymbolEditor.h"
#include "GameUI/RichText/CCSymbolGoodsLink.h"
#include "GameUI/RichText/CCSymbolMsgHeadLink.h"
#include "GameUI/RichText/CCSymbolPhiz.h"
#include "cocos2d.h"

namespace {

// The opening int16, which does not count itself in the length it holds.
const int kLengthFieldSize = 2;

void dropMessage(const char* pszWhy, int nLength)
{
    CCLOG("ChatSymbolPaser: chat message of %d bytes dropped: %s", nLength, pszWhy);
}

}  // namespace

ChatSymbolPaser::ChatSymbolPaser() : m_pBuffer(NULL), m_nCapacity(0)
{
}

ChatSymbolPaser::~ChatSymbolPaser()
{
    delete[] m_pBuffer;
}

int ChatSymbolPaser::symbolType(CCSymbol* pSymbol)
{
    // Compares the exact class: a dynamic_cast to CCSymbolText would also match an emoticon, which
    // derives from it.
    const std::type_info& type = typeid(*pSymbol);
    if (type == typeid(CCSymbolText)) return kSymbolText;
    if (type == typeid(CCSymbolGoodsLink)) return kSymbolGoodsLink;
    if (type == typeid(CCSymbolPhiz)) return kSymbolPhiz;
    if (type == typeid(CCSymbolMsgHeadLink)) return kSymbolMsgHead;
    return 0;
}

void ChatSymbolPaser::getSymbolData(CCSymbolEditor* pEditor, unsigned char*& pData, int& nLength)
{
    pData = NULL;
    nLength = 0;
    if (!pEditor || pEditor->getSymbolDataLenght() < 1) return;

    long long llSize = kLengthFieldSize;
    for (CCSymbol* pSymbol : pEditor->getSymbolContainer()) {
        CCAssert(symbolType(pSymbol) != 0, "symbolType(pSymbol) != 0");
        // Where CCAssert is compiled out, this return leaves the caller with null and 0.
        if (symbolType(pSymbol) == 0) return;
        // One type byte plus the symbol's own fields. A single emoticon gives 2 + 1 + 1 = 4 bytes
        // in all, with 2 in the length field.
        llSize += 1 + pSymbol->getSymbolDataSize();
    }
    if (llSize - kLengthFieldSize > ByteStream::kMaxStringLength) {
        CCLOG("ChatSymbolPaser: chat message of %lld bytes is too long to send", llSize);
        return;
    }
    const int nSize = static_cast<int>(llSize);
    // The buffer only grows, so a shorter message reuses it and nSize, not the capacity, tells how
    // much is valid.
    if (m_nCapacity < nSize) {
        delete[] m_pBuffer;
        m_pBuffer = new unsigned char[nSize];
        m_nCapacity = nSize;
    }

    void* pCursor = m_pBuffer + kLengthFieldSize;
    int nRemaining = nSize - kLengthFieldSize;
    for (CCSymbol* pSymbol : pEditor->getSymbolContainer()) {
        if (!ByteStream::writeInt8(static_cast<signed char>(symbolType(pSymbol)), &pCursor, nRemaining) ||
            !pSymbol->writeSymbolData(pCursor, nRemaining)) {
            CCLOG("ChatSymbolPaser: a symbol does not fit its size; nothing written");
            return;
        }
    }
    CCAssert(nRemaining == 0, "nRemaining == 0");
    void* pHead = m_pBuffer;
    int nHeadRoom = kLengthFieldSize;
    if (!ByteStream::writeInt16(static_cast<short>(nSize - kLengthFieldSize), &pHead, nHeadRoom)) return;
    pData = m_pBuffer;
    nLength = nSize - nRemaining;
}

CCSymbol* ChatSymbolPaser::newSymbolWithData(void*& pCursor, int& nRemaining)
{
    signed char nType = 0;
    if (!ByteStream::readInt8(&pCursor, nRemaining, nType)) return NULL;
    CCSymbolText* pSymbol = NULL;
    switch (nType) {
    case kSymbolText:
        pSymbol = new CCSymbolText();
        break;
    case kSymbolGoodsLink:
        pSymbol = new CCSymbolGoodsLink();
        break;
    case kSymbolPhiz:
        pSymbol = new CCSymbolPhiz();
        break;
    case kSymbolMsgHead:
        pSymbol = new CCSymbolMsgHeadLink();
        break;
    default:
        CCLOG("ChatSymbolPaser: unknown symbol type %d", nType);
        return NULL;
    }
    if (!pSymbol->paserSymbolData(pCursor, nRemaining)) {
        CCLOG("ChatSymbolPaser: symbol of type %d is cut short or malformed", nType);
        // The half-read symbol is still owned here and has to be freed before null is returned.
        delete pSymbol;
        return NULL;
    }
    return pSymbol;
}

bool ChatSymbolPaser::paserSymbolData(CCSymbolEditor* pEditor, const unsigned char* pData, int nLength)
{
    if (!pEditor || !pData || nLength < kLengthFieldSize) {
        dropMessage("shorter than its length field", nLength);
        return false;
    }
    // The reader only reads; ByteStream takes a plain cursor.
    void* pCursor = const_cast<unsigned char*>(pData);
    int nRemaining = nLength;
    short nDataLength = 0;
    // nRemaining now counts the bytes after the length field: of 4 bytes received, 2 are left and
    // the field must hold 2. A negative length can never match.
    if (!ByteStream::readInt16(&pCursor, nRemaining, nDataLength) || nDataLength != nRemaining) {
        dropMessage("its length does not match the bytes received", nLength);
        return false;
    }
    std::vector<CCSymbol*> symbols;
    // Each pass takes at least the type byte or fails, so the loop ends.
    while (nRemaining > 0) {
        CCSymbol* pSymbol = newSymbolWithData(pCursor, nRemaining);
        if (!pSymbol) {
            // Nothing has reached the editor yet, so the symbols read so far are freed here.
            for (CCSymbol* pRead : symbols) delete pRead;
            dropMessage("a symbol could not be read", nLength);
            return false;
        }
        if (CCSymbolGoodsLink* pGoods = dynamic_cast<CCSymbolGoodsLink*>(pSymbol)) pGoods->setLinker(pEditor->getLinker());
        symbols.push_back(pSymbol);
    }
    for (CCSymbol* pSymbol : symbols) pEditor->pushSymbol(pSymbol);
    return true;
}

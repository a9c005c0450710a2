/*
 * Turns a goods into a coloured chat link and carries that link through chat data. Name and colour
 * come from setGoods, which reads the goods' own record; a link filled by paserSymbolData keeps
 * just the id and kind and shows a plain caption until setGoods is called on it. Layout comes from
 * the base class, which calls makeLinkNode for the touchable node. Reading and writing have to
 * keep one field order: quality, id, kind, name.
 */
#include "GameUI/RichText/CCSymbolGoodsLink.h"

#include "Common/Singleton.h"
#include "Common/Units/Utf16.h"
#include "CoreData/ByteStream.h"
#include "GameData/LanguageManager.h"
#include "SharedModule/GameBackpack/BackpackModel.h"
#include "GameUI/RichText/CCLinkNode.h"

#include <algorithm>
#include <memory>
#include <typeinfo>
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

const ccColor4B quolityColors[8] = {
    {255, 255, 255, 255}, {125, 217, 54, 255}, {71, 178, 231, 255}, {207, 59, 207, 255},
    {230, 186, 53, 255},  {0, 0, 0, 0},        {0, 0, 0, 0},        {0, 0, 0, 0},
};

const ccColor4B CCSymbolGoodsLink::kUnknownColor = {190, 190, 190, 255};

namespace {

// Whether the quality index has a colour; logged when not.
bool hasColour(int nQualityIndex)
{
    if (nQualityIndex >= 0 && nQualityIndex < CCSymbolGoodsLink::kQualityCount) return true;
    CCLOG("CCSymbolGoodsLink: quality index %d has no colour", nQualityIndex);
    return false;
}

}  // namespace

CCSymbolGoodsLink::CCSymbolGoodsLink() : m_nQualityIndex(0), m_llGoodsId(0), m_nGoodsKind(-1), m_bKnown(false)
{
}

CCSymbolGoodsLink* CCSymbolGoodsLink::newGoodsLinkSymbol(Goods* pGoods)
{
    std::unique_ptr<CCSymbolGoodsLink> pSymbol(new CCSymbolGoodsLink());
    pSymbol->setGoods(pGoods);
    return pSymbol.release();
}

// The kind follows the exact class of the goods: a class derived from EquipMo or ItemMo matches
// neither test and leaves the kind as it was. Quality 3 gives index 2, quality 0 gives 0 and
// quality 12 gives 7, so setGoodsInfo accepts the index and the link counts as known.
void CCSymbolGoodsLink::setGoods(Goods* pGoods)
{
    GoodsVo* pVo = pGoods ? pGoods->getGoodsVo() : NULL;
    CCAssert(pVo, "pGoods->getGoodsVo()");
    // Asserts can be compiled out, so the null case also returns here, with the symbol unchanged.
    if (!pVo) return;
    int nKind = m_nGoodsKind;
    if (typeid(*pGoods) == typeid(EquipMo))
        nKind = 1;
    else if (typeid(*pGoods) == typeid(ItemMo))
        nKind = 0;
    // Our own tables: a quality outside 1 to 8 takes the nearest colour rather than losing the link.
    const int nQualityIndex = std::min(std::max(pVo->getQuality() - 1, 0), kQualityCount - 1);
    m_bKnown = setGoodsInfo(nQualityIndex, pGoods->getId(), nKind, pVo->getName());
}

bool CCSymbolGoodsLink::setGoodsInfo(int nQualityIndex, long long llGoodsId, int nGoodsKind, const std::string& strName)
{
    if (!hasColour(nQualityIndex)) return false;
    m_nQualityIndex = static_cast<short>(nQualityIndex);
    m_llGoodsId = llGoodsId;
    m_nGoodsKind = nGoodsKind;
    m_fontColor = quolityColors[nQualityIndex];
    m_strText = utf8ToUtf16(strName);
    return true;
}

int CCSymbolGoodsLink::getSymbolDataSize()
{
    return 1 + 8 + 4 + CCSymbolText::getSymbolDataSize();
}

bool CCSymbolGoodsLink::paserSymbolData(void*& pCursor, int& nRemaining)
{
    // Read into locals first, so data that ends early or has a quality without a colour leaves the
    // symbol unchanged. The kind has to be stored before showUnknown, which picks the caption by
    // it.
    signed char nQuality = 0;
    long long llId = 0;
    int nKind = 0;
    std::string strName;
    if (!ByteStream::readInt8(&pCursor, nRemaining, nQuality) || !ByteStream::readInt64(&pCursor, nRemaining, llId) ||
        !ByteStream::readInt32(&pCursor, nRemaining, nKind) || !ByteStream::readString(&pCursor, nRemaining, strName))
        return false;
    if (!hasColour(nQuality)) return false;
    m_llGoodsId = llId;
    m_nGoodsKind = nKind;
    showUnknown();
    return true;
}

void CCSymbolGoodsLink::showUnknown()
{
    m_bKnown = false;
    m_nQualityIndex = 0;
    m_fontColor = kUnknownColor;
    m_strText = utf8ToUtf16(
        Singleton<LocalString>::instance()->getStringByKey(m_nGoodsKind == kGoodsTypeEquip ? "19_LinkedEquip" : "19_LinkedItem"));
}

bool CCSymbolGoodsLink::writeSymbolData(void*& pCursor, int& nRemaining)
{
    return ByteStream::writeInt8(static_cast<signed char>(m_nQualityIndex), &pCursor, nRemaining) &&
           ByteStream::writeInt64(m_llGoodsId, &pCursor, nRemaining) &&
           ByteStream::writeInt32(m_nGoodsKind, &pCursor, nRemaining) && CCSymbolText::writeSymbolData(pCursor, nRemaining);
}

CCNode* CCSymbolGoodsLink::makeLinkNode(CCNode* pLabel)
{
    CCLinkNodeGoods* pNode = CCLinkNodeGoods::create(m_pLinker, pLabel, m_llGoodsId);
    // The node is created with the id alone; the kind travels in its tag.
    if (pNode) pNode->setTag(m_nGoodsKind);
    return pNode;
}

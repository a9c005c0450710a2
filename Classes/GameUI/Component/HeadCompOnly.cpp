/*
 * Builds reduced heads from createPortraitComps() alone, without the top-quality mark, and offers
 * setters for just the stars or just the image and frame.
 */
#include "GameUI/Component/HeadCompOnly.h"

#include "GameUI/Component/HeadIconData.h"
#include "GameUI/Component/Head.h"
#include "GameUI/Component/StarSmallListForHead.h"

bool HeadCompOnlyStar::init()
{
    if (!CCNode::init()) return false;
    createExtendsComps();
    return true;
}

void HeadCompOnlyStar::createExtendsComps()
{
    createPortraitComps();
    // Needs the content size set by createPortraitComps(): 0.15 and 0.99 of 80 put the row's top
    // left at (12, 79.2).
    m_pStarRow = addStarRow(0.15f, 0.99f);
}

void HeadCompOnlyStar::setHeadDetail(HeadIconData* pData)
{
    if (pData) setHeadStar(pData->getStarCount());
}

void HeadCompOnlyStar::setHeadStar(int nCount)
{
    m_pStarRow->setStarCount(nCount);
}

bool HeadCompOnlyQuality::init()
{
    if (!CCNode::init()) return false;
    createExtendsComps();
    return true;
}

void HeadCompOnlyQuality::createExtendsComps()
{
    createPortraitComps();
}

void HeadCompOnlyQuality::setHeadQuality(int nHeadId, int nQuality)
{
    m_pHead->setHeadId(nHeadId);
    m_pHead->setQuality(nQuality);
}

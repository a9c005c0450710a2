/*
 * Extends the base head with a speed badge and, in the variants, a hit-point bar or a mirrored
 * portrait. HeadCompFormat::init() builds the base parts first and then calls the virtual
 * createExtendsComps(), so HeadCompFormatWithHp adds its bar without an init() of its own. The
 * enemy variants mirror last, once the head and the star row exist.
 */
#include "GameUI/Component/HeadCompFormat.h"

#include "GameUI/Component/HeadIconData.h"
#include "GameUI/Component/Head.h"
#include "GameUI/Component/IconParts.h"
#include "GameUI/Component/SpeedFlagComp.h"
#include "GameUI/Component/StarSmallListForHead.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

bool HeadCompFormat::init()
{
    if (!CCNode::init()) return false;
    createBaseComps();
    createExtendsComps();
    return true;
}

void HeadCompFormat::createExtendsComps()
{
    m_pSpeedFlag = SpeedFlagComp::create();
    m_pSpeedFlag->setAnchorPoint(CCPoint(0.7f, 0));
    m_pSpeedFlag->setPosition(IconParts::fractionOf(this, 1, 0));
    addChild(m_pSpeedFlag, 2);
}

void HeadCompFormat::setHeadDetail(HeadIconData* pData)
{
    if (!pData) return;
    HeadCompBase::setHeadDetail(pData);
    m_pSpeedFlag->setSpeedFlagIndex(pData->getSpeedCount());
    m_pSpeedFlag->setVisible(pData->getSpeedCount() > 0);
}

void HeadCompFormat::mirror()
{
    // The head is a window-sized layer placed by its origin, where its pictures are centred: turned about
    // its middle it would land a window's width away, so it turns about its origin.
    m_pHead->setAnchorPoint(CCPointZero);
    m_pHead->setScaleX(-1);
    m_pStarRow->setScaleX(-1);
    // The row's left anchor moves from 0.2 to 0.8 of the width, 16 to 64 on this 80 wide head,
    // which is the same distance from the opposite edge.
    m_pStarRow->setPosition(IconParts::fractionOf(this, 0.8f, 0.93f));
}

bool HeadCompFormatEnemy::init()
{
    if (!HeadCompFormat::init()) return false;
    mirror();
    return true;
}

void HeadCompFormatWithHp::createExtendsComps()
{
    HeadCompFormat::createExtendsComps();
    m_hpBar.create(this);
}

void HeadCompFormatWithHp::setHeadDetail(HeadIconData* pData)
{
    // HpBar::show() reads the record unchecked, so the null test inside the base class would not
    // be enough.
    if (!pData) return;
    HeadCompFormat::setHeadDetail(pData);
    m_hpBar.show(pData);
}

bool HeadCompFormatEnemyWithHp::init()
{
    if (!HeadCompFormatWithHp::init()) return false;
    mirror();
    return true;
}

/*
 * Wraps one MonsterItem row as a table cell and passes records and touches on to it. When the row
 * could not be made, init still succeeds and both calls skip the missing item.
 */
#include "GameModule/GameGoldMonster/View/MonsterCell.h"

#include "GameModule/GameGoldMonster/View/MonsterItem.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

namespace {
const float kItemRaise = 9;
}  // namespace

bool MonsterCell::init()
{
    if (!CCNode::init()) return false;
    m_pItem = MonsterItem::create();
    if (m_pItem) {
        m_pItem->setPosition(ccp(0, kItemRaise));
        addChild(m_pItem);
    }
    return true;
}

void MonsterCell::setEvilMstVo(const GoldMstProtocol::EvilMstVO& record)
{
    m_record = record;
    if (m_pItem) m_pItem->setEvilMstVo(record);
}

void MonsterCell::touchCell()
{
    if (m_pItem) m_pItem->touchItem();
}

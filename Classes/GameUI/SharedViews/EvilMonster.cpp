/*
 * Assembles a monster's figure from its table row and keeps a hit-point bar aligned with it. init
 * creates the bar and icon once, and setMstModel then swaps the model beside them, moves both to
 * suit its width and resizes the node. The hit-point setters touch only the bar, so they work
 * without a model.
 */
#include "GameUI/SharedViews/EvilMonster.h"

#include "Common/Common.h"
#include "Common/Singleton.h"
#include "GameUI/SharedViews/HeroUnit.h"
#include "SharedModule/GameGoldMonster/MonsterManager.h"
#include "SharedModule/GameGoldMonster/MonsterModel.h"
#include "GameUI/Component/SimpleAttrBar.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

namespace {
// The bar and its icon stand left of the model's centre, under its feet.
const CCPoint kBarOffset(-54, -29);
}  // namespace

bool EvilMonster::init()
{
    if (!CCNode::init()) return false;
    m_pHpBar = SimpleAttrBar::createWithParams("progress_bg.png", "progress_Red.png", 130, 24, 110, 8, 0);
    if (m_pHpBar) {
        m_pHpBar->setAnchorPoint(ccp(0, 0.5f));
        m_pHpBar->setMaxValue(100);
        m_pHpBar->setPosition(kBarOffset);
        m_pHpBar->setVisible(false);
        addChild(m_pHpBar);
    }
    m_pHpIcon = CCSprite::createWithSpriteFrameName("icon_hp.png");
    // Falls back to an empty sprite, because the icon is used here and in setMstModel without a
    // null check.
    if (!m_pHpIcon) m_pHpIcon = CCSprite::create();
    m_pHpIcon->setPosition(kBarOffset);
    m_pHpIcon->setVisible(false);
    addChild(m_pHpIcon);
    return true;
}

void EvilMonster::setMstModel(int nMonsterId)
{
    if (m_pModel) {
        m_pModel->removeFromParent();
        m_pModel = nullptr;
    }
    // Set ahead of the early returns, so an id below 1 or an unknown monster leaves the small
    // default size and not that of the removed model.
    setContentSize(CCSize(1, 1));
    if (nMonsterId < 1) return;
    MonsterVo* pMonster = Singleton<MonsterManager>::instance()->getMonsterVoVoById(nMonsterId);
    if (!pMonster) {
        CCLog("EvilMonster: monster %d is not in MonsterConfig; no figure", nMonsterId);
        return;
    }
    m_pModel = HeroUnit::create();
    if (!m_pModel) return;
    m_pModel->setAnchorPoint(CCPointZero);
    m_pModel->loadSkin(monsterSkinPath, pMonster->getModel());
    // Measured only after the skin is loaded, since the size comes from the model's own rectangle.
    const CCSize size = getSize();
    m_pModel->setPosition(ccp(size.width * 0.5f, 0));
    // With a model 100 wide the centre is x = 50, so the bar and icon go to (-4, -29).
    const CCPoint barAt = ccpAdd(ccp(size.width * 0.5f, 0), kBarOffset);
    if (m_pHpBar) m_pHpBar->setPosition(barAt);
    m_pHpIcon->setPosition(barAt);
    addChild(m_pModel);
    setContentSize(size);
}

CCSize EvilMonster::getSize()
{
    return m_pModel ? m_pModel->getUnitRect().size : CCSizeZero;
}

void EvilMonster::setHpMax(int nHpMax)
{
    if (m_pHpBar) m_pHpBar->setMaxValue(nHpMax);
}

void EvilMonster::setHp(int nHp)
{
    if (m_pHpBar) m_pHpBar->setCurValue(nHp);
}

#include "GameModule/GameWorldMap/View/ChallengeSiteBoard.h"

#include "Common/Common.h"
#include "Common/Singleton.h"
#include "Common/Units/Utils.h"
#include "GameModule/GameAudio/SoundManager.h"
#include "GameModule/GameGoldMonster/GoldMstManager.h"
#include "GameModule/GameGoldMonster/View/EvilMonster.h"
#include "GameModule/GameWorldMap/MapManager.h"
#include "GameModule/GameWorldMap/PositionElementVo.h"
#include "GameModule/GameWorldMap/PositionModel.h"
#include "GameModule/GameWorldMap/View/Map.h"
#include "GameModule/GameWorldMap/View/SiteFormatComponent.h"
#include "GameUI/CocoStudioUI/CCAutoUILayer.h"
#include "GameUI/CocoStudioUI/UIHelperX.h"
#include "GameUI/Component/GameResBar.h"
#include "GameUI/Figure/GameUnit.h"
#include "SystemModule/DeviceEnv/DeviceEnv.h"

USING_NS_CC;
USING_NS_CC_EXT;
using namespace cocos2d::ui;

namespace {
const int kMonsterSoundId = 101;
const int kMonsterZOrder = 2;
const GLubyte kCurtainOpacity = 225;
const float kCurtainFade = 1.5f;
const float kGrowTime = 1.0f;
const float kStartScale = 0.1f;
const int kAttackMovement = 4;
}  // namespace

ChallengeSiteBoard::~ChallengeSiteBoard()
{
    CC_SAFE_RELEASE(m_pLayer);
    CC_SAFE_RELEASE(m_pSiteInfo);
    CC_SAFE_RELEASE(m_pSiteFormat);
}

void ChallengeSiteBoard::initSingleton()
{
    CCNode::init();
    TipPanel::initSingleton();
}

void ChallengeSiteBoard::initShowStyle()
{
    setShowStyle(true, false, false);
}

void ChallengeSiteBoard::initPanel()
{
    TipPanel::initPanel();
    m_pLayer = CCAutoUILayer::create(("Map/ChallengeSite" + ejExtension).c_str(), this,
                                     initbuttoneventselector(ChallengeSiteBoard::initButtonEvents));
    m_pLayer->retain();
    setWidgetLayer(m_pLayer);
    Widget* pRoot = m_pLayer->getRootUIWidget();
    m_pImgNumStick = UIHelperX::seekRequiredWidget<ImageView>(pRoot, "img_num_stick", "m_pImgNumStick");
    m_pLabelNumChapter = UIHelperX::seekRequiredWidget<LabelAtlas>(pRoot, "lb_num_chapter", "m_pLabelNumChapter");
    m_pLabelNumSite = UIHelperX::seekRequiredWidget<LabelAtlas>(pRoot, "lb_num_site", "m_pLabelNumSite");
    m_pBoxResPanel = UIHelperX::seekRequiredWidget<Widget>(pRoot, "box_res_challenge", "m_pBoxResPanel");
    m_pBoxContentParent = UIHelperX::seekRequiredWidget<Widget>(pRoot, "box_content_parent", "m_pBoxContentParent");
    if (m_pBoxResPanel) {
        m_pResBar = GameResBar::create(false, false, true, true, true, false);
        m_pBoxResPanel->addNode(m_pResBar);
    }
    SiteInfoComponent* pInfo = new SiteInfoComponent();
    if (pInfo->init()) {
        m_pSiteInfo = pInfo;
        m_pSiteInfo->setDelegate(this);
        showComponent(m_pSiteInfo);
    } else {
        CCLog("ChallengeSiteBoard: the stage info panel did not build");
        pInfo->release();
    }
    makeSiteFormat();
}

void ChallengeSiteBoard::makeSiteFormat()
{
    if (m_pSiteFormat) {
        m_pSiteFormat->removeFromParentAndCleanup(true);
        m_pSiteFormat->release();
    }
    m_pSiteFormat = new SiteFormatComponent();
    m_pSiteFormat->init();
}

void ChallengeSiteBoard::initButtonEvents(CCWidgetLayer*) {}

void ChallengeSiteBoard::onUIButton(Button*) {}

void ChallengeSiteBoard::showComponent(CCNode* pComponent)
{
    if (!m_pBoxContentParent || !pComponent) return;
    m_pBoxContentParent->removeAllNodes();
    m_pBoxContentParent->addNode(pComponent);
}

void ChallengeSiteBoard::onOpenSiteInfo()
{
    showComponent(m_pSiteInfo);
}

void ChallengeSiteBoard::onOpenSiteFormat()
{
    showComponent(m_pSiteFormat);
}

void ChallengeSiteBoard::onCloseButton(CCObject* pSender)
{
    if (m_pSiteFormat && m_pSiteFormat->getParent()) {
        onOpenSiteInfo();
        return;
    }
    TipPanel::onCloseButton(pSender);
}

void ChallengeSiteBoard::setPositionEleVo(PositionElementVo* pElement)
{
    if (m_pSiteInfo) m_pSiteInfo->setPositionEleVo(pElement);
    if (m_pSiteFormat) m_pSiteFormat->setPositionEleVo(pElement);
    PositionVo* pStage = pElement ? pElement->getSelectPositon() : nullptr;
    if (!pStage || !m_pLabelNumChapter || !m_pLabelNumSite || !m_pImgNumStick) return;
    Utils::StringDeque parts;
    Utils::split(pStage->getNum(), "-", parts, true);
    const bool bSplit = parts.size() == 2;
    if (!bSplit) CCLog("ChallengeSiteBoard: stage %d number '%s' is not 'chapter-stage'", pStage->getId(), pStage->getNum().c_str());
    m_pLabelNumChapter->setStringValue(bSplit ? parts[0] : pStage->getNum());
    m_pLabelNumSite->setStringValue(bSplit ? parts[1] : "");
    m_pImgNumStick->setVisible(bSplit);
    m_pLabelNumSite->setVisible(bSplit);
    const float fChapterWidth = m_pLabelNumChapter->getSize().width;
    m_pImgNumStick->setPositionX(fChapterWidth);
    m_pLabelNumSite->setPositionX(m_pImgNumStick->getSize().width + fChapterWidth);
}

void ChallengeSiteBoard::onOpen()
{
    makeSiteFormat();
    setWidgetLayer(m_pLayer);
    Singleton<Map>::instance()->setAreaNameVisible(false);
    setPositionEleVo(Singleton<MapManager>::instance()->getSelectPositonElement());
    onOpenSiteInfo();
    TipPanel::onOpen();
}

void ChallengeSiteBoard::onClose()
{
    // Kept for the next opening.
    if (m_pLayer) m_pLayer->removeFromParentAndCleanup(false);
    setWidgetLayer(nullptr);
    TipPanel::onClose();
    Singleton<Map>::instance()->setAreaNameVisible(true);
    if (m_pBoxContentParent) m_pBoxContentParent->removeAllNodes();
}

void ChallengeSiteBoard::doEnable()
{
    TipPanel::doEnable();
    if (m_pLayer) m_pLayer->setTouchEnable(true);
    if (m_pResBar) m_pResBar->setTouchEnable(true);
    if (m_pSiteInfo) m_pSiteInfo->setTouchEnable(true);
    if (m_pSiteFormat) m_pSiteFormat->setTouchEnable(true);
    setPositionEleVo(Singleton<MapManager>::instance()->getSelectPositonElement());
    GoldMstManager* pGoldMonsters = Singleton<GoldMstManager>::instance();
    const GoldMstManager::monsterImformation monster = pGoldMonsters->getMonster();
    if (monster.nModelId < 1) return;
    monsterAppear(monster.nModelId, monster.nHp, monster.nHpMax);
    Singleton<Map>::instance()->monsterTip(true);
    pGoldMonsters->setMonster(0);
}

void ChallengeSiteBoard::doDisable()
{
    TipPanel::doDisable();
    if (m_pLayer) m_pLayer->setTouchEnable(false);
    if (m_pResBar) m_pResBar->setTouchEnable(false);
    if (m_pSiteInfo) m_pSiteInfo->setTouchEnable(false);
    if (m_pSiteFormat) m_pSiteFormat->setTouchEnable(false);
}

void ChallengeSiteBoard::monsterAppear(int nModelId, int nHp, int nHpMax)
{
    Singleton<SoundManager>::instance()->playEffectById(kMonsterSoundId, false);
    disable();
    const CCWinRect& screen = WinEnv::screenWinRect();
    m_pCurtain = CCLayerColor::create(ccc4(0, 0, 0, kCurtainOpacity), screen.size().width, screen.size().height);
    m_pCurtain->ignoreAnchorPointForPosition(false);
    m_pCurtain->setAnchorPoint(ccp(0, 0));
    m_pCurtain->setPosition(screen.leftBottom());
    m_pCurtain->setCascadeColorEnabled(false);
    m_pCurtain->setOpacity(0);
    addChild(m_pCurtain, kMonsterZOrder);
    m_pEvilMonster = EvilMonster::create();
    m_pEvilMonster->setMstModel(nModelId);
    m_pEvilMonster->setHpMax(nHpMax);
    m_pEvilMonster->setHp(nHp);
    m_pMonsterFigure = m_pEvilMonster;
    m_pMonsterFigure->setAnchorPoint(ccp(0.5f, 0.5f));
    m_pMonsterFigure->setPosition(screen.center());
    addChild(m_pMonsterFigure, kMonsterZOrder);
    m_pCurtain->runAction(CCFadeTo::create(kCurtainFade, kCurtainOpacity));
    monsterBecomeBig();
}

void ChallengeSiteBoard::monsterBecomeBig()
{
    if (!m_pMonsterFigure) return;
    m_pMonsterFigure->setScale(kStartScale);
    m_pMonsterFigure->runAction(CCSequence::create(
        CCScaleTo::create(kGrowTime, 1.0f), CCCallFunc::create(this, callfunc_selector(ChallengeSiteBoard::callMonsterAttack)),
        nullptr));
}

void ChallengeSiteBoard::callMonsterAttack()
{
    CCArmature* pBody = m_pEvilMonster ? m_pEvilMonster->getFigure()->getBodyArmature() : nullptr;
    if (!pBody || pBody->getAnimation()->getMovementCount() <= kAttackMovement) {
        // Nothing to wait for without the attack movement.
        callMonsterDefault();
        return;
    }
    pBody->getAnimation()->setMovementEventCallFunc(this, movementEvent_selector(ChallengeSiteBoard::onMonsterMovement));
    m_pEvilMonster->getFigure()->playMovement(kAttackMovement);
}

void ChallengeSiteBoard::onMonsterMovement(CCArmature* pArmature, MovementEventType type, const char*)
{
    if (type != COMPLETE) return;
    pArmature->getAnimation()->setMovementEventCallFunc(nullptr, nullptr);
    callMonsterDefault();
}

void ChallengeSiteBoard::callMonsterDefault()
{
    if (m_pMonsterFigure) m_pMonsterFigure->removeFromParentAndCleanup(true);
    m_pMonsterFigure = nullptr;
    m_pEvilMonster = nullptr;
    if (!m_pCurtain) return;
    m_pCurtain->stopAllActions();
    m_pCurtain->runAction(CCSequence::create(CCFadeTo::create(kCurtainFade, 0),
                                             CCCallFunc::create(this, callfunc_selector(ChallengeSiteBoard::deleteColor)),
                                             nullptr));
}

void ChallengeSiteBoard::deleteColor()
{
    if (m_pCurtain) m_pCurtain->removeFromParentAndCleanup(true);
    m_pCurtain = nullptr;
    enable();
}

/*
 * Hosts the selected stage's info panel and its formation editor in one content box, one at a
 * time, under a heading with the stage number. Each opening builds a new editor, attaches the kept
 * layer again and hands the selected element to both components. When the board is enabled it
 * refreshes that element and plays the appearance of a monster waiting in GoldMstManager. The info
 * panel and the appearance are made once and live until the destructor.
 */
#include "GameModule/GameWorldMap/View/ChallengeSiteBoard.h"

#include "Common/Common.h"
#include "Common/Singleton.h"
#include "Common/Units/Utils.h"
#include "GameModule/GameGoldMonster/GoldMstManager.h"
#include "GameUI/SharedViews/EvilMonster.h"
#include "SharedModule/GameMainUI/NoticeManager.h"
#include "GameModule/GameWorldMap/MapManager.h"
#include "GameModule/GameWorldMap/PositionElementVo.h"
#include "SharedModule/GameWorldMap/PositionModel.h"
#include "GameModule/GameWorldMap/View/EvilMonsterAppearance.h"
#include "GameModule/GameWorldMap/View/Map.h"
#include "GameUI/SharedViews/Formation/SiteFormatComponent.h"
#include "GameModule/GameWorldMap/View/WorldMapViewConstants.h"
#include "GameUI/CocoStudioUI/CCAutoUILayer.h"
#include "GameUI/Component/GameResBar.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

// Either pointer may still be null: the appearance is made for the first monster, and the info
// panel is dropped when its init fails.
ChallengeSiteBoard::~ChallengeSiteBoard()
{
    CC_SAFE_RELEASE(m_pMonsterShow);
    CC_SAFE_RELEASE(m_pSiteInfo);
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
    // This reference keeps the layer alive while the board is closed, when onClose has taken it
    // off its parent.
    m_pLayer->retain();
    setWidgetLayer(m_pLayer);
    Widget* pRoot = m_pLayer->getRootUIWidget();
    bindWidgetTable(pRoot);
    if (m_pBoxResPanel) {
        m_pResBar = GameResBar::create(ResBarBoxes().stamina().gold().crystal());
        m_pBoxResPanel->addNode(m_pResBar);
    }
    SiteInfoComponent* pInfo = new SiteInfoComponent();
    if (pInfo->init()) {
        // The board keeps the reference that came with new, so the panel survives being taken out
        // of the content box. When init fails, the release below gives that reference up and
        // m_pSiteInfo stays null, which the other methods test for.
        m_pSiteInfo = pInfo;
        m_pSiteInfo->setDelegate(this);
        showComponent(m_pSiteInfo);
    } else {
        CCLog("ChallengeSiteBoard: the stage info panel did not build");
        pInfo->release();
    }
    makeSiteFormat();
}

// Replaces the editor with a fresh one, so nothing arranged in the old one carries over. The old
// editor leaves its parent before the board gives up its own reference. The new one knows no stage
// until setPositionEleVo runs.
void ChallengeSiteBoard::makeSiteFormat()
{
    if (m_pEditor) {
        m_pEditor->removeFromParentAndCleanup(true);
        m_pEditor->release();
    }
    m_pEditor = new SiteFormatComponent();
    m_pEditor->init();
}

void ChallengeSiteBoard::initButtonEvents(CCWidgetLayer*) {}

void ChallengeSiteBoard::onUIButton(Button*) {}

void ChallengeSiteBoard::showComponent(CCNode* pComponent)
{
    if (!m_pBoxContentParent || !pComponent) return;
    // Emptying the box first keeps a single component on show; the one taken out lives on through
    // the board's own reference.
    m_pBoxContentParent->removeAllNodes();
    m_pBoxContentParent->addNode(pComponent);
}

void ChallengeSiteBoard::onOpenSiteInfo()
{
    showComponent(m_pSiteInfo);
}

void ChallengeSiteBoard::onOpenSiteFormat()
{
    showComponent(m_pEditor);
}

void ChallengeSiteBoard::onCloseButton(CCObject* pSender)
{
    // The editor has a parent only while it is on show. Closing then steps back to the stage info,
    // and a second press closes the board.
    if (m_pEditor && m_pEditor->getParent()) {
        onOpenSiteInfo();
        return;
    }
    TipPanel::onCloseButton(pSender);
}

// Both components get the element even when it is null. The heading changes only when there is a
// stage and all three of its widgets were bound.
void ChallengeSiteBoard::setPositionEleVo(PositionElementVo* pElement)
{
    if (m_pSiteInfo) m_pSiteInfo->setPositionEleVo(pElement);
    if (m_pEditor) m_pEditor->setPositionEleVo(pElement);
    PositionVo* pStage = pElement ? pElement->getSelectPositon() : nullptr;
    if (!pStage || !m_pLabelNumChapter || !m_pLabelNumSite || !m_pImgNumStick) return;
    Utils::StringDeque parts;
    Utils::split(pStage->getNum(), "-", parts, true);
    // "1-3" shows "1", the stick and "3". A number in any other form is shown whole in the chapter
    // label, with the stick and the second label hidden.
    const bool bSplit = parts.size() == 2;
    if (!bSplit) CCLog("ChallengeSiteBoard: stage %d number '%s' is not 'chapter-stage'", pStage->getId(), pStage->getNum().c_str());
    m_pLabelNumChapter->setStringValue(bSplit ? parts[0] : pStage->getNum());
    m_pLabelNumSite->setStringValue(bSplit ? parts[1] : "");
    m_pImgNumStick->setVisible(bSplit);
    m_pLabelNumSite->setVisible(bSplit);
    // Measured after the text is set, since the width follows the digits. With a chapter 20 wide
    // and a stick 10 wide, the stick sits at 20 and the stage number at 30.
    const float fChapterWidth = m_pLabelNumChapter->getSize().width;
    m_pImgNumStick->setPositionX(fChapterWidth);
    m_pLabelNumSite->setPositionX(m_pImgNumStick->getSize().width + fChapterWidth);
}

void ChallengeSiteBoard::onOpen()
{
    // The new editor has to exist before setPositionEleVo below, or it would open without the
    // selected stage.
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
    // The panel lets go of the layer, but m_pLayer still points to it and onOpen sets it again.
    setWidgetLayer(nullptr);
    TipPanel::onClose();
    Singleton<Map>::instance()->setAreaNameVisible(true);
    // Takes out whichever component was on show, so the editor has no parent when the next opening
    // replaces it.
    if (m_pBoxContentParent) m_pBoxContentParent->removeAllNodes();
}

void ChallengeSiteBoard::doEnable()
{
    EditorHostPanel::doEnable();
    // Hands the element over again, so counts that changed while the board was disabled are shown.
    setPositionEleVo(Singleton<MapManager>::instance()->getSelectPositonElement());
    GoldMstManager* pGoldMonsters = Singleton<GoldMstManager>::instance();
    // Taken as a copy, because the manager's entry is cleared below. A model id below 1 means that
    // no monster is waiting.
    const GoldMstManager::monsterImformation monster = pGoldMonsters->getMonster();
    if (monster.nModelId < 1) return;
    monsterAppear(monster.nModelId, monster.nHp, monster.nHpMax);
    Singleton<Map>::instance()->monsterTip(true);
    // Clears the waiting monster, so that enabling the board again does not play the same
    // appearance twice.
    pGoldMonsters->setMonster(0);
}

void ChallengeSiteBoard::setViewsTouchEnabled(bool bEnabled)
{
    EditorHostPanel::setViewsTouchEnabled(bEnabled);
    if (m_pSiteInfo) m_pSiteInfo->setTouchEnable(bEnabled);
}

void ChallengeSiteBoard::monsterAppear(int nModelId, int nHp, int nHpMax)
{
    // Made on first use and kept for later monsters; the retain is matched by the release in the
    // destructor.
    if (!m_pMonsterShow) {
        m_pMonsterShow = EvilMonsterAppearance::create();
        m_pMonsterShow->retain();
    }
    // The two callbacks let the appearance disable the board and enable it again. Both hold a
    // plain pointer to the board, so it has to outlive the play.
    m_pMonsterShow->play(
        this, WorldMapViewConstants::kMonsterZOrder, nModelId, nHp, nHpMax, [this]() { disable(); },
        [this]() { enable(); });
}

// Null until the first monster has appeared, so callers have to test the result; the same goes for
// getEvilMonster.
CCLayerColor* ChallengeSiteBoard::getMonsterCurtain() const
{
    return m_pMonsterShow ? m_pMonsterShow->getCurtain() : nullptr;
}

EvilMonster* ChallengeSiteBoard::getEvilMonster() const
{
    return m_pMonsterShow ? m_pMonsterShow->getEvilMonster() : nullptr;
}

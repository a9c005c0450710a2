/*
 * Builds the rules pop-up from its layout and closes it when a touch both begins and ends outside
 * the frame. Opening starts the frame's touch check and loads the rule text, closing stops the
 * check, and two flags carry the start of a touch over to its end.
 */
#include "GameModule/GameWorldMap/View/SiteInfoPanelHelp.h"

#include "Common/Common.h"
#include "GameUI/SharedViews/RuleRemarkScroll.h"
#include "GameUI/CocoStudioUI/CCAutoUILayer.h"
#include "cocos-ext.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

SiteInfoPanelHelp::~SiteInfoPanelHelp()
{
    // The check is reference counted and may outlive this panel, so its delegate and node are
    // cleared before the release to leave it no pointer back here.
    if (m_pTouchCheck) {
        m_pTouchCheck->closeCheck();
        m_pTouchCheck->setDelegate(nullptr);
        m_pTouchCheck->setNode(nullptr);
    }
    CC_SAFE_RELEASE(m_pTouchCheck);
    if (m_pScrollView) m_pScrollView->setDelegate(nullptr);
}

bool SiteInfoPanelHelp::init()
{
    CCNode::init();
    initPanel();
    return true;
}

void SiteInfoPanelHelp::initPanel()
{
    TipPanel::initPanel();
    CCAutoUILayer* pLayer = CCAutoUILayer::create(("Map/SiteInfoPanelHelp" + ejExtension).c_str());
    setWidgetLayer(pLayer);
    Widget* pRoot = pLayer->getRootUIWidget();
    bindWidgetTable(pRoot);
    m_pTouchCheck = NodeTouchCheck::create(m_pFrame);
    m_pTouchCheck->retain();
    m_pTouchCheck->setRestrict(false);
    m_pTouchCheck->setDelegate(this);
    m_pScrollView = RuleRemarkScroll::createIn(m_pBoxContent, this);
}

void SiteInfoPanelHelp::onOpen()
{
    TipPanel::onOpen();
    // A touch already down when the panel opens has no recorded start, so its end does not close
    // the panel.
    m_bTouchSeen = false;
    if (m_pTouchCheck) m_pTouchCheck->setupCheck();
    updateRuleRemark();
}

void SiteInfoPanelHelp::onClose()
{
    TipPanel::onClose();
    if (m_pTouchCheck) m_pTouchCheck->closeCheck();
}

void SiteInfoPanelHelp::updateRuleRemark()
{
    RuleRemarkScroll::show(m_nRuleType, m_pScrollView, m_pBoxContent, m_pLabelRuleName);
}

void SiteInfoPanelHelp::onTouchCheck(RectTouchCheck*, bool bInside, const CCPoint&)
{
    m_bTouchSeen = true;
    m_bBeganInside = bInside;
}

void SiteInfoPanelHelp::onTouchEnd(RectTouchCheck*, bool bInside, const CCPoint&)
{
    if (m_bTouchSeen && !m_bBeganInside && !bInside) close();
}


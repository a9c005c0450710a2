/*
 * Builds a tip board from its layout and writes one of two messages into its label, chosen by a
 * flag. The label is looked up while the panel is initialised, so init has to run before
 * setTipsType for the text to appear.
 */
#include "GameModule/GameShop/View/SweepTipBoard.h"

#include "Common/Common.h"
#include "Common/Singleton.h"
#include "GameData/LanguageManager.h"
#include "GameUI/CocoStudioUI/CCAutoUILayer.h"
#include "GameUI/CommonUI/BoardWidgets.h"
#include "cocos-ext.h"

using namespace cocos2d::ui;

bool SweepTipBoard::init()
{
    cocos2d::CCNode::init();
    initPanel();
    return true;
}

// The base panel is set up first, then the layer is created with this board as the target of its
// button registration.
void SweepTipBoard::initPanel()
{
    TipPanel::initPanel();
    CCAutoUILayer* pLayer = CCAutoUILayer::create(("Map/SweepTipsBoard" + ejExtension).c_str(), this,
                                                  initbuttoneventselector(SweepTipBoard::initButtonEvents));
    setWidgetLayer(pLayer);
    m_pContent = BoardWidgets::find<Label>(pLayer->getRootUIWidget(), "lb_tips_content", "m_pContent");
}

void SweepTipBoard::initButtonEvents(CCWidgetLayer* pLayer)
{
    pLayer->registerButtonEvent("btn_goto_vip", this, uibuttoneventselector(SweepTipBoard::onUIButton));
}

void SweepTipBoard::setTipsType(bool bNeedStars)
{
    // The flag is kept even without a label; only the text is skipped then.
    m_bNeedStars = bNeedStars;
    if (m_pContent)
        m_pContent->setText((*Singleton<LocalString>::instance())[bNeedStars ? "6_sweepNeedStars" : "6_sweepNeedVip"]);
}

void SweepTipBoard::onUIButton(Button*)
{
    close();
}

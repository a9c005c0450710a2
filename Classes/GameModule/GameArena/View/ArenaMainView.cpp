#include "GameModule/GameArena/View/ArenaMainView.h"

#include <string>

#include "Common/Singleton.h"
#include "Common/Units/ColorUtils.h"
#include "GameData/LanguageManager.h"
#include "GameModule/GameArena/View/ArenaConfirmBoards.h"
#include "GameModule/GameArena/View/ArenaMedalBoard.h"
#include "GameModule/GameArena/View/ArenaSloganBoard.h"
#include "GameModule/GameArena/View/DefenseFormatView.h"
#include "GameModule/GameAudio/SoundManager.h"
#include "GameModule/GameRole/RoleDataModel.h"
#include "GameModule/GameRole/RoleManager.h"
#include "GameModule/GameShop/VipModel.h"
#include "GameModule/GameTeam/FormationManager.h"
#include "GameUI/CocoStudioUI/UIHelperX.h"
#include "GameUI/CommonUI/TipsManager.h"
#include "UIButton.h"
#include "UILabel.h"

USING_NS_CC;
using namespace cocos2d::ui;

namespace {
const char* const kLayout = "Arena/ArenaMain.ExportJson";
const int kClickSound = 107;

// A board made per the engine's pattern; null (and freed) when its layout is damaged.
template <class Board>
Board* makeBoard()
{
    Board* pBoard = new Board();
    if (!pBoard->init()) {
        delete pBoard;
        return nullptr;
    }
    pBoard->autorelease();
    return pBoard;
}
}  // namespace

ArenaMainView::~ArenaMainView()
{
    listen(false);
    CC_SAFE_RELEASE(m_pSloganBoard);
    CC_SAFE_RELEASE(m_pMedalBoard);
    CC_SAFE_RELEASE(m_pDefenseBoard);
}

ArenaMainView* ArenaMainView::create()
{
    ArenaMainView* pView = new ArenaMainView();
    pView->autorelease();
    return pView->init() ? pView : nullptr;
}

bool ArenaMainView::init()
{
    if (!CCNode::init()) return false;
    if (!initWidgetLayer(kLayout, this, initbuttoneventselector(ArenaMainView::initButtonEvents))) return false;
    m_pFightTimeLabel = UIHelperX::seekRequiredWidget<Label>(getRootUIWidget(), "Label_FightTime", "m_pFightTimeLabel");
    if (!m_pFightTimeLabel) return false;
    // One defence board for the screen's life, opened again for every fetch of the guard formation.
    m_pDefenseBoard = DefenseFormatView::create();
    if (m_pDefenseBoard) m_pDefenseBoard->retain();
    return true;
}

void ArenaMainView::initButtonEvents(CCWidgetLayer* pLayer)
{
    for (const char* pszName : {"Button_Slogan", "metalBtn", "BtnAddChangeTimes", "BtnReflash", "Button_Defend"})
        pLayer->registerButtonEvent(pszName, this, uibuttoneventselector(ArenaMainView::onUIButton));
}

void ArenaMainView::onEnter()
{
    CCWidgetLayer::onEnter();
    listen(true);
    setMainPage();
}

void ArenaMainView::onExit()
{
    listen(false);
    CCWidgetLayer::onExit();
}

void ArenaMainView::listen(bool bListen)
{
    if (bListen == m_bListening) return;
    m_bListening = bListen;
    if (bListen) {
        Singleton<ArenaManager>::instance()->getArenaNotify().addNotifyInterface(this, true);
        Singleton<FormationManager>::instance()->m_formationEvents.addNotifyInterface(this);
        return;
    }
    // The view may outlive the modules at exit.
    if (ArenaManager* pArena = Singleton<ArenaManager>::peekInstance()) pArena->getArenaNotify().removeNotifyInterface(this);
    if (FormationManager* pFormations = Singleton<FormationManager>::peekInstance())
        pFormations->m_formationEvents.removeNotifyInterface(this);
}

void ArenaMainView::setMainPage()
{
    ArenaManager* pArena = Singleton<ArenaManager>::instance();
    m_pFightTimeLabel->setText(std::to_string(pArena->getFightNumTotal() - pArena->getFightNum()));
}

void ArenaMainView::backBuyFightTime()
{
    setMainPage();
}

void ArenaMainView::backArenaMainPage()
{
    setMainPage();
}

void ArenaMainView::onUIButton(Button* pButton)
{
    if (!pButton) return;
    Singleton<SoundManager>::instance()->playEffectById(kClickSound, false);
    const std::string strName = pButton->getName();
    if (strName == "Button_Slogan")
        triggerSloganHandler();
    else if (strName == "metalBtn")
        backMedalRewardAble(0);
    else if (strName == "BtnAddChangeTimes")
        triggerAddHandler();
    else if (strName == "BtnReflash")
        triggerReflashHandler();
    else if (strName == "Button_Defend")
        triggerDefendHandler();
}

void ArenaMainView::triggerDefendHandler()
{
    // The player's id is 64-bit; the board opens when the formation module has the reply.
    Singleton<FormationManager>::instance()->reqSendGuardFormation(
        Singleton<RoleManager>::instance()->getHero()->getLongAttribute(RoleKey::kPlayerId));
}

void ArenaMainView::onSelfDefenseFormat(const FormationProtocol::FormationInfoVO&)
{
    if (m_pDefenseBoard) m_pDefenseBoard->pushUIBoard(false, nullptr, false);
}

void ArenaMainView::triggerSloganHandler()
{
    if (!m_pSloganBoard) {
        m_pSloganBoard = makeBoard<ArenaSloganBoard>();
        if (!m_pSloganBoard) return;
        m_pSloganBoard->retain();
    }
    m_pSloganBoard->pushUIBoard(false, nullptr, false, true);
}

void ArenaMainView::backMedalRewardAble(const signed char&)
{
    if (!m_pMedalBoard) {
        m_pMedalBoard = makeBoard<ArenaMedalBoard>();
        if (!m_pMedalBoard) return;
        m_pMedalBoard->retain();
    }
    m_pMedalBoard->setRewardAble(false);
    m_pMedalBoard->pushUIBoard(false, nullptr, true, true);
}

void ArenaMainView::triggerAddHandler()
{
    const int nVip = Singleton<RoleManager>::instance()->getHero()->getIntAttribute(RoleKey::kVipLevel);
    VipConfigVo* pVip = findVipConfig(nVip);
    if (!pVip) return;
    if (Singleton<ArenaManager>::instance()->getBuyFightTime() < pVip->getBuyArenaFightAdd()) {
        if (BuyFightTimesBoard* pBoard = makeBoard<BuyFightTimesBoard>()) pBoard->pushUIBoard(false, nullptr, false, true);
        return;
    }
    Singleton<TipsManager>::instance()->showTipsByContentAndColor(
        Singleton<LocalString>::instance()->getStringByKey("22_vipMaxBuyCountTips"), gRedColor);
}

void ArenaMainView::triggerReflashHandler()
{
    if (ReflashPlayerBoard* pBoard = makeBoard<ReflashPlayerBoard>()) pBoard->pushUIBoard(false, nullptr, false, true);
}

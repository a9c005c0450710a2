#include "GameModule/GameMainUI/View/MainUIView.h"

#include "CCUserDefault.h"
#include "Common/Singleton.h"
#include "GameModule/GameLogin/LoginManager.h"
#include "GameModule/GameMainUI/MainUITipManager.h"
#include "GameModule/GameMainUI/View/MainUIPanel.h"
#include "GameModule/GameRole/RoleDataModel.h"
#include "GameModule/GameRole/RoleDefaultsKey.h"
#include "GameModule/GameRole/RoleManager.h"
#include "GameUI/Component/ComponentFactory.h"
#include "GameUI/Component/GameSystemBar.h"
#include "SystemModule/DeviceEnv/DeviceEnv.h"

USING_NS_CC;

MainUIView::MainUIView() = default;

MainUIView::~MainUIView() = default;

MainUIView* MainUIView::create()
{
    MainUIView* pView = new MainUIView();
    if (!pView->init()) {
        delete pView;
        return nullptr;
    }
    pView->autorelease();
    return pView;
}

bool MainUIView::init()
{
    if (!CCAutoUILayer::init()) return false;
    const CCSize world = WinEnv::worldWinSize();
    m_pBgNode = CCNode::create();
    m_pBgNode->setPosition(ccp(world.width / 2, world.height / 2));
    addChild(m_pBgNode);
    if (CCNode* pSceneBg = ComponentFactory::createSenceBg("10000/bg.plist", "10000", ".jpg"))
        m_pBgNode->addChild(pSceneBg);
    m_pSystemBar = GameSystemBar::create();
    m_pSystemBar->setViewTypeAndBtnSwitch(GameSystemBar::kViewMain, true);
    addChild(m_pSystemBar);
    return true;
}

void MainUIView::onEnter()
{
    Singleton<LoginManager>::instance()->m_attributeEvents.addNotifyInterface(this);
    Singleton<UpgradeLevel>::instance()->m_upgradeEvents.addNotifyInterface(this);
    Singleton<NewSystemUI>::instance()->getNotifyContainer().addNotifyInterface(this);
    CCAutoUILayer::onEnter();
}

void MainUIView::onExit()
{
    // The services may have gone first at the end of the process.
    if (LoginManager* pLogin = Singleton<LoginManager>::peekInstance())
        pLogin->m_attributeEvents.removeNotifyInterface(this);
    if (UpgradeLevel* pUpgrade = Singleton<UpgradeLevel>::peekInstance())
        pUpgrade->m_upgradeEvents.removeNotifyInterface(this);
    if (NewSystemUI* pNewSystem = Singleton<NewSystemUI>::peekInstance())
        pNewSystem->getNotifyContainer().removeNotifyInterface(this);
    CCAutoUILayer::onExit();
}

void MainUIView::setTouchEnable(bool bEnable)
{
    m_bTouchEnable = bEnable;
    CCWidgetLayer::setTouchEnable(bEnable);
    // While systems wait for their announcement their buttons stay hidden.
    if (m_pendingSystems.empty()) m_pSystemBar->hideButton();
}

void MainUIView::refreshMainUIView()
{
    Singleton<MainUITipManager>::instance()->checkSystemTipState();
}

void MainUIView::checkNewSystem()
{
    NewSystemUI::checkNewSystem(m_pendingSystems);
}

void MainUIView::showNewSystem()
{
    if (m_pendingSystems.empty()) return;
    NewSystemUI* pBoard = Singleton<NewSystemUI>::instance();
    pBoard->pushUIBoard(false, nullptr, true, true);
    pBoard->setContent(m_pendingSystems);
    m_announcedSystems = m_pendingSystems;
    m_pendingSystems.clear();
}

void MainUIView::onActiveRefresh() {}

void MainUIView::playGuider()
{
    const long long llRoleId = Singleton<RoleManager>::instance()->getHero()->getLongAttribute(RoleKey::kPlayerId);
    CCUserDefault* pDefaults = CCUserDefault::sharedUserDefault();
    pDefaults->setBoolForKey(makeRoleDefaultsKey(llRoleId, kOpenFightKeySuffix).c_str(), false);
    pDefaults->flush();
    m_pSystemBar->beginGuider();
}

CCPoint MainUIView::getPointByPosOrder(int)
{
    // The home screen's own buttons come with its system buttons.
    return CCPointZero;
}

CCPoint MainUIView::getSysPointByPosOrder(int nPosOrder)
{
    return m_pSystemBar->getBtnPos(nPosOrder);
}

void MainUIView::updateAttribuite()
{
    LoginManager* pLogin = Singleton<LoginManager>::instance();
    UpgradeLevel* pUpgrade = Singleton<UpgradeLevel>::instance();
    const int nLevel = Singleton<RoleManager>::instance()->getLevel();
    if (pLogin->getFirstLoginLevel() < nLevel) {
        pLogin->setFirstLoginLevel(nLevel);
        checkNewSystem();
        pUpgrade->pushUIBoard(false, nullptr, true, true);
        return;
    }
    if (!pUpgrade->isOpened() && Singleton<MainUIPanel>::instanceInit()->getIsMainUI() && !m_pendingSystems.empty())
        showNewSystem();
}

void MainUIView::upgredeActionOver()
{
    if (Singleton<MainUIPanel>::instanceInit()->getIsMainUI() && !m_pendingSystems.empty()) showNewSystem();
}

void MainUIView::newSystemUIActionOver()
{
    m_announcedSystems.clear();
    m_pSystemBar->hideButton();
}

#include "GameModule/GameLogin/View/UpgradeLevel.h"

#include <string>

#include "Common/Singleton.h"
#include "GameData/TableNames.h"
#include "SharedModule/GameAudio/SoundManager.h"
#include "GameModule/GameLogin/LevelUpBoards.h"
#include "GameModule/GameLogin/LoginConstants.h"
#include "GameModule/GameLogin/LoginManager.h"
#include "SharedModule/GameRole/RoleDataModel.h"
#include "SharedModule/GameRole/RoleManager.h"
#include "SharedModule/RecordLookup.h"
#include "GameUI/CocoStudioUI/CCAutoUILayer.h"
#include "GameUI/CocoStudioUI/WidgetBinding.h"
#include "GameUI/CommonUI/BoardWidgets.h"
#include "cocos-ext.h"

USING_NS_CC;
using namespace cocos2d::ui;

namespace {

const int kLevelUpSound = 111;

std::string plus(int nValue)
{
    return "+" + std::to_string(nValue);
}

// A rise over the level below: the row's label shows it beside the row's captioned tile; without a rise
// the row goes, tile and label, rather than read "+0".
void showRise(Widget* pImage, Label* pLabel, int nNow, int nBefore, bool bKnown)
{
    const bool bRose = bKnown && nNow > nBefore;
    if (bRose && pLabel) pLabel->setText(plus(nNow - nBefore));
    if (pImage) pImage->setVisible(bRose);
    if (pLabel) pLabel->setVisible(bRose);
}

}  // namespace

void LevelUpBoards::showLevelUp()
{
    Singleton<UpgradeLevel>::instance()->pushUIBoard(Push::kKeepBelow, nullptr, Push::kShowLoading, Push::kLoadNextFrame);
}

bool LevelUpBoards::levelUpOpen()
{
    return Singleton<UpgradeLevel>::instance()->isOpened();
}

void UpgradeLevel::onSceneLoad()
{
    getBackLayer()->addChild(BoardWidgets::createVeil(LoginConstants::kVeilOpacity));
    CCAutoUILayer* pLayer = CCAutoUILayer::create("Upgrade/Upgrade.ExportJson");
    setWidgetLayer(pLayer);
    Widget* pRoot = pLayer->getRootUIWidget();
    const bool bAll = bindWidgets(pRoot, {{"levleLab", m_pLevelLab},
                                          {"addTili", m_pAddTili},
                                          {"upTili", m_pUpTili},
                                          {"upFriend", m_pAddFriend},
                                          {"luckStone", m_pLuckStone},
                                          {"Image_addTili", m_pImageAddTili},
                                          {"Image_UpTili", m_pImageUpTili},
                                          {"Image_AddFriend", m_ImageAddFriend},
                                          {"Image_LuckStone", m_ImageLuckStone}});
    if (!bAll) {
        onSceneUnload();
        BoardWidgets::abandonLoad(this);
        return;
    }
    // The level table gives no Luck Stone limit: its row goes whole.
    m_ImageLuckStone->setVisible(false);
    m_pLuckStone->setVisible(false);
    UIBoard::onSceneLoad();
}

void UpgradeLevel::onSceneUnload()
{
    setWidgetLayer(nullptr);
    getUIRootLayer()->removeAllChildren();
    m_pLevelLab = nullptr;
    m_pAddTili = nullptr;
    m_pUpTili = nullptr;
    m_pAddFriend = nullptr;
    m_pLuckStone = nullptr;
    m_pImageAddTili = nullptr;
    m_pImageUpTili = nullptr;
    m_ImageAddFriend = nullptr;
    m_ImageLuckStone = nullptr;
    UIBoard::onSceneUnload();
}

void UpgradeLevel::onEnter()
{
    if (!isLoaded()) {
        UIBoard::onEnter();
        return;
    }
    Sound::play(kLevelUpSound);
    const int nLevel = Singleton<RoleManager>::instance()->getLevel();
    // Level 1 and gaps in the table have no row below; a missing row of the level adds nothing.
    UpgradeConfigVo* pRow = findGameRecord<UpgradeConfigVo>(UpgradeConfig, nLevel);
    UpgradeConfigVo* pBelow = findGameRecord<UpgradeConfigVo>(UpgradeConfig, nLevel - 1);
    const bool bBoth = pRow && pBelow;
    m_pLevelLab->setStringValue(std::to_string(nLevel));
    m_pAddTili->setText(plus(pRow ? pRow->getAddConsValue() : 0));
    // Each label stands beside the tile that names it: the stamina given, the stamina cap, the friends.
    m_pImageAddTili->setVisible(true);
    showRise(m_pImageUpTili, m_pUpTili, bBoth ? pRow->getConsValueUpperLimit() : 0,
             bBoth ? pBelow->getConsValueUpperLimit() : 0, bBoth);
    showRise(m_ImageAddFriend, m_pAddFriend, bBoth ? pRow->getFriendSize() : 0, bBoth ? pBelow->getFriendSize() : 0,
             bBoth);
    palyUIAction(getActionByName("Animation0"), [this]() { showOverCallBack(); });
    UIBoard::onEnter();
}

void UpgradeLevel::onOpen()
{
    UIBoard::onOpen();
    // A layout that failed to load has nothing to play; the listeners still learn that it ended.
    if (!isLoaded()) showOverCallBack();
}

void UpgradeLevel::showOverCallBack()
{
    close();
    Singleton<LoginManager>::instance()->m_levelUpEvents.notifyInterface([](IUpgredeAction* pListener) { pListener->upgredeActionOver(); });
}

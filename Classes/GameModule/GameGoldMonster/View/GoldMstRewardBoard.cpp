/*
 * Plays the treasure box and shows what it holds. init binds the layout and m_bBound records
 * whether that worked; without it the methods that use the widgets turn back. A showing starts
 * with pushUIBoard, which closes the box and loads its armature; then the first tap on the box in
 * onTouchCheck opens it, and the next tap closes the board. setRewardVos fills in the icon and the
 * name on its own, before or after the push, as the push here leaves both alone. dropArmature
 * takes down the armature and its file data together.
 */
#include "GameModule/GameGoldMonster/View/GoldMstRewardBoard.h"

#include "Common/Common.h"
#include "Common/Singleton.h"
#include "Common/Units/ColorUtils.h"
#include "CoreNetwork/Protocol/FightProtocol.h"
#include "GameData/LanguageManager.h"
#include "SharedModule/GameBackpack/BackpackModel.h"
#include "GameUI/CocoStudioUI/CCAutoUILayer.h"
#include "GameUI/CocoStudioUI/CCWidgetBoxSwitch.h"
#include "GameUI/CocoStudioUI/WidgetBinding.h"
#include "GameUI/CommonUI/BoardWidgets.h"
#include "GameUI/Component/GoodsIcon.h"
#include "GameUI/Component/ResourcesIcon.h"
#include "UILabel.h"
#include "cocos-ext.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"
#include "SharedModule/GameReward/RewardManager.h"

const char* const GoldMstRewardBoard::kArmatureFile = "android/ui/Monster/box_open/box_open.ExportJson";

namespace {
namespace GAME_UNITY_ID {
const char* const kLayout = "Monster/MstReward";
}  // namespace GAME_UNITY_ID

const char* const kClosedGroup = "Box_Panel_Tip";
const char* const kOpenedGroup = "Box_panel_Items";
const char* const kArmatureName = "box_open";
// Seconds from the start of the opening movement to the switch to the cycling one, whatever the
// opening's own length.
const float kCycleDelay = 0.15f;
// A resource's name shows in the colour of the second quality.
const int kResourceColourType = 2;

struct ResourceName
{
    int nType;
    const char* pszKey;
};
const ResourceName kResourceNames[] = {{2, "0_golden_1"}, {3, "0_crystal"}, {4, "0_exp"},
                                       {5, "0_skillPoint"}, {6, "0_honor"}, {9, "0_tili"}};

// A box whose file lacks the movement is logged and stays as it is.
void playMovement(CCArmature* pArmature, const char* pszMovement)
{
    CCAnimationData* pData = pArmature->getAnimation()->getAnimationData();
    if (!pData || !pData->getMovement(pszMovement)) {
        CCLog("GoldMstRewardBoard: %s has no movement %s", GoldMstRewardBoard::kArmatureFile, pszMovement);
        return;
    }
    pArmature->getAnimation()->play(pszMovement);
}
}  // namespace

GoldMstRewardBoard::~GoldMstRewardBoard()
{
    dropArmature();
    CC_SAFE_RELEASE(m_pBoxSwitch);
}

bool GoldMstRewardBoard::init()
{
    if (!CCNode::init()) return false;
    initPanel();
    return m_bBound;
}

void GoldMstRewardBoard::initPanel()
{
    TipPanel::initPanel();
    CCWidgetBgLayer* pLayer = CCWidgetBgLayer::create((GAME_UNITY_ID::kLayout + ejExtension).c_str());
    setWidgetLayer(pLayer);
    m_pRootWidget = pLayer ? pLayer->getRootUIWidget() : nullptr;
    // The root is part of the result, so a layout that failed to load counts as unbound whatever
    // bindWidgets makes of a null root.
    m_bBound = bindWidgets(m_pRootWidget, {{"Panel_Goods", m_pGoodsContainer},
                                           {"Label_ItemName", m_pNameLabel},
                                           {"ImageView_rewardBox", m_pRewardBox},
                                           {"Panel_Box", m_pBoxContainer}}) &&
               m_pRootWidget;
    if (!m_bBound) return;
    // If initPanel runs again, the switch made before is released here and not leaked; the
    // destructor releases the last one.
    CC_SAFE_RELEASE_NULL(m_pBoxSwitch);
    m_pBoxSwitch = CCWidgetBoxSwitch::create();
    m_pBoxSwitch->retain();
    m_pBoxSwitch->registerUIWidgetByName(kClosedGroup, m_pRootWidget);
    m_pBoxSwitch->registerUIWidgetByName(kOpenedGroup, m_pRootWidget);
    m_pBoxSwitch->switchToWidgetByName(kClosedGroup);
}

std::string GoldMstRewardBoard::resourceName(int nRewardType)
{
    // Type 3 gives the text of 0_crystal; type 7 is not in the table and falls through to the
    // empty name.
    for (const ResourceName& name : kResourceNames)
        if (name.nType == nRewardType) return Singleton<LocalString>::instance()->getStringByKey(name.pszKey);
    return "";
}

void GoldMstRewardBoard::setRewardVos(const std::vector<GoldMstProtocol::RewardVO>& rewards)
{
    if (!m_bBound) return;
    // The former reward is cleared before anything else, so an empty list leaves the board blank
    // and not with an old icon.
    m_pGoodsContainer->removeAllNodes();
    m_pNameLabel->setText("");
    if (rewards.empty()) {
        CCLog("GoldMstRewardBoard: no reward to show");
        return;
    }
    const GoldMstProtocol::RewardVO& reward = rewards.front();
    CCNode* pIcon = nullptr;
    std::string strName;
    ccColor3B colour = ColorUtils::getColor3BByType(kResourceColourType);
    if (reward.rewardType == kRewardItem || reward.rewardType == kRewardEquip) {
        GoodsVo* pGoods = reward.rewardType == kRewardItem ? static_cast<GoodsVo*>(ItemVo::sharedVo(reward.id))
                                                           : static_cast<GoodsVo*>(EquipVo::sharedVo(reward.id));
        // An id without goods leaves the icon null and the name empty, and the board shows
        // neither.
        if (pGoods) {
            pIcon = GoodsIcon::create(pGoods);
            strName = pGoods->getName();
            colour = ColorUtils::getColor3BByType(pGoods->getQuality());
        }
    } else {
        // ResourcesIcon is given the fight protocol's reward type, so the fields are carried over
        // one by one, star going into extra.
        FightProtocol::RewardVO resource;
        resource.present = reward.present;
        resource.goodsId = reward.id;
        resource.count = reward.count;
        resource.rewardType = reward.rewardType;
        resource.extra = reward.star;
        pIcon = ResourcesIcon::create(&resource);
        strName = resourceName(reward.rewardType);
    }
    if (pIcon) m_pGoodsContainer->addNode(pIcon);
    m_pNameLabel->setText(strName);
    m_pNameLabel->setColor(colour);
}

void GoldMstRewardBoard::pushUIBoard(bool bHideBelow, CCCallFunc* pCallFunc, bool bShowLoading)
{
    TipPanel::pushUIBoard(bHideBelow, pCallFunc, bShowLoading);
    if (!m_bBound) return;
    m_pBoxSwitch->switchToWidgetByName(kClosedGroup);
    // A box left from an earlier showing goes, with its file data, before the new one is loaded,
    // so each load is paired with one removal.
    dropArmature();
    CCArmatureDataManager::sharedArmatureDataManager()->addArmatureFileInfo(kArmatureFile);
    // Set before the armature is made, so the file data is removed later even when making it
    // fails.
    m_bArmatureLoaded = true;
    m_pBoxArmature = BoardWidgets::createLoadedArmature(kArmatureName, "GoldMstRewardBoard");
    if (m_pBoxArmature) {
        playMovement(m_pBoxArmature, "open_animation");
        m_pBoxArmature->setPosition(CCPointZero);
        m_pBoxArmature->runAction(CCSequence::create(
            CCDelayTime::create(kCycleDelay), CCCallFunc::create(this, callfunc_selector(GoldMstRewardBoard::playCycle)),
            nullptr));
        m_pBoxContainer->addNode(m_pBoxArmature);
    }
    // Each push starts with a closed box, also when the last showing ended by other means than a
    // tap.
    m_bOpened = false;
}

void GoldMstRewardBoard::playCycle()
{
    if (m_pBoxArmature) playMovement(m_pBoxArmature, "cycle_animation");
}

void GoldMstRewardBoard::onTouchCheck(const CCPoint& worldPoint)
{
    if (!m_bBound) return;
    if (m_bOpened) {
        // Any tap closes an opened box.
        m_bOpened = false;
        close();
        dropArmature();
        return;
    }
    // The box's own rectangle on the screen; a tap beside the closed box does nothing.
    if (!m_pRewardBox->hitTest(worldPoint)) return;
    m_pBoxSwitch->switchToWidgetByName(kOpenedGroup);
    if (m_pBoxArmature) playMovement(m_pBoxArmature, "end_animation");
    m_bOpened = true;
}

void GoldMstRewardBoard::close()
{
    // Listeners are told before the board goes. The armature stays in place here: the closing tap,
    // the next push or the destructor drops it.
    m_rewardBordEvents.notifyInterface([](IRewarBordEvent* pListener) { pListener->updateGoldRes(); });
    UIBoard::close();
}

void GoldMstRewardBoard::dropArmature()
{
    if (m_pBoxArmature) {
        // Stopping the actions cancels a playCycle still waiting. The class holds no reference to
        // the armature, so the pointer must be cleared once the node has left its parent.
        m_pBoxArmature->stopAllActions();
        m_pBoxArmature->removeFromParent();
        m_pBoxArmature = nullptr;
    }
    if (!m_bArmatureLoaded) return;
    m_bArmatureLoaded = false;
    // The file data goes only after the armature built from it, and the flag keeps a second call
    // from removing it again.
    CCArmatureDataManager::sharedArmatureDataManager()->removeArmatureFileInfo(kArmatureFile);
}

/*
 * Draws one day of the sign-in grid. setSinInData() first wipes what the cell showed, then fills
 * in the count, the VIP badge and the reward icon from the row, and takes the mask and the
 * blinking frame from lookOf(). That function works only on its arguments, so the rule for the
 * marks stands apart from the widgets and the role's data.
 */
#include "GameModule/GameActivity/View/SinInCell.h"

#include "Common/Common.h"
#include "Common/Singleton.h"
#include "GameData/LanguageManager.h"
#include "GameModule/GameActivity/SignInReward.h"
#include "SharedModule/GameBackpack/BackpackModel.h"
#include "SharedModule/GameReward/RewardManager.h"
#include "SharedModule/GameRole/RoleDataModel.h"
#include "SharedModule/GameRole/RoleManager.h"
#include "SharedModule/GameTask/TaskConfigModel.h"
#include "GameUI/CocoStudioUI/CCWidgetLayer.h"
#include "GameUI/CocoStudioUI/WidgetBinding.h"
#include "GameUI/Component/GoodsIcon.h"
#include "GameUI/Component/ResourcesIcon.h"
#include "cocos-ext.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

const CCSize SinInCell::kCellSize = CCSize(117, 120);

namespace {
const ccColor3B kVipTextColor = {153, 43, 0};
const float kBlinkSeconds = 0.75f;
// Below zero, so the icon lies under children of the image placed at zero or above.
const int kIconZOrder = -1;
}  // namespace

bool SinInCell::initContentChildren()
{
    if (!Cell::init()) return false;
    m_pLayer = CCWidgetLayer::create(("Activity/SignInItem" + ejExtension).c_str());
    if (!m_pLayer) return false;
    addChild(m_pLayer);
    Widget* pRoot = m_pLayer->getRootUIWidget();
    const bool bAll = bindWidgets(pRoot, {{"Image_Reward", m_Image_Reward},
                                          {"Image_Vip", m_Image_Vip},
                                          {"Image_Mask", m_Image_Mask},
                                          {"Image_Select", m_Image_Select},
                                          {"Label_Num", m_Label_Num},
                                          {"Label_Vip", m_Label_Vip}});
    setContentSize(kCellSize);
    return bAll;
}

// Compares the day's times, counted from 1, with the days signed so far. With a count of 5, days 1
// to 4 are masked whatever the state, and the state decides about days 5 and 6.
SignInDayLook SinInCell::lookOf(const SignInConfigVo* pRow, int nCount, int nState, int nVip)
{
    SignInDayLook look;
    if (!pRow) return look;
    const int nTimes = pRow->getTimes();
    const bool bDouble = pRow->getVipDouble();
    if (nTimes < nCount) look.bMask = true;
    switch (nState) {
    case 2:
        // Nothing is left to sign today: day 5 is masked too and no day blinks.
        if (nTimes <= nCount) look.bMask = true;
        break;
    case 1:
        // Day 5 was signed once today. A plain day is finished and masked; a double day blinks if
        // the player's VIP level allows the second signing.
        if (nTimes == nCount && !bDouble) look.bMask = true;
        // Below the day's VIP level the day shows neither: a touch offers the recharge screen.
        if (nTimes == nCount && bDouble && nVip >= pRow->getVipLevel()) look.bBlink = true;
        break;
    case 0:
        // Today is still unsigned: day 5 belongs to an earlier signing, and day 6 blinks as the
        // one to touch.
        if (nTimes == nCount) look.bMask = true;
        if (nTimes == nCount + 1) look.bBlink = true;
        break;
    default:
        break;
    }
    return look;
}

void SinInCell::setSinInData(SignInConfigVo* pRow)
{
    setContentSize(kCellSize);
    m_Image_Mask->setVisible(false);
    // Cells are reused, so a former day's endless blink has to be stopped; it may have halted half
    // faded, hence the opacity reset.
    m_Image_Select->stopAllActions();
    m_Image_Select->setOpacity(255);
    m_Image_Select->setVisible(false);
    m_Image_Vip->setVisible(false);
    m_Label_Vip->setText("");
    m_Label_Num->setText("");
    m_Image_Reward->removeAllNodes();
    m_pRow = pRow;
    // Without a row the cell stays blank, as the reset above has left it.
    if (!pRow) return;

    SignInReward reward;
    const bool bReward = SignInReward::readFirst(pRow, reward);
    if (bReward) m_Label_Num->setText(reward.strCount.c_str());
    if (pRow->getVipDouble()) {
        m_Image_Vip->setVisible(true);
        // Level 3 gives "V3" followed by the language text.
        const std::string strVip = "V" + std::to_string(pRow->getVipLevel()) +
                                   Singleton<LocalString>::instance()->getStringByKey("24_VipDouble");
        m_Label_Vip->setText(strVip.c_str());
        m_Label_Vip->setColor(kVipTextColor);
    }

    RoleDataEntry* pHero = Singleton<RoleManager>::instance()->getHero();
    const SignInDayLook look =
        lookOf(pRow, pHero->getIntAttribute(SignInKey::kCount), pHero->getIntAttribute(SignInKey::kToday),
               pHero->getIntAttribute(RoleKey::kVipLevel));
    m_Image_Mask->setVisible(look.bMask);
    if (look.bBlink) {
        m_Image_Select->setVisible(true);
        // Fades in and out in turn, 1.5 seconds a round, until the next setSinInData() stops it.
        m_Image_Select->runAction(CCRepeatForever::create(CCSequence::createWithTwoActions(
            CCFadeIn::create(kBlinkSeconds), CCFadeOut::create(kBlinkSeconds))));
    }
    if (bReward) showRewardIcon(reward.nKind, reward.nId);
}

void SinInCell::showRewardIcon(int nKind, int nId)
{
    // Filled with kind and id only, to borrow createGoods(). Kinds other than items and equipment
    // have no goods and get a resource icon by kind; if no icon results, the place stays empty.
    SignInReward reward;
    reward.nKind = nKind;
    reward.nId = nId;
    CCNode* pIcon = nullptr;
    if (nKind == kRewardItem || nKind == kRewardEquip) {
        Goods* pGoods = reward.createGoods();
        if (pGoods) pIcon = GoodsIcon::create(pGoods);
    } else {
        pIcon = ResourcesIcon::create(nKind);
    }
    if (!pIcon) return;
    pIcon->setAnchorPoint(ccp(0.5f, 0.5f));
    m_Image_Reward->addNode(pIcon, kIconZOrder);
}

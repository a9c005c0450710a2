/*
 * Fills the prestige pop-up from the role's attributes, the prestige table and the reward and VIP
 * rows. init binds the labels and builds a horizontal strip of medal items; onOpen then reads the
 * role again and passes its prestige on to the items, the scroll offset and the texts. Those
 * methods use the bound widgets without checking them, so init must have succeeded before the
 * board is opened. m_bListening pairs the arena subscription made in onOpen with its removal in
 * onClose or in the destructor.
 */
#include "GameModule/GameArena/View/ArenaMedalBoard.h"

#include "Common/Singleton.h"
#include "GameData/LanguageManager.h"
#include "GameData/TableNames.h"
#include "SharedModule/FormulaNumber.h"
#include "GameModule/GameArena/ArenaModel.h"
#include "GameModule/GameArena/PrestigeModel.h"
#include "GameModule/GameArena/View/ArenaMedalItem.h"
#include "SharedModule/GameRole/RoleDataModel.h"
#include "SharedModule/GameRole/RoleManager.h"
#include "SharedModule/GameShop/VipModel.h"
#include "SharedModule/RecordLookup.h"
#include "GameUI/CocoStudioUI/CCAutoUILayer.h"
#include "GameUI/CocoStudioUI/WidgetBinding.h"
#include "UIButton.h"
#include "UILabel.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

namespace {
namespace GAME_UNITY_ID {
const char* const kLayout = "Arena/ArenaMedal.ExportJson";
}  // namespace GAME_UNITY_ID

// Thousandths of a won challenge's prestige that a lost one brings.
const int kLossShareFormula = 1039;
// How far left of the player's medal the strip stops.
const float kScrollLead = 100;
}  // namespace

// A board destroyed while still open has not gone through onClose, so it leaves the arena's
// listeners here; otherwise the manager would keep a pointer to a dead object.
ArenaMedalBoard::~ArenaMedalBoard()
{
    if (m_bListening) Singleton<ArenaManager>::instance()->getArenaNotify().removeNotifyInterface(this);
    CC_SAFE_RELEASE(m_pContainer);
}

bool ArenaMedalBoard::init()
{
    if (!FloatTouchBoard::init()) return false;
    setWidgetLayer(CCWidgetBgLayer::create(GAME_UNITY_ID::kLayout));
    Widget* pRoot = getWidgetLayer() ? getWidgetLayer()->getRootUIWidget() : nullptr;
    Widget* pClick = nullptr;
    if (!bindWidgets(pRoot, {{"Label_PrestigeLev", m_pLevelLabel},
                             {"Label_Name", m_pNameLabel},
                             {"Label_GoldNum", m_pOfferLabel},
                             {"Label_win", m_pWinLabel},
                             {"Label_lost", m_pLostLabel},
                             {"Label_Vip", m_pVipLabel},
                             {"Label_count", m_pCountLabel},
                             {"Button_GetReward", m_pRewardBtn},
                             {"Panel_ClassList", m_pMedalListWidget},
                             {"Panel_Click", pClick}}))
        return false;
    m_pRewardBtn->setVisible(false);

    const CCSize list = m_pMedalListWidget->getSize();
    m_pContainer = CCNode::create();
    // The board's own reference, given back in the destructor, keeps m_pContainer valid whatever
    // the scroll view does with its child.
    m_pContainer->retain();
    m_pContainer->setAnchorPoint(CCPointZero);
    m_pScrollView = CCScrollViewEx::create(list, m_pContainer);
    m_pScrollView->setAnchorPoint(CCPointZero);
    m_pScrollView->setDelegate(this);
    m_pScrollView->setViewSize(list);
    m_pScrollView->setDirection(kCCScrollViewDirectionExHorizontal);
    m_pMedalListWidget->addNode(m_pScrollView);

    m_pContainer->removeAllChildren();
    m_items.clear();
    const int nLevels = PrestigeTable::sharedTable()->getMaxPrestige();
    // The width counts 162 per medal while the items stand 158 apart from 35. With 10 medals the
    // container is 1620 wide, and the last item starts at 35 + 158 * 9 = 1457 and ends at 1619.
    m_pContainer->setContentSize(CCSize(static_cast<float>(nLevels * ArenaMedalItem::kWidth), list.height));
    for (int nLevel = 1; nLevel <= nLevels; ++nLevel) {
        ArenaMedalItem* pItem = ArenaMedalItem::create(nLevel);
        // A medal that could not be built leaves a gap, because positions follow the level and not
        // the count. An index in m_items therefore need not be the level minus one.
        if (!pItem) continue;
        pItem->setPosition(ccp(kItemLeft + kItemStep * (nLevel - 1), 0));
        m_pContainer->addChild(pItem);
        m_items.push_back(pItem);
    }
    setCheckNode(pClick);
    return true;
}

void ArenaMedalBoard::onOpen()
{
    FloatTouchBoard::onOpen();
    // The flag keeps a second open without a close between them from registering the board twice.
    if (!m_bListening) Singleton<ArenaManager>::instance()->getArenaNotify().addNotifyInterface(this, true);
    m_bListening = true;
    setCurrentPrestige(Singleton<RoleManager>::instance()->getAttribute(RoleKey::kPrestige));
    setPrestigeInfo();
    setChallengeInfo();
}

void ArenaMedalBoard::onClose()
{
    FloatTouchBoard::onClose();
    if (m_bListening) Singleton<ArenaManager>::instance()->getArenaNotify().removeNotifyInterface(this);
    m_bListening = false;
}

// Passes the prestige to the items, then scrolls without animation. When the medals up to the
// player's level fit the list's width, the offset is left as it is.
void ArenaMedalBoard::setCurrentPrestige(int nPrestige)
{
    for (ArenaMedalItem* pItem : m_items) pItem->setCurrentPrestige(nPrestige);
    const float fReach = static_cast<float>(PrestigeTable::sharedTable()->getPrestigeLevByValue(nPrestige) *
                                            ArenaMedalItem::kWidth);
    const float fListWidth = m_pMedalListWidget->getSize().width;
    if (fReach <= fListWidth) return;
    // The strip ends where its container does.
    const int nLimit = static_cast<int>(m_pContainer->getContentSize().width - fListWidth);
    // Offsets are negative because the container moves left. With 12 medals and a list 650 wide,
    // the limit is 1944 - 650 = 1294: level 5 reaches 810 and gives 100 - 810 = -710, while level
    // 9 reaches 1458, past the limit, and gives -1294.
    m_pScrollView->setContentOffset(fReach < nLimit ? ccp(kScrollLead - fReach, 0) : ccp(static_cast<float>(-nLimit), 0),
                                    false);
}

// The level shown is the player's own, but name and offer belong to the medal after it: at level 3
// of 10 they come from row 4, at level 10 from row 10. A missing row empties both texts.
void ArenaMedalBoard::setPrestigeInfo()
{
    PrestigeTable* pTable = PrestigeTable::sharedTable();
    const int nLevel =
        pTable->getPrestigeLevByValue(Singleton<RoleManager>::instance()->getAttribute(RoleKey::kPrestige));
    m_pLevelLabel->setText(std::to_string(nLevel));
    // At the top there is no next medal: the header shows the top one.
    const int nShown = nLevel < pTable->getMaxPrestige() ? nLevel + 1 : nLevel;
    PrestigeVo* pNext = pTable->indexPrestigeVoByLevel(nShown);
    m_pNameLabel->setText(pNext ? pNext->getName() : std::string());
    m_pOfferLabel->setText(pNext ? std::to_string(pNext->getOffer()) : std::string());
    // With nothing on offer the button is dimmed but keeps the claim title, not the title of a
    // reward already taken. Other offers leave the button's state alone.
    if (pNext && pNext->getOffer() == 0) {
        m_pRewardBtn->setTouchEnabled(false);
        m_pRewardBtn->setBright(false);
        m_pRewardBtn->setTitleText(Singleton<LocalString>::instance()->getStringByKey("7_getRewardStr"));
    }
}

// The reward row is looked up by the role's level, the bonus row by the VIP level; a missing row
// blanks its own labels and leaves the others filled.
void ArenaMedalBoard::setChallengeInfo()
{
    ArenaRewardVo* pReward =
        findGameRecord<ArenaRewardVo>(ArenaRewardConfig, Singleton<RoleManager>::instance()->getLevel());
    const int nShare = FormulaNumber::plainInt(kLossShareFormula);
    if (pReward) {
        const int nHonor = pReward->getHonor();
        m_pWinLabel->setText(std::to_string(nHonor));
        // Dividing by 1000.0 keeps the fraction, and the cast below drops what remains: a share of
        // 300 on an honour of 25 gives 7.5, shown as 7.
        const float fLost = static_cast<float>(nShare / 1000.0) * static_cast<float>(nHonor);
        m_pLostLabel->setText(std::to_string(static_cast<int>(fLost)));
    } else {
        m_pWinLabel->setText("");
        m_pLostLabel->setText("");
    }
    const int nVip = Singleton<RoleManager>::instance()->getVipLevel();
    m_pVipLabel->setText(Singleton<LocalString>::instance()->replaceString("7_challengeReward", nVip));
    VipConfigVo* pVip = findVipConfig(nVip);
    m_pCountLabel->setText(pVip ? std::to_string(pVip->getArenaRewardAddPc()) : std::string());
}

// Touch, brightness and title change together, so a button that cannot be pressed also reads as
// already claimed.
void ArenaMedalBoard::setRewardAble(bool bAble)
{
    m_pRewardBtn->setTouchEnabled(bAble);
    m_pRewardBtn->setBright(bAble);
    m_pRewardBtn->setTitleText(Singleton<LocalString>::instance()->getStringByKey(bAble ? "7_getRewardStr" : "7_hasGetStr"));
}

// The arena's answer to a claim: the button goes straight to its claimed look, without reading the
// role again.
void ArenaMedalBoard::backGetMedalRw()
{
    setRewardAble(false);
}

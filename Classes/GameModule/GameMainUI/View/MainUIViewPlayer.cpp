// The home screen's player panel: head, name, level and experience, VIP level, fight value, month card,
// medal and resource bar, and the purchase entry that answers a buy-count reply.

#include "Common/Singleton.h"
#include "Common/Units/ColorUtils.h"
#include "Common/Units/Utils.h"
#include "CoreNetwork/Protocol/Kernel/ModuleIds.h"
#include "GameData/LanguageManager.h"
#include "GameData/TableNames.h"
#include "GameModule/GameArena/PrestigeModel.h"
#include "GameModule/GameLogin/LoginManager.h"
#include "GameModule/GameMainUI/View/BuyTiliTipBoard.h"
#include "GameModule/GameMainUI/View/MainUIView.h"
#include "GameModule/GameMainUI/View/PressBorad.h"
#include "SharedModule/GameMstKing/MstKingLookup.h"
#include "SharedModule/GameMstKing/MstKingStarModel.h"
#include "SharedModule/GameRole/RoleDataModel.h"
#include "SharedModule/GameRole/RoleManager.h"
#include "GameModule/GameShop/ChargeManager.h"
#include "SharedModule/GameShop/VipModel.h"
#include "GameModule/GameTeam/FormationManager.h"
#include "SharedModule/RecordLookup.h"
#include "GameUI/CocoStudioUI/WidgetBinding.h"
#include "GameUI/FrameTips/TipsManager.h"
#include "GameUI/Component/GameResBar.h"
#include "GameUI/Component/Head.h"
#include "UIImageView.h"
#include "UILabel.h"
#include "UILabelAtlas.h"
#include "UILoadingBar.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

namespace {

const char* const kHeadFolder = "android/ui/head/";
const char* const kLevelCharMap = "android/ui/MainUI/MainUI/white_nums.png";
const int kLevelCharWidth = 12;
const int kLevelCharHeight = 15;
const int kMonthCardKey = 1036;
const int kStaminaFullTip = -10003;

// The experience the level needs; 0 when the level has no row (logged by the registry).
int expOfLevel(int nLevel)
{
    UpgradeConfigVo* pRow = findGameRecord<UpgradeConfigVo>(UpgradeConfig, nLevel);
    return pRow ? pRow->getExp() : 0;
}

}  // namespace

// Only the fight value is required, because setMonthCardAndFight and updatePetAttribute write to
// it without a null check. The other widgets are tested before each use, and new code has to do
// the same.
bool MainUIView::initPlayerPanel()
{
    Widget* pRoot = getRootUIWidget();
    if (!bindWidgets(pRoot, {{"fightValue", m_pFightValue}})) return false;
    // The rest is optional: the panel shows what its layout has.
    Widget* pHeadHolder = nullptr;
    bindWidgets(pRoot, {{"btnVIP", m_pBtnVip},
                        {"monthCard", m_pMonthCard},
                        {"txtName", m_pTxtName},
                        {"loadingbarExp", m_pExpBar},
                        {"labelExp", m_pLabelExp},
                        {"labelLevel", m_pLabelLevel},
                        {"levelLabel", m_pLevelLabel},
                        {"loadingbarTili", m_pTiliBar},
                        {"labelTili", m_pLabelTili},
                        {"vipLevel", m_pVipLevel},
                        {"labelMedal", m_pLabelMedal},
                        {"res_bar", m_pResBarHolder},
                        {"head_freame", pHeadHolder}});

    if (pHeadHolder) {
        m_pHeadImage = ImageView::create();
        // The head image takes the taps and leads to onButtonRole; the frame is a separate node in
        // the same holder and carries the quality.
        m_pHeadImage->setTouchEnabled(true);
        m_pHeadImage->addTouchEventListener(this, toucheventselector(MainUIView::onButtonRole));
        pHeadHolder->addChild(m_pHeadImage);
        m_pHeadFrame = Head::create();
        pHeadHolder->addNode(m_pHeadFrame);
    }
    m_pResBar = GameResBar::create(ResBarBoxes().stamina().gold().crystal());
    if (m_pResBarHolder) m_pResBarHolder->addNode(m_pResBar);
    return true;
}

// Reads the player's own role entry and refreshes the panel from it, all but the resource bar. It
// can run again at any time, as it keeps no values of its own.
void MainUIView::setPlayerDetails()
{
    RoleDataEntry* pHero = ownRole();
    const int nLevel = pHero->getIntAttribute(RoleKey::kLevel);
    const int nExp = pHero->getIntAttribute(RoleKey::kExp);
    const std::string strName = pHero->valueForKeyRF(RoleKey::kRoleName).stringValue("");
    const int nPrestige = pHero->getIntAttribute(RoleKey::kPrestige);

    // Without a star row the head keeps its earlier picture and id; the frame's quality is still
    // set below, since it comes from another lookup.
    if (MstKingStarVo* pStar = MstKingLookup::getCurrentMstKingStarVo()) {
        const std::string strIcon = pStar->getHeadIcon();
        if (m_pHeadImage) m_pHeadImage->loadTexture((kHeadFolder + strIcon + ".png").c_str());
        // The icon's name serves twice, as the picture's file name and, read as a number, as the
        // frame's head id: "1001" loads 1001.png and sets id 1001.
        if (m_pHeadFrame) m_pHeadFrame->setHeadId(Utils::converToInt(strIcon));
    }
    int nQuality = 0;
    int nRise = 0;
    MstKingLookup::getTargetHeroCurQuality(pHero->getIntAttribute(RoleKey::kKingId), nQuality, nRise);
    if (m_pHeadFrame) m_pHeadFrame->setQuality(nQuality);

    setPlayerLevelAndExp(nLevel, nExp);
    setMonthCardAndFight();
    // At the top level there is nothing left to gain.
    if (nExp == 0 && expOfLevel(nLevel) == 0 && m_pExpBar) {
        m_pExpBar->setVisible(false);
        if (CCNode* pParent = m_pExpBar->getParent()) pParent->setVisible(false);
    }
    if (m_pTxtName) m_pTxtName->setText(strName);
    // The label shows the level that the prestige points reach in the table, not the points
    // themselves.
    if (m_pLabelMedal)
        m_pLabelMedal->setText(Utils::convertToString(PrestigeTable::sharedTable()->getPrestigeLevByValue(nPrestige)));
    setVIPInfo();
}

// Writes the level into both of its labels and the experience into bar and text. Both bar and text
// take the need from the level's row, so the level and experience passed in must belong together.
void MainUIView::setPlayerLevelAndExp(int nLevel, int nExp)
{
    if (m_pLevelLabel) {
        // The picture font starts at "/", the character just before "0" in ASCII, so the digits
        // begin at its second glyph. This call also sets an empty text, which is why the number is
        // written after it.
        m_pLevelLabel->setProperty("", kLevelCharMap, kLevelCharWidth, kLevelCharHeight, "/");
        m_pLevelLabel->setStringValue(Utils::convertToString(nLevel));
    }
    if (m_pLabelLevel) m_pLabelLevel->setText(Utils::jointString("LV", nLevel));
    const int nNeed = expOfLevel(nLevel);
    // Widened before multiplying, because 30,000,000 experience times 100 no longer fits an int.
    // The division rounds down, so 50 of 300 gives 16, and a need of 0 gives 0 instead of a
    // division by zero.
    int nPercent = nNeed >= 1 ? static_cast<int>(static_cast<long long>(nExp) * 100 / nNeed) : 0;
    // Experience beyond the need fills the bar and no more: 450 of 300 is 150 and becomes 100,
    // while the text still reads 450/300.
    if (nPercent > 100) nPercent = 100;
    if (m_pExpBar) m_pExpBar->setPercent(nPercent);
    if (m_pLabelExp) m_pLabelExp->setStringValue(Utils::jointString("", nExp) + "/" + Utils::convertToString(nNeed));
}

// Works out the total fight value anew on each call, so it is right for the formation of the
// moment. The month card's picture shows only while its attribute is exactly 1.
void MainUIView::setMonthCardAndFight()
{
    m_pFightValue->setStringValue(Utils::convertToString(Singleton<FormationManager>::instance()->calcTotalFightCapacity()));
    if (m_pMonthCard) m_pMonthCard->setVisible(ownRole()->getIntAttribute(kMonthCardKey) == 1);
}

void MainUIView::setVIPInfo()
{
    const int nVip = ownRole()->getIntAttribute(RoleKey::kVipLevel);
    // Anything below 1 is written as "0", so a negative level never appears.
    if (m_pVipLevel) m_pVipLevel->setStringValue(nVip < 1 ? "0" : Utils::convertToString(nVip));
}

// Refreshes the fight value alone and leaves the month card as it is.
void MainUIView::updatePetAttribute()
{
    m_pFightValue->setStringValue(Utils::convertToString(Singleton<FormationManager>::instance()->calcTotalFightCapacity()));
}

void MainUIView::onUpdateFormationMainView()
{
    setMonthCardAndFight();
}

void MainUIView::onUpdatePositionView()
{
    setMonthCardAndFight();
}

// Continues a purchase once its count is known. The reply's own argument is not used: the kind of
// purchase and the count are read from LoginManager, so both must be in place before this runs.
// Other kinds do nothing.
void MainUIView::onGetLevyCountSuccess(int)
{
    LoginManager* pLogin = Singleton<LoginManager>::instance();
    switch (pLogin->getResBuyType()) {
    case kResBuyGold: {
        PressBorad* pPress = Singleton<PressBorad>::instanceInit();
        pPress->setIsPressOpened(true);
        pPress->pushUIBoard(Push::kHideBelow, nullptr, Push::kShowLoading);
        break;
    }
    case kResBuyStamina: {
        RoleDataEntry* pHero = ownRole();
        // A full store of stamina ends the matter with a tip before the number of purchases is
        // looked at.
        if (pHero->getIntAttribute(RoleKey::kStamina) >= pHero->getIntAttribute(RoleKey::kStaminaMax)) {
            Singleton<TipsManager>::instance()->showNetOptTip(Module_User, kStaminaFullTip, -1);
            break;
        }
        const int nVip = pHero->getIntAttribute(RoleKey::kVipLevel);
        VipConfigVo* pVip = findVipConfig(nVip);
        // A VIP level without a row allows no purchase, which sends the player to one of the two
        // branches for a used-up count.
        const int nAllowed = pVip ? pVip->getBuyConsAdd() : 0;
        // With 3 allowed, a count of 2 opens the board. At a count of 3 the board still opens
        // while a higher VIP level exists; only a player at the highest level gets the red tip
        // instead.
        if (pLogin->getLevyCount() < nAllowed) {
            openBuyBoard(kResBuyStamina);
        } else if (nVip >= Singleton<ChargeManager>::instance()->getMaxVipLevel()) {
            Singleton<TipsManager>::instance()->showTipsByContentAndColor(
                (*Singleton<LocalString>::instance())["22_vipMaxBuyCountTips"], gRedColor);
        } else {
            openBuyBoard(kResBuyStamina);
        }
        break;
    }
    case kResBuyEnergy: openBuyBoard(kResBuyEnergy); break;
    default: break;
    }
}

// The board is created on first use and then kept, so later calls reuse it. The kind is set before
// each push, or the board would still hold the one from its last use.
void MainUIView::openBuyBoard(int nBuyType)
{
    if (!m_pBuyBoard) {
        m_pBuyBoard = new BuyTiliTipBoard();
        m_pBuyBoard->initSingleton();
    }
    m_pBuyBoard->setBuyType(nBuyType);
    m_pBuyBoard->pushUIBoard(Push::kKeepBelow, nullptr, Push::kNoLoadingTip);
}

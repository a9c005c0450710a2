/*
 * Shows one row of star growth: the cell's index picks icon and name, while the king's id and
 * current star pick the two config rows whose growth is written. init loads the layout and hangs
 * two hidden star bursts on the labels. The index must be set before setBaseId, which reads it.
 * After a rise, delayTimeCallback shows the labels and plays the bursts, and playStarActionOver
 * hides the bursts again.
 */
#include "GameModule/GameTeam/View/UpgradeStarCell.h"

#include "Common/Singleton.h"
#include "Common/Units/Utils.h"
#include "GameData/LanguageManager.h"
#include "SharedModule/GameMstKing/MstKingLookup.h"
#include "SharedModule/GameMstKing/MstKingStarModel.h"
#include "GameUI/CocoStudioUI/CCWidgetLayer.h"
#include "GameUI/CommonUI/BoardWidgets.h"
#include "UIImageView.h"
#include "UILabel.h"
#include "UILabelAtlas.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

namespace {
namespace GAME_UNITY_ID {
const char* const kLayout = "Team/UpgradeStarItem.ExportJson";
}  // namespace GAME_UNITY_ID

const char* const kBurst = "upgrade_stars";
const char* const kIcons[UpgradeStarCell::kRowCount] = {"icon_hp.png",       "icon_physi_attack.png",
                                                        "icon_critical_resist.png", "icon_critical.png",
                                                        "icon_speed.png",    "icon_hit.png"};
const char* const kNameKeys[UpgradeStarCell::kRowCount] = {"0_maxHp",    "0_physicAttact", "0_physicDefend",
                                                           "0_critical", "0_speed",        "0_hitRate"};

}  // namespace

UpgradeStarCell::UpgradeStarCell() = default;

UpgradeStarCell::~UpgradeStarCell()
{
    CC_SAFE_RELEASE(m_pBaseStars);
    CC_SAFE_RELEASE(m_pUpgradeStars);
}

const char* UpgradeStarCell::iconOf(int nRow)
{
    // An index outside 0 to 5 yields an empty name, for which showIcon loads no texture.
    return nRow >= 0 && nRow < kRowCount ? kIcons[nRow] : "";
}

const char* UpgradeStarCell::nameKeyOf(int nRow)
{
    return nRow >= 0 && nRow < kRowCount ? kNameKeys[nRow] : "";
}

std::string UpgradeStarCell::growthText(int nAddAttribute)
{
    // The value counts in tenths: 125 goes to the formatter as 12.5. Without the cast, integer
    // division would drop the last digit.
    return Utils::converFloatToString(static_cast<float>(nAddAttribute) / 10.0f);
}

bool UpgradeStarCell::init()
{
    if (!CCTableViewCell::init()) return false;
    m_pLayer = CCWidgetLayer::create(GAME_UNITY_ID::kLayout);
    // Without its layout the cell still counts as created, with its widget pointers left null;
    // hence the checks before they are used.
    if (!m_pLayer) return true;
    addChild(m_pLayer);
    Widget* pRoot = m_pLayer->getRootUIWidget();
    bindWidgetTable(pRoot);
    m_pBaseStars = BoardWidgets::createLoadedArmature(kBurst, "UpgradeStarCell");
    m_pUpgradeStars = BoardWidgets::createLoadedArmature(kBurst, "UpgradeStarCell");
    if (m_pBaseStars && m_pLabelBaseAttr) {
        m_pBaseStars->retain();
        m_pBaseStars->setVisible(false);
        m_pLabelBaseAttr->addNode(m_pBaseStars);
    }
    if (m_pUpgradeStars && m_pLabelUpgraderAttr) {
        m_pUpgradeStars->retain();
        m_pUpgradeStars->setVisible(false);
        m_pLabelUpgraderAttr->addNode(m_pUpgradeStars);
        // Both bursts are started together, but only this one reports its end, and that hides the
        // pair.
        m_pUpgradeStars->getAnimation()->setMovementEventCallFunc(
            this, movementEvent_selector(UpgradeStarCell::playStarActionOver));
    }
    return true;
}

void UpgradeStarCell::onExit()
{
    // Drops a delayTimeCallback still waiting on the cell; the next line ends the endless fade
    // that blinkRows puts on the label.
    stopAllActions();
    if (m_pLabelUpgraderAttr) m_pLabelUpgraderAttr->stopAllActions();
    CCTableViewCell::onExit();
}

void UpgradeStarCell::playStarActionOver(CCArmature*, MovementEventType eType, const char*)
{
    if (eType != COMPLETE) return;
    if (m_pBaseStars) m_pBaseStars->setVisible(false);
    if (m_pUpgradeStars) m_pUpgradeStars->setVisible(false);
}

void UpgradeStarCell::showIcon(const std::string& strFrame)
{
    // An empty name is recorded too, but the picture then stays as it was.
    m_strIconFrame = strFrame;
    if (m_pImageAttr && !strFrame.empty()) m_pImageAttr->loadTexture(strFrame.c_str(), ui::UI_TEX_TYPE_PLIST);
}

void UpgradeStarCell::setBaseId(int nKingId)
{
    m_nBaseId = nKingId;
    const int nRow = getIdx();
    showIcon(iconOf(nRow));
    LocalString* pTexts = Singleton<LocalString>::instance();
    if (m_pLabelName) m_pLabelName->setText(std::string(pTexts->getStringByKey(nameKeyOf(nRow))) + pTexts->getStringByKey("0_growUp"));

    MstKingStarVo* pCurrent = MstKingLookup::getCurrentMstKingStarVo();
    const int nStar = pCurrent ? pCurrent->getStar() : 0;
    const int nMax = MstKingLookup::getMaxStarByHeroId(nKingId);
    const bool bBelowTop = nStar < nMax;
    if (m_pPanel_Upgrade) m_pPanel_Upgrade->setVisible(bBelowTop);
    // At star 3 of 5 the next star is 4 and the panel shows. At 5 of 5 the panel is hidden and the
    // next star stays 5, so both lookups below ask for the same row.
    const int nNext = bBelowTop ? nStar + 1 : nMax;
    MstKingStarVo* pBase = MstKingLookup::getMstStarVoByIdAndStar(nKingId, nStar);
    MstKingStarVo* pNext = MstKingLookup::getMstStarVoByIdAndStar(nKingId, nNext);
    // Icon, name and panel are already updated at this point; the two growth texts keep their
    // previous content.
    if (!pBase || !pNext) {
        CCLog("UpgradeStarCell: MstKingStarConfig has no row for king %d at star %d or %d", nKingId, nStar, nNext);
        return;
    }
    // An atlas label picks its glyphs by character code, so this string has "/" and "." where the
    // text label below has "+" and "%".
    if (m_pLabelBaseAttr) m_pLabelBaseAttr->setStringValue("/" + growthText(pBase->getAddAttribute()) + ".");
    if (m_pLabelUpgraderAttr) m_pLabelUpgraderAttr->setText("+" + growthText(pNext->getAddAttribute()) + "%");
}

void UpgradeStarCell::delayTimeCallback()
{
    const struct
    {
        Widget* pLabel;
        CCArmature* pBurst;
    } pairs[] = {{m_pLabelBaseAttr, m_pBaseStars}, {m_pLabelUpgraderAttr, m_pUpgradeStars}};
    for (const auto& pair : pairs) {
        if (!pair.pLabel) continue;
        pair.pLabel->setVisible(true);
        if (!pair.pBurst) continue;
        // Measured at play time because the width follows the text: a label 80 wide puts the burst
        // at x 40.
        pair.pBurst->setPosition(ccp(pair.pLabel->getContentSize().width * 0.5f, 0.0f));
        pair.pBurst->setVisible(true);
        pair.pBurst->getAnimation()->playWithIndex(0);
    }
}

/*
 * Draws one medal and measures the player's prestige against it. init binds the layout and has
 * setMedalLevel write the fixed part from the prestige table; setCurrentPrestige can then be
 * called again and again, as it clears the old bar before adding a new one. It compares the
 * prestige with this medal's threshold and the next one's, and the last medal, having no next,
 * follows rules of its own.
 */
#include "GameModule/GameArena/View/ArenaMedalItem.h"

#include "Common/Common.h"
#include "Common/Singleton.h"
#include "Common/Units/ColorUtils.h"
#include "Common/Units/Utils.h"
#include "GameData/LanguageManager.h"
#include "GameModule/GameArena/PrestigeModel.h"
#include "GameUI/CocoStudioUI/WidgetBinding.h"
#include "GameUI/Component/ComponentFactory.h"
#include "GameUI/Component/GameLoadingBar.h"
#include "UILabel.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

namespace {
namespace GAME_UNITY_ID {
const char* const kLayout = "Arena/ArenaMedalWidget.ExportJson";
}  // namespace GAME_UNITY_ID

const char* const kBarFrame = "progress_Green.png";
// The bar is drawn at this width, while the marker is placed by the width of the layout's panel;
// the marker meets the end of the fill when the two agree.
const float kBarWidth = 157;
const float kBarHeight = 15;
const float kMarkerOffset = 3;
// The last medal's bar once the player passed its threshold: there is no next medal to measure against.
const float kBeyondLastFill = 0.1f;
}  // namespace

// The item is handed to the autorelease pool before init, so a failed one is freed by the pool and
// the caller just gets null.
ArenaMedalItem* ArenaMedalItem::create(int nLevel)
{
    ArenaMedalItem* pItem = new ArenaMedalItem();
    pItem->autorelease();
    return pItem->init(nLevel) ? pItem : nullptr;
}

bool ArenaMedalItem::init(int nLevel)
{
    m_nLevel = nLevel;
    if (!initWidgetWithFile(GAME_UNITY_ID::kLayout)) return false;
    Widget* pRoot = getRootUIWidget();
    if (!bindWidgets(pRoot, {{"Label_MedalLev", m_pValueLabel},
                             {"Label_Name", m_pNameLabel},
                             {"Label_MedalValue", m_pCurrentValueLabel},
                             {"Panel_Progress", m_pBarLayerWidget},
                             {"ImageView_MedalValue", m_pCurrentValueWidget},
                             {"Panel_MedalIcon", m_pIconWidget},
                             {"ImageView_Selected", m_pLightWidget}}))
        return false;
    m_pLightWidget->setVisible(false);
    setMedalLevel(nLevel);
    setContentSize(CCSize(kWidth, kHeight));
    return CCNode::init();
}

// Writes threshold, name and icon. Without a table row the widgets keep what they had. The
// progress is not redone here, so a change of level needs setCurrentPrestige after it.
void ArenaMedalItem::setMedalLevel(int nLevel)
{
    m_nLevel = nLevel;
    PrestigeVo* pVo = PrestigeTable::sharedTable()->indexPrestigeVoByLevel(nLevel);
    if (!pVo) return;
    // The first medal keeps the layout's text: it needs no prestige.
    if (nLevel != 1) {
        m_pValueLabel->setAnchorPoint(ccp(0.5f, 0.5f));
        m_pValueLabel->setColor(gDarkYellow);
        m_pValueLabel->setText(std::to_string(pVo->getPrestige()));
    }
    m_pNameLabel->setText(pVo->getName());
    m_pIconWidget->removeAllNodes();
    const std::string strIcon = pVo->getIcon();
    // The name is joined into a resource path, so one that is not a plain file name is logged and
    // refused. The old icon is already gone by then, and the panel stays empty.
    if (!Utils::isNameInsideFolder(strIcon)) {
        CCLog("PrestigeConfig id = %d: icon \"%s\" is not a file name", nLevel, strIcon.c_str());
        return;
    }
    CCSprite* pIcon = CCSprite::create((platform + "goods/medal/" + strIcon + pngExtension).c_str());
    if (!pIcon) return;
    const CCSize panel = m_pIconWidget->getSize();
    pIcon->setPosition(ccp(panel.width * 0.5f, panel.height * 0.5f + 10));
    m_pIconWidget->addNode(pIcon);
}

void ArenaMedalItem::addBar(float fPercent)
{
    GameLoadingBar* pBar = GameLoadingBar::create(kBarFrame, kBarWidth, kBarHeight);
    if (!pBar) return;
    pBar->setPercent(fPercent);
    m_pBarLayerWidget->addNode(pBar);
}

void ArenaMedalItem::showMarker(float fX, int nCurrent)
{
    m_pCurrentValueWidget->setPositionX(fX);
    m_pCurrentValueWidget->setVisible(true);
    m_pCurrentValueLabel->setText(std::to_string(nCurrent));
    m_pLightWidget->setVisible(true);
}

// Below the last medal there are three cases: the next threshold reached gives a full bar without
// marker, this threshold not reached gives no bar and no marker, and anything between gives a
// partial bar with the marker at its end.
void ArenaMedalItem::setCurrentPrestige(int nCurrent)
{
    m_pBarLayerWidget->removeAllNodes();
    PrestigeTable* pTable = PrestigeTable::sharedTable();
    PrestigeVo* pVo = pTable->indexPrestigeVoByLevel(m_nLevel);
    if (!pVo) return;
    const int nThreshold = pVo->getPrestige();
    const float fPanelWidth = m_pBarLayerWidget->getSize().width;
    if (m_nLevel < pTable->getMaxPrestige()) {
        PrestigeVo* pNext = pTable->indexPrestigeVoByLevel(m_nLevel + 1);
        if (!pNext) return;
        const int nNext = pNext->getPrestige();
        if (nCurrent >= nNext) {
            addBar(1.0f);
            m_pCurrentValueWidget->setVisible(false);
        } else if (nCurrent < nThreshold) {
            m_pCurrentValueWidget->setVisible(false);
        } else {
            // The divisor is above zero here, since this branch needs threshold <= current < next.
            // With thresholds 100 and 300 a prestige of 150 gives 50 / 200 = 0.25, and in a panel
            // 157 wide the marker stands at 39.25 + 3 = 42.25.
            const float fPercent = static_cast<float>(nCurrent - nThreshold) / static_cast<float>(nNext - nThreshold);
            addBar(fPercent);
            showMarker(fPercent * fPanelWidth + kMarkerOffset, nCurrent);
        }
        return;
    }
    // On the last medal the fill is a fixed sign and no measure: a tenth once the threshold is
    // passed, empty at or below it. In a panel 157 wide the marker then stands at 15.7 + 3 = 18.7,
    // or at 3 when the prestige equals the threshold.
    addBar(nCurrent > nThreshold ? kBeyondLastFill : 0.0f);
    if (nCurrent > nThreshold) {
        showMarker(static_cast<float>(fPanelWidth * static_cast<double>(kBeyondLastFill) + kMarkerOffset), nCurrent);
    } else if (nCurrent == nThreshold) {
        showMarker(kMarkerOffset, nCurrent);
    } else {
        m_pCurrentValueWidget->setVisible(false);
    }
    // The note is made once and hangs on the root widget, so clearing the progress panel does not
    // remove it. Its anchor is the right edge, so longer text grows to the left.
    if (!m_pMaxNote) {
        m_pMaxNote = ComponentFactory::createLabelTTF("", ccp(160, 210), gDarkYellow, 22, kCCTextAlignmentLeft);
        m_pMaxNote->setAnchorPoint(ccp(1.0f, 0.5f));
        getRootUIWidget()->addNode(m_pMaxNote);
    }
    m_pMaxNote->setString(Singleton<LocalString>::instance()->getStringByKey("7_MaxPrestige"));
}

/*
 * Fills the bound layout widgets from one monster record: the figure, level and name, and a
 * hit-point bar split into layers. Binding comes first, since create also reads the layer size
 * there and both setters do nothing on an unbound widget. setEvilMstVo picks between the record
 * passed in and the manager's fight record, then hands the hit points to setHpColorAndPercent.
 * That turns them into a count of full layers, which selects image, tint and fill, and replaceBar
 * swaps the one current bar for a new one.
 */
#include "GameModule/GameGoldMonster/View/VariationMstWidget.h"

#include "Common/Common.h"
#include "Common/Singleton.h"
#include "SharedModule/FormulaNumber.h"
#include "GameUI/SharedViews/HeroUnit.h"
#include "GameModule/GameGoldMonster/GoldMstManager.h"
#include "SharedModule/GameGoldMonster/MonsterManager.h"
#include "SharedModule/GameGoldMonster/MonsterModel.h"
#include "GameUI/SharedViews/HpLayerValue.h"
#include "GameUI/CocoStudioUI/WidgetBinding.h"
#include "GameUI/CommonUI/BoardWidgets.h"
#include "GameUI/Component/GameLoadingBar.h"
#include "UILabel.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

namespace {
// Hit points per bar layer.
const int kLayerSizeFormula = 10031;
// Rows in the table of looks; larger counts wrap round, so 9 full layers look like 2.
const int kLayerColours = 7;
// For a bar with no layer beneath it, whichever row its count would pick.
const char* const kLastLayerImage = "material/progress_red_deep.png";

struct LayerLook
{
    const char* pszImage;
    ccColor3B tint;
};

// By the number of full layers modulo 7: the current layer's bar, and the tint of the bar beneath.
const LayerLook kLayerLooks[kLayerColours] = {
    {"material/progress_red.png", {182, 91, 255}},    {"material/progress_orange.png", {249, 66, 57}},
    {"material/progress_yellow.png", {249, 118, 37}}, {"material/progress_green.png", {248, 220, 43}},
    {"material/progress_sky.png", {171, 249, 40}},    {"material/progress_blue.png", {41, 247, 237}},
    {"material/progress_purple.png", {58, 171, 252}},
};
}  // namespace

VariationMstWidget* VariationMstWidget::create(Widget* pRoot, const char* pszName)
{
    Widget* pWidget = nullptr;
    ::bindWidgets(pRoot, {{pszName, pWidget}});
    if (!pWidget) return nullptr;
    VariationMstWidget* pLayer = new VariationMstWidget();
    // Handed to the autorelease pool before binding, so a failed bind can return null below
    // without a delete.
    pLayer->autorelease();
    pLayer->attachToWidget(pWidget);
    return pLayer->m_bBound ? pLayer : nullptr;
}

void VariationMstWidget::attachToWidget(Widget* pWidget)
{
    CCWidgetLayer::attachToWidget(pWidget);
    // The setters use these pointers without null checks of their own and rely on this one flag.
    m_bBound = bindWidgets(pWidget, {{"modelLayer", m_pModelLayer},
                                     {"levelLab", m_pLevelLabel},
                                     {"nameLab", m_pNameLabel},
                                     {"loading_text", m_pBloodLoadingText},
                                     {"multiple", m_pXSign},
                                     {"Panel_HpLoadingBar", m_pHpBarLayer},
                                     {"blood_loadingbar", m_pBloodLoadingBar2}});
    // Read before any bar is drawn, as the layer count may be shown first.
    readLayerSize();
}

void VariationMstWidget::readLayerSize()
{
    m_fLayerSize = FormulaNumber::plainFloat(kLayerSizeFormula);
}

const char* VariationMstWidget::layerImage(int nFullLayers)
{
    // The count must not be negative: the remainder would be negative too and index outside the
    // table.
    return kLayerLooks[nFullLayers % kLayerColours].pszImage;
}

ccColor3B VariationMstWidget::layerTint(int nFullLayers)
{
    return kLayerLooks[nFullLayers % kLayerColours].tint;
}

// A fight id below 1 means no fight, and the record is shown whatever its hit points. During a
// fight, a record with no hit points left gives way to the fight record even when both have the
// same id.
void VariationMstWidget::setEvilMstVo(const GoldMstProtocol::EvilMstVO& record)
{
    if (!m_bBound) return;
    // Keeps repeated calls from stacking figures, and leaves the place empty when the monster is
    // unknown.
    m_pModelLayer->removeAllNodes();
    GoldMstManager* pGold = Singleton<GoldMstManager>::instance();
    // A copy, because shown may refer to it and the manager's record is reset further down.
    const GoldMstProtocol::EvilMstVO fight = pGold->getFightEvilMstVo();
    // Another fight under way: its monster is shown, without a bar of its own.
    const bool bShowRecord = fight.evilMstId < 1 || (record.hp >= 1 && record.evilMstId == fight.evilMstId);
    const GoldMstProtocol::EvilMstVO& shown = bShowRecord ? record : fight;

    MonsterVo* pMonster = Singleton<MonsterManager>::instance()->getMonsterVoVoById(shown.monsterId);
    if (!pMonster)
        CCLog("VariationMstWidget: monster %d is not in MonsterConfig; no figure, head or name", shown.monsterId);
    if (pMonster) {
        if (HeroUnit* pUnit = HeroUnit::create()) {
            pUnit->loadSkin(monsterSkinPath, pMonster->getModel());
            pUnit->setPosition(ccp(m_pModelLayer->getSize().width * 0.5f, 0));
            m_pModelLayer->addNode(pUnit);
        }
    }
    m_pLevelLabel->setText(std::to_string(shown.level));
    m_pNameLabel->setText(pMonster ? pMonster->getName() : "");
    if (bShowRecord)
        setHpColorAndPercent(static_cast<float>(record.hp), static_cast<float>(record.maxHp));
    else if (m_pCurrentBar)
        m_pCurrentBar->setPercent(0);
    pGold->resetFightFightEvilVo();

    const float fHp = static_cast<float>(record.hp);
    // Testing the size first keeps the division below from running on a size under 1. With a size
    // of 1000, 2500 hit points give 2.5 + 1, cut to 3: two full layers and the one being emptied.
    // With 900 the number and its sign are hidden.
    const bool bOneLayer = m_fLayerSize < 1 || fHp < m_fLayerSize;
    m_pBloodLoadingText->setVisible(!bOneLayer);
    m_pXSign->setVisible(!bOneLayer);
    if (!bOneLayer) m_pBloodLoadingText->setText(std::to_string(static_cast<long long>(fHp / m_fLayerSize + 1.0f)));
}

void VariationMstWidget::setHpColorAndPercent(float fHp, float fHpMax)
{
    if (!m_bBound) return;
    readLayerSize();
    const float fLayer = m_fLayerSize;
    // A layer holds at least one hit point; without one, or with one larger than the whole, the monster
    // has one layer.
    if (fLayer < 1 || fLayer > fHpMax) {
        // The fill is a share of the maximum here, not of a layer; a maximum of zero gives an
        // empty bar instead of a division by zero.
        replaceBar(kLastLayerImage, fHpMax > 0 ? fHp / fHpMax : 0);
        m_pBloodLoadingBar2->setVisible(false);
        return;
    }
    const int nFullLayers = hpLayerCount(fHp, fLayer);
    // With 2500 hit points, a size of 1000 and a count of 2, the fill is (2500 - 2000) / 1000 =
    // 0.5, drawn with row 2 of the looks.
    const float fFill = (fHp - nFullLayers * fLayer) / fLayer;
    if (fLayer > fHp) {
        replaceBar(kLastLayerImage, fFill);
        m_pBloodLoadingBar2->setVisible(false);
        return;
    }
    // An earlier call may have hidden it.
    m_pBloodLoadingBar2->setVisible(true);
    m_pBloodLoadingBar2->setColor(layerTint(nFullLayers));
    replaceBar(layerImage(nFullLayers), fFill);
}

void VariationMstWidget::replaceBar(const char* pszImage, float fPercent)
{
    if (m_pCurrentBar) m_pHpBarLayer->removeNode(m_pCurrentBar);
    // Cleared before the new bar is made, so a failed create leaves null, which setEvilMstVo
    // checks, and not a pointer to the removed bar.
    m_pCurrentBar = nullptr;
    m_strCurrentBarImage = pszImage;
    const CCSize size = m_pHpBarLayer->getSize();
    m_pCurrentBar = GameLoadingBar::create(pszImage, size.width, size.height);
    if (!m_pCurrentBar) return;
    m_pCurrentBar->setAnchorPoint(ccp(0, 0.5f));
    m_pCurrentBar->setPosition(ccp(0, size.height * 0.5f));
    m_pCurrentBar->setPercent(fPercent);
    m_pHpBarLayer->addNode(m_pCurrentBar);
}

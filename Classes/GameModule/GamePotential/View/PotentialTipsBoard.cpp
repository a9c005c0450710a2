/*
 * Confirms raising a talent through several levels at once. setMaxDetail works out the target
 * level and its price from the player's gold and level and fills the labels; the confirm button
 * then sends only the talent type, plus the unit id for a pet, and not the level shown.
 * setMaxDetail has to run before the player can confirm, since the type sent is the one it stored.
 * A touch watcher lives as long as the board but is active only between onOpen and onClose.
 */
#include "GameModule/GamePotential/View/PotentialTipsBoard.h"

#include <vector>

#include "Common/Singleton.h"
#include "Common/Units/Utils.h"
#include "GameData/CommonModel.h"
#include "GameData/GameData.h"
#include "GameData/TableNames.h"
#include "SharedModule/GameAudio/SoundManager.h"
#include "GameModule/GamePotential/PotentialManager.h"
#include "GameModule/GamePotential/PotentialModel.h"
#include "GameModule/GamePotential/View/AttributeNameFit.h"
#include "GameModule/GamePotential/View/PotentialViewConstants.h"
#include "SharedModule/GameRole/RoleDataModel.h"
#include "SharedModule/GameRole/RoleManager.h"
#include "GameUI/CocoStudioUI/CCWidgetLayer.h"
#include "GameUI/CocoStudioUI/WidgetBinding.h"
#include "GameUI/Component/ComponentFactory.h"
#include "SystemModule/DeviceEnv/DeviceEnv.h"
#include "cocos-ext.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

namespace {
const char* const kLayout = "Potential/UpgradeTipBoard.ExportJson";

// The value part of an "addAttributes" text as a number; 0 when the row or its value is missing.
int attributeValueOf(const TalentConfigVo* pRow)
{
    int nAttributeId = 0;
    std::string strValue;
    if (!pRow || !splitTalentAttribute(pRow->getAddAttributes(), nAttributeId, strValue)) return 0;
    return Utils::converToInt(strValue);
}
}  // namespace

// The watcher starts without a node because the layout is not loaded yet; initPanel gives it the
// box. The retain is paired with the release in the destructor.
PotentialTipBoard::PotentialTipBoard() : m_pTouchCheck(NodeTouchCheck::create(nullptr))
{
    m_pTouchCheck->retain();
    m_pTouchCheck->setDelegate(this);
}

// Delegate and node are cleared before the release, so a watcher still held elsewhere cannot call
// back into a destroyed board.
PotentialTipBoard::~PotentialTipBoard()
{
    m_pTouchCheck->closeCheck();
    m_pTouchCheck->setDelegate(nullptr);
    m_pTouchCheck->setNode(nullptr);
    m_pTouchCheck->release();
}

bool PotentialTipBoard::init()
{
    // Calls the node's init directly and then initPanel itself; the outcome of the widget binding
    // comes back through m_bWidgetsFound.
    if (!cocos2d::CCNode::init()) return false;
    initPanel();
    return m_bWidgetsFound;
}

void PotentialTipBoard::initPanel()
{
    TipPanel::initPanel();
    const cocos2d::CCSize world = WinEnv::worldWinSize();
    // A fully transparent layer of the whole world size, with its anchor and position at the
    // origin so that it covers the back layer from corner to corner.
    cocos2d::CCLayerColor* pClear = cocos2d::CCLayerColor::create(cocos2d::ccc4(0, 0, 0, 0), world.width, world.height);
    pClear->ignoreAnchorPointForPosition(false);
    pClear->setAnchorPoint(cocos2d::CCPointZero);
    pClear->setPosition(cocos2d::CCPointZero);
    getBackLayer()->addChild(pClear);
    setWidgetLayer(CCWidgetLayer::create(kLayout, this, initbuttoneventselector(PotentialTipBoard::initButtonEvents)));
    m_bWidgetsFound = bindWidgets();
    m_pTouchCheck->setNode(findWidget<Widget>(m_pRootWidget, "tip_bg"));
}

bool PotentialTipBoard::bindWidgets()
{
    m_pRootWidget = getWidgetLayer() ? getWidgetLayer()->getRootUIWidget() : nullptr;
    if (!m_pRootWidget) {
        cocos2d::CCLog("pRootWidget '%s' is NULL!", kLayout);
        return false;
    }
    return bindWidgetTable(m_pRootWidget);
}

void PotentialTipBoard::initButtonEvents(CCWidgetLayer* pLayer)
{
    // Both buttons share one handler that tells them apart by widget name, so these names must
    // stay the same as those compared in onButton.
    pLayer->registerButtonEvent("btn_cancel", this, uibuttoneventselector(PotentialTipBoard::onButton));
    pLayer->registerButtonEvent("btn_comfirm", this, uibuttoneventselector(PotentialTipBoard::onButton));
}

void PotentialTipBoard::onOpen()
{
    TipPanel::onOpen();
    // Outside touches are watched only while the board is up.
    m_pTouchCheck->setupCheck();
}

void PotentialTipBoard::onClose()
{
    // Stops watching before the base class closes the panel, the reverse of the order in onOpen.
    m_pTouchCheck->closeCheck();
    TipPanel::onClose();
}

void PotentialTipBoard::onTouchCheck(RectTouchCheck*, bool bInside, const cocos2d::CCPoint&)
{
    // Touches inside the box are left to the buttons.
    if (!bInside) close();
}

void PotentialTipBoard::onButton(Button* pButton)
{
    if (!pButton) return;
    const std::string strName = pButton->getName();
    if (strName == "btn_cancel") {
        Sound::play(Sound::kCancel);
        close();
    } else if (strName == "btn_comfirm") {
        Sound::playClick();
        PotentialManager* pPotential = Singleton<PotentialManager>::instance();
        // The unit is read from the manager at the moment of confirming. The king has a request of
        // his own that needs no unit id.
        m_llUnitId = pPotential->getPlayerId();
        if (m_llUnitId == ownRole()->getIntAttribute(RoleKey::kKingId))
            pPotential->reqMstKingSendRiseTalentToMax(m_nTalentType);
        else
            pPotential->reqSendRiseTalentToMax(m_llUnitId, m_nTalentType);
        close();
    }
}

void PotentialTipBoard::setMaxDetail(int nTalentType, int nNowLevel)
{
    m_nTalentType = nTalentType;
    m_nNowLevel = nNowLevel;
    const int nGold = ownRole()->getIntAttribute(RoleKey::kGold);
    const int nPlayerLevel = ownRole()->getIntAttribute(RoleKey::kLevel);

    // Buys level after level while the gold lasts and the player's level allows; the target is the last
    // row bought, never a row guessed from its id.
    const std::vector<TalentConfigVo*> levels = getTalentLevelsAbove(nTalentType, nNowLevel);
    const TalentConfigVo* pTarget = nullptr;
    long long llTotal = 0;
    for (const TalentConfigVo* pRow : levels) {
        llTotal += pRow->getConsumeGold();
        if (llTotal > nGold || pRow->getLevel() > nPlayerLevel) {
            llTotal -= pRow->getConsumeGold();
            break;
        }
        pTarget = pRow;
    }
    // The sum is kept in 64 bits so adding costs cannot overflow; what remains is either 0 or no
    // more than the gold, itself an int, so the cast loses nothing.
    m_nCost = static_cast<int>(llTotal);

    const TalentConfigVo* pNowRow = findTalentLevel(nTalentType, nNowLevel);
    const int nNowValue = attributeValueOf(pNowRow);
    m_nMaxLevel = pTarget ? pTarget->getLevel() : nNowLevel;

    // Without a level bought the board shows the current value; the attribute is then named by the
    // current level's row, or by the next level's when the talent has none yet.
    const TalentConfigVo* pNamingRow = pTarget ? pTarget : pNowRow;
    if (!pNamingRow && !levels.empty()) pNamingRow = levels.front();
    m_strMaxAttributes = pNamingRow ? pNamingRow->getAddAttributes() : "";
    int nAttributeId = 0;
    std::string strMaxValue;
    if (pNamingRow) splitTalentAttribute(m_strMaxAttributes, nAttributeId, strMaxValue);
    // The split text may come from the next level's row, whose value is not reached here, so the
    // current value replaces it. A talent with no row for its current level shows 0 on both sides.
    if (!pTarget) strMaxValue = Utils::convertToString(nNowValue);

    if (AttributeDescription* pDescription = findTalentAttributeDescription(nAttributeId)) {
        cocos2d::extension::CCScale9Sprite* pIcon = ComponentFactory::createImage(
            pDescription->getIcon().c_str(), PotentialViewConstants::kAttrIconSize,
            PotentialViewConstants::kAttrIconSize);
        if (pIcon && m_pBoxAttrIcon) {
            pIcon->setScale(1.0f);
            pIcon->setAnchorPoint(cocos2d::CCPointZero);
            pIcon->setPosition(cocos2d::CCPointZero);
            // The board can be filled more than once; without this the new icon would be laid over
            // the earlier one.
            m_pBoxAttrIcon->removeAllNodes();
            m_pBoxAttrIcon->addNode(pIcon);
        } else if (!pIcon) {
            cocos2d::CCLog("AttrDescription %d: icon frame \"%s\" is not loaded; no icon shown", nAttributeId,
                           pDescription->getIcon().c_str());
        }
        if (m_pLabelAttrName) m_pLabelAttrName->setText(pDescription->getDescription());
    }

    if (m_pLabelNowLevel) m_pLabelNowLevel->setText(Utils::convertToString(m_nNowLevel));
    if (m_pLabelNowAttr) m_pLabelNowAttr->setText(Utils::convertToString(nNowValue));
    if (m_pLabelMaxLevel) m_pLabelMaxLevel->setText(Utils::convertToString(m_nMaxLevel));
    if (m_pLabelMaxAttr) m_pLabelMaxAttr->setText(strMaxValue);
    if (m_pLabelCost) m_pLabelCost->setText(Utils::convertToString(m_nCost));
    // Comes after the texts are set, so the fit works with the new name and value.
    fitAttributeNameBefore(m_pLabelAttrName, m_pLabelNowAttr);
}

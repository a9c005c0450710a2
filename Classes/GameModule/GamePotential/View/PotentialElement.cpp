/*
 * Shows one talent of the king or of a hero as a list row, and handles its two training buttons.
 * setElementDetail takes the row's entry from the lists in PotentialManager; checkElementState
 * then works out the current level and picks one of three panels, and setAttrDetail shows the
 * attribute of that level, so it has to run last. The owner's progress is read from the role
 * attributes for the king and from the pet's server data for a hero. Rows are reused, so each
 * refresh must replace or hide what the talent before it left behind.
 */
#include "GameModule/GamePotential/View/PotentialElement.h"

#include <climits>
#include <string>

#include "Common/Common.h"
#include "Common/Singleton.h"
#include "Common/Units/ColorUtils.h"
#include "Common/Units/Utils.h"
#include "GameData/CommonModel.h"
#include "GameData/LanguageManager.h"
#include "SharedModule/GameAudio/SoundManager.h"
#include "GameModule/GamePotential/PotentialManager.h"
#include "GameModule/GamePotential/PotentialModel.h"
#include "GameModule/GamePotential/View/AttributeNameFit.h"
#include "GameModule/GamePotential/View/PotentialTipsBoard.h"
#include "GameModule/GamePotential/View/PotentialViewConstants.h"
#include "GameModule/GamePotential/View/PotentialWidgetLayer.h"
#include "SharedModule/GameRole/RoleDataModel.h"
#include "SharedModule/GameRole/RoleManager.h"
#include "SharedModule/GameTeam/PetModel.h"
#include "SharedModule/RecordText.h"
#include "GameModule/GameTeam/PetElementVo.h"
#include "GameUI/CocoStudioUI/CCWidgetBoxSwitch.h"
#include "GameUI/CocoStudioUI/UIHelperX.h"
#include "GameUI/CocoStudioUI/WidgetBinding.h"
#include "GameUI/FrameTips/TipsManager.h"
#include "GameUI/Component/ComponentFactory.h"
#include "UIButton.h"
#include "UIImageView.h"
#include "UILabel.h"
#include "cocos-ext.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

const char* const PotentialElement::kLayoutFile = "Potential/PotentialItem.ExportJson";
const char* const PotentialElement::kPanelShowBtn = "Panel_showBtn";
const char* const PotentialElement::kPanelLevelLimited = "Panel_level_limited";
const char* const PotentialElement::kPanelUnOpen = "Panel_unOpen";

namespace {

const int kLearnedTalentsKey = 1035;
const float kFrameSize = 84;
const int kAttrFontSize = 20;

// Without a role this gives 0, so callers need no null check but cannot tell a missing role from a
// real 0.
int roleInt(int nKey)
{
    RoleDataEntry* pRole = ownRole();
    return pRole ? pRole->getIntAttribute(nKey) : 0;
}

long long roleGold()
{
    RoleDataEntry* pRole = ownRole();
    return pRole ? pRole->getLongAttribute(RoleKey::kGold) : 0;
}

// A missing role and a missing attribute both come back as an empty string.
std::string roleText(int nKey)
{
    RoleDataEntry* pRole = ownRole();
    const KeyValue* pValue = pRole ? pRole->valueForKey(nKey) : nullptr;
    return pValue ? pValue->getValue() : std::string();
}

// The first level of the talent type in file order; null when the table has none.
TalentConfigVo* firstLevelOf(int nTalentType)
{
    // INT_MIN as the bound lets levels of 0 or below through as well, since the lookup keeps only
    // rows strictly above it.
    const std::vector<TalentConfigVo*> levels = getTalentLevelsAbove(nTalentType, INT_MIN);
    return levels.empty() ? nullptr : levels.front();
}

}  // namespace

PotentialElement::PotentialElement()
    : m_pWidgetLayer(nullptr),
      m_pTalentIcon(nullptr),
      m_pBoxSwitch(nullptr),
      m_pPetDetail(nullptr),
      m_nOpenQualityIdentity(0),
      m_nTalentType(0),
      m_nDefaultLevel(0),
      m_nCurLevel(1),
      m_nOwnerId(0),
      m_bHasTalent(false),
      m_pAttrIcon(nullptr),
      m_pAttrLabel(nullptr)
{
}

PotentialElement::~PotentialElement()
{
    CC_SAFE_RELEASE(m_pBoxSwitch);
}

bool PotentialElement::init()
{
    m_pWidgetLayer = PotentialWidgetLayer::create(kLayoutFile, this, initbuttoneventselector(PotentialElement::initButtonEvents));
    addChild(m_pWidgetLayer);
    // Leaving here keeps m_pBoxSwitch null, which the safe release in the destructor accepts.
    if (!bindWidgets()) return false;

    Widget* pRoot = m_pWidgetLayer->getRootUIWidget();
    m_pBoxSwitch = CCWidgetBoxSwitch::create();
    // The switch is not added to any node, so this reference alone keeps it alive until the
    // destructor releases it.
    m_pBoxSwitch->retain();
    m_pBoxSwitch->registerUIWidgetByName(kPanelShowBtn, pRoot);
    m_pBoxSwitch->registerUIWidgetByName(kPanelLevelLimited, pRoot);
    m_pBoxSwitch->registerUIWidgetByName(kPanelUnOpen, pRoot);
    m_pBoxSwitch->switchToWidgetByName(kPanelShowBtn);
    return true;
}

bool PotentialElement::bindWidgets()
{
    Widget* pRoot = m_pWidgetLayer->getRootUIWidget();
    bindWidgetTable(pRoot);
    // The switch's panels are checked here too, so that a row either has all it shows or is not made.
    for (const char* pszPanel : {kPanelShowBtn, kPanelLevelLimited, kPanelUnOpen}) {
        if (!bindWidget<Widget>(pRoot, pszPanel)) return false;
    }
    // One missing widget makes init fail, which is why the later methods use these members without
    // null checks.
    return m_pTalentIconBox && m_pTalentName && m_pLabelNeedQuality && m_pLabelLimitedLevel && m_pLabelCostGolden &&
           m_pUpPotentialOnce && m_pUpPotentialToTop && m_pLableTalentLevel && m_pLabelAttrNum && m_pTalentAttrIcon;
}

void PotentialElement::initButtonEvents(CCWidgetLayer* pLayer)
{
    // Both buttons share one handler, which tells them apart by these names; a rename in the
    // layout must be matched here and in onUIButton.
    pLayer->registerButtonEvent("btn_once", this, uibuttoneventselector(PotentialElement::onUIButton));
    pLayer->registerButtonEvent("btn_toTop", this, uibuttoneventselector(PotentialElement::onUIButton));
}

void PotentialElement::setElementDetail(int nOwnerId, unsigned int nIndex)
{
    PotentialManager* pTalents = Singleton<PotentialManager>::instance();
    m_nOwnerId = nOwnerId;
    // Borrowed from the manager and not retained; it is read again on each call, so the row
    // follows a change of the selected hero only when it is set anew.
    m_pPetDetail = pTalents->getPetDetail();
    const std::vector<int>& qualities = pTalents->getQualityIdentityList();
    const std::vector<int>& types = pTalents->getTalentTypeList();
    const std::vector<int>& levels = pTalents->getAcquiesceLevelList();
    // The three lists are read in parallel, so the index must lie inside each of them: index 2
    // with sizes 3, 3 and 2 gives an empty row. An owner id of 0 does the same.
    m_bHasTalent = nOwnerId != 0 && nIndex < qualities.size() && nIndex < types.size() && nIndex < levels.size();
    if (!m_bHasTalent) {
        showEmpty();
        return;
    }
    m_nOpenQualityIdentity = qualities[nIndex];
    m_nTalentType = types[nIndex];
    m_nDefaultLevel = levels[nIndex];

    // Name and icon come from the type's first row, whatever level the owner has reached.
    TalentConfigVo* pFirstLevel = firstLevelOf(m_nTalentType);
    if (!pFirstLevel) CCLog("PotentialElement: talent type %d has no TalentConfig row", m_nTalentType);
    m_pTalentName->setText(pFirstLevel ? pFirstLevel->getName() : std::string());
    m_pTalentName->setVisible(true);
    m_pLableTalentLevel->setVisible(true);
    showIcon(pFirstLevel);
    checkElementState();
    setAttrDetail();
}

// Puts the row back to a state with no talent. The learned lists and the level are reset too, so
// nothing of the previous talent is left for a later read.
void PotentialElement::showEmpty()
{
    m_nTalentType = 0;
    m_nOpenQualityIdentity = 0;
    m_nDefaultLevel = 0;
    m_nCurLevel = 1;
    m_learnedTypes.clear();
    m_learnedLevels.clear();
    m_pTalentName->setVisible(false);
    m_pLableTalentLevel->setVisible(false);
    // The icon is made only when a talent is first shown, so a row that has been empty so far has
    // none.
    if (m_pTalentIcon) m_pTalentIcon->setVisible(false);
    showAttributeDisplay(false);
    m_pBoxSwitch->hideAllWidget();
}

void PotentialElement::showIcon(const TalentConfigVo* pFirstLevel)
{
    if (!m_pTalentIcon) {
        m_pTalentIcon = ImageView::create();
        m_pTalentIcon->setAnchorPoint(CCPointZero);
        m_pTalentIconBox->addChild(m_pTalentIcon);
        // The frame keeps the open quality of the first talent the cell shows, as cells are reused.
        const std::string strFrame =
            "quality_" + std::to_string(QualityUpgradeClientTable::getQuality(m_nOpenQualityIdentity)) + pngExtension;
        CCScale9Sprite* pFrame = ComponentFactory::createImage(strFrame.c_str(), kFrameSize, kFrameSize);
        if (pFrame) {
            pFrame->setAnchorPoint(CCPointZero);
            pFrame->setPosition(ccp(-1, -1));
            m_pTalentIconBox->addNode(pFrame);
        } else {
            CCLog("PotentialElement: quality frame %s is not loaded", strFrame.c_str());
        }
    }
    // Without a config row the icon is hidden, or a reused row would keep the picture of its
    // previous talent.
    m_pTalentIcon->setVisible(pFirstLevel != nullptr);
    if (pFirstLevel)
        m_pTalentIcon->loadTexture((uiPath + "skillIcon/" + std::to_string(pFirstLevel->getIcon()) + pngExtension).c_str());
}

// Fills in the learned talents and the quality of the owner. When the owner is not the king and no
// hero with server data is selected, both outputs keep the caller's values, which
// checkElementState sets to an empty text and 0.
void PotentialElement::readOwner(std::string& strLearned, int& nQualityIdentity) const
{
    // Without a role the king's id reads as 0; that cannot match here, because a row with a talent
    // has a nonzero owner.
    if (static_cast<unsigned int>(m_nOwnerId) == static_cast<unsigned int>(roleInt(RoleKey::kKingId))) {
        strLearned = roleText(kLearnedTalentsKey);
        nQualityIdentity = roleInt(RoleKey::kKingQuality);
    } else if (m_pPetDetail && m_pPetDetail->pPetServerData) {
        strLearned = m_pPetDetail->pPetServerData->m_strTalents;
        nQualityIdentity = m_pPetDetail->pPetServerData->m_nQualityIdentity;
    }
}

// Parses the owner's learned talents, takes the level of this row's type from them and chooses the
// panel. With "3_5|7_2" a row of type 7 gets level 2, and a row of type 4, which is not listed,
// stays at level 1.
void PotentialElement::checkElementState()
{
    m_learnedTypes.clear();
    m_learnedLevels.clear();
    m_nCurLevel = 1;
    if (!m_bHasTalent) return;

    std::string strLearned;
    int nOwnerQuality = 0;
    readOwner(strLearned, nOwnerQuality);
    const int nPlayerLevel = roleInt(RoleKey::kLevel);
    const long long llGold = roleGold();

    Utils::StringDeque entries;
    Utils::split(strLearned, "|", entries, true);
    for (const std::string& strEntry : entries) {
        Utils::StringDeque parts;
        Utils::split(strEntry, "_", parts, true);
        int nType = 0;
        int nLevel = 0;
        if (parts.size() < 2 || !RecordText::readInt(parts[0], nType) || !RecordText::readInt(parts[1], nLevel)) {
            CCLog("PotentialElement: learned talent '%s' is not a type and a level", strEntry.c_str());
            // Only the malformed entry is lost; the remaining ones are still read.
            continue;
        }
        // Type and level are pushed together, so an index means the same talent in both lists.
        m_learnedTypes.push_back(nType);
        m_learnedLevels.push_back(nLevel);
    }
    for (size_t i = 0; i < m_learnedTypes.size(); ++i) {
        // The loop does not stop at a match, so the last entry of a type wins: "3_5|3_6" gives
        // level 6.
        if (m_learnedTypes[i] == m_nTalentType) m_nCurLevel = m_learnedLevels[i];
    }

    LocalString* pTexts = Singleton<LocalString>::instance();
    // Quality is tested before level, so a talent that is not open yet names the quality it needs
    // even if the level limit would hold it back too.
    if (nOwnerQuality < m_nOpenQualityIdentity) {
        m_pBoxSwitch->switchToWidgetByName(kPanelUnOpen);
        const std::string strKey = "0_qualityIdentity_" + std::to_string(m_nOpenQualityIdentity);
        m_pLabelNeedQuality->setText(pTexts->getStringByKey(strKey.c_str()));
    } else if (m_nCurLevel >= nPlayerLevel) {
        m_pBoxSwitch->switchToWidgetByName(kPanelLevelLimited);
        // At player level 30 a talent of level 30 cannot rise, and the text names 31, the first
        // player level at which that talent passes the test.
        m_pLabelLimitedLevel->setText(pTexts->replaceString("0_limitedLevel", std::to_string(nPlayerLevel + 1)));
    } else {
        m_pBoxSwitch->switchToWidgetByName(kPanelShowBtn);
        // Capped before the narrowing to int: 3000000000 gold becomes 2147483647 instead of a
        // wrong, possibly negative amount. The cost is an int, so the comparison in showCost comes
        // out the same.
        showCost(static_cast<int>(std::min<long long>(llGold, INT_MAX)));
    }
}

// Relies on the rows of a type standing in rising level in the table, since the lookup does not
// sort and the first row above the current level is taken as the next one. Gives 0 when no higher
// level exists.
int PotentialElement::getNextCost() const
{
    const std::vector<TalentConfigVo*> levels = getTalentLevelsAbove(m_nTalentType, m_nCurLevel);
    return levels.empty() ? 0 : levels.front()->getConsumeGold();
}

void PotentialElement::showCost(int nGold)
{
    const int nCost = getNextCost();
    // Also 0 when no level is left, so a reused row never shows the cost of the talent it showed before.
    m_pLabelCostGolden->setText(std::to_string(nCost));
    // Exactly enough counts as enough: 500 gold against a cost of 500 keeps the normal colour.
    m_pLabelCostGolden->setColor(nGold >= nCost ? gButtonDefaultFontColor : gRedColor);
}

void PotentialElement::showAttributeDisplay(bool bShow)
{
    m_pTalentAttrIcon->setVisible(bShow);
    m_pLabelAttrNum->setVisible(bShow);
}

// Shows the level and the attribute for the state that checkElementState left in m_learnedTypes
// and m_nCurLevel.
void PotentialElement::setAttrDetail()
{
    if (!m_bHasTalent) return;
    // While the owner has learned nothing at all, the type's first row is shown with whatever
    // level it carries. Once anything is learned, the row must match the current level exactly.
    TalentConfigVo* pRow = m_learnedTypes.empty() ? firstLevelOf(m_nTalentType) : findTalentLevel(m_nTalentType, m_nCurLevel);
    int nAttributeId = 0;
    std::string strValue;
    if (!pRow) {
        CCLog("PotentialElement: talent type %d has no TalentConfig row of level %d", m_nTalentType, m_nCurLevel);
        // The level is still known without a config row, so the number stays and only the
        // attribute is hidden.
        m_pLableTalentLevel->setText(std::to_string(m_nCurLevel));
        showAttributeDisplay(false);
        return;
    }
    m_pLableTalentLevel->setText(std::to_string(pRow->getLevel()));
    // A level without a value shows no attribute rather than a name beside nothing.
    if (!splitTalentAttribute(pRow->getAddAttributes(), nAttributeId, strValue)) {
        showAttributeDisplay(false);
        return;
    }
    AttributeDescription* pAttribute = findTalentAttributeDescription(nAttributeId);
    if (!pAttribute) {
        CCLog("PotentialElement: attribute %d has no AttrDescription row", nAttributeId);
        return;
    }
    // The icon and label of the last refresh go first, because addNode would otherwise stack the
    // new ones on top of them.
    if (m_pAttrIcon) m_pTalentAttrIcon->removeNode(m_pAttrIcon);
    if (m_pAttrLabel) m_pTalentAttrIcon->removeNode(m_pAttrLabel);
    m_pAttrIcon =
        ComponentFactory::createImage(pAttribute->getIcon().c_str(), PotentialViewConstants::kAttrIconSize,
                                      PotentialViewConstants::kAttrIconSize);
    if (m_pAttrIcon) {
        m_pAttrIcon->setAnchorPoint(ccp(0.5f, 0.5f));
        m_pAttrIcon->setPosition(ccp(0, 15));
        m_pTalentAttrIcon->addNode(m_pAttrIcon);
    }
    m_pAttrLabel = ComponentFactory::createLabelTTF(pAttribute->getDescription().c_str(), ccp(20, 15), gQualityGreen,
                                                    kAttrFontSize, kCCTextAlignmentLeft);
    m_pAttrLabel->setAnchorPoint(ccp(0, 0.5f));
    m_pTalentAttrIcon->addNode(m_pAttrLabel);
    m_pLabelAttrNum->setText(strValue);
    // Done after both texts are set, because the fit measures the width of the name and the
    // position of the value.
    fitAttributeNameBefore(m_pAttrLabel, m_pLabelAttrNum);
    showAttributeDisplay(true);
}


void PotentialElement::onUIButton(Button* pButton)
{
    Sound::playClick();
    if (!pButton || !m_bHasTalent) return;
    const std::string strName = pButton->getName();
    PotentialManager* pTalents = Singleton<PotentialManager>::instance();
    if (strName == "btn_once") {
        // The king's request carries only the talent type. A hero's request takes its unit id from
        // the manager's getPlayerId, not from m_nOwnerId, which here only tells king from hero.
        if (static_cast<unsigned int>(m_nOwnerId) == static_cast<unsigned int>(roleInt(RoleKey::kKingId)))
            pTalents->reqMstKingSendRiseTalent(m_nTalentType);
        else
            pTalents->reqSendRiseTalent(pTalents->getPlayerId(), m_nTalentType);
    } else if (strName == "btn_toTop") {
        cheackMaxButton();
    }
}

void PotentialElement::cheackMaxButton()
{
    if (!m_bHasTalent) return;
    // Only the next level has to be affordable: with 500 gold and steps costing 400 and 600 the
    // board still opens. The gold is compared in its full 64-bit width.
    if (roleGold() >= getNextCost()) {
        PotentialTipBoard* pBoard = PotentialTipBoard::create();
        if (!pBoard) return;
        // No request is sent from here; the board receives the talent type and the level to start
        // from.
        pBoard->setMaxDetail(m_nTalentType, m_nCurLevel);
        pBoard->pushUIBoard(Push::kKeepBelow, nullptr, Push::kNoLoadingTip);
    } else {
        Singleton<TipsManager>::instance()->showTipsByContentAndColor(
            Singleton<LocalString>::instance()->getStringByKey("0_needGolden"), gRedColor);
    }
}

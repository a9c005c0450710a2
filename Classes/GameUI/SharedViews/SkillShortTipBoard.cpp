/*
 * Fills a pop-up with a unit's name, a row of skill icons and the description of the selected
 * skill. The target type and the matching id must be set before the board opens, because onOpen
 * has updatePetSkillDetail read the unit's data from them. The skill text found there becomes the
 * icon row, whose first icon is selected at once. While the board is open its touch check reports
 * taps: one on an icon moves the selection, one outside the frame closes the board.
 */
#include "GameUI/SharedViews/SkillShortTipBoard.h"

#include "Common/Common.h"
#include "Common/Singleton.h"
#include "Common/Units/ColorUtils.h"
#include "Common/Units/Utils.h"
#include "CoreShared/Cocos2dEx/Nodes/CCAlignNode.h"
#include "GameData/LanguageManager.h"
#include "GameData/TableNames.h"
#include "SharedModule/GameAudio/SoundManager.h"
#include "SharedModule/GameGoldMonster/MonsterManager.h"
#include "SharedModule/GameGoldMonster/MonsterModel.h"
#include "SharedModule/GameMstKing/MstKingSkillModel.h"
#include "SharedModule/GameRole/RoleDataModel.h"
#include "SharedModule/GameRole/RoleManager.h"
#include "SharedModule/GameSkill/SkillDataModel.h"
#include "SharedModule/GameSkill/SkillManager.h"
#include "SharedModule/GameSkill/SkillText.h"
#include "SharedModule/GameTeam/PetModel.h"
#include "SharedModule/GameTeam/UnitType.h"
#include "GameUI/SharedViews/OwnUnits.h"
#include "GameUI/SharedViews/SkillDetailComponent.h"
#include "GameUI/SharedViews/TeamPlayerSkill.h"
#include "SharedModule/RecordLookup.h"
#include "GameUI/CocoStudioUI/CCAutoUILayer.h"
#include "GameUI/Component/HeadIconData.h"
#include "cocos-ext.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

namespace {

const float kSkillSpacing = 7;
const CCPoint kSkillRowPosition(25, 25);

// The row is keyed by base id and quality together. Without one the text is empty, which
// updateSkillVector turns into the no-skill line.
std::string petSkillText(int nBaseId, int nQuality)
{
    PetSkillClientVo* pRow = PetSkillClientTable::indexRecord(nBaseId, nQuality);
    return pRow ? pRow->getClientSkill() : std::string();
}

// A missing row counts as 0 steps, so nameWithUpgrade adds no suffix.
int upgradeCountOf(int nQualityIdentity)
{
    QualityUpgradeClientVo* pQuality = QualityUpgradeClientTable::indexRecord(nQualityIdentity);
    return pQuality ? pQuality->getUpgradeCount() : 0;
}

}  // namespace

SkillShortTipBoard::SkillShortTipBoard()
    : m_nTargetType(kUnitPet), m_nPetBaseId(0), m_nMonsterId(0), m_nMstKingId(0), m_pSkillDetail(nullptr), m_pTouchCheck(nullptr), m_pSelectSkill(nullptr), m_bTouchSeen(false)
{
}

// The touch check is null if initPanel never ran. It is stopped and cut off from the frame before
// this board drops its reference, as the frame goes away with the layout.
SkillShortTipBoard::~SkillShortTipBoard()
{
    if (m_pTouchCheck) {
        m_pTouchCheck->closeCheck();
        m_pTouchCheck->setNode(nullptr);
    }
    CC_SAFE_RELEASE(m_pTouchCheck);
    CC_SAFE_RELEASE(m_pSkillDetail);
}

bool SkillShortTipBoard::init()
{
    CCNode::init();
    initPanel();
    return true;
}

void SkillShortTipBoard::initPanel()
{
    TipPanel::initPanel();
    CCAutoUILayer* pLayer = CCAutoUILayer::create(("Map/SkillShortInfoBoard" + ejExtension).c_str());
    setWidgetLayer(pLayer);
    Widget* pRoot = pLayer->getRootUIWidget();
    // Binding must come before the next steps: the detail component and the touch check are both
    // given widgets that it fills in. The two objects are retained here and released in the
    // destructor.
    bindWidgetTable(pRoot);
    m_pSkillDetail = SkillDetailComponent::create(m_pBoxSkillName, m_pBoxContent);
    m_pSkillDetail->retain();
    m_pTouchCheck = NodeTouchCheck::create(nullptr);
    m_pTouchCheck->retain();
    m_pTouchCheck->setDelegate(this);
    m_pTouchCheck->setNode(m_pBoxNodeRect);
}

void SkillShortTipBoard::showForTeamHead(TeamHeadsVo* pHead)
{
    // Both ids are set whatever the kind of head; updatePetSkillDetail reads only the one its
    // target type needs.
    if (!pHead) return;
    setTargetType(pHead->getIsRole() ? kUnitRole : kUnitPet);
    setPetBaseId(pHead->getBaseId());
    setMstKingId(pHead->getCollectCount());
    pushUIBoard(Push::kKeepBelow, nullptr, Push::kNoLoadingTip);
}

void SkillShortTipBoard::onOpen()
{
    TipPanel::onOpen();
    updatePetSkillDetail();
    // Without its frame the board could not tell a tap outside it: it is closed by its owner then.
    if (m_pBoxNodeRect) m_pTouchCheck->setupCheck();
    // Touch ends are ignored until onTouchCheck has run once after opening. Without this reset,
    // the end of a touch that began before the board opened could close it straight away.
    m_bTouchSeen = false;
}

void SkillShortTipBoard::onClose()
{
    TipPanel::onClose();
    m_pTouchCheck->closeCheck();
}

void SkillShortTipBoard::updatePetSkillDetail()
{
    std::string strName;
    std::string strSkills;
    // The quality stays -1 when no unit is found, and showName then leaves the label's colour
    // alone.
    int nQuality = -1;
    switch (m_nTargetType) {
        case kUnitRole: {
            int nUpgrade = 0;
            ownUnits().ownKingQuality(m_nMstKingId, nQuality, nUpgrade);
            strSkills = MstKingSkillClientTable::skillTextOf(m_nMstKingId, nQuality);
            // A king is shown under the player's own role name, while its skills come from the
            // king id and quality.
            strName = nameWithUpgrade(
                Singleton<RoleManager>::instance()->getHero()->valueForKeyRF(RoleKey::kRoleName).getValue(), nUpgrade);
            break;
        }
        case kUnitMonster:
            readMonster(strName, strSkills, nQuality);
            break;
        case kUnitPet:
            // A pet that is not owned leaves name and skills empty. For an owned one the skills
            // are looked up by quality, but the upgrade count by quality identity, which is a
            // separate key.
            if (const std::optional<IOwnUnits::OwnedPet> pet = ownUnits().ownedPet(m_nPetBaseId)) {
                nQuality = pet->nQuality;
                strSkills = petSkillText(m_nPetBaseId, nQuality);
                strName = nameWithUpgrade(pet->strName, upgradeCountOf(pet->nQualityIdentity));
            }
            break;
        default:
            break;
    }
    updateSkillVector(strSkills);
    showName(strName, nQuality);
}

void SkillShortTipBoard::readMonster(std::string& strName, std::string& strSkills, int& nQuality) const
{
    MonsterVo* pMonster = findGameRecord<MonsterVo>(MonsterConfig, m_nMonsterId);
    if (!pMonster) return;
    strSkills = pMonster->getClientSkill();
    strName = pMonster->getName();
    nQuality = pMonster->getQuality();
}

void SkillShortTipBoard::showName(const std::string& strName, int nQuality)
{
    if (!m_pLbPetName) return;
    m_pLbPetName->setText(strName);
    // A unit of no known kind keeps the colour the label had.
    if (nQuality >= 0) m_pLbPetName->setColor(ColorUtils::getColor3BByType(nQuality));
}

std::string SkillShortTipBoard::nameWithUpgrade(const std::string& strName, int nUpgradeCount)
{
    return nUpgradeCount >= 1 ? strName + "+" + Utils::convertToString(nUpgradeCount) : strName;
}

void SkillShortTipBoard::updateSkillVector(const std::string& strSkills)
{
    if (strSkills.empty()) {
        // A reused board shows nothing of the unit it showed before.
        clearSkillRow();
        // The detail component fills a label that is also called "lb_skill_name". Where both
        // pointers reach the same widget, this reset has to come before the no-skill line is set,
        // or it would wipe it.
        m_pSkillDetail->updateSkillDetail(nullptr);
        if (m_pLbSkillName) m_pLbSkillName->setText(Singleton<LocalString>::instance()->getStringByKey("14_skillNone"));
        return;
    }
    showSkillList(skillIdsOfText(strSkills));
}

// The icons are held as plain pointers and belong to the row node, so the list and the selection
// must be dropped together with the nodes, or later taps would reach removed icons.
void SkillShortTipBoard::clearSkillRow()
{
    m_skills.clear();
    m_pSelectSkill = nullptr;
    if (m_pBoxSkills) m_pBoxSkills->removeAllNodes();
}

void SkillShortTipBoard::showSkillList(const std::vector<int>& skillIds)
{
    clearSkillRow();
    CCAlignNode* pRow = CCAlignNode::create();
    pRow->setAlignMode(kNodeAlignBottom);
    SkillManager* pSkills = Singleton<SkillManager>::instance();
    for (int nSkillId : skillIds) {
        SkillBaseVo* pSkill = pSkills->getSkillVoById(nSkillId);
        // Ids without a record are skipped, so the row can hold fewer icons than ids: of 101, 102
        // and 103, with 102 of icon type 2 and the others of type 1, two icons remain.
        if (!pSkill) continue;
        // Kinds 0, 2 and 4 have no icon of their own.
        const int nIconType = pSkill->getSkillIconType();
        if (nIconType == 0 || nIconType == 2 || nIconType == 4) continue;
        TeamPlayerSkill* pIcon = TeamPlayerSkill::create(pSkill);
        pRow->addChild(pIcon);
        m_skills.push_back(pIcon);
    }
    // The spacing is applied once all icons are children of the row, since it lays out the
    // children present at that time.
    pRow->alignItemsHorizontallyWithPadding(kSkillSpacing, true);
    pRow->setAnchorPoint(ccp(0.5f, 0.5f));
    pRow->setPosition(kSkillRowPosition);
    if (m_pBoxSkills) m_pBoxSkills->addNode(pRow);
    if (m_skills.empty()) return;
    m_pSelectSkill = m_skills.front();
    m_pSelectSkill->setSkillSelect(true);
    // Goes through onClickSkill so that the first icon's description is filled in the same way as
    // for a later choice.
    onClickSkill(pSkills->getSkillVoById(m_pSelectSkill->getSkillBaseId()));
}

// Selects by skill id. If an id occurs twice, the first icon is taken; if no icon matches, the
// earlier one stays selected while the detail still changes to the given skill.
void SkillShortTipBoard::onClickSkill(SkillBaseVo* pSkill)
{
    if (!pSkill) return;
    if (m_pSelectSkill) m_pSelectSkill->setSkillSelect(false);
    for (TeamPlayerSkill* pIcon : m_skills) {
        if (pIcon->getSkillBaseId() != pSkill->getSkillId()) continue;
        m_pSelectSkill = pIcon;
        break;
    }
    if (m_pSelectSkill) m_pSelectSkill->setSkillSelect(true);
    m_pSkillDetail->updateSkillDetail(pSkill);
}

void SkillShortTipBoard::onTouchCheck(RectTouchCheck*, bool, const CCPoint&)
{
    m_bTouchSeen = true;
}

// Uses the icon actually hit, so of two icons with the same skill the tapped one is selected. The
// old icon is deselected first, which keeps a second tap on the selected icon from switching it
// off. A tap inside the frame that misses the icons changes nothing.
void SkillShortTipBoard::onTouchEnd(RectTouchCheck*, bool bInside, const CCPoint& location)
{
    if (!m_bTouchSeen) return;
    if (!bInside) {
        close();
        return;
    }
    for (TeamPlayerSkill* pIcon : m_skills) {
        if (!pIcon->isHitOnSkill(location)) continue;
        if (m_pSelectSkill) m_pSelectSkill->setSkillSelect(false);
        m_pSelectSkill = pIcon;
        pIcon->setSkillSelect(true);
        Sound::playClick();
        m_pSkillDetail->updateSkillDetail(pIcon->getSkillVo());
        return;
    }
}

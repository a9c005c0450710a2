/*
 * Shows a banner with a picture and a name on an armature, for a cast skill or, through
 * CombinaBar, for a pet combination. Creation stores the arguments, then init builds the armature
 * with initBanner before the name and picture are hung on its bones. The armature's tag holds the
 * phase: onEnter plays the entry, and endCallback or forceExit switches to the exit. When the exit
 * completes, endCallback tells UIFight and takes the banner off its parent.
 */
#include "GameModule/GameFight/View/SkillNameBar.h"

#include "Common/Common.h"
#include "Common/Singleton.h"
#include "CoreShared/Cocos2dEx/Utils/NodeCreate.h"
#include "GameData/GameData.h"
#include "GameData/TableNames.h"
#include "GameModule/GameAchievement/AchievementModel.h"
#include "GameModule/GameFight/FightManager.h"
#include "GameModule/GameFight/FightUnitKind.h"
#include "GameModule/GameFight/View/FightSite.h"
#include "GameUI/SharedViews/HeroUnit.h"
#include "GameModule/GameFight/View/HudWidgets.h"
#include "GameModule/GameFight/View/UIFight.h"
#include "SharedModule/GameGoldMonster/MonsterModel.h"
#include "SharedModule/GameMstKing/MstKingStarModel.h"
#include "SharedModule/GameSkill/SkillDataModel.h"
#include "SharedModule/GameSkill/SkillManager.h"
#include "SharedModule/GameTeam/PetModel.h"
#include "GameUI/Component/IconParts.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

namespace {

namespace GAME_UNITY_ID {
const char* const kLayout = "FightUI/SkillName.ExportJson";
}  // namespace GAME_UNITY_ID

const char* const kArmature = "skillsprompt_start";
const ccColor3B kNameColor = {255, 201, 159};
const int kNameFontSize = 22;
// Name and picture both go in at this display index of their bones and are then switched to.
const int kShownDisplay = 1;
const int kEntryMovement = 0;
const int kExitMovement = 1;

// Each unit type has its own table for heads, with both king roles sharing one. A type without a
// case or an id without a row ends in the empty string, which the caller takes as no head.
std::string headOfRecord(int nType, int nBaseId)
{
    const std::string strId = std::to_string(nBaseId);
    switch (nType) {
        case kFightOwnRole:
        case kFightEnemyRole:
            if (MstKingStarVo* pStar = MstKingStarTable::sharedTable()->indexRecordForKey(strId))
                return pStar->getHeadIcon();
            break;
        case kFightMonster:
            if (MonsterVo* pMonster = dynamic_cast<MonsterVo*>(
                    Singleton<GameModuleData>::instanceInit()->getRecordFromTableById(MonsterConfig, nBaseId)))
                return pMonster->getHeadIcon();
            break;
        case kFightPet:
            if (PetBaseAttrVo* pPet = PetBaseAttrTable::indexRecordForKey(strId)) return pPet->getHeadIcon();
            break;
        default: break;
    }
    return std::string();
}

}  // namespace

// The fields must be set before init runs, as it reads the site, the skill id and the side.
SkillNameBar* SkillNameBar::create(FightSite* pSite, int nSkillId, bool bRight)
{
    SkillNameBar* pBar = new SkillNameBar();
    pBar->m_pSite = pSite;
    pBar->m_nSkillId = nSkillId;
    pBar->m_bRight = bRight;
    return createDeletedOnFailure(pBar, pBar->init());
}

SkillNameBar::~SkillNameBar()
{
    // The callback points at this object, and the armature may outlive it through another
    // reference, so it is cut before the release. The armature is null when init gave up before
    // creating it.
    if (m_pArmature) m_pArmature->getAnimation()->setMovementEventCallFunc(nullptr, nullptr);
    CC_SAFE_RELEASE(m_pArmature);
}

bool SkillNameBar::init()
{
    // Checked before anything is loaded, so a caster that cannot have a banner costs no layout or
    // armature.
    HeroUnit* pUnit = m_pSite ? m_pSite->getHeroUnit() : nullptr;
    if (!pUnit || !isFightUnitKind(pUnit->getType())) {
        CCLog("SkillNameBar: skill %d has no caster of a unit type with heads; no banner", m_nSkillId);
        return false;
    }
    if (!initBanner()) return false;
    SkillBaseVo* pSkill = Singleton<SkillManager>::instance()->getSkillVoById(m_nSkillId);
    // A skill without a row still gets its banner, with an empty name.
    setNameText(pSkill ? pSkill->getName() : std::string());
    const std::string strIcon = casterHeadIcon(pUnit->getType());
    if (!strIcon.empty()) setHeadSprite(IconParts::fileSprite(uiPath + "head/" + strIcon + pngExtension));
    return true;
}

std::string SkillNameBar::casterHeadIcon(int nType) const
{
    HeroUnit* pUnit = m_pSite->getHeroUnit();
    const int nBaseId = Singleton<FightManager>::instance()->getDataByUnitAttributes(nType, m_bRight, pUnit->getId());
    // A summoned unit is not in the start record: it has no base id to look its head up by.
    const std::string strIcon = nBaseId != 0 ? headOfRecord(nType, nBaseId) : std::string();
    if (strIcon.empty())
        CCLog("SkillNameBar: unit %lld of type %d (base id %d) has no head; the banner shows none", pUnit->getId(),
              nType, nBaseId);
    return strIcon;
}

// Shared by both kinds of banner and must succeed before setNameText or setHeadSprite, which use
// the armature and its bones without checking them.
bool SkillNameBar::initBanner()
{
    if (!initWidgetLayer(GAME_UNITY_ID::kLayout, nullptr, nullptr)) return false;
    m_pWidgetSkillName = findHudWidget<Widget>(getRootUIWidget(), "PanelSkillName", "m_pWidgetSkillName");
    if (!m_pWidgetSkillName) return false;

    m_pArmature = CCArmature::create(kArmature);
    // Our own reference, released in the destructor, keeps the pointer valid apart from the widget
    // tree.
    m_pArmature->retain();
    m_pArmature->getAnimation()->setMovementEventCallFunc(this, movementEvent_selector(SkillNameBar::endCallback));
    m_pWidgetSkillName->addNode(m_pArmature);
    m_pArmature->setTag(kEntryTag);
    // Both bones are looked up before returning, so a layout lacking both gets both reports in one
    // go.
    const bool bHead = m_pArmature->getBone("head") != nullptr;
    const bool bLabel = m_pArmature->getBone("label") != nullptr;
    if (!bHead) reportMissingHudWidget("bone1");
    if (!bLabel) reportMissingHudWidget("bone2");
    // A negative x scale flips the whole banner. The label is flipped back in setNameText (-1
    // times -1 is 1), while the head stays mirrored with the banner.
    m_pArmature->setScaleX(m_bRight ? -1.0f : 1.0f);
    return bHead && bLabel;
}

void SkillNameBar::setNameText(const std::string& strName)
{
    m_pLabel = Label::create();
    m_pLabel->setText(strName);
    m_pLabel->setColor(kNameColor);
    m_pLabel->setFontSize(kNameFontSize);
    // Mirrored once more on a mirrored banner, so the name reads left to right.
    m_pLabel->setScaleX(m_bRight ? -1.0f : 1.0f);
    CCBone* pBone = m_pArmature->getBone("label");
    pBone->addDisplay(m_pLabel, kShownDisplay);
    // addDisplay only stores the label in the bone; this call makes it the one displayed.
    pBone->changeDisplayByIndex(kShownDisplay, true);
}

void SkillNameBar::setHeadSprite(CCSprite* pSprite)
{
    m_pHead = pSprite;
    m_pHead->setAnchorPoint(ccp(0, 0.5f));
    CCBone* pBone = m_pArmature->getBone("head");
    pBone->addDisplay(m_pHead, kShownDisplay);
    pBone->changeDisplayByIndex(kShownDisplay, true);
}

void SkillNameBar::onEnter()
{
    CCAutoUILayer::onEnter();
    // The tag check keeps a banner whose exit has begun from starting its entry again when it
    // re-enters the scene.
    if (m_pArmature->getTag() == kEntryTag) m_pArmature->getAnimation()->playWithIndex(kEntryMovement);
}

void SkillNameBar::forceExit()
{
    // The exit tag means the exit is already playing or done; starting it again would delay the
    // removal.
    if (m_pArmature->getTag() == kExitTag) return;
    m_pArmature->getAnimation()->stop();
    m_pArmature->setTag(kExitTag);
    m_pArmature->getAnimation()->playWithIndex(kExitMovement);
}

// Runs once per phase: the first COMPLETE ends the entry and starts the exit, the next ends the
// exit and removes the banner. After forceExit the tag is already the exit one, so a single
// COMPLETE is enough. Other movement events are ignored.
void SkillNameBar::endCallback(CCArmature*, MovementEventType eType, const char*)
{
    if (eType != COMPLETE || m_bRemoved) return;
    if (m_pArmature->getTag() == kEntryTag) {
        m_pArmature->setTag(kExitTag);
        m_pArmature->getAnimation()->playWithIndex(kExitMovement);
        return;
    }
    // Set before the removal, so a further COMPLETE cannot take a second banner off the HUD's
    // queue.
    m_bRemoved = true;
    // The armature is inside its own update: both outlive the removal until the frame ends.
    retain();
    autorelease();
    m_pArmature->retain();
    m_pArmature->autorelease();
    Singleton<UIFight>::instance()->removeSkillNameBarQueueFront(m_bRight);
    removeFromParent();
}

// Leaves the site null and the skill id 0, as a combination has no single caster.
CombinaBar* CombinaBar::create(int nCombinaId, bool bRight)
{
    CombinaBar* pBar = new CombinaBar();
    pBar->m_nCombinaId = nCombinaId;
    pBar->m_bRight = bRight;
    return createDeletedOnFailure(pBar, pBar->init());
}

// Does not call SkillNameBar::init, which refuses a banner without a site; it repeats only the
// steps that fit. A missing row leaves the name empty, and every combination shows the same
// emblem.
bool CombinaBar::init()
{
    if (!initBanner()) return false;
    PetCombinationVo* pCombina = dynamic_cast<PetCombinationVo*>(
        Singleton<GameModuleData>::instanceInit()->getRecordFromTableById(PetCombinationConfig, m_nCombinaId));
    if (!pCombina) CCLog("CombinaBar: combination %d has no row in %s", m_nCombinaId, PetCombinationConfig);
    setNameText(pCombina ? pCombina->getCombinationName() : std::string());
    setHeadSprite(IconParts::fileSprite(uiPath + "fight/combina" + pngExtension));
    return true;
}

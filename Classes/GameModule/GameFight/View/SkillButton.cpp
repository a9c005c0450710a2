/*
 * Builds one skill button and keeps its lock, cool-down and pressed looks in step. Two flags,
 * locked and cooling, decide what is drawn: cooling wins over the lock mask, and a lock set
 * meanwhile shows once the cool-down ends. The count moves when onCDSchedule is called with the
 * rounds gone by; startCD uses the same path with 0. Pressing fills the description box first,
 * because the attack site type passed to FightManager is read from it. Each change of a flag is
 * followed by markIfPressable, so the control mark matches the state.
 */
#include "GameModule/GameFight/View/SkillButton.h"

#include <cstdlib>

#include "Common/Common.h"
#include "Common/Singleton.h"
#include "CoreShared/Cocos2dEx/Nodes/ControlMark.h"
#include "GameData/GameData.h"
#include "GameData/TableNames.h"
#include "GameModule/GameFight/FightManager.h"
#include "GameModule/GameFight/View/HudWidgets.h"
#include "SharedModule/GameMstKing/MstKingSkillModel.h"
#include "SharedModule/GameSkill/SkillDataModel.h"
#include "GameUI/Component/IconParts.h"
#include "cocos-ext.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

namespace {

const char* const kDescLayout = "fight/fight_result/FightSkillTip.ExportJson";
// Compared with >=, so index 3 gets the normal frame and 4 or above the main one.
const int kMainButtonIndex = 4;
const GLubyte kCDMaskOpacity = 150;
const int kCDFontSize = 32;

// Draw order among the icon's children: the rounds label must lie above both cool-down layers to
// stay readable, and the description above everything else on the icon.
enum ButtonLayer
{
    kHighlightZ = 1,
    kLockMaskZ = 2,
    kCDMaskZ = 3,
    kCDProgressZ = 4,
    kCDLabelZ = 5,
    kDescZ = 6,
};

CCSprite* skillSprite(const std::string& strName)
{
    return IconParts::fileSprite(uiPath + "skillIcon/" + strName + pngExtension);
}

// Marks the button a control while a tap on it chooses its skill: the bar chooses one that neither cools
// down nor is locked, and a tap on another changes nothing.
void markIfPressable(SkillButton* pButton)
{
    markAsControl(pButton, !pButton->isLocked() && !pButton->isCooling());
}

}  // namespace

SkillButtonDesc* SkillButtonDesc::create()
{
    SkillButtonDesc* pDesc = createLayer<SkillButtonDesc>(kDescLayout, nullptr, nullptr);
    pDesc->m_pPanellb = findHudWidget<Widget>(pDesc->getRootUIWidget(), "panel_text", "m_pPanellb");
    return pDesc;
}

// Replaces the text and the attack site type together, so both belong to the same skill. A missing
// row sets the type back to 0 instead of keeping that of the skill shown before.
void SkillButtonDesc::setDescText(int nSkillId)
{
    MstKingSkillDescVo* pDesc = dynamic_cast<MstKingSkillDescVo*>(
        Singleton<GameModuleData>::instanceInit()->getRecordFromTableById(MstkingSkillDescConfig, nSkillId));
    if (!m_pPanellb) return;
    m_pPanellb->removeAllNodes();
    // The old node has just left the panel, so getTextNode must not go on returning it.
    m_pTextNode = nullptr;
    if (!pDesc) {
        CCLog("SkillButtonDesc: skill %d has no row in %s; no description", nSkillId, MstkingSkillDescConfig);
        m_nAttackSiteType = 0;
        return;
    }
    m_nAttackSiteType = pDesc->getType();
    m_pTextNode = m_symbolParser.parseSymbolFromString(pDesc->getSkillDesc().c_str(), kTextWidth, nullptr, false);
    if (!m_pTextNode) return;
    // Anchored by its top left corner at the panel's full height, the text hangs from the top edge
    // and longer text grows downwards.
    m_pTextNode->setAnchorPoint(ccp(0, 1));
    m_pTextNode->setPosition(ccp(0, m_pPanellb->getSize().height));
    m_pPanellb->addNode(m_pTextNode);
}

// The entry serves twice: as text it is the key of the skill row, as a number it becomes the
// button's skill id. The row supplies the icon name.
SkillButton* SkillButton::create(const std::string& strEntry, int nIndex)
{
    SkillBaseVo* pSkill = SkillBaseTable::indexRecordForKey(strEntry.c_str());
    if (!pSkill) {
        CCLog("SkillButton: skill %s has no row in SkillConfig; no button", strEntry.c_str());
        return nullptr;
    }
    return create(std::atoi(strEntry.c_str()), pSkill->getSkillIcon(), nIndex);
}

// The button comes back autoreleased, so the caller must add it to a parent or retain it. The
// result of init is not checked because init has no path that returns false.
SkillButton* SkillButton::create(int nSkillId, const std::string& strIcon, int nIndex)
{
    SkillButton* pButton = new SkillButton();
    pButton->init(nSkillId, strIcon, nIndex);
    pButton->autorelease();
    return pButton;
}

bool SkillButton::init(int nSkillId, const std::string& strIcon, int nIndex)
{
    CCNode::init();
    m_nSkillId = nSkillId;
    m_pIcon = skillSprite(strIcon);
    m_pDesc = SkillButtonDesc::create();
    m_pDesc->setVisible(false);
    m_pHighlight = skillSprite("skill_icon_highlight");
    m_pLockMask = skillSprite("skill_icon_masks");
    m_pCDMask = skillSprite("skill_icon_masks");
    m_pCDMask->setOpacity(kCDMaskOpacity);
    m_pCDProgress = CCProgressTimer::create(skillSprite("skill_icon_masks"));
    m_pCDProgress->setType(kCCProgressTimerTypeRadial);
    m_pCDProgress->setReverseProgress(true);
    // A full sweep covers the whole icon; the code here shows and hides this layer but leaves its
    // percentage alone.
    m_pCDProgress->setPercentage(100);
    // The "5" is only a starting text: the label is hidden, and onCDSchedule writes the real
    // number before showing it.
    m_pCDLabel = CCLabelTTF::create("5", szFontName, kCDFontSize);
    m_pCDLabel->setVisible(false);

    const CCSize iconSize = m_pIcon->getContentSize();
    // The parts become children of the icon, so the centre is measured in the icon's own space and
    // not in the button's.
    const CCPoint centre = ccp(iconSize.width / 2, iconSize.height / 2);
    for (CCNode* pPart : {static_cast<CCNode*>(m_pHighlight), static_cast<CCNode*>(m_pLockMask),
                          static_cast<CCNode*>(m_pCDLabel), static_cast<CCNode*>(m_pCDMask),
                          static_cast<CCNode*>(m_pCDProgress)}) {
        pPart->setPosition(centre);
    }
    m_pIcon->addChild(m_pHighlight, kHighlightZ);
    m_pIcon->addChild(m_pLockMask, kLockMaskZ);
    m_pIcon->addChild(m_pCDMask, kCDMaskZ);
    m_pIcon->addChild(m_pCDProgress, kCDProgressZ);
    m_pIcon->addChild(m_pCDLabel, kCDLabelZ);
    m_pIcon->addChild(m_pDesc, kDescZ);

    m_pFrame = skillSprite(nIndex >= kMainButtonIndex ? "btn_frame_main" : "btn_frame_normal");
    m_pFrame->addChild(m_pIcon);
    m_pFrame->setAnchorPoint(CCPointZero);
    addChild(m_pFrame);
    // The button takes the frame's size; the icon position below is worked out from it, so this
    // has to come first. With a frame 100 wide the icon's x is 49, one unit left of the middle.
    setContentSize(m_pFrame->getContentSize());
    m_pIcon->setPosition(ccp(getContentSize().width / 2 - 1, getContentSize().height / 2));

    hideMarks();
    markIfPressable(this);
    return true;
}



// Leaves the rounds label and the description alone; reset hides the label itself.
void SkillButton::hideMarks()
{
    m_pLockMask->setVisible(false);
    m_pHighlight->setVisible(false);
    m_pCDMask->setVisible(false);
    m_pCDProgress->setVisible(false);
}

void SkillButton::lock()
{
    m_bLocked = true;
    markIfPressable(this);
    // During a cool-down only the flag is kept and the overlay stays. updateState brings up the
    // lock mask when the count runs out.
    if (m_bCooling) return;
    hideMarks();
    m_pLockMask->setVisible(true);
}

void SkillButton::unlock()
{
    // Without a lock there is nothing to undo, and going on would take the highlight off a pressed
    // button.
    if (!m_bLocked) return;
    m_bLocked = false;
    markIfPressable(this);
    if (!m_bCooling) hideMarks();
}

void SkillButton::reset()
{
    m_bLocked = false;
    m_bCooling = false;
    m_fCD = 0;
    markIfPressable(this);
    setScale(1.0f);
    hideMarks();
    m_pCDLabel->setVisible(false);
}

// Negative rounds count as 0, which ends any running cool-down through the else branch of
// onCDSchedule. For 3 rounds the overlay appears with "3", and three calls of onCDSchedule(1) give
// "2", "1" and then the plain button.
void SkillButton::startCD(float fRounds)
{
    m_fCD = fRounds < 0 ? 0 : fRounds;
    if (m_fCD > 0) {
        m_pCDMask->setVisible(true);
        m_pCDProgress->setVisible(true);
        m_pLockMask->setVisible(false);
        m_pHighlight->setVisible(false);
    }
    // A step of 0 uses up no time but sets the flag, the label and the control mark for the new
    // count.
    onCDSchedule(0);
}

// Called at the end of a cool-down, it takes the overlay off and restores a lock mask that was
// held back during it.
void SkillButton::updateState()
{
    m_pLockMask->setVisible(m_bLocked);
    m_pHighlight->setVisible(false);
    m_pCDMask->setVisible(false);
    m_pCDProgress->setVisible(false);
}

void SkillButton::onCDSchedule(float dt)
{
    m_fCD -= dt;
    // The fraction is cut off: 2.5 shows "2", and 0.5 shows "0" while the button is still cooling.
    m_pCDLabel->setString(std::to_string(static_cast<int>(m_fCD)).c_str());
    if (m_fCD > 0) {
        m_bCooling = true;
        m_pCDLabel->setVisible(true);
    } else {
        m_bCooling = false;
        m_pCDLabel->setVisible(false);
        updateState();
    }
    markIfPressable(this);
}

void SkillButton::highLightState()
{
    m_pDesc->setPosition(ccp(m_pIcon->getContentSize().width / 2, m_pIcon->getContentSize().height));
    // Must run before getAttackSiteType below, which would otherwise return the type of the text
    // set before.
    m_pDesc->setDescText(m_nSkillId);
    Singleton<FightManager>::instance()->checkSkillAttackSite(
        static_cast<FightManager::SkillAttackSiteType>(m_pDesc->getAttackSiteType()));
    m_pDesc->setVisible(true);
    m_pHighlight->setVisible(true);
}

void SkillButton::normalState()
{
    Singleton<FightManager>::instance()->checkSkillAttackSite(FightManager::SkillAttackSiteClear);
    m_pDesc->setVisible(false);
    m_pHighlight->setVisible(false);
}

// Reads the description and not the highlight sprite, since lock and startCD can hide the sprite
// while the button is still pressed.
bool SkillButton::isHighlighted() const
{
    return m_pDesc->isVisible();
}

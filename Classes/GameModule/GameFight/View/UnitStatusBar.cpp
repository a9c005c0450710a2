/*
 * Builds a unit's small hit-point and mana bars and manages the effect armatures of its buffs. The
 * bars sit in frames lined up side by side, while the armatures are added to the site's top or
 * bottom layer and so are not children of this node. A map from buff id to a retained array is the
 * record of what was put on the site; adding, removing and resetting all go through it, and an
 * array must be used to detach its armatures before it is released.
 */
#include "GameModule/GameFight/View/UnitStatusBar.h"

#include "Common/Common.h"
#include "Common/Singleton.h"
#include "Common/Units/Utils.h"
#include "CoreShared/Cocos2dEx/Nodes/CCAlignNode.h"
#include "CoreShared/Cocos2dEx/Utils/NodeCreate.h"
#include "GameModule/GameFight/View/ClipXXProgress.h"
#include "GameModule/GameFight/View/FightSite.h"
#include "GameModule/GameFight/View/ValueProgress.h"
#include "SharedModule/GameSkill/SkillDataModel.h"
#include "SharedModule/GameSkill/SkillManager.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

namespace {
const char* const kHPBarImage = "progress_right.png";
const char* const kFightFolder = "fight/";
const char* const kMPFrameImage = "mp_bk_frame.png";
const char* const kHPFrameImage = "hp_bk_frame.png";
const char* const kTopLayerPart = "1";
// An effect entry's third "_" part names its layer; shorter entries go under the unit.
const size_t kLayerPartIndex = 2;

// The frame takes the bar's size and holds it centred. A frame image that is missing leaves a plain node.
CCSprite* makeFrame(const std::string& strImage, CCNode* pBar)
{
    // The frame's content size is set to the bar's size whatever the image measures, so both
    // frames align by their bars.
    CCSprite* pFrame = CCSprite::create(strImage.c_str());
    if (!pFrame) {
        CCLog("UnitStatusBar: image %s is missing", strImage.c_str());
        pFrame = CCSprite::create();
    }
    const CCSize& size = pBar->getContentSize();
    pFrame->setContentSize(size);
    pBar->setAnchorPoint(ccp(0.5f, 0.5f));
    pBar->setPosition(ccp(size.width / 2, size.height / 2));
    pFrame->addChild(pBar);
    return pFrame;
}
}  // namespace

UnitStatusBar::UnitStatusBar(FightSite* pSite)
    : m_pFightSite(pSite), m_pHPProgress(NULL), m_pMPProgress(NULL), m_pMPFrame(NULL), m_pHPFrame(NULL)
{
}

// Drops the references to the arrays but does not detach the armatures from the site; reset does
// that.
UnitStatusBar::~UnitStatusBar()
{
    for (auto& entry : m_buffEffects) entry.second->release();
}

UnitStatusBar* UnitStatusBar::create(FightSite* pSite)
{
    UnitStatusBar* pBar = new UnitStatusBar(pSite);
    return createDeletedOnFailure(pBar, pBar->initStatusBar());
}

bool UnitStatusBar::initStatusBar()
{
    if (!init()) return false;
    // The same image serves as front bar, trail and bar beneath; ValueProgress tells them apart by
    // tinting them.
    m_pHPProgress = ValueProgress::create(kHPBarImage, kHPBarImage, kHPBarImage, 1.0f, true);
    m_pMPProgress = ClipXXProgress::create();
    if (!m_pHPProgress || !m_pMPProgress) return false;
    const std::string strFolder = uiPath + kFightFolder;
    m_pMPFrame = makeFrame(strFolder + kMPFrameImage, m_pMPProgress);
    m_pMPFrame->setVisible(false);
    m_pHPFrame = makeFrame(strFolder + kHPFrameImage, m_pHPProgress);

    CCAlignNode* pAlign = CCAlignNode::create();
    pAlign->addChild(m_pMPFrame);
    pAlign->addChild(m_pHPFrame);
    pAlign->alignItemsHorizontallyWithPadding(0, true);
    // Read after the alignment, which settles the size of the row; this node then takes that size
    // and holds the row centred.
    const CCSize& size = pAlign->getContentSize();
    setContentSize(size);
    pAlign->setAnchorPoint(ccp(0.5f, 0.5f));
    pAlign->setPosition(ccp(size.width / 2, size.height / 2));
    addChild(pAlign);
    return true;
}

void UnitStatusBar::setBuffIcon(int nBuffId, bool bAdded, HeroUnit*)
{
    auto shown = m_buffEffects.find(nBuffId);
    if (!bAdded) {
        if (shown == m_buffEffects.end()) return;
        // Detach before the release, since the array may be freed by it and is the only list of
        // this buff's armatures.
        removeEffects(shown->second);
        shown->second->release();
        m_buffEffects.erase(shown);
        return;
    }
    // Additions are not counted, so one removal ends the effects after repeated additions.
    if (shown != m_buffEffects.end()) return;
    SkillBufferVo* pBuff = Singleton<SkillManager>::instance()->getSkillBufferVoById(nBuffId);
    if (!pBuff) return;
    const std::string strEffects = pBuff->getEffectIts();
    if (strEffects.empty()) return;
    CCArray* pEffects = showBuffEffects(strEffects);
    // The array comes back autoreleased and would be gone after the frame without this reference.
    // It is stored even when no armature could be made, and the buff then counts as shown.
    pEffects->retain();
    m_buffEffects[nBuffId] = pEffects;
}

// Entries are separated by a bar sign and their parts by an underscore. In "a_b_1|a_c" the first
// entry has a third part of 1 and goes on top; the second has two parts and goes to the bottom.
// The whole entry is also the armature's name.
CCArray* UnitStatusBar::showBuffEffects(const std::string& strEffects)
{
    CCArray* pEffects = CCArray::create();
    Utils::StringDeque entries;
    Utils::split(strEffects, "|", entries, true);
    for (const std::string& strEntry : entries) {
        CCArmature* pArmature = createEffectArmature(strEntry);
        if (!pArmature) continue;
        Utils::StringDeque parts;
        Utils::split(strEntry, "_", parts, true);
        if (parts.size() > kLayerPartIndex && parts[kLayerPartIndex] == kTopLayerPart)
            m_pFightSite->addTopEffect(pArmature);
        else
            m_pFightSite->addBottomEffect(pArmature);
        // An armature without movements is still shown, but stands still.
        if (pArmature->getAnimation()->getMovementCount() > 0) pArmature->getAnimation()->playByIndex(0);
        pEffects->addObject(pArmature);
    }
    return pEffects;
}

CCArmature* UnitStatusBar::createEffectArmature(const std::string& strEntry)
{
    // The name comes from a table and becomes part of a file path: it must stay in the skill folder.
    if (!Utils::isNameInsideFolder(strEntry)) {
        CCLog("UnitStatusBar: table BuffConfig names the effect %s outside %s; not shown", strEntry.c_str(),
              skillSkinPath.c_str());
        return NULL;
    }
    CCArmatureDataManager* pManager = CCArmatureDataManager::sharedArmatureDataManager();
    // The file is loaded only when no animation data is registered under the name, so repeated
    // buffs reuse it. It has to happen before the armature is created from that name.
    if (!pManager->getAnimationData(strEntry.c_str()))
        pManager->addArmatureFileInfo((skillSkinPath + strEntry + ejExtension).c_str());
    CCArmature* pArmature = CCArmature::create(strEntry.c_str());
    // The effect faces the enemy.
    pArmature->setScaleX(m_pFightSite->getSiteType() == FightSite::SiteTypeLeft ? 1.0f : -1.0f);
    return pArmature;
}

// The array keeps its own references, so the armatures outlive their removal from the parent while
// the loop runs.
void UnitStatusBar::removeEffects(CCArray* pEffects)
{
    CCObject* pObject = NULL;
    CCARRAY_FOREACH(pEffects, pObject)
    {
        static_cast<CCNode*>(pObject)->removeFromParent();
    }
}

void UnitStatusBar::reset()
{
    for (auto& entry : m_buffEffects) {
        removeEffects(entry.second);
        entry.second->release();
    }
    // Cleared after the loop, as the released pointers left in the map must not be found again.
    m_buffEffects.clear();
    m_pHPProgress->setPercent(0, false);
    m_pMPProgress->setPercent(0, false);
}

// The bar is a child of its frame, so hiding the frame hides both and leaves the fill untouched.
void UnitStatusBar::hideMp()
{
    m_pMPFrame->setVisible(false);
}

void UnitStatusBar::hideHPMP()
{
    m_pMPFrame->setVisible(false);
    m_pHPFrame->setVisible(false);
}

// The array stays owned by the map and is released when the buff ends; a caller that keeps it
// longer must retain it.
CCArray* UnitStatusBar::getBuffEffects(int nBuffId) const
{
    auto shown = m_buffEffects.find(nBuffId);
    return shown == m_buffEffects.end() ? NULL : shown->second;
}

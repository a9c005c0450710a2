/*
 * Builds an armature node from data looked up by name and keeps its bones and animation together.
 * init() fetches the data, createBones() makes a bone per entry and gives it a first display, and
 * update() then steps the animation while the node is entered. Colour and opacity are passed on to
 * the bones in m_pBoneDic. init() has to run before the node is used, as it makes both that
 * dictionary and the animation.
 */
#include "CCArmature.h"

#include "ccCreateHelpers.h"

NS_CC_EXT_BEGIN

namespace {

// Armatures shown inside armatures are made while their parent is made; a file naming itself as its own
// display would recurse without end.
const int kMaxNesting = 8;
int s_nNesting = 0;

}  // namespace

CCArmature* CCArmature::create()
{
    CCArmature* pArmature = new CCArmature();
    return ccAutoreleaseOrDelete(pArmature, pArmature->init());
}

CCArmature* CCArmature::create(const char* name)
{
    CCArmature* pArmature = new CCArmature();
    return ccAutoreleaseOrDelete(pArmature, pArmature->init(name));
}

CCArmature* CCArmature::create(const char* name, CCBone* parentBone)
{
    CCArmature* pArmature = new CCArmature();
    return ccAutoreleaseOrDelete(pArmature, pArmature->init(name, parentBone));
}

CCArmature::CCArmature() : m_pArmatureData(NULL), m_pBoneDic(NULL), m_pAnimation(NULL), m_pParentBone(NULL) {}

CCArmature::~CCArmature()
{
    if (m_pAnimation) {
        // Detached before the release, since another owner may still hold the animation after the
        // armature is gone.
        m_pAnimation->detachArmature();
        m_pAnimation->release();
    }
    CC_SAFE_RELEASE(m_pBoneDic);
    CC_SAFE_RELEASE(m_pArmatureData);
}

bool CCArmature::init()
{
    return init(NULL);
}

bool CCArmature::init(const char* name, CCBone* parentBone)
{
    m_pParentBone = parentBone;
    return init(name);
}

bool CCArmature::init(const char* name)
{
    if (!CCNode::init()) return false;
    CC_SAFE_RELEASE_NULL(m_pBoneDic);
    m_pBoneDic = new CCDictionary();
    if (!m_pAnimation) m_pAnimation = new CCArmatureAnimation();
    m_pAnimation->init(this);
    m_strName = name ? name : "";
    if (m_strName.empty()) return true;

    CCArmatureDataManager* pManager = CCArmatureDataManager::sharedArmatureDataManager();
    CCArmatureData* pData = pManager->getArmatureData(m_strName.c_str());
    if (!pData) {
        CCLOG("CCArmature: no armature data named %s", m_strName.c_str());
        return true;
    }
    // Retained before the old data is released, so a second init with the same data can't free it
    // in between.
    pData->retain();
    CC_SAFE_RELEASE(m_pArmatureData);
    m_pArmatureData = pData;
    m_pAnimation->setAnimationData(pManager->getAnimationData(m_strName.c_str()));

    // Depths 0 to 7 make bones; a ninth level keeps its data and animation but gets none, which
    // ends the recursion.
    if (s_nNesting >= kMaxNesting) {
        CCLOG("CCArmature: %s nested too deeply, made without bones", m_strName.c_str());
        return true;
    }
    ++s_nNesting;
    createBones();
    --s_nNesting;
    return true;
}

void CCArmature::createBones()
{
    CCDictElement* pElement = NULL;
    CCDICT_FOREACH(&m_pArmatureData->boneDataDic, pElement)
    {
        CCBoneData* pBoneData = static_cast<CCBoneData*>(pElement->getObject());
        CCBone* pBone = CCBone::create(pBoneData->name.c_str());
        pBone->setArmature(this);
        pBone->setBoneData(pBoneData);
        m_pBoneDic->setObject(pBone, pBoneData->name);
        addChild(pBone, pBoneData->zOrder);
        // Comes last because choosing the display needs the bone's name and data already in place.
        pBone->changeDisplayByKeyFrame(initialDisplayIndex(pBone));
    }
}

int CCArmature::initialDisplayIndex(CCBone* bone)
{
    // The first frame of the first movement decides, so the armature shows its opening pose before
    // anything plays. Without that frame, display 0 is used, or -1 when the bone has no displays.
    CCAnimationData* pAnimation = m_pAnimation->getAnimationData();
    if (pAnimation && !pAnimation->movementNames.empty()) {
        CCMovementData* pMovement = pAnimation->getMovement(pAnimation->movementNames[0].c_str());
        CCMovementBoneData* pBoneData =
            pMovement ? pMovement->getMovementBoneData(bone->getName().c_str()) : NULL;
        CCFrameData* pFrame = pBoneData ? pBoneData->getFrameData(0) : NULL;
        if (pFrame) return pFrame->displayIndex;
    }
    return bone->getDisplayCount() > 0 ? 0 : -1;
}

CCBone* CCArmature::getBone(const char* name) const
{
    if (!name || !m_pBoneDic) return NULL;
    return static_cast<CCBone*>(m_pBoneDic->objectForKey(name));
}

void CCArmature::onEnter()
{
    CCNode::onEnter();
    scheduleUpdate();
}

void CCArmature::onExit()
{
    CCNode::onExit();
    unscheduleUpdate();
}

void CCArmature::update(float dt)
{
    m_pAnimation->update(dt);
}

void CCArmature::setColor(const ccColor3B& color)
{
    CCNode::setColor(color);
    CCDictElement* pElement = NULL;
    CCDICT_FOREACH(m_pBoneDic, pElement)
    {
        static_cast<CCBone*>(pElement->getObject())->setColor(color);
    }
}

void CCArmature::setOpacity(GLubyte opacity)
{
    CCNode::setOpacity(opacity);
    CCDictElement* pElement = NULL;
    CCDICT_FOREACH(m_pBoneDic, pElement)
    {
        static_cast<CCBone*>(pElement->getObject())->setOpacity(opacity);
    }
}

NS_CC_EXT_END

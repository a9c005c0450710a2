#ifndef ENGINE_ARMATURE_CCARMATURE_H
#define ENGINE_ARMATURE_CCARMATURE_H

// A skeletal figure made from the armature data of a name: one CCBone child per bone, and the animation
// that plays the movements of the animation data of the same name. It updates only while running
// (scheduled on enter, unscheduled on exit). An unknown name gives an armature without bones or movements.

#include "CCArmatureAnimation.h"
#include "CCArmatureDataManager.h"
#include "CCArmatureDefine.h"
#include "CCBone.h"
#include "CCDatas.h"
#include "CCNode.h"

#include <string>

NS_CC_EXT_BEGIN

class CCArmature : public CCNode
{
public:
    static CCArmature* create();
    static CCArmature* create(const char* name);
    static CCArmature* create(const char* name, CCBone* parentBone);

    CCArmature();
    virtual ~CCArmature();

    virtual bool init() override;
    virtual bool init(const char* name);
    virtual bool init(const char* name, CCBone* parentBone);

    const std::string& getName() const { return m_strName; }
    CCArmatureAnimation* getAnimation() { return m_pAnimation; }
    CCArmatureData* getArmatureData() { return m_pArmatureData; }
    // NULL when absent.
    CCBone* getBone(const char* name) const;
    // name -> CCBone in the data's bone order.
    CCDictionary* getBoneDic() { return m_pBoneDic; }
    // The bone showing this armature as its display, or NULL.
    CCBone* getParentBone() { return m_pParentBone; }
    void setParentBone(CCBone* parentBone) { m_pParentBone = parentBone; }

    virtual void onEnter() override;
    virtual void onExit() override;
    virtual void update(float dt) override;

    // Colour and opacity reach every bone's displays.
    virtual void setColor(const ccColor3B& color) override;
    virtual void setOpacity(GLubyte opacity) override;

private:
    void createBones();
    // The display of the first movement's first key frame, else the first display.
    int initialDisplayIndex(CCBone* bone);

    std::string m_strName;
    CCArmatureData* m_pArmatureData;
    CCDictionary* m_pBoneDic;
    CCArmatureAnimation* m_pAnimation;
    CCBone* m_pParentBone;  // not retained
};

NS_CC_EXT_END

#endif

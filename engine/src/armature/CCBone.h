#ifndef ENGINE_ARMATURE_CCBONE_H
#define ENGINE_ARMATURE_CCBONE_H

// One bone of an armature: a node holding its display list (sprites of the bone's display data, nested
// armatures, or nodes added by game code) and showing at most one of them as its child.

#include "CCArmatureDefine.h"
#include "CCDatas.h"
#include "CCNode.h"

#include <string>

NS_CC_EXT_BEGIN

class CCArmature;

class CCBone : public CCNode
{
public:
    CCBone();
    virtual ~CCBone();

    static CCBone* create();
    static CCBone* create(const char* name);
    virtual bool init() override;
    virtual bool init(const char* name);

    const std::string& getName() const { return m_strName; }
    void setName(const std::string& name) { m_strName = name; }
    CCBoneData* getBoneData() { return m_pBoneData; }
    // Builds the display list from the data: a sprite of the frame name for sprite displays (an empty
    // sprite when the frame is missing), an armature for armature displays.
    void setBoneData(CCBoneData* boneData);
    CCArmature* getArmature() { return m_pArmature; }
    void setArmature(CCArmature* armature) { m_pArmature = armature; }

    // Replaces the display at the index, or appends when the index is past the end (or negative).
    void addDisplay(CCNode* display, int index);
    // Shows the display of the index (-1: none); an index past the end is logged and ignored. With force
    // the choice sticks: key frames no longer change this bone's display until a call without force.
    void changeDisplayByIndex(int index, bool force);
    void changeDisplayWithIndex(int index, bool force) { changeDisplayByIndex(index, force); }
    bool isForceChangeDisplay() const { return m_bForceChangeDisplay; }
    // A key frame's display, unless game code forced one.
    void changeDisplayByKeyFrame(int index);
    // The display shown, or NULL.
    CCNode* getDisplayRenderNode();
    // [H] -1 when nothing is shown.
    int getCurrentDisplayIndex() const { return m_nCurrentDisplayIndex; }
    unsigned int getDisplayCount() const { return m_pDisplayList->count(); }

    // Colour and opacity reach every display.
    // The key frame last reached: the bone stands at its rest place moved by the frame's place.
    void setKeyFrameTransform(const CCEditorTransform& frame);
    const CCEditorTransform& getKeyFrameTransform() const { return m_keyFrame; }
    // The bone's place in its armature: its own place under its parent bone's, then the node's own.
    virtual CCAffineTransform nodeToParentTransform() override;

    virtual void setColor(const ccColor3B& color) override;
    virtual void setOpacity(GLubyte opacity) override;

private:
    void applyLook(CCNode* display);
    // Rest and key frame together, under the parent bones (a cycle in the data stops after a bound).
    CCAffineTransform placeInArmature(int depth);
    // Swaps the shown child; index already checked.
    void showDisplay(int index);

    std::string m_strName;
    CCBoneData* m_pBoneData;
    CCArmature* m_pArmature;  // the owner, not retained
    CCArray* m_pDisplayList;
    int m_nCurrentDisplayIndex;
    bool m_bForceChangeDisplay;
    CCEditorTransform m_keyFrame;
};

NS_CC_EXT_END

#endif

#ifndef COREUI_UIFACE_H
#define COREUI_UIFACE_H

#include "cocos2d.h"

// The heads-up layer of a scene. It is not stacked like a board: while its scene runs it hangs
// in one of the board controller's three face layers (1 draws above 2, 2 above 3).
class UIFace : public cocos2d::CCObject
{
public:
    UIFace();
    virtual ~UIFace();

    virtual void joinToFaceRoot(cocos2d::CCNode* pRoot);
    virtual void exitFaceRoot();
    // Touch capture of the face layer, switched off while boards cover the scene.
    virtual void setEnable(bool bEnable);
    virtual void unload();

    int getLayer() const { return m_nLayer; }
    cocos2d::CCNode* getFaceLayer() const { return m_pFaceLayer; }

protected:
    int m_nLayer = 3;
    cocos2d::CCNode* m_pFaceLayer;
};

#endif

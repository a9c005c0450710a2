#ifndef ENGINE_MISC_NODES_CCCLIPPINGNODE_H
#define ENGINE_MISC_NODES_CCCLIPPINGNODE_H

// Clips its children to a stencil node: an off-screen render shows them only where the stencil draws
// (alpha above the threshold), or only elsewhere when inverted. The stencil enters and exits with the
// clipping node (so its actions run) and is visited before the children.

#include "CCNode.h"

NS_CC_BEGIN

class CCClippingNode : public CCNode
{
public:
    CCClippingNode();
    virtual ~CCClippingNode();

    static CCClippingNode* create();
    static CCClippingNode* create(CCNode* pStencil);
    virtual bool init() override;
    virtual bool init(CCNode* pStencil);

    // Retained.
    CCNode* getStencil() const { return m_pStencil; }
    void setStencil(CCNode* pStencil);
    GLfloat getAlphaThreshold() const { return m_fAlphaThreshold; }
    void setAlphaThreshold(GLfloat fAlphaThreshold)
    {
        m_fAlphaThreshold = fAlphaThreshold;
        markDrawnChange();
    }
    bool isInverted() const { return m_bInverted; }
    void setInverted(bool bInverted)
    {
        m_bInverted = bInverted;
        markDrawnChange();
    }

    virtual void onEnter() override;
    virtual void onExit() override;
    virtual void visit() override;

protected:
    CCNode* m_pStencil;
    GLfloat m_fAlphaThreshold;
    bool m_bInverted;
};

NS_CC_END

#endif

#ifndef GAMEMODULE_GAMEFIGHT_VIEW_CLIPXXPROGRESS_H
#define GAMEMODULE_GAMEFIGHT_VIEW_CLIPXXPROGRESS_H

#include "GameModule/GameFight/View/ValueProgress.h"
#include "cocos-ext.h"

// A small round gauge 20 points across: a liquid rises inside a circle with the fraction, and a glow
// plays over it when it is full. It draws with armatures instead of the value bar's timers.
class ClipXXProgress : public ValueProgress
{
public:
    static ClipXXProgress* create();

    // Moves the liquid in 0.3 s; the glow shows from a fraction of 1.
    void setPercent(float fPercent, bool bUnused) override;

    cocos2d::CCNode* getFillNode() const { return m_pFillNode; }
    cocos2d::extension::CCArmature* getAngerArmature() const { return m_pAngerArmature; }
    cocos2d::CCClippingNode* getClipNode() const { return m_pClipNode; }

private:
    ClipXXProgress() = default;
    bool initGauge();

    cocos2d::CCNode* m_pFillNode = nullptr;
    cocos2d::extension::CCArmature* m_pAngerArmature = nullptr;
    cocos2d::CCClippingNode* m_pClipNode = nullptr;
};

#endif

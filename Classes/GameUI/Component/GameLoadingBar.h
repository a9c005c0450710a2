#ifndef GAMEUI_COMPONENT_GAMELOADINGBAR_H
#define GAMEUI_COMPONENT_GAMELOADINGBAR_H

#include "UIBarTrack.h"
#include "cocos2d.h"
#include "cocos-fwd.h"

// A bar filled from the left with one sprite frame: long fills stretch the frame as a nine-slice image,
// fills shorter than the frame itself squeeze the plain sprite instead, so the image's caps never overlap.
// Under the fill the frame spans the whole width in the layout bar's track tone, so the empty share shows.
class GameLoadingBar : public cocos2d::CCNode, public cocos2d::ui::BarTrack
{
public:
    // Empty until setPercent. A height of 0 takes the frame's own height. Its z is -1, below a holder's
    // captions. Null, after a log line naming the frame, when the frame is not cached.
    static GameLoadingBar* create(const char* pszFrameName, float fWidth, float fHeight);

    // The fill as a fraction of the width, 0 to 1.
    void setPercent(float fPercent);
    float getPercent() const { return m_fPercent; }

    cocos2d::extension::CCScale9Sprite* getFillImage() const { return m_pFillImage; }
    cocos2d::CCSprite* getShortSprite() const { return m_pShortSprite; }
    cocos2d::CCNode* getTrackNode() const override;

private:
    bool init(const char* pszFrameName, float fWidth, float fHeight);
    void redraw();
    // Stretches a nine-slice image of the frame to the width at the bar's height.
    void fitImage(cocos2d::extension::CCScale9Sprite* pImage, float fWidth);

    cocos2d::extension::CCScale9Sprite* m_pTrackImage = nullptr;
    cocos2d::extension::CCScale9Sprite* m_pFillImage = nullptr;
    cocos2d::CCSprite* m_pShortSprite = nullptr;
    float m_fWidth = 0;
    float m_fSpriteWidth = 0;
    float m_fHeight = 0;
    float m_fPercent = 0;
};

#endif

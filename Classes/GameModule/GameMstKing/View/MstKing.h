#ifndef GAMEMODULE_GAMEMSTKING_VIEW_MSTKING_H
#define GAMEMODULE_GAMEMSTKING_VIEW_MSTKING_H

#include "GameUI/CommonUI/FramePanel.h"

class MstKingMainView;
class MstKingVo;

// Told which king the player picked on the king screen.
class IOnClickSelectMstKing
{
public:
    virtual ~IOnClickSelectMstKing() {}
    virtual void onClickSelectMstKing(MstKingVo* pKing) = 0;
};

// The monster king's window: it loads the armatures of the king screens on its scene load, hosts the king
// screen and shows the current king when it opens. The main screen, the system bar, the battle result and
// the tower open it through its single instance.
class MstKing : public FramePanel, public IOnClickSelectMstKing
{
public:
    // The armature files under the animation folder, loaded and dropped in this order.
    static const char* const kArmatureFiles[4];

    MstKing();
    ~MstKing() override;

    void onSceneLoad() override;
    void onSceneUnload() override;
    void onOpen() override;
    void onClose() override;
    void setViewsTouchEnabled(bool bEnabled) override;
    void onCloseButton(cocos2d::CCObject* pSender) override;

    void onClickSelectMstKing(MstKingVo* pKing) override;
    // Points the tutorial at the cross button; the king screen calls it when it takes touches.
    void showguide();

    MstKingMainView* getMainView() const { return m_pMainView; }

private:
    void showKing(MstKingVo* pKing);

    MstKingMainView* m_pMainView;
};

#endif

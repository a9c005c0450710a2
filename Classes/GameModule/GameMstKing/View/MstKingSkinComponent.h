#ifndef GAMEMODULE_GAMEMSTKING_VIEW_MSTKINGSKINCOMPONENT_H
#define GAMEMODULE_GAMEMSTKING_VIEW_MSTKINGSKINCOMPONENT_H

#include "Common/Notify.h"
#include "cocos2d.h"

class Head;
class MstKingStarVo;

// Told when a skin head is touched.
class IOnClickSkinEvent
{
public:
    virtual void onClickSkinEvent(int) {}
    virtual void onClickHeadEvent(MstKingStarVo*) {}

protected:
    ~IOnClickSkinEvent() = default;
};

// One star level of a king shown as a skin head (80 x 80): the head of its star row on a background,
// a shade while it is not owned and a selection mark. While its touch is on, the scene's router offers it
// touches as drawn, and it takes those that begin on it while it is drawn.
class MstKingSkinComponent : public cocos2d::CCNode
{
public:
    static const int kSize = 80;

    CREATE_FUNC(MstKingSkinComponent);
    bool init() override;
    bool ccTouchBegan(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override;

    virtual int getSkinId() const { return m_nSkinId; }
    virtual void setSkinId(int nSkinId) { m_nSkinId = nSkinId; }
    // Null when none was given.
    virtual MstKingStarVo* getMstKingStarVo() const { return m_pMstKingStarVo; }
    // Keeps the row and shows its head.
    virtual void setMstKingStarVo(MstKingStarVo* pStarVo);

    void setSkinSelect(bool bSelect);
    void setOwnSkin(bool bOwn);
    void showHeadIcon(bool bShow);
    // Switches its touch on or off; a switch to the state it has does nothing.
    void switchTouchEnable(bool bEnable);

    void addNotifyInterface(IOnClickSkinEvent* pListener) { m_listeners.addNotifyInterface(pListener); }
    void removeNotifyInterface(IOnClickSkinEvent* pListener) { m_listeners.removeNotifyInterface(pListener); }

    Head* getHead() const { return m_pHead; }
    cocos2d::CCNode* getShade() const { return m_pShade; }
    cocos2d::CCNode* getSelectMark() const { return m_pSelectMark; }

private:
    NotifyContainer<IOnClickSkinEvent> m_listeners;
    MstKingStarVo* m_pMstKingStarVo = nullptr;
    cocos2d::CCNode* m_pBackground = nullptr;
    Head* m_pHead = nullptr;
    cocos2d::CCNode* m_pShade = nullptr;
    cocos2d::CCNode* m_pSelectMark = nullptr;
    int m_nSkinId = 0;
};

#endif

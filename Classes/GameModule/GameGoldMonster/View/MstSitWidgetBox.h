#ifndef GAMEMODULE_GAMEGOLDMONSTER_VIEW_MSTSITWIDGETBOX_H
#define GAMEMODULE_GAMEGOLDMONSTER_VIEW_MSTSITWIDGETBOX_H

#include <string>

#include "GameUI/CocoStudioUI/CCWidgetLayer.h"
#include "GameUI/Component/UICoolDown.h"
#include "cocos-fwd.h"

class BubbleView;
class CCWidgetBoxSwitch;
class HeroUnit;
class MstSitVo;

// What a seat shows.
enum MstSitStage
{
    kMstSitLocked = 0,
    kMstSitEmpty = 1,
    kMstSitGrowing = 2,
    kMstSitUsedUp = 3,
    kMstSitGoldFull = 4,
};

// One monster seat of the tower screen: its stage (locked, empty, growing gold with a bar, used up, gold
// full), the seated monster with its bubble, the arrow inviting the monster picked in the handbook, and
// its touches: the seated monster is dragged to the tower door, the bottom and the full-gold sign are
// tapped. The seat lies in the seat widget as a node over its bottom, and the scene's router offers it
// touches as drawn: a board over the tower takes a touch there alone. The seat a touch began on is kept,
// and the module's select flag lets one figure be dragged at a time.
class MstSitWidgetBox : public CCWidgetLayer, public ITimeComplete
{
public:
    MstSitWidgetBox();
    ~MstSitWidgetBox() override;
    // The seat of the named widget under the screen's root; null, logged, when the layout lacks it.
    static MstSitWidgetBox* create(cocos2d::ui::Widget* pRoot, const char* pszName);

    bool ccTouchBegan(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override;
    void ccTouchMoved(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override;
    void ccTouchEnded(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override;
    void ccTouchCancelled(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override;

    using CCWidgetLayer::attachToWidget;
    // Binds the seat's widgets (the suffix N comes from the seat widget's name) and the root's.
    virtual bool attachToWidget(cocos2d::ui::Widget* pSeat, cocos2d::ui::Widget* pRoot);
    virtual MstSitStage getMstSitStage() const { return m_eMstSitStage; }
    virtual void setMstSitStage(MstSitStage eStage);
    virtual MstSitVo* getSitVo() const { return m_pSitVo; }
    // Shows the record: its stage from the times used, the seated monster and the clock.
    virtual void setSitVo(MstSitVo* pSitVo);
    // The gold bar ran out: the record is shown again.
    virtual void completeHanler();
    void completeCooldownHanler() override { completeHanler(); }

    // The monster picked in the handbook (0: none); the arrow shows on an unlocked seat.
    void setSitMonster(int nMonsterId, int nTabType);
    // The seated monster's figure and bubble; 0 removes them.
    void setMonster(int nMonsterId);
    void stopBubble();

    // Moves and ends are handled only while the screen is on stage.
    void setEntered(bool bEntered) { m_bEntered = bEntered; }
    // Whether the seat takes the touches the router offers it (the screen's interaction lock).
    void setTouchEnabled(bool bEnable) override { m_bTouchEnable = bEnable; }

    HeroUnit* getMstUnit() const { return m_pMstUnit; }
    cocos2d::ui::Widget* getBottumPanel() const { return m_pBottumPanel; }
    cocos2d::ui::Widget* getGoldFull() const { return m_pGoldFull; }
    cocos2d::ui::Widget* getPutArrow() const { return m_pPutArrow; }
    cocos2d::ui::Label* getGoldLabel() const { return m_pGoldLabel; }
    BubbleView* getBubble() const { return m_pBubble; }
    bool isDragging() const { return m_bDragging; }
    static const std::string& currentTargetIdx() { return sCurrentTargetIdx; }

private:
    // The stage an empty seat shows: open at the seat's level, else locked.
    MstSitStage emptyStage() const;
    bool isOnFigure(const cocos2d::CCPoint& point) const;
    // Puts the figure back on its seat and ends the drag, so that any seat can start the next one.
    void endGesture();
    void registerBubble();

    MstSitStage m_eMstSitStage = kMstSitLocked;
    MstSitVo* m_pSitVo = nullptr;
    CCWidgetBoxSwitch* m_pBoxSwitch = nullptr;
    std::string m_strSitIdx;
    int m_nSitId = 0;
    HeroUnit* m_pMstUnit = nullptr;
    cocos2d::ui::Widget* m_pMstLayer = nullptr;
    cocos2d::ui::Widget* m_pBottumPanel = nullptr;
    BubbleView* m_pBubble = nullptr;
    cocos2d::ui::Widget* m_pGoldFull = nullptr;
    cocos2d::ui::Widget* m_pDoorImg = nullptr;
    bool m_bDragging = false;
    bool m_bMoved = false;
    bool m_bCropTipPending = false;
    cocos2d::ui::Widget* m_pGoldProLayer = nullptr;
    UICoolDownEx* m_pGoldBar = nullptr;
    int m_nMstId = 0;
    bool m_bEntered = true;
    bool m_bTouchEnable = true;
    int m_nPetFlag = 0;
    cocos2d::ui::Label* m_pGoldLabel = nullptr;
    cocos2d::ui::Widget* m_pPutArrow = nullptr;
    float m_fArrowY = 0;
    int m_nSelectMstId = 0;
    bool m_bBubbleRegistered = false;

    static std::string sCurrentTargetIdx;
};

#endif

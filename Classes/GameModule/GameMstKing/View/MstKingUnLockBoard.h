#ifndef GAMEMODULE_GAMEMSTKING_VIEW_MSTKINGUNLOCKBOARD_H
#define GAMEMODULE_GAMEMSTKING_VIEW_MSTKINGUNLOCKBOARD_H

#include "CoreShared/Cocos2dEx/Nodes/CCScrollViewEx.h"
#include "GameUI/CocoStudioUI/WidgetTable.h"
#include "GameUI/CommonUI/FloatTouchBoard.h"
#include "cocos-fwd.h"

class MstKingVo;

// The pop-up the king screen opens for a king that is not active yet. It shows its layout as drawn: the
// goods, the progress and the two text boxes with their scroll views are bound but not filled, whichever
// king it is opened for. A tap outside its panel closes it.
class MstKingUnLockBoard : public FloatTouchBoard, public CCScrollViewDelegateEx
{
public:
    static const char* const kLayoutFile;

    MstKingUnLockBoard();
    ~MstKingUnLockBoard() override;
    // The king is accepted and not used. Null when the layout lacks one of the board's widgets.
    static MstKingUnLockBoard* create(MstKingVo* pKing);
    bool init() override;
    void doEnable() override;
    void doDisable() override;

    cocos2d::ui::Widget* getGoodsIcon() const { return m_pGoodsIcon; }
    cocos2d::ui::Label* getTitle() const { return m_pTitle; }
    cocos2d::ui::LoadingBar* getLoadingBar() const { return m_pLoadingBar; }
    CCScrollViewEx* getDescScrollView() const { return m_pDescScrollView; }
    CCScrollViewEx* getGetwayScrollView() const { return m_pGetwayScrollView; }

private:
    bool bindWidgets(cocos2d::ui::Widget* pRoot);
    // A vertical scroll view of the box's size over a fresh container, which the board keeps.
    CCScrollViewEx* addScrollView(cocos2d::ui::Widget* pBox, cocos2d::CCNode*& pContainer);

    WIDGET_TABLE((Widget, m_pGoodsIcon, "good_item"),
                 (Label, m_pTitle, "title"),
                 (Label, m_pGoodName, "goods_name"),
                 (Label, m_pLoadingText, "loading_text"),
                 (LoadingBar, m_pLoadingBar, "loading_bar"),
                 (Label, m_pItemDescLabel, "Label_Desc"),
                 (Label, m_pGetWayLabel, "Label_getWay"),
                 (Widget, m_pBoxDesc, "box_label_desc"),
                 (Widget, m_pBoxGetway, "box_label_getway"))

private:
    cocos2d::CCNode* m_pDescContainer;
    cocos2d::CCNode* m_pGetwayContainer;
    CCScrollViewEx* m_pDescScrollView;
    CCScrollViewEx* m_pGetwayScrollView;
};

#endif

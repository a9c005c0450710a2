#ifndef GAMEMODULE_GAMETEAM_VIEW_SUMMONDIALOG_H
#define GAMEMODULE_GAMETEAM_VIEW_SUMMONDIALOG_H

#include "CoreShared/Cocos2dEx/Utils/RectTouchCheck.h"
#include "GameUI/CocoStudioUI/WidgetTable.h"
#include "GameUI/CommonUI/TipPanel.h"
#include "cocos-fwd.h"

class TouchBox;

// Asks the player to confirm the summon of a hero whose soul stones are complete: its gold price, a
// disabled confirm while the gold is short, and the level the hero needs. The hero list's touches rest
// while it is up; a touch that begins outside its background closes it.
class SummonDialog : public TipPanel, public IRectTouchCheckEvent
{
public:
    SummonDialog();
    ~SummonDialog() override;
    // A dialog for that "PetConfig" id, ready to open.
    static SummonDialog* create(int nPetBaseId);

    void initPanel() override;
    void onOpen() override;
    void onClose() override;
    using TipPanel::pushUIBoard;
    virtual void pushUIBoard(bool bHideBelow, cocos2d::CCCallFunc* pCallFunc);
    void onTouchCheck(RectTouchCheck* pCheck, bool bInside, const cocos2d::CCPoint& location) override;

    // Keeps the list's touch box, whose touches rest until the cancel button or the window's next enable.
    void setTouchBox(TouchBox* pTouchBox);

    void submitCallBack(cocos2d::ui::Button* pButton);
    void cancelCallBack(cocos2d::ui::Button* pButton);

    int getPetBaseId() const { return m_nPetBaseId; }
    cocos2d::ui::Button* getSubmitButton() const { return m_pSubmitBtn; }
    cocos2d::ui::Label* getGoldLabel() const { return m_pGoldLabel; }
    cocos2d::ui::Widget* getBackground() const { return m_pBgWidget; }

private:
    void initButtonEvents(CCWidgetLayer* pLayer);

    int m_nPetBaseId = 0;
    WIDGET_TABLE((Button, m_pSubmitBtn, "Btn_submit"),
                 (Label, m_pGoldLabel, "gold_num"),
                 (Widget, m_pBgWidget, "Panel_52"))

private:
    TouchBox* m_pTouchBox = nullptr;
    NodeTouchCheck* m_pTouchCheck;
};

#endif

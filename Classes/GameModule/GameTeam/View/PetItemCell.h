#ifndef GAMEMODULE_GAMETEAM_VIEW_PETITEMCELL_H
#define GAMEMODULE_GAMETEAM_VIEW_PETITEMCELL_H

#include <string>
#include <vector>

#include "GameUI/CocoStudioUI/TouchControlCell.h"
#include "GameUI/CocoStudioUI/WidgetTable.h"
#include "cocos-fwd.h"

class CCWidgetBoxSwitch;
class EquipItemWidget;
class EquipMo;
class HeadCompForTeamPet;
class HeadIconData;
class PetBaseAttrVo;
class SummonPetVo;
class TouchBox;

// One cell of the hero list: an owned hero (or the king) with its head, "+n", worn equipment and talent
// mark; a hero not owned with its soul-stone progress, or its summon price and button once the stones
// are complete; or an empty row. The cell's layout registers with the list's touch box, so only its
// summon button takes touches of its own.
class PetItemCell : public TouchControlColumnCell
{
public:
    static const int kSlotCount = 6;
    static const float kWidth;
    static const float kHeight;

    PetItemCell();
    ~PetItemCell() override;
    // A cell showing the row.
    static PetItemCell* create(SummonPetVo* pRow, TouchBox* pTouchBox);
    // A placeholder past the last row: no layout until it shows a row.
    static PetItemCell* create(TouchBox* pTouchBox);

    // Shows another row (a placeholder is built first).
    void setData(SummonPetVo* pRow);
    SummonPetVo* getRow() const { return m_pRow; }
    bool isValid() const { return m_bValid; }
    void setValid(bool bValid) { m_bValid = bValid; }
    bool isBuilt() const { return m_pWidgetLayer != nullptr; }

    // The box shown: "Panel_equip", "Panel_summon", "Panel_notSummon" or "Panel_notObtain".
    const std::string& getState() const { return m_strState; }
    EquipItemWidget* getSlot(int nIndex) const;
    HeadCompForTeamPet* getHead() const { return m_pHead; }
    HeadIconData* getHeadData() const { return m_pHeadData; }
    cocos2d::CCSprite* getCover() const { return m_pCover; }
    cocos2d::extension::CCArmature* getSummonArmature() const { return m_pSummonArmature; }
    cocos2d::ui::Label* getNameLabel() const { return m_pHeadName; }
    cocos2d::ui::LoadingBar* getLoadingBar() const { return m_pLoading; }
    cocos2d::ui::Widget* getItemPanel() const { return m_pItemPanel; }
    cocos2d::ui::Button* getSummonButton() const { return m_pSummonBtn; }
    cocos2d::ui::Widget* getGenreMark(int nGenre) const;

    // The summon button's handler: opens the summon dialog over the list.
    void onSummonButton(cocos2d::ui::Button* pButton);

protected:
    void initContentChildren() override;

private:
    bool build();
    void initButtonEvents(CCWidgetLayer* pLayer);
    void fill(bool bRefill);
    void setTip();
    void setHeadIcon(bool bKing);
    void setGenre(bool bKing);
    void setLoading(PetBaseAttrVo* pPet);
    void setEquipInfo(bool bKing);
    void showEquipInfo(bool bMarkUsable);
    void switchTo(const char* pszState);
    void showSummonArmature(bool bPlay);

    SummonPetVo* m_pRow = nullptr;
    bool m_bValid = false;
    std::string m_strState;
    WIDGET_TABLE((Widget, m_pItemPanel, "item_panel"),
                 (Widget, m_pHeadBtn, "icon_btn"),
                 (Label, m_pHeadName, "role_name"),
                 (Widget, m_pMstBg, "frame_mst"),
                 (Widget, m_pPetBg, "frame_pet"),
                 (Widget, m_pAlive, "icon_gongji"),
                 (Widget, m_pOutput, "icon_tanke"),
                 (Widget, m_pAssist, "icon_fuzhu1"),
                 (Widget, m_pEmptyPanel, "Panel_1_0"),
                 (Widget, m_pIconNew, "ImageNewIcon"),
                 (Label, m_pCoin, "coin_price"),
                 (Button, m_pSummonBtn, "btn_summon"),
                 (LoadingBar, m_pLoading, "progress_bar"),
                 (LabelAtlas, m_pLoadingLabel, "bar_label"))

private:
    cocos2d::ui::Widget* m_pProgressPanel = nullptr;
    std::vector<EquipItemWidget*> m_slots;
    CCWidgetBoxSwitch* m_pBoxSwitch = nullptr;
    HeadCompForTeamPet* m_pHead = nullptr;
    HeadIconData* m_pHeadData = nullptr;
    cocos2d::CCSprite* m_pCover = nullptr;
    cocos2d::extension::CCArmature* m_pSummonArmature = nullptr;
    std::vector<EquipMo*> m_equips;
};

#endif

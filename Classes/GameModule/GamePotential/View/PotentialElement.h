#ifndef GAMEMODULE_GAMEPOTENTIAL_VIEW_POTENTIALELEMENT_H
#define GAMEMODULE_GAMEPOTENTIAL_VIEW_POTENTIALELEMENT_H

#include <vector>

#include "cocos-ext.h"
#include "GameUI/CocoStudioUI/WidgetTable.h"

class CCWidgetBoxSwitch;
class CCWidgetLayer;
class PetElementVo;
class PotentialWidgetLayer;
class TalentConfigVo;

// One row of the talent list: the talent's icon, name, level and attribute, and either its gold cost
// with the two training buttons, the level the player must reach, or the quality that opens it. A row
// past the owner's talents stays empty, without buttons.
class PotentialElement : public cocos2d::extension::CCTableViewCell
{
public:
    static const char* const kLayoutFile;
    static const char* const kPanelShowBtn;
    static const char* const kPanelLevelLimited;
    static const char* const kPanelUnOpen;

    PotentialElement();
    ~PotentialElement() override;

    // False, with the missing widget logged, when the row's layout lacks one of its widgets.
    bool init() override;
    void initButtonEvents(CCWidgetLayer* pLayer);
    void onUIButton(cocos2d::ui::Button* pButton);

    // Fills the row with the owner's talent of that index, as the talent manager's lists hold it.
    void setElementDetail(int nOwnerId, unsigned int nIndex);
    // The learned level and which panel shows: training, the level limit, or the quality that opens it.
    void checkElementState();
    // The level and the attribute of the current level.
    void setAttrDetail();
    // Opens the to-top confirmation when the gold covers the next level, else tips that it does not.
    void cheackMaxButton();

    bool hasTalent() const { return m_bHasTalent; }
    int getOwnerId() const { return m_nOwnerId; }
    int getTalentType() const { return m_nTalentType; }
    // The gold the next level costs; 0 when there is no higher level.
    int getNextCost() const;

    PotentialWidgetLayer* getWidgetLayer() const { return m_pWidgetLayer; }
    CCWidgetBoxSwitch* getBoxSwitch() const { return m_pBoxSwitch; }
    cocos2d::CCLabelTTF* getAttrLabel() const { return m_pAttrLabel; }

protected:
    bool bindWidgets();
    // The row of an index past the owner's talents: no name, level, attribute or panel.
    void showEmpty();
    void showIcon(const TalentConfigVo* pFirstLevel);
    // Reads the owner's learned text and quality identity; false when the owner is unknown.
    void readOwner(std::string& strLearned, int& nQualityIdentity) const;
    void showCost(int nGold);
    void showAttributeDisplay(bool bShow);

    PotentialWidgetLayer* m_pWidgetLayer;
    WIDGET_TABLE((Widget, m_pTalentIconBox, "skill_box"),
                 (Label, m_pTalentName, "skill_name"),
                 (Label, m_pLabelNeedQuality, "openQuality"),
                 (Label, m_pLabelLimitedLevel, "need_level"),
                 (Label, m_pLabelCostGolden, "golden_cost"),
                 (Button, m_pUpPotentialOnce, "btn_once"),
                 (Button, m_pUpPotentialToTop, "btn_toTop"),
                 (Label, m_pLableTalentLevel, "skill_level"),
                 (Label, m_pLabelAttrNum, "attr_num"),
                 (Widget, m_pTalentAttrIcon, "Panel_attr"))
    cocos2d::ui::ImageView* m_pTalentIcon;
    CCWidgetBoxSwitch* m_pBoxSwitch;
    // Not owned: the roster keeps the pet's entry.
    PetElementVo* m_pPetDetail;
    int m_nOpenQualityIdentity;
    int m_nTalentType;
    int m_nDefaultLevel;
    std::vector<int> m_learnedTypes;
    std::vector<int> m_learnedLevels;
    int m_nCurLevel;
    int m_nOwnerId;
    bool m_bHasTalent;
    cocos2d::CCNode* m_pAttrIcon;
    cocos2d::CCLabelTTF* m_pAttrLabel;
};

#endif

#ifndef GAMEMODULE_GAMEPOTENTIAL_VIEW_POTENTIALELEMENT_H
#define GAMEMODULE_GAMEPOTENTIAL_VIEW_POTENTIALELEMENT_H

#include "cocos-ext.h"

namespace cocos2d {
namespace ui {
class Button;
class ImageView;
class Label;
class Widget;
}  // namespace ui
}  // namespace cocos2d

class CCWidgetBoxSwitch;
class CCWidgetLayer;
class PotentialWidgetLayer;

// One row of the talent list: the talent's icon, name, level and attribute, and either its gold cost
// with the two training buttons, the level the player must reach, or the quality that opens it.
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

    PotentialWidgetLayer* getWidgetLayer() const { return m_pWidgetLayer; }
    CCWidgetBoxSwitch* getBoxSwitch() const { return m_pBoxSwitch; }
    cocos2d::ui::Widget* getTalentIconBox() const { return m_pTalentIconBox; }
    cocos2d::ui::Label* getTalentName() const { return m_pTalentName; }
    cocos2d::ui::Label* getLabelNeedQuality() const { return m_pLabelNeedQuality; }
    cocos2d::ui::Label* getLabelLimitedLevel() const { return m_pLabelLimitedLevel; }
    cocos2d::ui::Label* getLabelCostGolden() const { return m_pLabelCostGolden; }
    cocos2d::ui::Button* getUpPotentialOnce() const { return m_pUpPotentialOnce; }
    cocos2d::ui::Button* getUpPotentialToTop() const { return m_pUpPotentialToTop; }
    cocos2d::ui::Label* getLableTalentLevel() const { return m_pLableTalentLevel; }
    cocos2d::ui::Label* getLabelAttrNum() const { return m_pLabelAttrNum; }
    cocos2d::ui::Widget* getTalentAttrIcon() const { return m_pTalentAttrIcon; }

protected:
    bool bindWidgets();

    PotentialWidgetLayer* m_pWidgetLayer;
    cocos2d::ui::Widget* m_pTalentIconBox;
    cocos2d::ui::Label* m_pTalentName;
    cocos2d::ui::ImageView* m_pTalentIcon;
    cocos2d::ui::Label* m_pLabelNeedQuality;
    cocos2d::ui::Label* m_pLabelLimitedLevel;
    cocos2d::ui::Label* m_pLabelCostGolden;
    cocos2d::ui::Button* m_pUpPotentialOnce;
    cocos2d::ui::Button* m_pUpPotentialToTop;
    cocos2d::ui::Label* m_pLableTalentLevel;
    cocos2d::ui::Label* m_pLabelAttrNum;
    cocos2d::ui::Widget* m_pTalentAttrIcon;
    CCWidgetBoxSwitch* m_pBoxSwitch;
};

#endif

#ifndef GAMEMODULE_GAMEEQUIP_VIEW_PETPOTENTIALCOMP_H
#define GAMEMODULE_GAMEEQUIP_VIEW_PETPOTENTIALCOMP_H

#include "cocos2d.h"
#include "cocos-fwd.h"
#include "CoreShared/Cocos2dEx/Utils/NodeCreate.h"

class CCWidgetBoxSwitch;

// The talent button of a hero sheet in the sheet's box "Box_potential": the button
// "btn_potentialNormal" or the empty box "box_potential_empty", and the rise state's glow on the button.
// The sheet chooses the box and drives the glow.
class PetPotentialComp : public cocos2d::CCObject
{
public:
    static const char* const kButtonBox;
    static const char* const kEmptyBox;

    ~PetPotentialComp() override;
    static PetPotentialComp* create() { return createAutoreleased(new PetPotentialComp()); }

    // Needs the glow's armature loaded (the rise state loads it); false, logged, without the button.
    bool initComp();
    virtual cocos2d::ui::Layout* getBoxRootUI() const { return m_pBoxRootUI; }
    virtual void setBoxRootUI(cocos2d::ui::Layout* pRoot) { m_pBoxRootUI = pRoot; }

    CCWidgetBoxSwitch* getStateSwitch() const { return m_pStateSwitch; }
    cocos2d::extension::CCArmature* getGlowArmature() const { return m_pArmature; }

private:
    cocos2d::ui::Layout* m_pBoxRootUI = nullptr;
    CCWidgetBoxSwitch* m_pStateSwitch = nullptr;
    cocos2d::ui::Widget* m_pBoxBtnAni = nullptr;
    cocos2d::extension::CCArmature* m_pArmature = nullptr;
};

#endif

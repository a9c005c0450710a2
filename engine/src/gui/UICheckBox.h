#ifndef ENGINE_GUI_UICHECKBOX_H
#define ENGINE_GUI_UICHECKBOX_H

// A box with a cross. A release on it sends ENDED to the touch listener, then toggles the state and sends
// SELECTED or UNSELECTED; setSelectedState sends nothing. Its size is the background image's.

#include "UIImageRenderer.h"
#include "UIWidget.h"

NS_CC_BEGIN

namespace ui {

enum CheckBoxEventType
{
    CHECKBOX_STATE_EVENT_SELECTED,
    CHECKBOX_STATE_EVENT_UNSELECTED,
};

typedef void (CCObject::*SEL_SelectedStateEvent)(CCObject*, CheckBoxEventType);
#define checkboxselectedeventselector(_SELECTOR) (cocos2d::ui::SEL_SelectedStateEvent)(&_SELECTOR)

class CheckBox : public Widget
{
public:
    CheckBox();
    virtual ~CheckBox();

    static CheckBox* create();
    virtual bool init() override;
    virtual std::string getDescription() const override;

    void loadTextures(const char* backGround, const char* backGroundSelected, const char* cross,
                      const char* backGroundDisabled, const char* frontCrossDisabled,
                      TextureResType texType = UI_TEX_TYPE_LOCAL);
    void loadTextureBackGround(const char* backGround, TextureResType texType = UI_TEX_TYPE_LOCAL);
    void loadTextureBackGroundSelected(const char* backGroundSelected,
                                       TextureResType texType = UI_TEX_TYPE_LOCAL);
    void loadTextureFrontCross(const char* cross, TextureResType texType = UI_TEX_TYPE_LOCAL);
    void loadTextureBackGroundDisabled(const char* backGroundDisabled,
                                       TextureResType texType = UI_TEX_TYPE_LOCAL);
    void loadTextureFrontCrossDisabled(const char* frontCrossDisabled,
                                       TextureResType texType = UI_TEX_TYPE_LOCAL);

    void setSelectedState(bool selected);
    bool getSelectedState() const { return m_bSelected; }
    // Not retained.
    void addEventListenerCheckBox(CCObject* target, SEL_SelectedStateEvent selector);

    virtual CCNode* getVirtualRenderer() override { return m_backGround.getNode(); }
    // [H] The file or frame names of the background and cross shown ("" when none is shown).
    const std::string& getShownBackGroundName() const;
    const std::string& getShownCrossName() const;

protected:
    enum LookState
    {
        kLookNormal,
        kLookPressed,
        kLookDisabled,
    };

    virtual CCSize getVirtualRendererSize() const override { return m_backGround.getTextureSize(); }
    virtual void onSizeChanged() override;
    virtual void onPressStateChangedToNormal() override;
    virtual void onPressStateChangedToPressed() override;
    virtual void onPressStateChangedToDisabled() override;
    virtual void updateRendererColor() override;
    virtual void updateRendererOpacity() override;
    virtual void updateRendererFlip() override;
    virtual void releaseUpEvent() override;
    void loadImage(ImageRenderer& image, const char* name, TextureResType texType);
    // Shows the background and cross of the look and the selected state; a look without its own image
    // falls back to the normal one.
    void showLook(LookState look);
    ImageRenderer* shownBackGround();
    ImageRenderer* shownCross();
    void sendSelectedEvent(CheckBoxEventType type);

    ImageRenderer m_backGround;
    ImageRenderer m_backGroundSelected;
    ImageRenderer m_frontCross;
    ImageRenderer m_backGroundDisabled;
    ImageRenderer m_frontCrossDisabled;
    ImageRendererSet m_images;
    LookState m_eLook;
    bool m_bSelected;
    CCObject* m_pSelectedStateEventListener;
    SEL_SelectedStateEvent m_pfnSelectedStateEventSelector;
};

}  // namespace ui

NS_CC_END

#endif

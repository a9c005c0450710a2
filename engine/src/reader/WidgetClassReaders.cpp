// The class-specific options of each widget class the layout format names.

#include "WidgetPropertiesReader.h"

#include "CCConsole.h"
#include "CCPointExtension.h"
#include "UIButton.h"
#include "UICheckBox.h"
#include "UIImageView.h"
#include "UILabel.h"
#include "UILabelAtlas.h"
#include "UILayout.h"
#include "UILoadingBar.h"
#include "UIPageView.h"
#include "UITextField.h"

#include <rapidjson/document.h>

NS_CC_EXT_BEGIN

namespace {

cocos2d::ui::TextureResType texTypeOf(const WidgetResource& resource)
{
    return static_cast<cocos2d::ui::TextureResType>(resource.texType);
}

// Each component falls back to 255 by itself: with none of the keys the colour is white, and with
// only the red key at 0 it is (0, 255, 255).
cocos2d::ccColor3B colorOf(const JsonValue& options, const char* r, const char* g, const char* b)
{
    return ccc3(jsonByte(options, r, 255), jsonByte(options, g, 255), jsonByte(options, b, 255));
}

cocos2d::CCRect capInsetsOf(const JsonValue& options)
{
    return CCRectMake(jsonFloat(options, "capInsetsX", 0.0f), jsonFloat(options, "capInsetsY", 0.0f),
                      jsonFloat(options, "capInsetsWidth", 0.0f),
                      jsonFloat(options, "capInsetsHeight", 0.0f));
}

// A positive area, or none.
bool areaOf(const JsonValue& options, const char* widthKey, const char* heightKey, cocos2d::CCSize& area)
{
    // The area is written even when the answer is false, so callers may use it only after true.
    // Both sides must be positive: 100 by 0 counts as none.
    area = CCSizeMake(jsonFloat(options, widthKey, 0.0f), jsonFloat(options, heightKey, 0.0f));
    return area.width > 0.0f && area.height > 0.0f;
}

// Scale-9 widgets: the cap insets and the file's size for the scale-9 image, after the image is loaded.
template <typename T>
void applyScale9(T* pWidget, const JsonValue& options, const char* widthKey, const char* heightKey)
{
    pWidget->setCapInsets(capInsetsOf(options));
    cocos2d::CCSize size;
    // Without a positive size in the file the widget keeps the size it has by now, but the insets
    // are set either way.
    if (areaOf(options, widthKey, heightKey, size)) pWidget->setSize(size);
}

}  // namespace

// Runs the two steps the classes share: first the options common to all widgets, then the setter
// of the class, passed as a member pointer. Where both touch the same property, the class setter
// has the last word.
template <typename T>
cocos2d::ui::Widget* WidgetPropertiesReader::withClassProps(
    T* pWidget, void (WidgetPropertiesReader::*setProps)(T*, const JsonValue&), const JsonValue& options)
{
    setPropsForWidget(pWidget, options);
    (this->*setProps)(pWidget, options);
    return pWidget;
}

// Maps the format's class name to a new widget and fills it in a fixed order: common options,
// class options, then colours. To add a class, add a branch that goes through withClassProps, and
// set bLayout if the widget is a layout.
cocos2d::ui::Widget* WidgetPropertiesReader::createWidgetOfClass(const std::string& classname,
                                                                 const JsonValue& options)
{
    using namespace cocos2d::ui;
    typedef WidgetPropertiesReader R;
    Widget* pWidget = NULL;
    bool bLayout = false;
    if (classname == "Panel") {
        pWidget = withClassProps<Layout>(Layout::create(), &R::setPropsForLayout, options);
        bLayout = true;
    } else if (classname == "PageView") {
        // T has to be named here: the widget is a PageView while the setter takes a Layout, so
        // deduction would find two different types. Naming Layout lets the pointer convert to its
        // base, and a page view reads the same options as a panel.
        pWidget = withClassProps<Layout>(PageView::create(), &R::setPropsForLayout, options);
        bLayout = true;
    } else if (classname == "Button") {
        pWidget = withClassProps(Button::create(), &R::setPropsForButton, options);
    } else if (classname == "ImageView") {
        pWidget = withClassProps(ImageView::create(), &R::setPropsForImageView, options);
    } else if (classname == "Label") {
        pWidget = withClassProps(Label::create(), &R::setPropsForLabel, options);
    } else if (classname == "LabelAtlas") {
        pWidget = withClassProps(LabelAtlas::create(), &R::setPropsForLabelAtlas, options);
    } else if (classname == "LoadingBar") {
        pWidget = withClassProps(LoadingBar::create(), &R::setPropsForLoadingBar, options);
    } else if (classname == "CheckBox") {
        pWidget = withClassProps(CheckBox::create(), &R::setPropsForCheckBox, options);
    } else if (classname == "TextField") {
        pWidget = withClassProps(TextField::create(), &R::setPropsForTextField, options);
    } else if (classname == "Widget") {
        // A plain widget has no options of its own, so withClassProps is not needed.
        pWidget = Widget::create();
        setPropsForWidget(pWidget, options);
    } else {
        // An unknown class is not an error: the node stays in the tree with its common options.
        // Its layout options, such as clipping or background, are not read, because
        // setPropsForLayout is not called.
        CCLOG("GUIReader: widget class \"%s\" is not supported, \"%s\" becomes a plain layout",
              classname.c_str(), jsonString(options, "name").c_str());
        pWidget = Layout::create();
        setPropsForWidget(pWidget, options);
        bLayout = true;
    }
    // Runs once for every class, after the class options. bLayout is true for Panel, PageView and
    // the fallback above.
    setColorPropsForWidget(pWidget, options, bLayout);
    return pWidget;
}

// Applies clipping, background fill, background image and child arrangement. Most values are set
// even when their keys are missing, so the defaults written here, not those of Layout, decide what
// a sparse file looks like.
void WidgetPropertiesReader::setPropsForLayout(cocos2d::ui::Layout* pLayout, const JsonValue& options)
{
    using namespace cocos2d::ui;
    pLayout->setClippingEnabled(jsonBool(options, "clipAble", false));
    const int colorType = jsonInt(options, "colorType", LAYOUT_COLOR_NONE);
    // The range check comes before the cast, so a number outside the enum becomes
    // LAYOUT_COLOR_NONE instead of an invalid enum value.
    pLayout->setBackGroundColorType(colorType >= LAYOUT_COLOR_NONE && colorType <= LAYOUT_COLOR_GRADIENT
                                        ? static_cast<LayoutBackGroundColorType>(colorType)
                                        : LAYOUT_COLOR_NONE);
    // The pair gives the ends of the gradient, the single colour below gives the solid fill. Both
    // are set whatever colorType says.
    pLayout->setBackGroundColor(colorOf(options, "bgStartColorR", "bgStartColorG", "bgStartColorB"),
                                colorOf(options, "bgEndColorR", "bgEndColorG", "bgEndColorB"));
    pLayout->setBackGroundColor(colorOf(options, "bgColorR", "bgColorG", "bgColorB"));
    pLayout->setBackGroundColorOpacity(jsonByte(options, "bgColorOpacity", 255));
    // The default (0, -0.5) points straight down, since y grows upwards in cocos2d.
    pLayout->setBackGroundColorVector(
        ccp(jsonFloat(options, "vectorX", 0.0f), jsonFloat(options, "vectorY", -0.5f)));
    const bool bScale9 = jsonBool(options, "backGroundScale9Enable", false);
    // The mode is switched before the image is loaded and the insets follow it, the same order as
    // in the widgets with scale-9 images below.
    pLayout->setBackGroundImageScale9Enabled(bScale9);
    const WidgetResource image = readResource(options, "backGroundImageData", "backGroundImage");
    if (!image.path.empty()) pLayout->setBackGroundImage(image.path.c_str(), texTypeOf(image));
    // Only the insets are taken here; no size key is read for the background image.
    if (bScale9) pLayout->setBackGroundImageCapInsets(capInsetsOf(options));
    const int layoutType = jsonInt(options, "layoutType", LAYOUT_ABSOLUTE);
    // Unlike colorType, a number out of range is skipped here and the layout keeps the type it
    // has. A missing key does set LAYOUT_ABSOLUTE.
    if (layoutType >= LAYOUT_ABSOLUTE && layoutType <= LAYOUT_RELATIVE) {
        pLayout->setLayoutType(static_cast<LayoutType>(layoutType));
    }
}

// Applies the three state pictures, the scale-9 options and the title. A picture with an empty
// path is not loaded, so each state is optional.
void WidgetPropertiesReader::setPropsForButton(cocos2d::ui::Button* pButton, const JsonValue& options)
{
    const bool bScale9 = jsonBool(options, "scale9Enable", false);
    pButton->setScale9Enabled(bScale9);
    const WidgetResource normal = readResource(options, "normalData", "normal");
    const WidgetResource pressed = readResource(options, "pressedData", "pressed");
    const WidgetResource disabled = readResource(options, "disabledData", "disabled");
    if (!normal.path.empty()) pButton->loadTextureNormal(normal.path.c_str(), texTypeOf(normal));
    if (!pressed.path.empty()) pButton->loadTexturePressed(pressed.path.c_str(), texTypeOf(pressed));
    if (!disabled.path.empty()) pButton->loadTextureDisabled(disabled.path.c_str(), texTypeOf(disabled));
    // Stays after the three loads, so that the insets and the size from the file are applied to
    // pictures already in place.
    if (bScale9) applyScale9(pButton, options, "scale9Width", "scale9Height");
    // The title keys are tested first so that a missing or null one leaves the button's own
    // default alone. An empty string counts as present and does set an empty title.
    if (jsonHas(options, "text")) pButton->setTitleText(jsonString(options, "text").c_str());
    // One component is enough to set the colour, and the missing ones count as 255: textColorR at
    // 0 alone gives (0, 255, 255).
    if (jsonHas(options, "textColorR") || jsonHas(options, "textColorG") || jsonHas(options, "textColorB")) {
        pButton->setTitleColor(colorOf(options, "textColorR", "textColorG", "textColorB"));
    }
    if (jsonHas(options, "fontSize")) pButton->setTitleFontSize(jsonFloat(options, "fontSize", 0.0f));
    if (jsonHas(options, "fontName")) pButton->setTitleFontName(jsonString(options, "fontName").c_str());
}

void WidgetPropertiesReader::setPropsForImageView(cocos2d::ui::ImageView* pImageView,
                                                  const JsonValue& options)
{
    const bool bScale9 = jsonBool(options, "scale9Enable", false);
    pImageView->setScale9Enabled(bScale9);
    const WidgetResource image = readResource(options, "fileNameData", "fileName");
    if (!image.path.empty()) pImageView->loadTexture(image.path.c_str(), texTypeOf(image));
    // Without scale-9 neither the insets nor the scale9Width and scale9Height keys are looked at.
    if (bScale9) applyScale9(pImageView, options, "scale9Width", "scale9Height");
}

void WidgetPropertiesReader::setPropsForLabel(cocos2d::ui::Label* pLabel, const JsonValue& options)
{
    if (jsonHas(options, "touchScaleEnable")) {
        pLabel->setTouchScaleChangeEnabled(jsonBool(options, "touchScaleEnable", false));
    }
    // Set without a test, so a missing text empties the label.
    pLabel->setText(jsonString(options, "text").c_str());
    // The 20 is used only when the key exists but holds no usable number, a string for instance;
    // without the key the label keeps its own size. A fraction is dropped, so 18.7 becomes 18,
    // whereas a button takes its font size as a float.
    if (jsonHas(options, "fontSize")) pLabel->setFontSize(jsonInt(options, "fontSize", 20));
    if (jsonHas(options, "fontName")) pLabel->setFontName(jsonString(options, "fontName").c_str());
    cocos2d::CCSize area;
    // Both sides must be positive, so a file with a width of 200 and a height of 0 leaves the
    // label's text area untouched.
    if (areaOf(options, "areaWidth", "areaHeight", area)) pLabel->setTextAreaSize(area);
    const int hAlignment = jsonInt(options, "hAlignment", cocos2d::kCCTextAlignmentLeft);
    // Compares against the first and last enum values, so it relies on their order of left,
    // centre, right. A missing key sets left; a number out of range changes nothing.
    if (hAlignment >= cocos2d::kCCTextAlignmentLeft && hAlignment <= cocos2d::kCCTextAlignmentRight) {
        pLabel->setTextHorizontalAlignment(static_cast<cocos2d::CCTextAlignment>(hAlignment));
    }
    const int vAlignment = jsonInt(options, "vAlignment", cocos2d::kCCVerticalTextAlignmentTop);
    if (vAlignment >= cocos2d::kCCVerticalTextAlignmentTop &&
        vAlignment <= cocos2d::kCCVerticalTextAlignmentBottom) {
        pLabel->setTextVerticalAlignment(static_cast<cocos2d::CCVerticalTextAlignment>(vAlignment));
    }
}

void WidgetPropertiesReader::setPropsForLabelAtlas(cocos2d::ui::LabelAtlas* pLabelAtlas,
                                                   const JsonValue& options)
{
    const WidgetResource charMap = readResource(options, "charMapFileData", "charMapFile");
    // Leaving here skips setProperty altogether, so the string is not set either. The widget still
    // stays in the tree with the common options it already has.
    if (charMap.path.empty()) {
        CCLOG("GUIReader: LabelAtlas \"%s\" has no character map", jsonString(options, "name").c_str());
        return;
    }
    // setProperty is given a path but no texture type, so a picture from a sheet could not be told
    // from a file.
    if (charMap.texType != cocos2d::ui::UI_TEX_TYPE_LOCAL) {
        CCLOG("GUIReader: LabelAtlas \"%s\" takes its character map from a file only",
              jsonString(options, "name").c_str());
        return;
    }
    // startCharMap names the character in the first cell of the map: with "0", the digit 3 is
    // drawn from the fourth cell.
    pLabelAtlas->setProperty(jsonString(options, "stringValue"), charMap.path,
                             jsonInt(options, "itemWidth", 0), jsonInt(options, "itemHeight", 0),
                             jsonString(options, "startCharMap"));
}

void WidgetPropertiesReader::setPropsForLoadingBar(cocos2d::ui::LoadingBar* pLoadingBar,
                                                   const JsonValue& options)
{
    const bool bScale9 = jsonBool(options, "scale9Enable", false);
    pLoadingBar->setScale9Enabled(bScale9);
    const WidgetResource texture = readResource(options, "textureData", "texture");
    if (!texture.path.empty()) pLoadingBar->loadTexture(texture.path.c_str(), texTypeOf(texture));
    // Takes its size from the width and height keys, not from the scale9Width and scale9Height
    // that buttons and image views use.
    if (bScale9) applyScale9(pLoadingBar, options, "width", "height");
    // Only 1 selects the right-hand type; a missing key or any other number means left.
    pLoadingBar->setDirection(jsonInt(options, "direction", 0) == 1 ? cocos2d::ui::LoadingBarTypeRight
                                                                    : cocos2d::ui::LoadingBarTypeLeft);
    // Comes after the texture and the size, which the percentage is a share of. A missing key
    // means a full bar, and 62.9 is cut to 62.
    pLoadingBar->setPercent(jsonInt(options, "percent", 100));
}

// Reads five pictures, two of them for the disabled look, and loads those that have a path. Each
// is independent of the others, so a file may leave any of them out.
void WidgetPropertiesReader::setPropsForCheckBox(cocos2d::ui::CheckBox* pCheckBox, const JsonValue& options)
{
    const WidgetResource background = readResource(options, "backGroundBoxData", "backGroundBox");
    const WidgetResource selected =
        readResource(options, "backGroundBoxSelectedData", "backGroundBoxSelected");
    const WidgetResource cross = readResource(options, "frontCrossData", "frontCross");
    const WidgetResource disabled =
        readResource(options, "backGroundBoxDisabledData", "backGroundBoxDisabled");
    const WidgetResource crossDisabled =
        readResource(options, "frontCrossDisabledData", "frontCrossDisabled");
    if (!background.path.empty())
        pCheckBox->loadTextureBackGround(background.path.c_str(), texTypeOf(background));
    if (!selected.path.empty()) {
        pCheckBox->loadTextureBackGroundSelected(selected.path.c_str(), texTypeOf(selected));
    }
    if (!cross.path.empty()) pCheckBox->loadTextureFrontCross(cross.path.c_str(), texTypeOf(cross));
    if (!disabled.path.empty()) {
        pCheckBox->loadTextureBackGroundDisabled(disabled.path.c_str(), texTypeOf(disabled));
    }
    if (!crossDisabled.path.empty()) {
        pCheckBox->loadTextureFrontCrossDisabled(crossDisabled.path.c_str(), texTypeOf(crossDisabled));
    }
    // Set once the pictures are in place; a box without the key starts unselected.
    pCheckBox->setSelectedState(jsonBool(options, "selectedState", false));
}

// Applies the placeholder, font, touch area, length limit and password mode, and the text last.
// The placeholder and font keys are tested first and keep the field's defaults when missing, while
// the text is always set, to "" if need be.
void WidgetPropertiesReader::setPropsForTextField(cocos2d::ui::TextField* pTextField,
                                                  const JsonValue& options)
{
    if (jsonHas(options, "placeHolder"))
        pTextField->setPlaceHolder(jsonString(options, "placeHolder").c_str());
    if (jsonHas(options, "fontSize")) pTextField->setFontSize(jsonInt(options, "fontSize", 20));
    if (jsonHas(options, "fontName")) pTextField->setFontName(jsonString(options, "fontName").c_str());
    cocos2d::CCSize touchSize;
    if (areaOf(options, "touchSizeWidth", "touchSizeHeight", touchSize)) pTextField->setTouchSize(touchSize);
    const bool bMaxLength = jsonBool(options, "maxLengthEnable", false);
    pTextField->setMaxLengthEnabled(bMaxLength);
    // The number is read only when the limit is switched on, and a missing maxLength then means
    // 10.
    if (bMaxLength) pTextField->setMaxLength(jsonInt(options, "maxLength", 10));
    const bool bPassword = jsonBool(options, "passwordEnable", false);
    pTextField->setPasswordEnabled(bPassword);
    // The style text is ignored unless password mode is on, and without the key the field keeps
    // its own.
    if (bPassword && jsonHas(options, "passwordStyleText")) {
        pTextField->setPasswordStyleText(jsonString(options, "passwordStyleText").c_str());
    }
    // After the length limit, so an over-long text is cut like typed input.
    pTextField->setText(jsonString(options, "text").c_str());
}

NS_CC_EXT_END

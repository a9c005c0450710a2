#ifndef ENGINE_READER_WIDGETPROPERTIESREADER_H
#define ENGINE_READER_WIDGETPROPERTIESREADER_H

// Builds widget trees from the UI editor's layout format (rapidjson values). 0300 reads the format as the
// editor writes it from version 0.2.5 on; 0250 also takes the older flat resource keys ("normal",
// "fileName", ... with "useMergedTexture"). Unknown classnames become plain layouts; unknown keys are
// ignored and missing ones take defaults.

#include "CCGeometry.h"
#include "CCJsonFields.h"
#include "CCObject.h"

#include <string>

NS_CC_BEGIN
namespace ui {
class Widget;
class Layout;
class Button;
class ImageView;
class Label;
class LabelAtlas;
class LoadingBar;
class CheckBox;
class TextField;
}  // namespace ui
NS_CC_END

NS_CC_EXT_BEGIN

// A resource option: a file relative to the layout's folder or a frame of the frame cache.
struct WidgetResource
{
    std::string path;  // as the widget loads it: the folder joined for files; "" = none
    int texType;       // ui::TextureResType
};

class WidgetPropertiesReader : public cocos2d::CCObject
{
public:
    WidgetPropertiesReader();
    virtual ~WidgetPropertiesReader();

    // A whole layout document: loads its "textures" sheets from folder, builds "widgetTree", gives a root
    // without size the design size ("designWidth"/"designHeight", the window size when missing), and
    // registers its "animation" actions under fileName. Autoreleased root; NULL when there is no tree.
    virtual cocos2d::ui::Widget* createWidget(const JsonValue& data, const char* folder,
                                              const char* fileName);
    // One widget object ({"classname", "options", "children"}) and its subtree; autoreleased, NULL (with a
    // log line) when the value is not an object.
    virtual cocos2d::ui::Widget* widgetFromJsonDictionary(const JsonValue& widgetObject);

    // [H] The folder local images are taken from ("" = through the search paths); ends with "/" or is "".
    void setFilePath(const std::string& folder) { m_strFilePath = folder; }
    const std::string& getFilePath() const { return m_strFilePath; }

protected:
    // The resource under dataKey ({"path", "resourceType"}); legacyKey is for the older flat form.
    virtual WidgetResource readResource(const JsonValue& options, const char* dataKey, const char* legacyKey);

    cocos2d::ui::Widget* buildWidget(const JsonValue& widgetObject, int depth);
    // The widget of the classname with its options set (a plain layout for an unknown one).
    cocos2d::ui::Widget* createWidgetOfClass(const std::string& classname, const JsonValue& options);
    template <typename T>
    cocos2d::ui::Widget* withClassProps(T* pWidget,
                                        void (WidgetPropertiesReader::*setProps)(T*, const JsonValue&),
                                        const JsonValue& options);
    void addChildren(cocos2d::ui::Widget* pWidget, const JsonValue& widgetObject, int depth);

    // Common options; colour, opacity, anchor and flips come after the class's own (its renderers exist).
    void setPropsForWidget(cocos2d::ui::Widget* pWidget, const JsonValue& options);
    void setColorPropsForWidget(cocos2d::ui::Widget* pWidget, const JsonValue& options, bool bLayout);
    void setPropsForLayout(cocos2d::ui::Layout* pLayout, const JsonValue& options);
    void setPropsForButton(cocos2d::ui::Button* pButton, const JsonValue& options);
    void setPropsForImageView(cocos2d::ui::ImageView* pImageView, const JsonValue& options);
    void setPropsForLabel(cocos2d::ui::Label* pLabel, const JsonValue& options);
    void setPropsForLabelAtlas(cocos2d::ui::LabelAtlas* pLabelAtlas, const JsonValue& options);
    void setPropsForLoadingBar(cocos2d::ui::LoadingBar* pLoadingBar, const JsonValue& options);
    void setPropsForCheckBox(cocos2d::ui::CheckBox* pCheckBox, const JsonValue& options);
    void setPropsForTextField(cocos2d::ui::TextField* pTextField, const JsonValue& options);

    // The frame sheets of a layout's "textures", relative to its folder.
    void loadTextures(const JsonValue& data, const std::string& folder);

    std::string m_strFilePath;
};

class WidgetPropertiesReader0250 : public WidgetPropertiesReader
{
protected:
    virtual WidgetResource readResource(const JsonValue& options, const char* dataKey,
                                        const char* legacyKey) override;
};

class WidgetPropertiesReader0300 : public WidgetPropertiesReader
{
};

NS_CC_EXT_END

#endif

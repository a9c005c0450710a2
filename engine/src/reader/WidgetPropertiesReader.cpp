/*
 * Turns a parsed layout into a tree of widgets. createWidget notes the folder, loads the frame
 * sheets, has buildWidget make the root, then sizes it and registers its actions. buildWidget and
 * addChildren call each other down the tree, one level deeper each time. The folder in
 * m_strFilePath is shared state: readResource joins it to file paths, so it must be set before the
 * first widget is built.
 */
#include "WidgetPropertiesReader.h"

#include "CCConsole.h"
#include "CCPointExtension.h"
#include "CCDirector.h"
#include "CCSpriteFrameCache.h"
#include "GUIReader.h"
#include "UIActionManager.h"
#include "UILayout.h"
#include "UIPageView.h"
#include "UIWidget.h"

#include <rapidjson/document.h>

NS_CC_EXT_BEGIN

namespace {

// Deeper trees than any editor writes: a broken file must not exhaust the stack.
const int kMaxTreeDepth = 100;

// Both sides must be positive to count: a designWidth of 960 without a designHeight gives the
// window size, not a mix of the two.
cocos2d::CCSize designSizeOf(const JsonValue& data)
{
    const float width = jsonFloat(data, "designWidth", 0.0f);
    const float height = jsonFloat(data, "designHeight", 0.0f);
    if (width > 0.0f && height > 0.0f) return CCSizeMake(width, height);
    return cocos2d::CCDirector::sharedDirector()->getWinSize();
}

}  // namespace

WidgetPropertiesReader::WidgetPropertiesReader() {}

WidgetPropertiesReader::~WidgetPropertiesReader() {}

cocos2d::ui::Widget* WidgetPropertiesReader::createWidget(const JsonValue& data, const char* folder,
                                                          const char* fileName)
{
    const std::string name = fileName ? fileName : "";
    // Paths are joined by plain appending, so the folder has to bring its own slash: "ui/" and
    // "ok.png" give "ui/ok.png".
    m_strFilePath = folder ? folder : "";
    // The sheets go in before the tree is built, because readResource looks frame names up in the
    // frame cache.
    loadTextures(data, m_strFilePath);
    const cocos2d::CCSize designSize = designSizeOf(data);
    GUIReader::shareReader()->storeFileDesignSize(name.c_str(), designSize);

    const JsonValue* pTree = jsonMember(data, "widgetTree");
    if (!pTree || !pTree->IsObject()) {
        CCLOG("GUIReader: layout %s has no widgetTree", name.c_str());
        return NULL;
    }
    cocos2d::ui::Widget* pRoot = buildWidget(*pTree, 0);
    if (!pRoot) return NULL;
    // Only a root with both sides zero takes the design size; 0 by 50 stays as it is. This comes
    // before the layout call below, which works from the root's size.
    if (pRoot->getSize().equals(cocos2d::CCSizeZero)) pRoot->setSize(designSize);
    pRoot->updateSizeAndPosition(designSize);

    ActionManager::shareManager()->initWithDictionary(name.c_str(), jsonObject(data, "animation"), pRoot);
    return pRoot;
}

// Neither sets the folder nor loads sheets: images resolve against whatever folder setFilePath or
// the last createWidget left.
cocos2d::ui::Widget* WidgetPropertiesReader::widgetFromJsonDictionary(const JsonValue& widgetObject)
{
    return buildWidget(widgetObject, 0);
}

void WidgetPropertiesReader::loadTextures(const JsonValue& data, const std::string& folder)
{
    const JsonValue& textures = jsonArray(data, "textures");
    for (rapidjson::SizeType i = 0; i < textures.Size(); ++i) {
        // A bad entry is passed over and the other sheets still load; an empty one would name the
        // folder itself.
        if (!textures[i].IsString() || textures[i].GetStringLength() == 0) continue;
        const std::string plist = folder + textures[i].GetString();
        cocos2d::CCSpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(plist.c_str());
    }
}

WidgetResource WidgetPropertiesReader::readResource(const JsonValue& options, const char* dataKey,
                                                    const char*)
{
    WidgetResource resource = {"", cocos2d::ui::UI_TEX_TYPE_LOCAL};
    const JsonValue& data = jsonObject(options, dataKey);
    const std::string path = jsonString(data, "path");
    if (path.empty()) return resource;
    // With the folder "ui/" and the path "ok.png", type 1 without a plistFile gives the frame
    // "ok.png", and any other type the file "ui/ok.png".
    if (jsonInt(data, "resourceType", 0) == 1) {
        // A frame name several sheets share shows the picture of the sheet the layout names.
        const std::string plist = jsonString(data, "plistFile");
        resource.path = plist.empty() ? path
                                      : cocos2d::CCSpriteFrameCache::sharedSpriteFrameCache()->frameNameInSheet(
                                            m_strFilePath + plist, path);
        resource.texType = cocos2d::ui::UI_TEX_TYPE_PLIST;
    } else {
        resource.path = m_strFilePath + path;
    }
    return resource;
}

WidgetResource WidgetPropertiesReader0250::readResource(const JsonValue& options, const char* dataKey,
                                                        const char* legacyKey)
{
    // The newer key wins by being there at all: if its path is empty the result is empty, and the
    // older key is not tried.
    if (jsonHas(options, dataKey) || !legacyKey) {
        return WidgetPropertiesReader::readResource(options, dataKey, legacyKey);
    }
    WidgetResource resource = {"", cocos2d::ui::UI_TEX_TYPE_LOCAL};
    const std::string path = jsonString(options, legacyKey);
    if (path.empty()) return resource;
    // One flag serves the whole widget, so its flat keys are either all frames or all files.
    if (jsonBool(options, "useMergedTexture", false)) {
        resource.path = path;
        resource.texType = cocos2d::ui::UI_TEX_TYPE_PLIST;
    } else {
        resource.path = m_strFilePath + path;
    }
    return resource;
}

// NULL comes back only for a value that is no object or lies too deep. The root has depth 0, so
// depth 100 is still built, and an entry at 101 is dropped with its subtree while its parent
// stays.
cocos2d::ui::Widget* WidgetPropertiesReader::buildWidget(const JsonValue& widgetObject, int depth)
{
    if (!widgetObject.IsObject()) {
        CCLOG("GUIReader: a widget entry is not an object, skipped");
        return NULL;
    }
    if (depth > kMaxTreeDepth) {
        CCLOG("GUIReader: widget tree deeper than %d levels, the rest skipped", kMaxTreeDepth);
        return NULL;
    }
    const std::string classname = jsonString(widgetObject, "classname");
    cocos2d::ui::Widget* pWidget = createWidgetOfClass(classname, jsonObject(widgetObject, "options"));
    // addChildren dereferences the widget at once, so createWidgetOfClass has to return one for
    // every classname.
    addChildren(pWidget, widgetObject, depth);
    return pWidget;
}

void WidgetPropertiesReader::addChildren(cocos2d::ui::Widget* pWidget, const JsonValue& widgetObject,
                                         int depth)
{
    // The exact type is compared, so a class derived from PageView takes its children through
    // addChild.
    cocos2d::ui::PageView* pPageView = typeid(*pWidget) == typeid(cocos2d::ui::PageView)
                                           ? static_cast<cocos2d::ui::PageView*>(pWidget)
                                           : NULL;
    const JsonValue& children = jsonArray(widgetObject, "children");
    for (rapidjson::SizeType i = 0; i < children.Size(); ++i) {
        cocos2d::ui::Widget* pChild = buildWidget(children[i], depth + 1);
        // A child that could not be built costs only its own subtree; its siblings are still
        // added.
        if (!pChild) continue;
        cocos2d::ui::Layout* pPage = dynamic_cast<cocos2d::ui::Layout*>(pChild);
        // Pages must be layouts, derived classes included; a button directly under a page view is
        // added as an ordinary child.
        if (pPageView && pPage) {
            pPageView->addPage(pPage);
        } else {
            pWidget->addChild(pChild);
        }
    }
}

// Two kinds of options meet here: those behind jsonHas leave the widget's own value alone when
// missing, the others are written each time with a default.
void WidgetPropertiesReader::setPropsForWidget(cocos2d::ui::Widget* pWidget, const JsonValue& options)
{
    if (jsonHas(options, "ignoreSize"))
        pWidget->ignoreContentAdaptWithSize(jsonBool(options, "ignoreSize", false));
    pWidget->setSizeType(jsonInt(options, "sizeType", 0) == 1 ? cocos2d::ui::SIZE_PERCENT
                                                              : cocos2d::ui::SIZE_ABSOLUTE);
    pWidget->setPositionType(jsonInt(options, "positionType", 0) == 1 ? cocos2d::ui::POSITION_PERCENT
                                                                      : cocos2d::ui::POSITION_ABSOLUTE);
    pWidget->setSizePercent(
        ccp(jsonFloat(options, "sizePercentX", 0.0f), jsonFloat(options, "sizePercentY", 0.0f)));
    // Before 1.0 the editor wrote the position percentages as proportions.
    const float percentX = jsonFloat(options, "positionPercentX", jsonFloat(options, "xProportion", 0.0f));
    const float percentY = jsonFloat(options, "positionPercentY", jsonFloat(options, "yProportion", 0.0f));
    // Each axis falls back by itself: positionPercentX if present, else xProportion, else 0.
    pWidget->setPositionPercent(ccp(percentX, percentY));

    cocos2d::CCSize size(jsonFloat(options, "width", 0.0f), jsonFloat(options, "height", 0.0f));
    // The window size replaces width and height together, whatever the options say. Negative sides
    // are then raised to 0, so a width of -20 becomes 0.
    if (jsonBool(options, "adaptScreen", false)) size = cocos2d::CCDirector::sharedDirector()->getWinSize();
    if (size.width < 0.0f) size.width = 0.0f;
    if (size.height < 0.0f) size.height = 0.0f;
    pWidget->setSize(size);

    // The current tags serve as defaults, so a missing key changes nothing.
    pWidget->setTag(jsonInt(options, "tag", pWidget->getTag()));
    pWidget->setActionTag(jsonInt(options, "actiontag", pWidget->getActionTag()));
    // The editor writes both for every widget it saves; without them a widget takes no touches (even a
    // button) and answers to "default".
    pWidget->setTouchEnabled(jsonBool(options, "touchAble", false));
    const JsonValue* pName = jsonMember(options, "name");
    pWidget->setName(pName && pName->IsString() ? pName->GetString() : "default");
    pWidget->setPosition(ccp(jsonFloat(options, "x", 0.0f), jsonFloat(options, "y", 0.0f)));
    if (jsonHas(options, "scaleX")) pWidget->setScaleX(jsonFloat(options, "scaleX", 1.0f));
    if (jsonHas(options, "scaleY")) pWidget->setScaleY(jsonFloat(options, "scaleY", 1.0f));
    if (jsonHas(options, "rotation")) pWidget->setRotation(jsonFloat(options, "rotation", 0.0f));
    if (jsonHas(options, "visible")) pWidget->setVisible(jsonBool(options, "visible", true));
    pWidget->setZOrder(jsonInt(options, "ZOrder", 0));
}

void WidgetPropertiesReader::setColorPropsForWidget(cocos2d::ui::Widget* pWidget, const JsonValue& options,
                                                    bool bLayout)
{
    if (jsonHas(options, "opacity")) pWidget->setOpacity(jsonByte(options, "opacity", 255));
    // One channel is enough to set the whole colour, the missing ones counting as 255: colorR 0
    // alone gives (0, 255, 255).
    if (jsonHas(options, "colorR") || jsonHas(options, "colorG") || jsonHas(options, "colorB")) {
        pWidget->setColor(ccc3(jsonByte(options, "colorR", 255), jsonByte(options, "colorG", 255),
                               jsonByte(options, "colorB", 255)));
    }
    // Layouts hang from their lower left corner, other widgets from their centre, unless the
    // options say otherwise for an axis.
    const float defaultAnchor = bLayout ? 0.0f : 0.5f;
    pWidget->setAnchorPoint(ccp(jsonFloat(options, "anchorPointX", defaultAnchor),
                                jsonFloat(options, "anchorPointY", defaultAnchor)));
    if (jsonHas(options, "flipX")) pWidget->setFlipX(jsonBool(options, "flipX", false));
    if (jsonHas(options, "flipY")) pWidget->setFlipY(jsonBool(options, "flipY", false));
}

NS_CC_EXT_END

/*
 * Parses layout files once and builds any number of widget trees from them. Loading a file adds
 * its sprite sheets to the shared frame cache and enters each top-level child of the widget tree
 * under its name, both in the file's own template map and in the cache-wide name map. A look-up by
 * name goes through the cache-wide map to the owning file, which hands the stored JSON to a widget
 * reader. The name map holds bare pointers to data owned by the file map, so names must go before
 * their file does.
 */
#include "GameCache/GUIFileCache.h"

#include "CCFileUtils.h"
#include "CCJsonFields.h"
#include "CCSpriteFrameCache.h"
#include "Common/Common.h"
#include "GUIReader.h"
#include "GameUI/CocoStudioUI/CCWidgetLayer.h"
#include "GameUI/CocoStudioUI/WidgetUtils.h"
#include "UIWidget.h"
#include "WidgetPropertiesReader.h"

using cocos2d::extension::JsonValue;
using cocos2d::ui::Widget;

GuiFileCacheData::GuiFileCacheData(GuiFileCache* pOwner) : m_pOwner(pOwner), m_pWidgetTree(NULL) {}

bool GuiFileCacheData::loadFromJsonFile(const std::string& name)
{
    m_strFileName = name;
    cocos2d::CCFileUtils* pFiles = cocos2d::CCFileUtils::sharedFileUtils();
    const std::string fullPath = pFiles->fullPathForFilename((uiPath + name).c_str());
    // Keeps the trailing slash: "res/ui/main.json" gives "res/ui/". Without a slash, npos + 1
    // wraps to 0 and the folder is empty.
    m_strFolder = fullPath.substr(0, fullPath.find_last_of('/') + 1);

    unsigned long size = 0;
    unsigned char* pData = pFiles->getFileData(fullPath.c_str(), "r", &size);
    // An empty file, or one starting with a zero byte, fails like a missing one. The buffer is
    // ours to free on each path, and delete[] accepts NULL.
    if (!pData || size == 0 || pData[0] == 0) {
        CCLOG("read json file[%s] error!", name.c_str());
        delete[] pData;
        return false;
    }
    // The length is passed along, so the copy does not depend on a terminating zero.
    const std::string text(reinterpret_cast<const char*>(pData), size);
    delete[] pData;
    if (!cocos2d::extension::parseJsonObject(text, m_document, name)) {
        CCLOG("GetParseError %s", name.c_str());
        return false;
    }

    const JsonValue& textures = cocos2d::extension::jsonArray(m_document, "textures");
    for (rapidjson::SizeType i = 0; i < textures.Size(); ++i) {
        if (!textures[i].IsString()) continue;
        const std::string sheet = m_strFolder + textures[i].GetString();
        cocos2d::CCSpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(sheet.c_str());
    }
    // Points into m_document and must be set before loadComponentTempData, which dereferences it.
    m_pWidgetTree = &cocos2d::extension::jsonObject(m_document, "widgetTree");
    loadComponentTempData();
    return true;
}

void GuiFileCacheData::loadComponentTempData()
{
    const JsonValue& children = cocos2d::extension::jsonArray(*m_pWidgetTree, "children");
    for (rapidjson::SizeType i = 0; i < children.Size(); ++i) {
        const JsonValue& child = children[i];
        if (!child.IsObject()) continue;
        const std::string name =
            cocos2d::extension::jsonString(cocos2d::extension::jsonObject(child, "options"), "name");
        // The template is stored only if the owner accepted the name, so both maps agree on who
        // defines it. For a name repeated within this file, the first child stays and the later
        // one is dropped.
        if (m_pOwner->registerComponent(name.c_str(), this)) m_componentTemps[name] = &child;
    }
}

const rapidjson::Value* GuiFileCacheData::getComponentTemplate(const std::string& name) const
{
    auto found = m_componentTemps.find(name);
    return found == m_componentTemps.end() ? NULL : found->second;
}

Widget* GuiFileCacheData::createWidgetWithTempData(const JsonValue& component)
{
    const std::string version = cocos2d::extension::jsonString(m_document, "version");
    // A layout without a version counts as 0 and so goes to the older reader; 249 does too, while
    // 250 takes the newer one.
    const int nVersion =
        version.empty() ? 0 : cocos2d::extension::GUIReader::shareReader()->getVersionInteger(version.c_str());
    cocos2d::extension::WidgetPropertiesReader* pReader = NULL;
    if (nVersion >= 250) {
        pReader = new cocos2d::extension::WidgetPropertiesReader0300();
    } else {
        pReader = new cocos2d::extension::WidgetPropertiesReader0250();
    }
    // Local images of a layout lie beside it.
    pReader->setFilePath(m_strFolder);
    Widget* pRoot = pReader->widgetFromJsonDictionary(component);
    // Released before the NULL check, so the reader is freed on both paths.
    pReader->release();
    if (!pRoot) return NULL;
    WidgetUtils::setLayoutNoneColor(pRoot);
    pRoot->setPosition(cocos2d::CCPointZero);
    return pRoot;
}

GuiFileCache::GuiFileCache()
{
    registerAllComponents();
}

GuiFileCache::~GuiFileCache() {}

void GuiFileCache::loadResouces(const std::string& name)
{
    if (m_files.count(name)) {
        CCLOG("GuiFile %s is already load.", name.c_str());
        return;
    }
    std::unique_ptr<GuiFileCacheData> pData(new GuiFileCacheData(this));
    GuiFileCacheData* pRaw = pData.get();
    // The map takes ownership before parsing; moving the unique_ptr leaves the object where it is,
    // so pRaw stays valid.
    m_files[name] = std::move(pData);
    if (!pRaw->loadFromJsonFile(name)) {
        // A broken file is left out; the screens that need it find no components.
        unregisterComponentsOf(pRaw);
        // Destroys what pRaw points to, so no registered name may still refer to it by now.
        m_files.erase(name);
        CCLOG("GuiFileCache load failed:%s", name.c_str());
    }
}

void GuiFileCache::loadResoucesAsync(const std::string& name)
{
    // The load itself is synchronous. Within a batch the finish call starts the next name at once,
    // so the whole batch, including its completion action, runs inside addResouceAsync. A failed
    // file finishes in the same way.
    if (!m_files.count(name)) loadResouces(name);
    onAsyncLoadResourceFinish();
}

void GuiFileCache::unloadResouces(const std::string& name)
{
    auto found = m_files.find(name);
    if (found == m_files.end()) return;
    unregisterComponentsOf(found->second.get());
    m_files.erase(found);
}

void GuiFileCache::unregisterComponentsOf(const GuiFileCacheData* pData)
{
    for (auto it = m_components.begin(); it != m_components.end();) {
        // Erasing returns the following iterator, which keeps the walk valid while entries
        // disappear.
        it = it->second == pData ? m_components.erase(it) : std::next(it);
    }
}

void GuiFileCache::removeAll()
{
    m_components.clear();
    m_files.clear();
}

bool GuiFileCache::registerComponent(const char* pszName, GuiFileCacheData* pData)
{
    // The first file to define a name keeps it; a later one never replaces the pointer.
    auto found = m_components.find(pszName);
    if (found != m_components.end()) {
        CCLOG("Component '%s' already exist in file: %s%s", pszName, found->second->getFolder().c_str(),
              found->second->getFileName().c_str());
        CCAssert(false, "component name already registered");
        return false;
    }
    m_components[pszName] = pData;
    return true;
}

Widget* GuiFileCache::createUIWidget(const char* pszName)
{
    auto found = m_components.find(pszName);
    if (found == m_components.end()) {
        CCLOG("Can not find UIWidget data: %s", pszName);
        CCAssert(false, "component not registered");
        return NULL;
    }
    // The template pointer is dereferenced unchecked. That holds for names entered by
    // loadComponentTempData, which stores the template right after registering the name.
    return found->second->createWidgetWithTempData(*found->second->getComponentTemplate(pszName));
}

// Factories are kept apart from the loaded files, so one can be registered before the layout
// defining its component is loaded.
bool GuiFileCache::registerComonentFactory(const char* pszName, ComponentFactory factory)
{
    if (m_factories.count(pszName)) {
        CCLOG("Component factory already exist: %s", pszName);
        CCAssert(false, "component factory already registered");
        return false;
    }
    m_factories[pszName] = factory;
    return true;
}

CCWidgetLayer* GuiFileCache::createComponent(const char* pszName)
{
    cocos2d::ui::Widget* pWidget = createUIWidget(pszName);
    if (!pWidget) return NULL;
    auto found = m_factories.find(pszName);
    // A missing factory, a NULL one and one that returns NULL all end with the plain layer below.
    CCWidgetLayer* pLayer = found != m_factories.end() && found->second ? found->second(pszName) : NULL;
    if (!pLayer) pLayer = CCWidgetLayer::create();
    pLayer->bindToWidget(pWidget);
    return pLayer;
}

#ifndef GAMECACHE_GUIFILECACHE_H
#define GAMECACHE_GUIFILECACHE_H

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <rapidjson/document.h>

#include "GameCache/ResCache.h"

namespace cocos2d {
namespace ui {
class Widget;
}
}  // namespace cocos2d

class CCWidgetLayer;
class GuiFileCache;

// One parsed layout file. Each top-level child of its widget tree is a component template, kept as a
// pointer into the document, which therefore never changes after loading.
class GuiFileCacheData
{
public:
    explicit GuiFileCacheData(GuiFileCache* pOwner);

    // name is relative to the UI folder. false, with a log line naming the file, when it cannot be read or
    // parsed.
    bool loadFromJsonFile(const std::string& name);
    // A fresh widget tree of the template (autoreleased), placed at (0, 0).
    cocos2d::ui::Widget* createWidgetWithTempData(const rapidjson::Value& component);

    const rapidjson::Value* getComponentTemplate(const std::string& name) const;
    // Templates by name, in name order.
    const std::map<std::string, const rapidjson::Value*>& getComponentTemplates() const
    {
        return m_componentTemps;
    }
    const std::string& getFolder() const { return m_strFolder; }
    const std::string& getFileName() const { return m_strFileName; }

private:
    void loadComponentTempData();

    GuiFileCache* m_pOwner;
    std::map<std::string, const rapidjson::Value*> m_componentTemps;
    rapidjson::Document m_document;
    const rapidjson::Value* m_pWidgetTree;
    std::string m_strFolder;
    std::string m_strFileName;
};

// Layout files parsed once and kept, so every further widget tree of a component is built without reading
// the file again. Component names are game-wide: two loaded files may not both define one.
class GuiFileCache : public ResourceBatchLoader
{
public:
    // Makes a new layer for the component of the given name (autoreleased), or none.
    typedef CCWidgetLayer* (*ComponentFactory)(const char* pszName);

    GuiFileCache();
    virtual ~GuiFileCache();

    virtual void loadResouces(const std::string& name) override;
    virtual void loadResoucesAsync(const std::string& name) override;
    // Forgets the file and the component names it defined.
    virtual void unloadResouces(const std::string& name) override;
    // Forgets every file and component; factories stay.
    virtual void removeAll() override;

    // false (after a log line and an assertion) when the name is already taken.
    bool registerComponent(const char* pszName, GuiFileCacheData* pData);
    bool registerComonentFactory(const char* pszName, ComponentFactory factory);
    // A new tree of the component (autoreleased); NULL, after a log line and an assertion, when no loaded
    // file defines it.
    cocos2d::ui::Widget* createUIWidget(const char* pszName);
    // The tree wrapped in the layer its factory makes (a plain layer without one), bound to the tree.
    CCWidgetLayer* createComponent(const char* pszName);

    bool isFileLoaded(const std::string& name) const { return m_files.count(name) != 0; }
    bool hasComponent(const std::string& name) const { return m_components.count(name) != 0; }

private:
    // The factories of the shared widgets and panels, registered at construction; the composition root
    // lists them.
    void registerAllComponents();
    void unregisterComponentsOf(const GuiFileCacheData* pData);

    std::map<std::string, GuiFileCacheData*> m_components;
    std::map<std::string, std::unique_ptr<GuiFileCacheData>> m_files;
    std::map<std::string, ComponentFactory> m_factories;
};

#endif

/*
 * Keeps the actions read from layout files and finds or plays them by file and action name.
 * initWithDictionary builds one array per file and must run before a lookup can find anything;
 * both play calls go through getActionByName. The map holds plain pointers, so each array carries
 * one reference taken by hand, given back when its file is loaded again or in releaseActions.
 */
#include "UIActionManager.h"

#include "CCArray.h"
#include "CCSingletonRegistry.h"
#include "UIActionObject.h"

#include <rapidjson/document.h>

#include <cstring>

NS_CC_EXT_BEGIN

namespace {

ActionManager* s_pSharedActionManager = NULL;

// Actions are registered under the file's own name, whatever folder it was loaded from.
std::string fileKey(const char* jsonName)
{
    const std::string path = jsonName ? jsonName : "";
    // "ui/shop/Main.json" becomes "Main.json", and so does "old/Main.json", so the two share one
    // entry. A name without a slash is used whole, and NULL becomes the empty key.
    const std::string::size_type slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

ActionManager::ActionManager() {}

ActionManager::~ActionManager()
{
    releaseActions();
}

ActionManager* ActionManager::shareManager()
{
    return cocos2d::sharedSingleton(
        s_pSharedActionManager, [] { return new ActionManager(); }, "ActionManager",
        cocos2d::kCCPurgeOrderCaches, &ActionManager::purgeActionManager);
}

void ActionManager::purgeActionManager()
{
    ActionManager* pManager = cocos2d::takeSingleton(s_pSharedActionManager);
    if (pManager) pManager->release();
}

void ActionManager::initWithDictionary(const char* jsonName, const JsonValue& dic, cocos2d::CCObject* pRoot)
{
    cocos2d::CCArray* pActions = cocos2d::CCArray::create();
    const JsonValue& list = jsonArray(dic, "actionlist");
    for (rapidjson::SizeType i = 0; i < list.Size(); ++i) {
        ActionObject* pAction = ActionObject::create();
        // An action that fails to read is left out, and looking it up later gives NULL.
        if (pAction->initWithDictionary(list[i], pRoot)) pActions->addObject(pAction);
    }
    const std::string key = fileKey(jsonName);
    // create returns an autoreleased array; this reference is the one the map keeps.
    pActions->retain();
    std::map<std::string, cocos2d::CCArray*>::iterator it = m_actionsByFile.find(key);
    if (it != m_actionsByFile.end()) {
        // Actions of the older tree still playing finish on their own; they are only forgotten here.
        it->second->release();
        it->second = pActions;
    } else {
        m_actionsByFile[key] = pActions;
    }
}

ActionObject* ActionManager::getActionByName(const char* jsonName, const char* actionName)
{
    std::map<std::string, cocos2d::CCArray*>::iterator it = m_actionsByFile.find(fileKey(jsonName));
    if (it == m_actionsByFile.end() || !actionName) return NULL;
    cocos2d::CCObject* pObject = NULL;
    CCARRAY_FOREACH(it->second, pObject)
    {
        ActionObject* pAction = static_cast<ActionObject*>(pObject);
        // The comparison is exact and case-sensitive, and the first match wins when a file repeats
        // a name.
        if (std::strcmp(pAction->getName(), actionName) == 0) return pAction;
    }
    return NULL;
}

ActionObject* ActionManager::playActionByName(const char* jsonName, const char* actionName)
{
    ActionObject* pAction = getActionByName(jsonName, actionName);
    if (pAction) pAction->play();
    return pAction;
}

ActionObject* ActionManager::playActionByName(const char* jsonName, const char* actionName,
                                              cocos2d::CCCallFunc* pFunc)
{
    ActionObject* pAction = getActionByName(jsonName, actionName);
    if (pAction) pAction->play(pFunc);
    return pAction;
}

void ActionManager::releaseActions()
{
    std::map<std::string, cocos2d::CCArray*> actions;
    // The map is emptied before the arrays are released, so code run by those releases finds no
    // entry pointing at a freed array.
    actions.swap(m_actionsByFile);
    for (auto& entry : actions) entry.second->release();
}

NS_CC_EXT_END

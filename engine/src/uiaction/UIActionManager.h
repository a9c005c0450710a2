#ifndef ENGINE_UIACTION_UIACTIONMANAGER_H
#define ENGINE_UIACTION_UIACTIONMANAGER_H

// The UI actions of loaded layout files, by file name (the part after the last "/") and action name.
// Loading a file of the same name again replaces its actions with ones bound to the newest tree.

#include "CCJsonFields.h"
#include "CCObject.h"

#include <map>
#include <string>

NS_CC_BEGIN
class CCArray;
class CCCallFunc;
NS_CC_END

NS_CC_EXT_BEGIN

class ActionObject;

class ActionManager : public cocos2d::CCObject
{
public:
    ActionManager();
    virtual ~ActionManager();

    static ActionManager* shareManager();
    static void purgeActionManager();

    // Reads the "actionlist" of a layout's "animation", bound to the tree under root.
    void initWithDictionary(const char* jsonName, const JsonValue& dic, cocos2d::CCObject* pRoot);

    // NULL when the file or the action is unknown.
    ActionObject* getActionByName(const char* jsonName, const char* actionName);
    ActionObject* playActionByName(const char* jsonName, const char* actionName);
    // Nothing is played (and the call not run) when the action is unknown.
    ActionObject* playActionByName(const char* jsonName, const char* actionName, cocos2d::CCCallFunc* pFunc);

    void releaseActions();

private:
    std::map<std::string, cocos2d::CCArray*> m_actionsByFile;
};

NS_CC_EXT_END

#endif

#ifndef ENGINE_SCRIPT_CCSCRIPTSUPPORT_H
#define ENGINE_SCRIPT_CCSCRIPTSUPPORT_H

// The script engine interface and the manager holding the one the game installed.

#include "CCPlatformMacros.h"

NS_CC_BEGIN

class CCObject;

enum ccScriptType
{
    kScriptTypeNone = 0,
    kScriptTypeLua,
    kScriptTypeJavascript
};

class CCScriptEngineProtocol
{
public:
    virtual ~CCScriptEngineProtocol() {}

    virtual ccScriptType getScriptType() { return kScriptTypeNone; }
    // Called when an engine object dies, so scripts drop references to it.
    virtual void removeScriptObjectByCCObject(CCObject* pObj) { (void)pObj; }
    virtual void addSearchPath(const char* path) = 0;
    // The first result of the chunk as an int; 0 on error (logged).
    virtual int executeString(const char* codes) = 0;
    virtual int executeScriptFile(const char* filename) = 0;
    virtual int executeGlobalFunction(const char* functionName) = 0;
};

class CCScriptEngineManager
{
public:
    static CCScriptEngineManager* sharedManager();
    // Destroys the manager and the engine it holds.
    static void purgeSharedManager();

    CCScriptEngineProtocol* getScriptEngine() { return m_pScriptEngine; }
    // Takes ownership; the engine held before is destroyed.
    void setScriptEngine(CCScriptEngineProtocol* pScriptEngine);
    // Destroys the held engine.
    void removeScriptEngine();

private:
    CCScriptEngineManager() : m_pScriptEngine(NULL) {}
    ~CCScriptEngineManager();

    CCScriptEngineProtocol* m_pScriptEngine;
};

NS_CC_END

#endif

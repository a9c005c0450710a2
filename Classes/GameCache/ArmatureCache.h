#ifndef GAMECACHE_ARMATURECACHE_H
#define GAMECACHE_ARMATURECACHE_H

#include <string>
#include <vector>

#include "CCTime.h"
#include "GameCache/ResCache.h"

// Battle effect and skill armatures by name under a folder prefix. An asynchronous request loads in two
// stages: first every texture the armatures name, one at a time, then every armature file not yet loaded,
// one at a time; the engine's armature loader then finds the textures already in memory. Armature files
// are loaded in 16-bit colour. A missing or broken file is logged and left out of the request, so a
// request always ends and the loader returns to idle.
class ArmatureLoader : public OptimallyResLoader
{
public:
    ArmatureLoader();
    virtual ~ArmatureLoader();

    void setPathPrefix(const std::string& prefix) { m_strPathPrefix = prefix; }
    const std::string& getPathPrefix() const { return m_strPathPrefix; }

    virtual void addResouceAsync(NameDeque& names, cocos2d::CCCallFunc* pCallBack) override;
    virtual void loadResouces(const std::string& name) override;
    virtual void loadResoucesAsync(const std::string& name) override;
    virtual void unloadResouces(const std::string& name) override;

    bool isIdle() const { return m_delayLoadSrc.empty() && m_textureToLoad.empty() && !m_pDelayCallBack; }

private:
    std::string armatureFilePath(const std::string& name) const;
    // Appends the textures of the armature's sheets; false when its file cannot be read.
    bool collectTextures(const std::string& name);
    void loadNextTexture(cocos2d::CCObject* pTexture);
    void onAsyncLoadArmatureFinish(float fPercentage);

    cocos2d::CCCallFunc* m_pDelayCallBack;
    std::vector<std::string> m_textureToLoad;
    NameDeque m_delayLoadSrc;
    std::string m_strPathPrefix;
    cocos2d::cc_timeval m_requestTime;
    cocos2d::cc_timeval m_armatureTime;
};

#endif

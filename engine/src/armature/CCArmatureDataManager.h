#ifndef ENGINE_ARMATURE_CCARMATUREDATAMANAGER_H
#define ENGINE_ARMATURE_CCARMATUREDATAMANAGER_H

// Armature, animation and texture data by name, loaded from armature files. Loads are counted per file:
// the first parses the file, registers its data and loads its sheets ("config_file_path", beside the file)
// into the sprite-frame cache; later adds only count; removal uncounts and at zero drops the file's data
// and its sheets' frames. Armatures already made keep the data they hold.

#include "CCArmatureFileReader.h"

#include <deque>
#include <map>
#include <string>
#include <vector>

NS_CC_BEGIN
class CCScheduler;
NS_CC_END

NS_CC_EXT_BEGIN

class CCArmatureDataManager : public CCObject
{
public:
    static CCArmatureDataManager* sharedArmatureDataManager();
    // Pending asynchronous loads are dropped without a call; their targets are released.
    static void purge();

    CCArmatureDataManager();
    virtual ~CCArmatureDataManager();

    void addArmatureFileInfo(const char* configFilePath);
    // Also loads the sheet plistPath with the image imagePath.
    void addArmatureFileInfo(const char* imagePath, const char* plistPath, const char* configFilePath);
    // Queued: requests complete one after another, oldest first, from the next tick of the director's
    // scheduler on (the sheets' textures go through the texture cache's asynchronous loading first); then
    // (target->*selector)(1.0f) is called once, also when the file could not be loaded. The target is
    // retained until then.
    void addArmatureFileInfoAsync(const char* configFilePath, CCObject* target, SEL_SCHEDULE selector);
    void addArmatureFileInfoAsync(const char* imagePath, const char* plistPath, const char* configFilePath,
                                  CCObject* target, SEL_SCHEDULE selector);
    // An unknown file is ignored.
    void removeArmatureFileInfo(const char* configFilePath);

    // NULL when absent.
    CCArmatureData* getArmatureData(const char* id);
    CCAnimationData* getAnimationData(const char* id);
    CCTextureData* getTextureData(const char* id);
    void addArmatureData(const char* id, CCArmatureData* armatureData);
    void addAnimationData(const char* id, CCAnimationData* animationData);
    void addTextureData(const char* id, CCTextureData* textureData);
    void removeArmatureData(const char* id);
    void removeAnimationData(const char* id);
    void removeTextureData(const char* id);
    CCDictionary* getArmatureDatas() { return m_pArmatureDatas; }
    CCDictionary* getAnimationDatas() { return m_pAnimationDatas; }
    CCDictionary* getTextureDatas() { return m_pTextureDatas; }

    // [H] How many loads of the file are counted (0: not loaded).
    int getFileLoadCount(const char* configFilePath);
    // [H]
    unsigned int getPendingAsyncCount() const { return static_cast<unsigned int>(m_asyncRequests.size()); }

    // Starts the oldest asynchronous request when none is in progress; scheduled only while requests wait.
    virtual void update(float dt) override;

private:
    struct LoadedFile
    {
        int count;
        CCArmatureFileData* pData;  // retained
        // Sheets given to the frame cache, as given to it.
        std::vector<std::string> sheets;
    };

    struct AsyncRequest
    {
        std::string configFilePath;
        std::string imagePath;
        std::string plistPath;
        CCObject* pTarget;  // retained
        SEL_SCHEDULE selector;
    };

    std::string fileKey(const char* configFilePath) const;
    // Reads and parses the file; NULL (logged) when it cannot be read or parsed.
    CCArmatureFileData* readFile(const std::string& fullPath);
    // Registers the data and loads the sheets: the end of every first load.
    void registerFile(const std::string& fullPath, CCArmatureFileData* pData, const std::string& imagePath,
                      const std::string& plistPath);
    void unregisterFile(LoadedFile& file);
    // Counts one more load when the file is loaded already.
    bool countLoaded(const std::string& key);
    std::vector<std::string> sheetPaths(const std::string& fullPath, CCArmatureFileData* pData);

    void startAsyncRequest();
    void onSheetTexture(CCObject* texture);
    void finishAsyncRequest();
    void stopTicking();
    void dropAsyncRequests();

    CCDictionary* m_pArmatureDatas;
    CCDictionary* m_pAnimationDatas;
    CCDictionary* m_pTextureDatas;
    std::map<std::string, LoadedFile> m_files;

    std::deque<AsyncRequest> m_asyncRequests;
    // The request at the front has started and waits for m_nPendingTextures sheet textures.
    bool m_bAsyncInProgress;
    int m_nPendingTextures;
    CCArmatureFileData* m_pAsyncData;  // retained while its textures load
    CCScheduler* m_pAsyncScheduler;
};

NS_CC_EXT_END

#endif

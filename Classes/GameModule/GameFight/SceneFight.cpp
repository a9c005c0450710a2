/*
 * Holds the battlefield in its content node and carries a battle through the scene switch. The
 * switch takes a start task from getLoadTask, which stays pending here until completeTask ends it.
 * Loading registers armature files, and unloading silences the sound and takes the skill armatures
 * out again. Entering joins the content node to the UI root and sets the battle interface; exiting
 * empties the battlefield and undoes both.
 */
#include "GameModule/GameFight/SceneFight.h"
#include "CCLogDetail.h"

#include <string>

#include "CCTextureCache.h"
#include "Common/Common.h"
#include "Common/Singleton.h"
#include "GameCache/ArmatureCache.h"
#include "SharedModule/GameAudio/SoundManager.h"
#include "GameModule/GameFight/FightStartTask.h"
#include "GameModule/GameFight/View/FightLayer.h"
#include "GameModule/GameFight/View/UIFight.h"
#include "cocos-ext.h"

USING_NS_CC;
USING_NS_CC_EXT;

namespace {

const char* const kSkillArmatures[] = {"s_0_1", "px_1", "px_2", "px_3", "px_4", "px_5", "px_6", "px_7", "s_101_1_1"};

const char* const kInterfaceArmatures[] = {
    "skillButton/Put_skills",
    "skillButton/Skill_selected",
    "storage/storage",
    "anger/anger",
    "skillsprompt_start/skillsprompt_start",
    "target_cursor/target_cursor",
    "fetter_combination/fetter_combination",
    "nanfa_yanshen/nanfa_yanshen",
    "nvzhan_yanshen/nvzhan_yanshen",
    "nvfa_yanshen/nvfa_yanshen",
    "nanzhan_yanshen/nanzhan_yanshen",
};

// Under the animation folder; joined where used, since that folder is another file's global.
const char* const kInterfaceArmatureFolder = "ui/";

// Loading and unloading both build the path here, so the name removed is exactly the name
// registered.
std::string skillArmatureFile(const char* pszName)
{
    return skillSkinPath + pszName + ejExtension;
}

}  // namespace

SceneFight::SceneFight() : m_pLoadTask(nullptr)
{
    m_pContentNode->addChild(Singleton<FightLayer>::instance());
}

SceneFight::~SceneFight()
{
    CC_SAFE_RELEASE(m_pLoadTask);
}

CCTask* SceneFight::getLoadTask()
{
    CCTask* pTask = new FightStartTask();
    pTask->autorelease();
    // A task still pending from an earlier call loses this scene's reference before the new one
    // takes its place.
    CC_SAFE_RELEASE(m_pLoadTask);
    m_pLoadTask = pTask;
    m_pLoadTask->retain();
    return m_pLoadTask;
}

void SceneFight::completeTask()
{
    // Only a running task can end; a second completion, or one without a pending switch, is logged and dropped.
    if (!m_pLoadTask || !m_pLoadTask->isRunning()) {
        CCLog("SceneFight::completeTask: no start task is pending");
        return;
    }
    // The member is cleared before the task completes, so a getLoadTask call made during
    // completion stores its new task without this one being released twice. The local pointer
    // keeps the reference until the end.
    CCTask* pTask = m_pLoadTask;
    m_pLoadTask = nullptr;
    pTask->completeTask();
    pTask->release();
}

void SceneFight::loadGameScene()
{
    Singleton<ArmatureLoader>::instance()->setPathPrefix(skillSkinPath);
    CCArmatureDataManager* pManager = CCArmatureDataManager::sharedArmatureDataManager();
    for (const char* pszName : kSkillArmatures) pManager->addArmatureFileInfo(skillArmatureFile(pszName).c_str());
    // The names carry their own subfolder, so "anger/anger" becomes animationPath, "ui/",
    // "anger/anger" and the extension. ClipXXProgress later creates "anger" and "storage" by bare
    // name.
    for (const char* pszName : kInterfaceArmatures)
        pManager->addArmatureFileInfo((animationPath + kInterfaceArmatureFolder + pszName + ejExtension).c_str());
    cocos2d::CCLogDetail("SceneFight::loadScene");
}

void SceneFight::unloadGameScene()
{
    Sound::stopAll();
    Music::stop();
    CCArmatureDataManager* pManager = CCArmatureDataManager::sharedArmatureDataManager();
    for (const char* pszName : kSkillArmatures) pManager->removeArmatureFileInfo(skillArmatureFile(pszName).c_str());
}

void SceneFight::onDidEnter()
{
    UIController* pCtrl = Singleton<UIController>::instance();
    pCtrl->joinToRootNode(m_pContentNode);
    pCtrl->setInterFace(Singleton<UIFight>::instance());
}

void SceneFight::onDidExit()
{
    // The field is emptied while its content node is still joined to the UI root.
    Singleton<FightLayer>::instance()->unloadFightLayer();
    UIController* pCtrl = Singleton<UIController>::instance();
    pCtrl->changeControlModel(nullptr);
    pCtrl->setInterFace(nullptr);
    pCtrl->exitRootNode(m_pContentNode);
    CCTextureCache::sharedTextureCache()->dumpCachedTextureInfo();
}

#ifndef GAMELOADTASK_MODULELOADTASK_H
#define GAMELOADTASK_MODULELOADTASK_H

#include <vector>

#include "CoreShared/Cocos2dEx/BaseObjcet/CCTask.h"
#include "GameScene/IGameScene.h"

class IModule;

// The tasks a scene switch strings together. All but the game load task finish inside their
// start, so each moves the switch's set on by one step at once.

// Starts the modules and fetches their first data; done when the last reply is in. One per scene
// switch, owned by its references: the switch that runs it may outlive any other owner at exit.
class GameLoadTask : public CCTaskSet
{
public:
    static GameLoadTask* create();
    void startTaskAction() override;

private:
    // The modules whose first data the game waits for, in their order, made when first asked; the
    // composition root lists them.
    static std::vector<IModule*> firstDataModules();
    // Collects a module's first-data task, or loads it at once when it has none.
    void addModuleLoad(IModule* pModule);
};

// Loads the flagged boards of a scene that are not loaded yet.
class UIBoardLoaddTask : public CCTask
{
public:
    static UIBoardLoaddTask* create(const UIBoardMgrList& boards);
    bool init(const UIBoardMgrList& boards);
    void startTaskAction() override;

private:
    UIBoardMgrList m_boards;
};

// Unloads the flagged boards of a scene that are loaded.
class UIBoardUnLoaddTask : public CCTask
{
public:
    static UIBoardUnLoaddTask* create(const UIBoardMgrList& boards);
    bool init(const UIBoardMgrList& boards);
    void startTaskAction() override;

private:
    UIBoardMgrList m_boards;
};

// Empties the layout and skin caches and the engine's unused frames and textures.
class ClearResourceTask : public CCTask
{
public:
    static ClearResourceTask* create();
    void startTaskAction() override;
};

class SceneLoaddTask : public CCTask
{
public:
    static SceneLoaddTask* create(IGameScene* pScene);
    bool init(IGameScene* pScene);
    void startTaskAction() override;

private:
    IGameScene* m_pScene = nullptr;
};

class SceneUnLoaddTask : public CCTask
{
public:
    static SceneUnLoaddTask* create(IGameScene* pScene);
    bool init(IGameScene* pScene);
    void startTaskAction() override;

private:
    IGameScene* m_pScene = nullptr;
};

#endif

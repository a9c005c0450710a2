#ifndef TESTS_GOODS_EQUIPCTRLWORLD_H
#define TESTS_GOODS_EQUIPCTRLWORLD_H

#include <gtest/gtest.h>

#include "Common/Singleton.h"
#include "CoreController/UIController.h"
#include "GameModule/GameBackpack/BackpackManager.h"
#include "SharedModule/GameBackpack/BackpackModel.h"
#include "GameModule/GameBackpack/GridBackpack.h"
#include "GameModule/GameEquip/View/EquipCtrl.h"
#include "GameModule/GameEquip/View/EquipCtrlMainView.h"
#include "SharedModule/GameRole/RoleDataModel.h"
#include "GoodsWorld.h"
#include "SheetWorld.h"
#include "testing/Harness.h"
#include "support/BoardLooks.h"

// The enhancement window on a running stage with the shipped tables: the role (level 30) wears an Iron
// Sword; two Knight Swords and a Quick Ring lie in the backpack.
class EquipCtrlWorld : public ::testing::Test
{
protected:
    static constexpr long long kRoleId = 10001;

    EquipCtrlWorld()
    {
        goodstest::loadTables(m_harness);
        goodstest::openStage(m_harness);
        cocos2d::CCSpriteFrameCache* pFrames = cocos2d::CCSpriteFrameCache::sharedSpriteFrameCache();
        pFrames->addSpriteFramesWithFile("android/ui/Common/Common1.plist");
        pFrames->addSpriteFramesWithFile("android/ui/Common/Widgets0.plist");
        pFrames->addSpriteFramesWithFile("android/ui/EquipCtrl/EquipCtrl0.plist");
        testsupport::setOwnAttributes(
            {{RoleKey::kPlayerId, static_cast<int>(kRoleId)}, {RoleKey::kLevel, 30}});
        m_pMain = Singleton<BackpackManager>::instance()->getPackage(kPackageMain);
        // Two knight swords and a quick ring in the bag; the role wears an iron sword.
        m_pMain->updateBackpack(
            goodstest::backpackOf({goodstest::equipRecord(0, 30101, 41), goodstest::equipRecord(0, 30101, 42),
                                   goodstest::equipRecord(0, 30003, 43)}));
        Singleton<BackpackManager>::instance()->getPackage(kPackageDressed)->updateBackpack(
            goodstest::backpackOf({goodstest::equipRecord(3, 30001, 51, 1, 0, kRoleId, 0)}));
        m_pCtrl = Singleton<EquipCtrl>::instanceInit();
    }
    ~EquipCtrlWorld() override
    {
        Singleton<UIController>::instance()->closeAllBoard();
        m_harness.step(2);
        // As the main scene's unload does: the window lets its armature files go.
        if (m_pCtrl->isLoaded()) m_pCtrl->onSceneUnload();
        m_harness.drainPool();
    }

    EquipMo* piece(const char* pszKey) { return static_cast<EquipMo*>(m_pMain->getGoodsByKey(pszKey)); }
    EquipCtrlMainView* open(int nEnterType, EquipMo* pTarget = nullptr)
    {
        m_pCtrl->setTargetEquip(pTarget);
        m_pCtrl->setEnterType(nEnterType);
        m_pCtrl->pushUIBoard(false, nullptr, false, false);
        m_harness.advance(1.0);
        return m_pCtrl->getMainView();
    }
    void closeWindow()
    {
        Singleton<UIController>::instance()->closeUIBoard(m_pCtrl, true, true);
        m_harness.step(3);
    }
    bool shown(UIBoard* pBoard) { return testsupport::isBoardShown(pBoard); }

    cocos2d::testing::Harness m_harness;
    GridBackpack* m_pMain = nullptr;
    EquipCtrl* m_pCtrl = nullptr;
};

#endif

#include "HeroTestSupport.h"

#include "CCArray.h"
#include "CCLabelTTF.h"
#include "Common/Singleton.h"
#include "CoreController/GameController.h"
#include "CoreController/UIController.h"
#include "CoreData/KeyValue.h"
#include "CoreShared/Cocos2dEx/Nodes/CCAlignNode.h"
#include "GameModule/GameBackpack/BackpackManager.h"
#include "GameModule/GameBackpack/BackpackModel.h"
#include "GameModule/GameBackpack/GridBackpack.h"
#include "GameModule/GameMainUI/MainUITipManager.h"
#include "GameModule/GameRole/RoleDataModel.h"
#include "GameModule/GameRole/RoleManager.h"
#include "GameUI/CommonUI/TipNode.h"
#include "GameUI/CommonUI/TipsManager.h"

namespace herotest {

void setRole(std::initializer_list<std::pair<int, int>> values)
{
    RoleDataEntry* pRole = Singleton<RoleManager>::instance()->getHero();
    for (const auto& value : values)
        pRole->addKeyValue(KeyValue(KeyValue::IntKey(value.first), value.second));
}

void setRoleText(int nKey, const std::string& strValue)
{
    Singleton<RoleManager>::instance()->getHero()->addKeyValue(KeyValue(KeyValue::IntKey(nKey), strValue));
}

void holdItems(std::initializer_list<std::pair<int, int>> stacks)
{
    GridBackpack* pPackage = Singleton<BackpackManager>::instance()->getPackage(kPackageMain);
    pPackage->removeAllGoods();
    long long llId = 0;
    for (const auto& stack : stacks) {
        ItemMo* pItem = ItemMo::create(stack.first);
        pItem->setCount(stack.second);
        pItem->setId(++llId);
        pPackage->addGoods(pItem);
    }
}

std::string takeShownTip()
{
    TipNode* pNode = Singleton<UIController>::instance()->getTipNode();
    std::string strShown;
    if (pNode->isVisible()) {
        cocos2d::CCObject* pObject = nullptr;
        CCARRAY_FOREACH(pNode->getTipContent()->getChildren(), pObject)
        {
            auto* pLabel = dynamic_cast<cocos2d::CCLabelTTF*>(pObject);
            if (pLabel) strShown += pLabel->getString();
        }
    }
    pNode->stopTip();
    return strShown;
}

void destroySingletons()
{
    Singleton<TipsManager>::destroyInstance();
    Singleton<MainUITipManager>::destroyInstance();
    Singleton<BackpackManager>::destroyInstance();
    Singleton<RoleManager>::destroyInstance();
    Singleton<GameController>::destroyInstance();
    Singleton<UIController>::destroyInstance();
}
}  // namespace herotest

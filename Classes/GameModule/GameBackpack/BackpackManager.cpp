#include "GameModule/GameBackpack/BackpackManager.h"

#include "GameModule/GameBackpack/BackpackModel.h"
#include "GameModule/GameBackpack/GridBackpack.h"

BackpackManager::BackpackManager() : m_nCurrentPackageType(kPackageMain)
{
}

BackpackManager::~BackpackManager()
{
    for (auto& package : m_packages) package.second->release();
}

GridBackpack* BackpackManager::getPackage(int nPackageType)
{
    GridBackpack*& pPackage = m_packages[nPackageType];
    if (!pPackage) pPackage = new GridBackpack(nPackageType);
    return pPackage;
}

GridBackpack* BackpackManager::getCurrentPackage()
{
    return getPackage(m_nCurrentPackageType);
}

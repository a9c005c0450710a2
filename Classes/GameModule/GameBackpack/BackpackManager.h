#ifndef GAMEMODULE_GAMEBACKPACK_BACKPACKMANAGER_H
#define GAMEMODULE_GAMEBACKPACK_BACKPACKMANAGER_H

#include <map>

#include "Common/CommonImp.h"

class GridBackpack;

// The packages module. Filling its packages from the server and its first-data task come with the items
// feature; until then it holds the packages and knows which one the backpack shows.
class BackpackManager : public IModule
{
public:
    BackpackManager();
    ~BackpackManager();
    BackpackManager(const BackpackManager&) = delete;
    BackpackManager& operator=(const BackpackManager&) = delete;

    std::string getModuleName() override { return "BackpackManager"; }

    // The package of that type, made empty on first ask.
    GridBackpack* getPackage(int nPackageType);
    // The package the backpack shows: the main backpack until another is chosen.
    GridBackpack* getCurrentPackage();
    int getCurrentPackgetType() const { return m_nCurrentPackageType; }
    void setCurrentPackgetType(int nPackageType) { m_nCurrentPackageType = nPackageType; }
    // Whether goods of the main backpack carry the new flag; none does before the items feature fills
    // the packages.
    bool checkHaveNewGoods() const { return false; }

private:
    std::map<int, GridBackpack*> m_packages;
    int m_nCurrentPackageType;
};

#endif

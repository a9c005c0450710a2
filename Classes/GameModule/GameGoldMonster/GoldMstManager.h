#ifndef GAMEMODULE_GAMEGOLDMONSTER_GOLDMSTMANAGER_H
#define GAMEMODULE_GAMEGOLDMONSTER_GOLDMSTMANAGER_H

#include "Common/CommonImp.h"

// The gold-monster module. Its state and its load task come with the towers feature; until then it loads nothing.
class GoldMstManager : public IModule
{
public:
    std::string getModuleName() override { return "GoldMstManager"; }
};

#endif

#ifndef GAMEMODULE_GAMEBACKPACK_BACKPACKMANAGER_H
#define GAMEMODULE_GAMEBACKPACK_BACKPACKMANAGER_H

#include "Common/CommonImp.h"

// The packages module. Its packages and its first-data task come with the items feature; until then it loads nothing.
class BackpackManager : public IModule
{
public:
    std::string getModuleName() override { return "BackpackManager"; }
};

#endif

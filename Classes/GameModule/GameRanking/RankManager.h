#ifndef GAMEMODULE_GAMERANKING_RANKMANAGER_H
#define GAMEMODULE_GAMERANKING_RANKMANAGER_H

#include "Common/CommonImp.h"

// The ranking module. Its four lists come with the ranking feature; for now it keeps where the ranking
// board was entered from.
class RankManager : public IModule
{
public:
    std::string getModuleName() override { return "RankManager"; }

    virtual int getRankEnter() const { return m_nRankEnter; }
    virtual void setRankEnter(int nEnter) { m_nRankEnter = nEnter; }

private:
    int m_nRankEnter = 0;
};

#endif

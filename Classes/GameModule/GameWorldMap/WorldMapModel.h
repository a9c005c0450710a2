#ifndef GAMEMODULE_GAMEWORLDMAP_WORLDMAPMODEL_H
#define GAMEMODULE_GAMEWORLDMAP_WORLDMAPMODEL_H

#include <string>

#include "CCObject.h"
#include "CSJsonValue.h"

// A row of "MapStarRewardsDropConfig": one entry of an area's star chest, pointing into
// "NewRewardConfig".
class MapStarRewardsDropVo : public cocos2d::CCObject
{
public:
    explicit MapStarRewardsDropVo(const CSJson::Value& row);

    virtual int getId() const { return m_nId; }
    virtual int getRewardId() const { return m_nRewardId; }
    // The count as decimal text.
    virtual std::string getNum() const { return m_strNum; }

private:
    int m_nId;
    int m_nRewardId;
    std::string m_strNum;
};

// Registers the record classes of the map star drops with the record factory.
void registerWorldMapRecordClasses();

#endif

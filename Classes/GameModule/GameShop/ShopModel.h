#ifndef GAMEMODULE_GAMESHOP_SHOPMODEL_H
#define GAMEMODULE_GAMESHOP_SHOPMODEL_H

#include <string>

#include "CCObject.h"
#include "GameData/RecordRow.h"

// A row of "NewRewardConfig": the kind of a reward and its detail, a base id or a base id and a star
// level joined by "_".
class RewardNewBaseVo : public cocos2d::CCObject
{
public:
    explicit RewardNewBaseVo(const RecordRow& row);

    virtual int getId() const { return m_nId; }
    virtual int getRewardType() const { return m_nRewardType; }
    virtual std::string getDetail() const { return m_strDetail; }

private:
    int m_nId;
    int m_nRewardType;
    std::string m_strDetail;
};

// Registers the record classes of the rewards with the record factory.
void registerShopRecordClasses();

#endif

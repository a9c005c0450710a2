#ifndef GAMEMODULE_GAMEOTHERPLAYER_VIEW_VIEWEDQUALITY_H
#define GAMEMODULE_GAMEOTHERPLAYER_VIEW_VIEWEDQUALITY_H

#include <string>

#include "cocos2d.h"

class QualityUpgradeClientVo;

// The quality of a unit of the viewed player as the profile pages show it. The identity comes from
// another player's data, so an identity without a record is logged and shown as quality 0.
class ViewedQuality
{
public:
    ViewedQuality(int nQualityIdentity, const char* pszWhose);

    // 0 without a record.
    int getQuality() const;
    // The name followed by "+" and the quality's rise when it rose at least once.
    std::string nameWithRise(const std::string& strName) const;
    cocos2d::ccColor3B getColor() const;

private:
    QualityUpgradeClientVo* m_pRecord;
};

#endif

#ifndef GAMEUI_COMPONENT_HEADCOMPONLY_H
#define GAMEUI_COMPONENT_HEADCOMPONLY_H

#include "GameUI/Component/HeadCompBase.h"

// A pet achievement head that follows only its stars.
class HeadCompOnlyStar : public HeadCompBase
{
public:
    CREATE_FUNC(HeadCompOnlyStar);
    bool init() override;
    // Sets only the star row.
    void setHeadDetail(HeadIconData* pData) override;
    virtual void setHeadStar(int nCount);
    virtual void createExtendsComps();
};

// A pet achievement head that shows a head and a quality, with neither stars nor top-quality mark.
class HeadCompOnlyQuality : public HeadCompBase
{
public:
    CREATE_FUNC(HeadCompOnlyQuality);
    bool init() override;
    virtual void setHeadQuality(int nHeadId, int nQuality);
    virtual void createExtendsComps();
};

#endif

#ifndef GAMEUI_COMPONENT_HEADCOMPFORMAT_H
#define GAMEUI_COMPONENT_HEADCOMPFORMAT_H

#include "GameUI/Component/HeadCompBase.h"
#include "GameUI/Component/HeadCompParts.h"

class SpeedFlagComp;

// A head on a formation grid and while dragged: the speed-order badge, hidden for no order.
class HeadCompFormat : public HeadCompBase
{
public:
    HeadCompFormat() : m_pSpeedFlag(nullptr) {}
    CREATE_FUNC(HeadCompFormat);
    bool init() override;
    void setHeadDetail(HeadIconData* pData) override;
    virtual void createExtendsComps();

    SpeedFlagComp* getSpeedFlag() const { return m_pSpeedFlag; }

protected:
    // The head and its stars face the other side; the stars run leftwards from 0.8 of the width.
    void mirror();

    SpeedFlagComp* m_pSpeedFlag;
};

// An enemy's formation head: mirrored.
class HeadCompFormatEnemy : public HeadCompFormat
{
public:
    CREATE_FUNC(HeadCompFormatEnemy);
    bool init() override;
};

// The equipment tower's formation head: hit points and a dead cover besides the speed badge.
class HeadCompFormatWithHp : public HeadCompFormat
{
public:
    CREATE_FUNC(HeadCompFormatWithHp);
    void setHeadDetail(HeadIconData* pData) override;
    void createExtendsComps() override;

    const HeadCompParts::HpBar& getHpBar() const { return m_hpBar; }

private:
    HeadCompParts::HpBar m_hpBar;
};

// The equipment tower's enemy head: mirrored.
class HeadCompFormatEnemyWithHp : public HeadCompFormatWithHp
{
public:
    CREATE_FUNC(HeadCompFormatEnemyWithHp);
    bool init() override;
};

#endif

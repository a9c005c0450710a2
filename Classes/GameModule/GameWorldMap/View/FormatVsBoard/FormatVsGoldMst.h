#ifndef GAMEMODULE_GAMEWORLDMAP_VIEW_FORMATVSBOARD_FORMATVSGOLDMST_H
#define GAMEMODULE_GAMEWORLDMAP_VIEW_FORMATVSBOARD_FORMATVSGOLDMST_H

#include <string>

#include "CoreNetwork/Protocol/GoldMstProtocol.h"
#include "GameUI/SharedViews/Formation/SiteFormatComponent.h"
#include "CoreShared/Cocos2dEx/Utils/NodeCreate.h"

// The editor against one evil monster of the gold-monster feature. Its fight button starts nothing: the
// evil-monster screen that opened it owns the raid, and keeps the damage rate and the monster here.
class FormatVsGoldMst : public SiteFormatComponent
{
public:
    static FormatVsGoldMst* create() { return createKept(new FormatVsGoldMst()); }

    void onBtnFightClick() override;

    virtual int getDamageRate() const { return m_nDamageRate; }
    virtual void setDamageRate(int nRate) { m_nDamageRate = nRate; }
    virtual const GoldMstProtocol::EvilMstVO& getFightEvilMstVo() const { return m_evilMst; }
    virtual void setFightEvilMstVo(const GoldMstProtocol::EvilMstVO& evilMst) { m_evilMst = evilMst; }

    // The monster alone on its site ("site_monster"); raids cost no stamina.
    void setFormatDetailStr(const std::string& strFormat);

private:
    int m_nDamageRate = 0;
    GoldMstProtocol::EvilMstVO m_evilMst;
};

#endif

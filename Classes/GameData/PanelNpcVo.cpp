/*
 * Gives access to the shared table of panel figures and looks one up by panel id, logging a miss.
 */
#include "GameData/PanelNpcVo.h"

#include "CCConsole.h"
#include "GameData/TableNames.h"

PanelNpcTable* PanelNpcTable::sharedTable()
{
    return sharedTableNamed(PanelNpcConfig);
}

PanelNpcVo* PanelNpcTable::indexPncVoByBaseId(int nPanelId)
{
    PanelNpcVo* pVo = recordOfId(nPanelId);
    if (!pVo) cocos2d::CCLog("table = %s id = %d: no panel figure", PanelNpcConfig, nPanelId);
    return pVo;
}

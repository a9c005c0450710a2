#include "GameModule/GameArena/View/ArenaFormatPetListComp.h"

#include "Common/Singleton.h"
#include "GameModule/GameArena/View/DefenceFormatPetHead.h"
#include "GameModule/GameArena/View/DefenseFormatComponent.h"
#include "GameModule/GameTeam/FormationElementVo.h"
#include "GameModule/GameTeam/FormationManager.h"
#include "GameModule/GameTeam/PetEnlistManager.h"

void ArenaFormatPetListComp::updateSelectState()
{
    if (m_pCurPage && m_pDefenseFormat)
        m_pCurPage->updateSelectPet(m_pDefenseFormat->getTargetId(), m_pDefenseFormat->getTargetType(),
                                    m_pDefenseFormat->getMstKingId());
}

FormatPetPage* ArenaFormatPetListComp::createPetPage()
{
    return DefenceFormatPetPage::create();
}

ISelectPageGridEvent* ArenaFormatPetListComp::pageDelegate() const
{
    return m_pDefenseFormat;
}

FormationElementVo* ArenaFormatPetListComp::markedFormation() const
{
    return Singleton<FormationManager>::instance()->getDefenseFormationVo();
}

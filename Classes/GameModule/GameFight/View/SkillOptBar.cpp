#include "GameModule/GameFight/View/SkillOptBar.h"

SkillOptBar* SkillOptBar::create()
{
    SkillOptBar* pBar = new SkillOptBar();
    pBar->init();
    pBar->autorelease();
    return pBar;
}

void SkillOptBar::addSkillButton(int nSkillId)
{
    m_skillButtons.insert(std::make_pair(nSkillId, SkillButtonState()));
}

void SkillOptBar::lockSkillButton()
{
    for (auto& entry : m_skillButtons) entry.second.m_bLocked = true;
}

void SkillOptBar::unlockAllSkillButton()
{
    for (auto& entry : m_skillButtons) entry.second.m_bLocked = false;
}

void SkillOptBar::setCD(int nSkillId, short nRounds)
{
    auto it = m_skillButtons.find(nSkillId);
    if (it == m_skillButtons.end()) return;
    it->second.m_fCD = nRounds < 0 ? 0.0f : static_cast<float>(nRounds);
    onCDSchedule(it->second, 0.0f);
}

void SkillOptBar::reduceCD(int nRounds)
{
    for (auto& entry : m_skillButtons) {
        SkillButtonState& button = entry.second;
        if (!button.m_bCooling) continue;
        if (button.m_fCD < 0.0f) button.m_fCD = 0.0f;
        onCDSchedule(button, static_cast<float>(nRounds));
    }
}

const SkillOptBar::SkillButtonState* SkillOptBar::getSkillButton(int nSkillId) const
{
    auto it = m_skillButtons.find(nSkillId);
    return it == m_skillButtons.end() ? nullptr : &it->second;
}

void SkillOptBar::onCDSchedule(SkillButtonState& button, float fRounds)
{
    button.m_fCD -= fRounds;
    button.m_bCooling = button.m_fCD > 0.0f;
}

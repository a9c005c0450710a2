#ifndef GAMEMODULE_GAMEFIGHT_VIEW_SKILLNAMEBAR_H
#define GAMEMODULE_GAMEFIGHT_VIEW_SKILLNAMEBAR_H

#include <string>

#include "GameUI/CocoStudioUI/CCAutoUILayer.h"
#include "cocos-ext.h"

class FightSite;

// The banner that slides in on the caster's side when a unit casts a skill: the caster's head and the
// skill's name on the "skillsprompt_start" armature, mirrored on the right. It plays its entry, then its
// exit, tells the HUD it has played out and removes itself, once.
class SkillNameBar : public CCAutoUILayer
{
public:
    // Null, with a log line, for a caster whose unit type has no head table (no banner then).
    static SkillNameBar* create(FightSite* pSite, int nSkillId, bool bRight);
    ~SkillNameBar() override;

    virtual bool init() override;
    void onEnter() override;

    // Starts the exit now unless it has started already.
    void forceExit();
    void endCallback(cocos2d::extension::CCArmature* pArmature, cocos2d::extension::MovementEventType eType,
                     const char* pszMovement);

    cocos2d::extension::CCArmature* getArmature() const { return m_pArmature; }
    cocos2d::ui::Label* getNameLabel() const { return m_pLabel; }
    // The head or emblem on the banner; null when it shows none.
    cocos2d::CCSprite* getHeadSprite() const { return m_pHead; }
    FightSite* getSite() const { return m_pSite; }
    int getSkillId() const { return m_nSkillId; }
    bool isRemoved() const { return m_bRemoved; }

    static constexpr int kEntryTag = 1;
    static constexpr int kExitTag = 2;

protected:
    SkillNameBar() = default;
    // The layout, the armature and its two bones; false when one is missing.
    bool initBanner();
    // The name in the banner's colour, read the right way round on a mirrored banner.
    void setNameText(const std::string& strName);
    void setHeadSprite(cocos2d::CCSprite* pSprite);
    // The caster's head picture; "" (logged) when there is none to show.
    std::string casterHeadIcon(int nType) const;

    cocos2d::extension::CCArmature* m_pArmature = nullptr;
    cocos2d::ui::Widget* m_pWidgetSkillName = nullptr;
    cocos2d::ui::Label* m_pLabel = nullptr;
    cocos2d::CCSprite* m_pHead = nullptr;
    FightSite* m_pSite = nullptr;
    int m_nSkillId = 0;
    bool m_bRight = false;
    bool m_bRemoved = false;
};

// The banner of a pet combination: the combination's emblem and name.
class CombinaBar : public SkillNameBar
{
public:
    static CombinaBar* create(int nCombinaId, bool bRight);
    bool init() override;

private:
    CombinaBar() = default;
    int m_nCombinaId = 0;
};

#endif

#ifndef GAMEMODULE_GAMEFIGHT_VIEW_SKILLBUTTON_H
#define GAMEMODULE_GAMEFIGHT_VIEW_SKILLBUTTON_H

#include "GameUI/CocoStudioUI/CCWidgetLayer.h"
#include "GameUI/RichText/CCSymbolParser.h"
#include "cocos-fwd.h"

// The description box over a pressed skill button: the king skill's rich text in the layout's text panel.
class SkillButtonDesc : public CCWidgetLayer
{
public:
    static SkillButtonDesc* create();

    // A skill without a description row shows none, with a log line.
    void setDescText(int nSkillId);
    // Which enemy sites the shown skill marks (FightManager::SkillAttackSiteType).
    int getAttackSiteType() const { return m_nAttackSiteType; }
    cocos2d::CCNode* getTextNode() const { return m_pTextNode; }

    static constexpr int kTextWidth = 350;

private:
    cocos2d::ui::Widget* m_pPanellb = nullptr;
    int m_nAttackSiteType = 0;
    cocos2d::CCNode* m_pTextNode = nullptr;
    CCSymbolParser m_symbolParser;
};

// One skill of the king on the skill bar: the icon in its frame, with the lock mask, the cool-down
// overlay and rounds left, the highlight and the description while it is pressed.
class SkillButton : public cocos2d::CCNode
{
public:
    // Null, with a log line, for a skill id without a skill row. The fourth button and later ones carry
    // the main frame.
    static SkillButton* create(const std::string& strEntry, int nIndex);
    // A button of that skill with that icon name ("" for none).
    static SkillButton* create(int nSkillId, const std::string& strIcon, int nIndex);

    int getSkillId() const { return m_nSkillId; }
    float getCD() const { return m_fCD; }
    void setCD(float fRounds) { m_fCD = fRounds; }
    bool isCooling() const { return m_bCooling; }
    bool isLocked() const { return m_bLocked; }

    // Chosen this round, or the king is down.
    void lock();
    void unlock();
    // Back to a fresh button: no lock, no cool-down, no highlight.
    void reset();
    // Starts a cool-down of so many rounds; none for a number not above 0.
    void startCD(float fRounds);
    // The lock mask shows exactly while locked; nothing else.
    void updateState();
    // Counts the cool-down down by dt rounds.
    void onCDSchedule(float dt);
    // The description and the marks of the sites the skill would hit.
    void highLightState();
    void normalState();
    bool isHighlighted() const;

    cocos2d::CCSprite* getIcon() const { return m_pIcon; }
    cocos2d::CCSprite* getFrame() const { return m_pFrame; }
    cocos2d::CCSprite* getHighlight() const { return m_pHighlight; }
    cocos2d::CCSprite* getLockMask() const { return m_pLockMask; }
    cocos2d::CCSprite* getCDMask() const { return m_pCDMask; }
    cocos2d::CCLabelTTF* getCDLabel() const { return m_pCDLabel; }
    SkillButtonDesc* getDesc() const { return m_pDesc; }

private:
    SkillButton() = default;
    bool init(int nSkillId, const std::string& strIcon, int nIndex);
    void hideMarks();

    int m_nSkillId = 0;
    float m_fCD = 0;
    bool m_bCooling = false;
    bool m_bLocked = false;
    cocos2d::CCSprite* m_pFrame = nullptr;
    cocos2d::CCSprite* m_pIcon = nullptr;
    cocos2d::CCSprite* m_pHighlight = nullptr;
    cocos2d::CCSprite* m_pLockMask = nullptr;
    cocos2d::CCSprite* m_pCDMask = nullptr;
    cocos2d::CCProgressTimer* m_pCDProgress = nullptr;
    cocos2d::CCLabelTTF* m_pCDLabel = nullptr;
    SkillButtonDesc* m_pDesc = nullptr;
};

#endif

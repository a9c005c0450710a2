#ifndef GAMEUI_SHAREDVIEWS_SKILLSHORTTIPBOARD_H
#define GAMEUI_SHAREDVIEWS_SKILLSHORTTIPBOARD_H

#include <string>
#include <vector>

#include "CoreShared/Cocos2dEx/Utils/RectTouchCheck.h"
#include "GameUI/CocoStudioUI/WidgetTable.h"
#include "GameUI/CommonUI/TipPanel.h"
#include "cocos-fwd.h"
#include "CoreShared/Cocos2dEx/Utils/NodeCreate.h"

class TeamHeadsVo;

class NodeTouchCheck;
class SkillBaseVo;
class SkillDetailComponent;
class TeamPlayerSkill;

// A small pop-up with a unit's name, its skills as a row of icons and the detail of the selected one:
// the player's monster king (type 0), an owned pet (2) or a monster (4). The caller sets the unit and
// pushes the board; every opening reads the rest again. A tap outside the frame closes it.
class SkillShortTipBoard : public TipPanel, public IRectTouchCheckEvent
{
public:
    SkillShortTipBoard();
    ~SkillShortTipBoard() override;

    static SkillShortTipBoard* create() { return createKept(new SkillShortTipBoard()); }
    bool init() override;
    void initPanel() override;
    void onOpen() override;
    void onClose() override;

    virtual int getTargetType() const { return m_nTargetType; }
    virtual void setTargetType(int nType) { m_nTargetType = nType; }
    virtual int getPetBaseId() const { return m_nPetBaseId; }
    virtual void setPetBaseId(int nBaseId) { m_nPetBaseId = nBaseId; }
    virtual int getMonsterId() const { return m_nMonsterId; }
    virtual void setMonsterId(int nMonsterId) { m_nMonsterId = nMonsterId; }
    virtual int getMstKingId() const { return m_nMstKingId; }
    virtual void setMstKingId(int nKingId) { m_nMstKingId = nKingId; }
    // Shows the skills of an editor list's head: the king's (its collect count holds the king id) or a pet's.
    void showForTeamHead(TeamHeadsVo* pHead);
    void onTouchCheck(RectTouchCheck* pCheck, bool bInside, const cocos2d::CCPoint& location) override;
    void onTouchEnd(RectTouchCheck* pCheck, bool bInside, const cocos2d::CCPoint& location) override;
    virtual void updatePetSkillDetail();

    // Shows the name in the colour of the quality grade.
    void showName(const std::string& strName, int nQuality);
    // Rebuilds the row from a skill text ("id_..." entries joined by "|"); an empty text shows the
    // no-skill line and an empty row.
    void updateSkillVector(const std::string& strSkills);
    void showSkillList(const std::vector<int>& skillIds);
    void onClickSkill(SkillBaseVo* pSkill);

    const std::vector<TeamPlayerSkill*>& getSkillIcons() const { return m_skills; }
    TeamPlayerSkill* getSelectedSkill() const { return m_pSelectSkill; }
    SkillDetailComponent* getSkillDetail() const { return m_pSkillDetail; }
    cocos2d::ui::Label* getPetNameLabel() const { return m_pLbPetName; }

    // The name shown after a unit's quality step: "Name+2", the bare name for step 0.
    static std::string nameWithUpgrade(const std::string& strName, int nUpgradeCount);

protected:
    void clearSkillRow();
    // Name, skill text and quality grade of the monster of the monster id; untouched without its row.
    void readMonster(std::string& strName, std::string& strSkills, int& nQuality) const;

    int m_nTargetType;
    int m_nPetBaseId;
    int m_nMonsterId;
    int m_nMstKingId;
    WIDGET_TABLE((Label, m_pLbPetName, "lb_pet_name"),
                 (Label, m_pLbSkillName, "lb_skill_name"),
                 (Widget, m_pBoxSkills, "box_skills"),
                 (Widget, m_pBoxContent, "box_content"),
                 (Widget, m_pBoxSkillName, "box_skill_name"),
                 (Widget, m_pBoxNodeRect, "box_node_rect"))
    SkillDetailComponent* m_pSkillDetail;
    NodeTouchCheck* m_pTouchCheck;
    std::vector<TeamPlayerSkill*> m_skills;
    TeamPlayerSkill* m_pSelectSkill;
    bool m_bTouchSeen;
};

// The same tip for a unit of another player's formation: qualities come from the unit's quality
// identity, and a king's name is asked from the server.
class SkillShortTipBoardOther : public SkillShortTipBoard
{
public:
    SkillShortTipBoardOther();

    virtual int getQualityId() const { return m_nQualityId; }
    virtual void setQualityId(int nQualityId) { m_nQualityId = nQualityId; }
    virtual long long getFriendId() const { return m_llFriendId; }
    virtual void setFriendId(long long llFriendId) { m_llFriendId = llFriendId; }
    void updatePetSkillDetail() override;

private:
    // Asks the other player's name; a reply to an older ask is ignored.
    void requestKingName(int nUpgradeCount);

    int m_nQualityId;
    long long m_llFriendId;
    int m_nNameRequest;
};

#endif

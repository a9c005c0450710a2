#ifndef GAMEGUIDER_GUIDERSTEP_H
#define GAMEGUIDER_GUIDERSTEP_H

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "CCGeometry.h"
#include "GameGuider/GuiderAbstract.h"
#include "cocos-fwd.h"

class CCWidgetLayer;
class GuiderTapWait;
class GuiderTargetFollow;
class TouchRestrictBox;
class UIBoard;

// One NPC dialogue of a step.
struct DialogueSrc
{
    // The dialogue layout file.
    std::string layout;
    // The layout's UI action that brings the dialogue in.
    std::string action;
    // The text, copied from the GuideConfig record when the script is built.
    std::string dialogue;
    // The GuideConfig id in decimal; it gives the NPC picture and name when the dialogue shows.
    std::string configId;
};

// The movement of the finger armature a step plays at its target; kNoFinger: no finger and no restriction.
typedef int FinigerDirection;
const FinigerDirection kNoFinger = -1;

// One instruction of the tutorial. On its start event it shows its NPC dialogues one after another, each
// advanced by a tap; then it dims the screen but for a hole over the target (the node of the start event),
// lays the finger on it and lets only touches inside the target through, until its end event. Everything
// it shows sits on the board controller's guide layer and goes at unload.
class GuiderStep : public GuiderTrigger
{
public:
    // The dialogue layout and the finger armature, under the ui and animation folders.
    static const char* const kDialogueLayout;
    static const char* const kFingerArmatureFile;
    static const char* const kFingerArmature;
    // The folder of the NPC pictures; a picture name never leaves it.
    static const char* const kNpcFolder;
    // The finger movement of a formation step at that progress for the monster king's job; -1 keeps the
    // step's own direction.
    typedef std::function<int(int nProgress)> FormationFinger;
    static void setFormationFinger(FormationFinger finger);

    GuiderStep();
    ~GuiderStep() override;

    void doLoad() override;
    void unload() override;
    void onTriggerStart(const char* pszName, cocos2d::CCObject* pObject, void* pData) override;
    // A live step keeps the node of a later posting of its start name: a screen pushed over the first one
    // posts it again from its own copy of the widget, and the finger goes there when the first has left.
    void postNotification(const char* pszName, cocos2d::CCObject* pObject, void* pData) override;

    // The picture file of a GuideConfig image text: its first non-empty piece between "_"; empty (logged)
    // when there is none or it would reach outside the NPC folder.
    static std::string npcPictureFile(const std::string& strImage);

    // For tests and the guide's own checks.
    bool isWaitingForTap() const { return m_bWaitingTap; }
    CCWidgetLayer* getShownLayer() const { return m_pShownLayer; }
    cocos2d::CCClippingNode* getClippingNode() const { return m_pClipper; }
    cocos2d::CCDrawNode* getStencil() const { return m_pStencil; }
    cocos2d::extension::CCArmature* getFinger() const { return m_pFinger; }
    TouchRestrictBox* getRestrictBox() const { return m_pRestrictBox; }
    std::size_t getLoadedLayoutCount() const { return m_layers.size(); }
    // Called by the tap wait when its touch ends.
    void onDialogueTapped();
    // Called each frame while the restriction stands: moves hole, finger and restriction with the target,
    // and lets go once the target has stayed hidden or disabled for kLetGoSeconds.
    void followTarget(float fDelta);
    // How long a target may stay hidden or disabled under the restriction before the step lets go: a panel
    // may show or enable its button once its list has come from the server and its entry has played.
    static const float kLetGoSeconds;
    // Why the target cannot take a press ("missing", "gone from its screen", "hidden", "disabled"), empty
    // when it can. A target that is no button marks where its control stands: only what holds it counts,
    // and, when its screen marked it (GuideMark), the control under it ("over no control", "over widget
    // \"btn_summon\", which is disabled").
    static std::string unpressable(cocos2d::CCNode* pTarget);
    // Whether a target unpressable for that reason may take a press later: a control that is there but
    // disabled (gold or stones short, a reply due) or a screen that left and may open again; a target
    // missing, hidden or over no control is nothing the player can come back to.
    static bool mayComeBack(const std::string& strWhy);
    // The start event's object cannot take a press now (unpressable).
    std::string whyNotPressable(cocos2d::CCObject* pObject) const override;
    // The widget that holds the target, by name, for the log.
    static std::string describeTarget(cocos2d::CCNode* pTarget);
    // The top board, when the board that holds the target lies under it (the board controller disables
    // the boards below the top one) and no board above shows the target's control again where it stands;
    // null when the target is not covered.
    static UIBoard* boardOver(cocos2d::CCNode* pTarget);
    // The board by its layout file, for the log.
    static std::string describeBoard(UIBoard* pBoard);
    // Whether the live step stands aside for a board over its target: no dim, no finger, no restriction,
    // until that board goes and the step comes back on its target.
    bool isStandingAside() const { return m_bStandingAside; }

    // A round hole over the target (the default) or one of the target's rectangle.
    void setShowCirle(bool bShow) { m_bShowCircle = bShow; }
    bool isShowCircle() const { return m_bShowCircle; }
    // The finger follows the monster king's job at the formation steps of the guide.
    void setFormationSpecial(bool bSpecial) { m_bFormationSpecial = m_bFormationScripted = bSpecial; }
    bool isFormationSpecial() const { return m_bFormationSpecial; }

    void setFingerDirection(FinigerDirection nDirection) { m_nFingerDirection = nDirection; }
    FinigerDirection getFingerDirection() const { return m_nFingerDirection; }
    void addDialogue(const DialogueSrc& dialogue) { m_dialogues.push_back(dialogue); }
    const std::vector<DialogueSrc>& getDialogues() const { return m_dialogues; }

private:
    void addWidgerLayer(const std::string& strLayout);
    void showWidgetLayer(CCWidgetLayer* pLayer);
    void playNextDialogure();
    void onDialogurePlayDone();
    void playClickRestrict();
    void fillDialogue(CCWidgetLayer* pLayer, const DialogueSrc& dialogue);
    // The finger movement at the target.
    int fingerMovement(bool& bAtTarget) const;
    void stopWaitingForTap();
    // Puts the hole, the finger and the restriction on the target where it stands now.
    void placeAtTarget();
    // At a drag step whose screen names the unit to move: runs the finger from that unit to the marked
    // place as they stand now; false (the finger left to its own movement) otherwise.
    bool placeFingerOnDrag();
    void stopFollowing();
    // A board came over the target: the finger, the dim and the restriction go, the guide's lock is
    // released, and the step waits (following) for the board to go; its let-go wait does not count.
    void standAside(UIBoard* pCover);
    // The board over the target has gone: the dim, the finger and the restriction come back on it.
    void comeBack();
    // The group and step, when this is the active group's live step, else the start name; for the log.
    std::string describeSelf() const;

    FinigerDirection m_nFingerDirection = kNoFinger;
    std::vector<DialogueSrc> m_dialogues;
    bool m_bShowCircle = true;
    bool m_bFormationSpecial = false;
    // What the script set: a step offered again after it let go follows the king's job again.
    bool m_bFormationScripted = false;

    TouchRestrictBox* m_pRestrictBox = nullptr;
    CCWidgetLayer* m_pShownLayer = nullptr;
    cocos2d::extension::CCArmature* m_pFinger = nullptr;
    // The ends of the finger's drag as last run, in the finger's parent's space.
    cocos2d::CCPoint m_dragFrom;
    cocos2d::CCPoint m_dragTo;
    bool m_bDragging = false;
    // Loaded dialogue layers by layout, retained.
    std::map<std::string, CCWidgetLayer*> m_layers;
    std::size_t m_nDialogueIndex = 0;
    // The nodes the step puts on the guide layer are retained: the layer may go before the step.
    cocos2d::CCLayerColor* m_pDimLayer = nullptr;
    cocos2d::CCClippingNode* m_pClipper = nullptr;
    cocos2d::CCDrawNode* m_pStencil = nullptr;
    // The node of the start event, retained until unload: its screen may go during the dialogues.
    cocos2d::CCNode* m_pTarget = nullptr;
    // The node of the start name posted again while the step was live, retained until unload.
    cocos2d::CCNode* m_pLaterTarget = nullptr;
    // The restriction was due while the target was out of its scene.
    bool m_bTargetLost = false;
    GuiderTapWait* m_pTapWait = nullptr;
    bool m_bWaitingTap = false;
    GuiderTargetFollow* m_pFollow = nullptr;
    bool m_bFollowing = false;
    bool m_bStandingAside = false;
    // The target's world rectangle where the step last put the restriction.
    cocos2d::CCRect m_targetRect;
    // How long the target has been hidden or disabled under the restriction.
    float m_fUnpressableTime = 0.0f;
    // Lets a dialogue action that ends after the step is gone find it gone.
    std::shared_ptr<bool> m_pAlive = std::make_shared<bool>(true);
};

#endif

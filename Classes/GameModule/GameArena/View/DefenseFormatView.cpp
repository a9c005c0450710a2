/*
 * Frames the defence editor as a board and decides what happens to unsaved changes when it closes.
 * The editor is built once, put into the content box on each opening and taken out on closing; the
 * board keeps its own reference, so the changed flag outlives a closing. The return button asks
 * first when that flag is set, and the answer comes back through onArenaAlert. Role events refresh
 * the honour and the editor, and the save event clears the flag.
 */
#include "GameModule/GameArena/View/DefenseFormatView.h"

#include <string>

#include "Common/Common.h"
#include "Common/Singleton.h"
#include "CoreController/UIController.h"
#include "GameData/LanguageManager.h"
#include "GameModule/GameArena/View/DefenseFormatComponent.h"
#include "SharedModule/GameRole/RoleDataModel.h"
#include "SharedModule/GameRole/RoleManager.h"
#include "GameModule/GameTeam/FormationElementVo.h"
#include "GameModule/GameTeam/FormationManager.h"
#include "GameUI/CocoStudioUI/CCAutoUILayer.h"
#include "GameUI/CocoStudioUI/WidgetBinding.h"
#include "GameUI/CommonUI/BoardWidgets.h"
#include "GameUI/Component/GameResBar.h"
#include "UILabel.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

namespace {
const char* const kModuleName = "defenseFormat";
const float kResBarX = 170;
}  // namespace

bool DefenseFormatView::init()
{
    // initPanel returns nothing, so success is carried by m_bBuilt, which stays false on each
    // early return.
    if (!CCNode::init()) return false;
    initPanel();
    return m_bBuilt;
}

void DefenseFormatView::initPanel()
{
    TipPanel::initPanel();
    m_pLayer = CCAutoUILayer::create(("ArenaFormat/FormatViewDepense" + ejExtension).c_str(), this,
                                     initbuttoneventselector(DefenseFormatView::initButtonEvents));
    if (!m_pLayer) return;
    // The board holds its own reference to the layer, besides whatever setWidgetLayer does with
    // it.
    m_pLayer->retain();
    setWidgetLayer(m_pLayer);
    Widget* pRoot = m_pLayer->getRootUIWidget();
    const bool bBound = bindWidgets(pRoot, {{"box_res_challenge", m_pBoxResPanel},
                                            {"box_content_parent", m_pBoxContentParent},
                                            {"Label_Honor", m_pLabelHonor}});
    if (!bBound) return;
    m_pResBar = GameResBar::create(ResBarBoxes().gold().crystal());
    m_pResBar->setAnchorPoint(ccp(0, 0));
    m_pResBar->setPosition(ccp(kResBarX, 0));
    m_pBoxResPanel->addNode(m_pResBar);
    // The reference from new is kept in m_pEditor. If the editor fails to build, it is given back
    // at once and m_pEditor is not set.
    DefenseFormatComponent* pEditor = new DefenseFormatComponent();
    if (!pEditor->init()) {
        CCLog("DefenseFormatView: the defence editor did not build");
        pEditor->release();
        return;
    }
    m_pEditor = pEditor;
    // Set last, when the layout, the resource bar and the editor all exist.
    m_bBuilt = true;
}

void DefenseFormatView::initShowStyle()
{
    setShowStyle(true, false, false);
}

// Serves as the button hook that CCAutoUILayer::create takes; it registers no buttons itself.
void DefenseFormatView::initButtonEvents(CCWidgetLayer*) {}

void DefenseFormatView::onOpen()
{
    if (m_pBoxContentParent && m_pEditor) {
        // The box is emptied first, so the editor is not added while an earlier opening's content
        // is still in it.
        m_pBoxContentParent->removeAllNodes();
        m_pBoxContentParent->addNode(m_pEditor);
    }
    // Fills the honour and redraws the editor before the board opens, as data may have changed
    // while it was closed.
    updateAttribuite();
    TipPanel::onOpen();
    // Both registrations are undone in onClose, so a closed board hears no events.
    Singleton<FormationManager>::instance()->m_formationEvents.addNotifyInterface(this);
    Singleton<RoleManager>::instance()->m_attributeEvents.addNotifyInterface(this);
    setModeuleName(kModuleName);
    displayModuleName();
}

void DefenseFormatView::onClose()
{
    TipPanel::onClose();
    Singleton<FormationManager>::instance()->m_formationEvents.removeNotifyInterface(this);
    Singleton<RoleManager>::instance()->m_attributeEvents.removeNotifyInterface(this);
    // Takes the editor out of the box without giving up the board's reference; the same editor is
    // added again by onOpen.
    if (m_pBoxContentParent) m_pBoxContentParent->removeAllNodes();
}

void DefenseFormatView::updateAttribuite()
{
    if (m_pLabelHonor)
        m_pLabelHonor->setText(
            std::to_string(Singleton<RoleManager>::instance()->getHero()->getLongAttribute(RoleKey::kHonour)));
    // Goes through the position refresh, so a changed fight capacity is animated, and a unit held
    // at that moment is dropped.
    if (m_pEditor) m_pEditor->onUpdatePositionView();
}

void DefenseFormatView::onCloseButton(CCObject* pSender)
{
    // Without an editor or without a marked change there is nothing to ask, and the panel closes
    // in the usual way.
    if (!m_pEditor || !m_pEditor->getDefenseChange()) {
        TipPanel::onCloseButton(pSender);
        return;
    }
    LocalString* pTexts = Singleton<LocalString>::instance();
    ArenaAlertBoard* pAlert = new ArenaAlertBoard();
    // Autoreleased before init, so the early return on a failed init needs no cleanup; the defence
    // board then simply stays open.
    pAlert->autorelease();
    if (!pAlert->init()) return;
    pAlert->setBtnCancelTitle(pTexts->getStringByKey("0_AlertCancel"));
    pAlert->setBtnOKTitle(pTexts->getStringByKey("0_AlertConfirm"));
    pAlert->setContentText(pTexts->getStringByKey("7_ArenaFormatChange"), nullptr);
    // The board stays open under the question until onArenaAlert receives the answer.
    pAlert->setDelegate(this);
    pAlert->pushUIBoard(Push::kKeepBelow, nullptr, Push::kShowLoading, Push::kLoadNextFrame);
}

void DefenseFormatView::onCrossButton(CCObject*)
{
    // Leaves at once: no question, and the changes stay marked for the next opening.
    Singleton<UIController>::instance()->closeUIBoard(this, true, true);
}

void DefenseFormatView::onArenaAlert(ArenaAlertBoard*, bool bConfirmed)
{
    // Either answer clears the flag and closes the board; only a confirmed one sends.
    if (m_pEditor) m_pEditor->setDefenseChange(false);
    FormationElementVo* pGuard = Singleton<FormationManager>::instance()->getDefenseFormationVo();
    // The text is taken before the board closes, so the request holds the formation as it stood at
    // the answer, whatever closing changes.
    const std::string strState = pGuard ? pGuard->assembleFormat() : std::string();
    Singleton<UIController>::instance()->closeUIBoard(this, true, true);
    if (bConfirmed && pGuard) Singleton<FormationManager>::instance()->reqSendSetGuardFormation(strState);
}

// After a save event "btn_fight" reports no change and the return button closes without asking,
// until the next accepted drop or unload.
void DefenseFormatView::onSaveDefenseFormat(const int&)
{
    if (m_pEditor) m_pEditor->setDefenseChange(false);
}

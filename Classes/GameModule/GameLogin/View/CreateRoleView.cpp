/*
 * Runs the role creation board, from picking a king and a name to sending both to the login
 * module. init() binds the layout and builds the name box, heads, input bar and switches, which
 * the later handlers use without checks. onEnter() selects the default king through
 * ITouchRoleHead(), the same path a tapped head takes, so introduction, titles, figure and marks
 * change together. Typed text goes through m_editor and from there to the name box and the input
 * bar; the name box holds the name that is finally sent.
 */
#include "GameModule/GameLogin/View/CreateRoleView.h"

#include <cstring>

#include "Common/Common.h"
#include "Common/Units/ColorUtils.h"
#include "CoreShared/Cocos2dEx/Nodes/CCAlignNode.h"
#include "GameData/GameData.h"
#include "GameData/LanguageManager.h"
#include "GameData/TableNames.h"
#include "GameDataAnalysis/DataAnalysisManager.h"
#include "GameGuider/GameGuider.h"
#include "SharedModule/GameAudio/SoundManager.h"
#include "GameModule/GameChat/ChatManager.h"
#include "GameModule/GameLogin/LoginManager.h"
#include "GameModule/GameLogin/View/Login.h"
#include "SharedModule/GameMstKing/MstKingModel.h"
#include "GameModule/GameRandomName/RandomNameManager.h"
#include "GameUI/CocoStudioUI/CCAutoUILayer.h"
#include "GameUI/CocoStudioUI/CCWidgetBoxSwitch.h"
#include "GameUI/CocoStudioUI/UIHelperX.h"
#include "GameUI/CocoStudioUI/WidgetBinding.h"
#include "GameUI/InputUI/CCTextInputBox.h"
#include "SystemModule/DeviceEnv/DeviceEnv.h"
#include "ccUTF8.h"
#include "cocos-ext.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

const char* const CreateRoleBoard::kLayoutFile = "login2/CreateRole2.ExportJson";

namespace {

namespace GAME_UNITY_ID {
const int kTrackStep = 4;
}  // namespace GAME_UNITY_ID

const int kNameFontSize = 30;
const int kIntroduceWidth = 330;
const float kSloganSeconds = 1.5f;
const int kHeadCount = 4;

// Under the animation and UI folders, which are another file's globals: joined where used.
const char* const kStarLightFile = "createRole/choose_protagonist.ExportJson";
const char* const kSummonFile = "ui/team/summon_button.ExportJson";
const char* const kBackgrounds[] = {"login2/CreateRole/createRole_bg1.png", "login2/CreateRole/createRole_bg2.png"};
const char* const kLayoutTexture = "login2/CreateRole0.png";

// What each of the four kings shows, by sex and job.
struct KingLook
{
    // Sex 1 goes with the male titles and 0 with the female; job 1 is the warrior and 3 the mage.
    int sex;
    int job;
    // The two titles and the figure are widget names looked up in the layout, so their spelling,
    // "img_femal_mage" included, must match it and cannot be changed here alone.
    const char* genderTitle;
    const char* jobTitle;
    const char* figure;
    // A text key: the localized text behind it is what gets tracked as the event.
    const char* eventKey;
    // The widget that receives the picture, whose path is taken under goodsPath.
    const char* smallImage;
    const char* picture;
};

const KingLook kKingLooks[] = {
    {1, 1, "ImageMale", "ImageTextWarrior", "img_male_warrior", "0_ClickMaleWarrior", "img_male_warrior1",
     "npc/7.png"},
    {0, 1, "ImageFemale", "ImageTextWarrior", "img_female_warrior", "0_ClickFemaleWarrior",
     "img_female_warrior1", "npc/8.png"},
    {1, 3, "ImageMale", "ImageTextMage", "img_male_mage", "0_ClickMaleMage", "img_male_mage1", "npc/9.png"},
    {0, 3, "ImageFemale", "ImageTextMage", "img_femal_mage", "0_ClickFemaleMage", "img_femal_mage1",
     "npc/10.png"},
};

// Sex 0 with job 3 finds the female mage, while job 2 finds nothing and gives null. The result
// points into the constant table and is never released.
const KingLook* findKingLook(int nSex, int nJob)
{
    for (const KingLook& look : kKingLooks)
        if (look.sex == nSex && look.job == nJob) return &look;
    return nullptr;
}

void trackTextEvent(const std::string& strEvent)
{
    Singleton<DataAnalysisManager>::instance()->trackCustomEvents(strEvent);
}

const char* text(const char* pszKey)
{
    return Singleton<LocalString>::instance()->getStringByKey(pszKey);
}

}  // namespace

CreateRoleBoard::CreateRoleBoard()
{
    // The animation files must be registered before initAniStarLight() creates armatures from them
    // by name. The destructor removes the same two entries.
    CCArmatureDataManager* pArmatures = CCArmatureDataManager::sharedArmatureDataManager();
    pArmatures->addArmatureFileInfo((animationPath + kStarLightFile).c_str());
    pArmatures->addArmatureFileInfo((animationPath + kSummonFile).c_str());
}

CreateRoleBoard::~CreateRoleBoard()
{
    unschedule(schedule_selector(CreateRoleBoard::setBanbooEnable));
    // The box and the bar may outlive this body, since the base classes let go of the widgets
    // later, so their pointers back to the board are cleared first. Either is null when init()
    // stopped early.
    if (m_pNameBox) m_pNameBox->setDelegate(nullptr);
    if (m_pInputBar) m_pInputBar->listeners.removeNotifyInterface(this);
    releaseHeads();
    // These four balance the retain() calls made during init(); those not reached by a failed
    // init() are null and skipped.
    CC_SAFE_RELEASE(m_pIntroduceHolder);
    CC_SAFE_RELEASE(m_pGenderSwitch);
    CC_SAFE_RELEASE(m_pJobSwitch);
    CC_SAFE_RELEASE(m_pFigureSwitch);
    m_editor.clear();
    CCArmatureDataManager* pArmatures = CCArmatureDataManager::sharedArmatureDataManager();
    pArmatures->removeArmatureFileInfo((animationPath + kStarLightFile).c_str());
    pArmatures->removeArmatureFileInfo((animationPath + kSummonFile).c_str());
    // The cache keeps its own reference to each texture. Dropping the entries lets the memory go
    // once the last sprite using them is gone; a sprite still alive keeps its texture until then.
    CCTextureCache* pTextures = CCTextureCache::sharedTextureCache();
    for (const char* pszBackground : kBackgrounds)
        pTextures->removeTextureForKey((uiPath + pszBackground).c_str());
    pTextures->removeTextureForKey((uiPath + kLayoutTexture).c_str());
}

void CreateRoleBoard::initShowStyle()
{
    setShowStyle(false, false, false);
}

bool CreateRoleBoard::init()
{
    if (!CCNode::init()) return false;
    initMapBg();
    CCAutoUILayer* pLayer =
        CCAutoUILayer::create(kLayoutFile, this, initbuttoneventselector(CreateRoleBoard::initButtonEvents));
    setWidgetLayer(pLayer);
    Widget* pRoot = pLayer->getRootUIWidget();
    // The steps below use the bound widgets without checks, so a layout with a missing one must
    // stop here.
    if (!findWidgets(pRoot)) return false;

    m_pBtnClose->setVisible(false);
    // Gives the slogan label the panel's area, so that a long slogan wraps inside it.
    m_pBanbooLabel->setTextAreaSize(m_pBanbooPanel->getSize());
    m_pBanbooLabel->setColor(gLightWhiteLabelContent);
    m_pImgInputBg->setTouchEnabled(true);
    m_pImgInputBg->addTouchEventListener(this, toucheventselector(CreateRoleBoard::onSelectNameBg));
    initNameBox();
    initAniStarLight();
    if (!initRoleHeads()) return false;

    m_pInputBar = GameInputBar::create();
    if (!m_pInputBar) return false;
    // The bar stays hidden until the name box opens the keyboard, and hides again when the
    // keyboard closes.
    m_pInputBar->setBarVisible(false);
    m_pInputBar->setTextMaxSize(kMaxNameChars);
    m_pInputBarPanel->addNode(m_pInputBar);
    m_pInputBar->listeners.addNotifyInterface(this);

    m_pIntroduceHolder = CCNode::create();
    // The holder stays for the board's whole life; only the text inside it is replaced when
    // another king is chosen.
    m_pIntroduceHolder->retain();
    m_pIntroducePanel->addNode(m_pIntroduceHolder);
    initBoxSwitches(pRoot);
    return true;
}

Widget* CreateRoleBoard::getRootWidget()
{
    CCWidgetLayer* pLayer = getWidgetLayer();
    return pLayer ? pLayer->getRootUIWidget() : nullptr;
}

void CreateRoleBoard::initMapBg()
{
    CCAlignNode* pAlign = CCAlignNode::create();
    for (const char* pszBackground : kBackgrounds) {
        // A background that fails to load is left out, and the other one is still shown.
        if (CCSprite* pSprite = CCSprite::create((uiPath + pszBackground).c_str())) pAlign->addChild(pSprite);
    }
    // Lines the two halves up side by side without a gap, so it has to come after both were added.
    pAlign->alignItemsHorizontallyWithPadding(0, true);
    pAlign->setAlignMode(kNodeAlignBottom);
    pAlign->setAnchorPoint(ccp(0.5f, 0.5f));
    pAlign->setPosition(WinEnv::screenWinRect().center());
    getBackLayer()->addChild(pAlign);
    m_pBgNode = pAlign;
}

bool CreateRoleBoard::findWidgets(Widget* pRoot)
{
    bool bFound = true;
    for (const KingLook& look : kKingLooks) {
        ImageView* pImage = nullptr;
        ::bindWidgets(pRoot, {{look.smallImage, pImage}});
        if (!pImage) {
            // Noted rather than returned at once, so the remaining pictures are still set up.
            bFound = false;
            continue;
        }
        pImage->loadTexture((goodsPath + look.picture).c_str());
        pImage->setTouchEnabled(true);
        pImage->addTouchEventListener(this, toucheventselector(CreateRoleBoard::onClickMstkingCallBack));
    }
    // The binding stands before bFound in the condition, so the members are filled even when a
    // king's picture was missing.
    return bindWidgets(pRoot, {{"box_mstImage", m_pMstkingImage},
                               {"img_input_bg", m_pImgInputBg},
                               {"banboo_Image", m_pBanbooImage},
                               {"banboo_label", m_pBanbooLabel},
                               {"banboo_panel", m_pBanbooPanel},
                               {"introduce_label", m_pIntroduceLabel},
                               {"introduce_panel", m_pIntroducePanel},
                               {"input_panel_text", m_pInputPanelText},
                               {"box_starlight", m_pBoxStarLight},
                               {"btn_enter_game", m_pCreateButton},
                               {"input_panel", m_pInputBarPanel},
                               {"btn_close", m_pBtnClose}}) &&
           bFound;
}

void CreateRoleBoard::initNameBox()
{
    // Takes the panel's size and sits in its corner, so the box covers the panel exactly.
    m_pNameBox =
        CCTextInputBox::textFieldWithPlaceHolder(m_pInputPanelText->getSize(), text("0_InputYourName"),
                                                 szFontName, kNameFontSize, kCCTextAlignmentCenter);
    m_pNameBox->setAnchorPoint(CCPointZero);
    m_pNameBox->setPosition(CCPointZero);
    // Brings the keyboard's calls, the onTextField methods below, to the board.
    m_pNameBox->setDelegate(this);
    m_pNameBox->getTextfield()->setColor(gGoldYellowLabelTitle);
    m_pInputPanelText->addNode(m_pNameBox);
}

void CreateRoleBoard::initAniStarLight()
{
    m_pStarLight = CCArmature::create("choose_protagonist");
    // The animations are decoration: the board works without either, so a failed creation does not
    // fail init().
    if (m_pStarLight) {
        m_pStarLight->setVisible(false);
        m_pBoxStarLight->addNode(m_pStarLight);
    }
    CCArmature* pSummon = CCArmature::create("summon_button");
    if (!pSummon) return;
    const CCSize button = m_pCreateButton->getSize();
    // Scales the animation against 130 by 60: a button of 260 by 90 stretches it by 2 across and
    // 1.5 upwards.
    pSummon->setScaleX(button.width / 130);
    pSummon->setScaleY(button.height / 60);
    m_pCreateButton->addNode(pSummon);
    if (pSummon->getAnimation()->getMovementCount() > 0) pSummon->getAnimation()->playWithIndex(0);
}

bool CreateRoleBoard::initRoleHeads()
{
    // Lets go of earlier heads first, so a repeated call does not double them.
    releaseHeads();
    Widget* pRoot = getRootWidget();
    Widget* pDefault = nullptr;
    Widget* pPanel = nullptr;
    ::bindWidgets(pRoot, {{"ImageMst2", pDefault}, {"PanelMsts", pPanel}});
    if (!pDefault || !pPanel) return false;
    // The layout decides the default king through this tag. The current id starts out equal to it,
    // and onExit() returns to it.
    m_nDefaultBaseId = pDefault->getTag();
    m_nBaseId = m_nDefaultBaseId;
    for (int i = 1; i <= kHeadCount; ++i) {
        CreateRoleHead* pHead = new CreateRoleHead();
        // init() registers the touch callback only after its last failing check, so a head dropped
        // here leaves no callback behind. m_heads may therefore hold fewer than four.
        if (!pHead->init(pPanel, i)) {
            pHead->release();
            continue;
        }
        pHead->setListener(this);
        // The list takes over the reference that came with new; releaseHeads() gives it back.
        m_heads.push_back(pHead);
    }
    return true;
}

void CreateRoleBoard::releaseHeads()
{
    for (CreateRoleHead* pHead : m_heads) {
        // A head that something else still holds can then no longer call the board.
        pHead->setListener(nullptr);
        pHead->release();
    }
    m_heads.clear();
}

void CreateRoleBoard::initBoxSwitches(Widget* pRoot)
{
    m_pGenderSwitch = CCWidgetBoxSwitch::create();
    m_pGenderSwitch->retain();
    m_pJobSwitch = CCWidgetBoxSwitch::create();
    m_pJobSwitch->retain();
    m_pFigureSwitch = CCWidgetBoxSwitch::create();
    m_pFigureSwitch->retain();
    // The two gender titles and the two job titles are shared between kings, while each king has a
    // figure of its own.
    for (const char* pszName : {"ImageMale", "ImageFemale"})
        m_pGenderSwitch->registerUIWidgetByName(pszName, pRoot);
    for (const char* pszName : {"ImageTextWarrior", "ImageTextMage"})
        m_pJobSwitch->registerUIWidgetByName(pszName, pRoot);
    for (const KingLook& look : kKingLooks) m_pFigureSwitch->registerUIWidgetByName(look.figure, pRoot);
    // The starting picture is the male warrior, matching the initial sex 1 and job 1.
    m_pGenderSwitch->switchToWidgetByName("ImageMale");
    m_pJobSwitch->switchToWidgetByName("ImageTextWarrior");
    m_pFigureSwitch->switchToWidgetByName("img_male_warrior");
}

void CreateRoleBoard::initButtonEvents(CCWidgetLayer* pLayer)
{
    // onUIButton() compares against these same names, so a new button needs an entry in both
    // places.
    for (const char* pszName : {"btn_close", "btn_enter_game", "btn_random_name"})
        pLayer->registerButtonEvent(pszName, this, uibuttoneventselector(CreateRoleBoard::onUIButton));
}

void CreateRoleBoard::onUIButton(Button* pButton)
{
    Sound::playClick();
    const std::string strName = pButton->getName();
    if (strName == "btn_close") {
        onBtnBackClick();
    } else if (strName == "btn_enter_game") {
        onBtnEnterGameClick();
    } else if (strName == "btn_random_name") {
        trackTextEvent(text("0_ClickRandomName"));
        // Makes the creation count as one with a drawn name, until the keyboard is opened again.
        m_bCustomName = false;
        onRandomName();
    }
}

void CreateRoleBoard::onEnter()
{
    // Paired with trackEndStep() in onExit(), under the same step number.
    Singleton<GameGuider>::instance()->trackBeginStep(GAME_UNITY_ID::kTrackStep);
    Singleton<LoginManager>::instance()->setStayLoginView(false);
    FramePanel::onEnter();
    m_nSex = 1;
    if (m_pStarLight) {
        // The negative scale mirrors the animation left to right.
        m_pStarLight->setScaleX(-1);
        // Index 0 exists only when the armature has at least one movement.
        if (m_pStarLight->getAnimation()->getMovementCount() > 0)
            m_pStarLight->getAnimation()->playWithIndex(0);
        m_pStarLight->setVisible(true);
        onRandomName();
    }
    // Brings texts, switches and select marks in line with the members. The id passed is the
    // current one, so no name is drawn inside; the call after it does that.
    ITouchRoleHead(m_nBaseId, m_nSex, m_nJob);
    onRandomName();
}

void CreateRoleBoard::onExit()
{
    Singleton<GameGuider>::instance()->trackEndStep(GAME_UNITY_ID::kTrackStep);
    // A pending hiding of the slogan would hold the board after it left.
    unschedule(schedule_selector(CreateRoleBoard::setBanbooEnable));
    // Closing the keyboard also leads to onTextFieldDetachWithIME(), which hides the input bar.
    if (m_pNameBox) m_pNameBox->detachWithIME();
    // Resets the choice, so the next onEnter() starts from the default king and not from the last
    // one tapped.
    m_nSex = 1;
    m_nJob = 1;
    m_nBaseId = m_nDefaultBaseId;
    FramePanel::onExit();
}

void CreateRoleBoard::ITouchRoleHead(int nBaseId, int nSex, int nJob)
{
    // Kept before the member is overwritten, to tell a new choice from a second tap on the same
    // king, which leaves the name alone.
    const int nPreviousBaseId = m_nBaseId;
    // Must be set before onRandomName(), which draws the name for this sex.
    m_nSex = nSex;
    m_nJob = nJob;
    m_nBaseId = nBaseId;
    setIntroduceInfo(nBaseId);
    if (nBaseId != nPreviousBaseId) onRandomName();
    // Titles and figure follow the four kings the board knows; another pair keeps what shows.
    if (const KingLook* pLook = findKingLook(nSex, nJob)) {
        m_pGenderSwitch->switchToWidgetByName(pLook->genderTitle);
        m_pJobSwitch->switchToWidgetByName(pLook->jobTitle);
        m_pFigureSwitch->switchToWidgetByName(pLook->figure);
        trackTextEvent(text(pLook->eventKey));
    }
    // Goes over all heads, so the earlier choice loses its mark in the same pass that marks the
    // new one.
    for (CreateRoleHead* pHead : m_heads) pHead->setSelected(pHead->getBaseId() == m_nBaseId);
}

void CreateRoleBoard::onClickMstkingCallBack(CCObject*, TouchEventType type)
{
    if (type != TOUCH_EVENT_ENDED) return;
    // Restarts the time instead of letting the old timer run out: a second tap one second after
    // the first keeps the slogan until 2.5 seconds, not 1.5.
    unschedule(schedule_selector(CreateRoleBoard::setBanbooEnable));
    m_pBanbooImage->setVisible(true);
    scheduleOnce(schedule_selector(CreateRoleBoard::setBanbooEnable), kSloganSeconds);
}

// The plate around the name box is the box's to a finger: a tap on it opens the keyboard for the name.
void CreateRoleBoard::onSelectNameBg(CCObject*, TouchEventType type)
{
    if (type == TOUCH_EVENT_ENDED && m_pNameBox) m_pNameBox->attachWithIME();
}

void CreateRoleBoard::setBanbooEnable(float)
{
    m_pBanbooImage->setVisible(false);
}

void CreateRoleBoard::setIntroduceInfo(int nBaseId)
{
    unschedule(schedule_selector(CreateRoleBoard::setBanbooEnable));
    // An unknown id, or a record that is no MstKingVo, gives null here, and the introduction and
    // slogan then keep their texts.
    MstKingVo* pKing = dynamic_cast<MstKingVo*>(
        Singleton<GameModuleData>::instanceInit()->getRecordFromTableById(MstKingConfig, nBaseId));
    if (!pKing) return;
    setEditorContent(pKing->getDesc());
    m_pBanbooLabel->setText(pKing->getSlogan());
    m_pBanbooImage->setVisible(true);
    scheduleOnce(schedule_selector(CreateRoleBoard::setBanbooEnable), kSloganSeconds);
}

void CreateRoleBoard::setEditorContent(const std::string& strText)
{
    // The holder is reused, so the previous king's text has to go before the new one is added.
    m_pIntroduceHolder->removeAllChildren();
    m_parser.getSymbolEditor()->setAlignMode(kNodeAlignLeft);
    CCNode* pText = m_parser.parseSymbolFromString(strText.c_str(), kIntroduceWidth, nullptr, false);
    const CCSize panel = m_pIntroducePanel->getSize();
    m_pIntroduceHolder->setContentSize(panel);
    // When the parser returns nothing, the holder simply stays empty.
    if (!pText) return;
    pText->setAnchorPoint(ccp(0.5f, 0.5f));
    pText->setPosition(ccp(panel.width / 2, panel.height / 2));
    m_pIntroduceHolder->addChild(pText);
}

void CreateRoleBoard::onRandomName()
{
    // A drawn name is one the player could have typed, and another than the box shows.
    m_strRandomName = Singleton<RandomNameManager>::instance()->makeARandomNameByGender(
        m_nSex, static_cast<unsigned int>(kMaxNameChars), m_pNameBox->getString());
    m_pNameBox->setString(m_strRandomName.c_str());
    showInInputBar(m_strRandomName);
}

void CreateRoleBoard::showInInputBar(const std::string& strText)
{
    TextField* pField = m_pInputBar->getTextField();
    // The limit is lifted only for this one assignment and put back at once, so that it applies
    // again to what the player types.
    pField->setMaxLengthEnabled(false);
    m_pInputBar->setInputText(strText.c_str());
    pField->setMaxLengthEnabled(true);
}

// Typing starts from an empty name. The name shown so far is saved before the box is emptied: with
// "Wolf" in the box, opening and closing the keyboard without a key brings "Wolf" back. Returning
// false lets the keyboard open.
bool CreateRoleBoard::onTextFieldAttachWithIME(CCTextFieldTTF*)
{
    m_editor.clear();
    m_pInputBar->setBarVisible(true);
    trackTextEvent(text("0_ClickCustomName"));
    m_bCustomName = true;
    m_strSavedName = m_pNameBox->getString();
    m_pNameBox->setString("");
    m_pInputBar->setInputText("");
    return false;
}

// The board does the inserting itself through m_editor. Returning true tells the text field not to
// add the text a second time.
bool CreateRoleBoard::onTextFieldInsertText(CCTextFieldTTF*, const char* pszText, int nLen)
{
    // The return key ends the input and adds no character to the name.
    if (nLen == 1 && pszText[0] == '\n') {
        m_pNameBox->detachWithIME();
        return true;
    }
    // Counts characters, not bytes: six characters of three bytes each take 18 bytes and just
    // reach the limit. At the limit further text is dropped.
    if (ccUtf8Length(m_pNameBox->getString()) >= static_cast<unsigned int>(kMaxNameChars)) return true;
    std::string strTyped(pszText, static_cast<std::size_t>(nLen));
    Singleton<ChatManager>::instance()->filterIOSEmoji(strTyped, pszText, nLen);
    m_editor.addUTF8String(strTyped.c_str());
    // Kept in step with the editor, so the saved name is the latest accepted text.
    m_strSavedName = m_editor.getEditUTF8String();
    showInInputBar(m_strSavedName);
    // The box shows the editor's text, so the name sent is the one on screen, emoji cut.
    m_pNameBox->setString(m_strSavedName.c_str());
    return true;
}

bool CreateRoleBoard::onTextFieldDeleteBackward(CCTextFieldTTF*, const char*, int)
{
    // The deletion happens in the editor, and box and bar are rewritten from it. Returning true
    // keeps the text field from removing another character on its own.
    m_editor.deleteBackWard();
    m_strSavedName = m_editor.getEditUTF8String();
    m_pNameBox->setString(m_strSavedName.c_str());
    showInInputBar(m_strSavedName);
    return true;
}

bool CreateRoleBoard::onTextFieldDetachWithIME(CCTextFieldTTF*)
{
    m_pInputBar->setBarVisible(false);
    // Refills the box only when it is empty, as after opening the keyboard without typing; a typed
    // name is left as it is.
    if (std::strlen(m_pNameBox->getString()) == 0) m_pNameBox->setString(m_strSavedName.c_str());
    return false;
}

void CreateRoleBoard::onClickCancel()
{
    m_pNameBox->setString(m_strSavedName.c_str());
    m_pNameBox->detachWithIME();
}

void CreateRoleBoard::onClickConfirm()
{
    // The box already holds the typed text, so confirming only has to close the keyboard.
    m_pNameBox->detachWithIME();
}

void CreateRoleBoard::onBtnBackClick()
{
    close();
    Singleton<Login>::instanceInit()->openServerListView(nullptr);
}

void CreateRoleBoard::onBtnEnterGameClick()
{
    // Read from the box, so typed and drawn names take the same way.
    const std::string strName = m_pNameBox->getString();
    LoginManager* pLogin = Singleton<LoginManager>::instance();
    // The flag and the name are handed over before the request goes out, so the login module has
    // them when the answer arrives.
    pLogin->setNeedCreate(true);
    pLogin->setRoleName(strName);
    pLogin->reqSendCreate(strName, m_nBaseId);
    // Tracked when the request is sent, without waiting for the server's answer; the second event
    // tells typed names from drawn ones.
    trackTextEvent(Singleton<LocalString>::instance()->replaceString("0_CreateMstKing", m_nBaseId));
    trackTextEvent(text(m_bCustomName ? "0_CreateByCustom" : "0_CreateByRandom"));
}

/*
 * Presents an acquired hero on a full-screen panel: the figure grows in, a star burst follows, and
 * a tap then closes the panel. The constructor loads the armatures and sprite frames, initPanel
 * builds the nodes from them once, and every opening refills and replays those nodes. Taps are
 * locked from onOpen until the burst completes, or until it turns out that it has no movement to
 * play. Closing stops the animations, gives up the touch registration and lets the team guide
 * continue.
 */
#include "GameUI/SharedViews/AcquirePetAniBoard.h"

#include <string>

#include "Common/Common.h"
#include "Common/Singleton.h"
#include "Common/Units/ColorUtils.h"
#include "GameData/LanguageManager.h"
#include "SharedModule/GameTeam/PetModel.h"
#include "GameUI/Figure/GameUnit.h"
#include "SystemModule/DeviceEnv/DeviceEnv.h"
#include "cocos-ext.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

namespace {
std::string teamSummonPath()
{
    return uiPath + "Team/TeamSummon/";
}
std::string iconArmatureFile()
{
    return teamSummonPath() + "pet_icon/pet_icon.ExportJson";
}
std::string starArmatureFile()
{
    return teamSummonPath() + "pet_xingxing/pet_xingxing.ExportJson";
}
// The sheet of the has-pet text's ground.
std::string sheetFile()
{
    return teamSummonPath() + "TeamSummon0.plist";
}
const char* const kHasPetKey = "5_hasGotRole";
const char* const kGoOnKey = "0_tapToGoOn";
// A share of the container's height, measured from the screen centre. At a height of 640 this line
// sits at -275.2 and the has-pet text, with -0.35, at -224.
const float kGoOnHeightShare = -0.43f;
const float kHaloTurn = -240.0f;
const float kGrowTime = 0.5f;
const float kStarDelay = 0.5f;
const float kFigureStartScale = 0.5f;
const float kFigureY = -50.0f;
const float kTextHeightShare = -0.35f;
const float kTextBgScaleX = 1.5f;
const float kTextFontSize = 25.0f;
// The touch dispatcher serves lower numbers first, so the board is asked before delegates with a
// higher number.
const int kTouchPriority = -128;

void playFirstMovement(CCArmature* pArmature)
{
    if (pArmature && pArmature->getAnimation()->getMovementCount() > 0) pArmature->getAnimation()->playWithIndex(0);
}
}  // namespace

// Has to run before initAnimation, which creates the armatures and the text ground by names that
// these files register.
AcquirePetAniBoard::AcquirePetAniBoard()
{
    CCArmatureDataManager* pArmatures = CCArmatureDataManager::sharedArmatureDataManager();
    pArmatures->addArmatureFileInfo(iconArmatureFile().c_str());
    pArmatures->addArmatureFileInfo(starArmatureFile().c_str());
    CCSpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(sheetFile().c_str());
}

AcquirePetAniBoard::~AcquirePetAniBoard()
{
    setTouch(false);
    CCArmatureDataManager* pArmatures = CCArmatureDataManager::sharedArmatureDataManager();
    pArmatures->removeArmatureFileInfo(iconArmatureFile().c_str());
    pArmatures->removeArmatureFileInfo(starArmatureFile().c_str());
    CCSpriteFrameCache::sharedSpriteFrameCache()->removeSpriteFramesFromFile(sheetFile().c_str());
}

void AcquirePetAniBoard::initPanel()
{
    TipPanel::initPanel();
    // The nodes survive closing, so a repeated call must not build a second set.
    if (m_pContainer) return;
    const CCSize size = WinEnv::worldWinSize();
    m_pContainer = CCNode::create();
    m_pContainer->setContentSize(size);
    // A plain CCNode has its anchor at its lower left corner, so this puts the container's origin
    // at the screen centre and children at (0, 0) are centred.
    m_pContainer->setPosition(CCPoint(size.width / 2, size.height / 2));
    getContentLayer()->addChild(m_pContainer);
    initAnimation();
}

void AcquirePetAniBoard::initAnimation()
{
    m_pIcon = CCArmature::create("pet_icon");
    m_pContainer->addChild(m_pIcon);
    m_pHalo = CCSprite::create((teamSummonPath() + "pet_icon/guang.png").c_str());
    // The halo picture may fail to load, so each later use tests the pointer. Children with equal
    // z-order draw in the order they are added: the figure covers the halo, the stars cover the
    // figure.
    if (m_pHalo) m_pContainer->addChild(m_pHalo);
    m_pFigure = GameUnit::create();
    m_pFigure->setPosition(CCPoint(0, kFigureY));
    m_pContainer->addChild(m_pFigure);
    m_pStars = CCArmature::create("pet_xingxing");
    m_pStars->getAnimation()->setMovementEventCallFunc(this, movementEvent_selector(AcquirePetAniBoard::overAniStar));
    m_pContainer->addChild(m_pStars);
    m_bLocked = false;

    const float fTextY = m_pContainer->getContentSize().height * kTextHeightShare;
    m_pLabelBg = CCSprite::createWithSpriteFrameName("zitia.png");
    if (m_pLabelBg) {
        m_pLabelBg->setPosition(CCPoint(0, fTextY));
        m_pLabelBg->setScaleX(kTextBgScaleX);
        m_pLabelBg->setVisible(false);
        m_pContainer->addChild(m_pLabelBg);
    }
    m_pLabel = CCLabelTTF::create(Singleton<LocalString>::instance()->getStringByKey(kHasPetKey), "Arial", kTextFontSize);
    m_pLabel->setPosition(CCPoint(0, fTextY));
    m_pLabel->setColor(gQualityGreen);
    m_pLabel->setVisible(false);
    m_pContainer->addChild(m_pLabel);

    const float fGoOnY = m_pContainer->getContentSize().height * kGoOnHeightShare;
    m_pGoOnLabel = CCLabelTTF::create(Singleton<LocalString>::instance()->getStringByKey(kGoOnKey), "Arial", kTextFontSize);
    m_pGoOnLabel->setPosition(CCPoint(0, fGoOnY));
    m_pGoOnLabel->setVisible(false);
    m_pContainer->addChild(m_pGoOnLabel);
}

void AcquirePetAniBoard::unlockTaps()
{
    m_bLocked = false;
    if (m_pGoOnLabel) m_pGoOnLabel->setVisible(true);
}

void AcquirePetAniBoard::onOpen()
{
    TipPanel::onOpen();
    CCLog("AcquirePetAniBoard: presents hero %d%s", m_nPetId, m_bHasPet ? ", already owned" : "");
    // Locked before the animation starts, because the animation is what unlocks it again.
    m_bLocked = true;
    if (m_pGoOnLabel) m_pGoOnLabel->setVisible(false);
    updatePetDetail();
    setTouch(true);
}

void AcquirePetAniBoard::updatePetDetail()
{
    if (!m_pContainer) return;
    // Unloaded first, so a hero without a row shows no figure instead of the one from the last
    // opening.
    m_pFigure->unloadSkin();
    PetBaseAttrVo* pPet = PetBaseAttrTable::indexRecord(m_nPetId);
    if (!pPet) CCLog("AcquirePetAniBoard: hero %d has no PetConfig row; no figure shown", m_nPetId);
    if (pPet) m_pFigure->loadSkin(monsterSkinPath, pPet->getModel());
    if (m_pLabelBg) m_pLabelBg->setVisible(m_bHasPet);
    m_pLabel->setVisible(m_bHasPet);
    const char* pszText = Singleton<LocalString>::instance()->getStringByKey(kHasPetKey);
    // The number follows the text directly, 0 when the hero has no row. A null text becomes an
    // empty one, since std::string cannot be built from null.
    m_pLabel->setString((std::string(pszText ? pszText : "") + std::to_string(pPet ? pPet->getSoulStoneNum() : 0)).c_str());
    playAcquireAni();
}

void AcquirePetAniBoard::playAcquireAni()
{
    playFirstMovement(m_pIcon);
    if (m_pHalo) {
        // Without this, reopening would add a second endless turn to the first and double the
        // speed. One turn action makes 240 degrees a second, a full circle in 1.5 seconds.
        m_pHalo->stopAllActions();
        m_pHalo->runAction(CCRepeatForever::create(CCRotateBy::create(1.0f, kHaloTurn, kHaloTurn)));
    }
    m_pFigure->stopAllActions();
    m_pFigure->setScale(kFigureStartScale);
    // Grows from half to full size in 0.5 seconds. The star delay is also 0.5 seconds, so the
    // burst starts as the growth ends.
    m_pFigure->runAction(CCScaleTo::create(kGrowTime, 1.0f));
    // The delayed call runs on the container, so stopping the container's actions cancels a burst
    // that is still waiting.
    m_pContainer->stopAllActions();
    m_pContainer->runAction(CCSequence::create(
        CCDelayTime::create(kStarDelay), CCCallFunc::create(this, callfunc_selector(AcquirePetAniBoard::delayPlayAniStar)),
        nullptr));
}

void AcquirePetAniBoard::delayPlayAniStar()
{
    if (m_pStars->getAnimation()->getMovementCount() > 0) {
        m_pStars->getAnimation()->playWithIndex(0);
        return;
    }
    // A star burst without movements never completes: the taps are free at once.
    CCLog("AcquirePetAniBoard: the star armature has no movement; taps are taken now");
    unlockTaps();
}

void AcquirePetAniBoard::overAniStar(CCArmature*, MovementEventType eType, const char*)
{
    // The armature also reports START, and LOOP_COMPLETE for a looping movement. Neither unlocks
    // the taps, so the star movement must be one that plays once.
    if (eType != COMPLETE) return;
    unlockTaps();
    CCLog("AcquirePetAniBoard: the star burst has played; taps are taken now");
}

bool AcquirePetAniBoard::ccTouchBegan(CCTouch*, CCEvent*)
{
    // A touch refused here gets no ccTouchEnded, so a finger put down during the burst does not
    // close the board when it is lifted later.
    return !m_bLocked;
}

void AcquirePetAniBoard::ccTouchEnded(CCTouch*, CCEvent*)
{
    close();
}

void AcquirePetAniBoard::onClose()
{
    TipPanel::onClose();
    CCLog("AcquirePetAniBoard: closes");
    // The container is null if the panel was never built, and then the other nodes do not exist
    // either.
    if (m_pContainer) {
        m_pIcon->getAnimation()->stop();
        m_pStars->getAnimation()->stop();
        if (m_pHalo) m_pHalo->stopAllActions();
        m_pFigure->stopAllActions();
        // Cancels a pending star burst, which would otherwise start on a closed board and unlock
        // its taps.
        m_pContainer->stopAllActions();
    }
    setTouch(false);
    // Cleared for the next opening, so the flag has to be set again before each onOpen that should
    // show the text.
    m_bHasPet = false;
    continueTeamGuideAfterAcquire();
}

void AcquirePetAniBoard::doEnable()
{
    TipPanel::doEnable();
    // Only an open board takes touches back; one that is enabled while closed registers in onOpen.
    if (isOpened()) setTouch(true);
}

void AcquirePetAniBoard::doDisable()
{
    setTouch(false);
    TipPanel::doDisable();
}

void AcquirePetAniBoard::setTouch(bool bOn)
{
    // Opening, enabling, disabling, closing and destruction all come through here in varying
    // order. The flag keeps it to one registration, and a removal happens only after an add.
    if (bOn == m_bTouchRegistered) return;
    CCTouchDispatcher* pDispatcher = CCDirector::sharedDirector()->getTouchDispatcher();
    if (bOn)
        pDispatcher->addTargetedDelegate(this, kTouchPriority, true);
    else
        pDispatcher->removeDelegate(this);
    m_bTouchRegistered = bOn;
}

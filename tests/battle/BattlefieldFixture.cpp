/*
 * Prepares a battlefield whose units have known sizes, by writing small armatures and figure
 * frames instead of using the shipped skins. The constructor makes the skins and hands the
 * recording mode to the battle manager; tests then build units, or place them in cells through the
 * battlefield.
 */
#include "BattlefieldFixture.h"

#include "Common/Common.h"
#include "Common/Singleton.h"
#include "CoreShared/Cocos2dEx/BaseObjcet/CCAutoState.h"
#include "support/ArmatureFixture.h"
#include "testing/PngFixture.h"

USING_NS_CC;

namespace {

// The figure bone shows "<skin>_animation.png": a frame of the given width makes the unit's hit area.
void addFigureFrame(const std::string& strSkin, float fWidth, float fHeight)
{
    const std::string strPath = CCFileUtils::sharedFileUtils()->getWritablePath() + "fx_figures.png";
    cocos2d::testing::writePng(strPath, 256, 256);
    CCTexture2D* pTexture = CCTextureCache::sharedTextureCache()->addImage(strPath.c_str());
    CCSpriteFrameCache::sharedSpriteFrameCache()->addSpriteFrame(
        CCSpriteFrame::createWithTexture(pTexture, CCRectMake(0, 0, fWidth, fHeight)),
        (strSkin + "_animation.png").c_str());
}

}  // namespace

BattlefieldFixture::BattlefieldFixture()
{
    for (const auto& skin : {std::make_pair("fx_w100", 100.0f), std::make_pair("fx_w80", 80.0f)}) {
        // Written into the monster skin folder because makeUnit loads each skin from there,
        // whatever the unit's type.
        testsupport::writeFixtureArmature(monsterSkinPath, skin.first, testsupport::battleSkinMovements());
        addFigureFrame(skin.first, skin.second, 150.0f);
    }
    manager()->setPlayMode(&m_mode);
    m_world.harness().captureLog().clear();
}

BattlefieldFixture::~BattlefieldFixture()
{
    // Runs before the members go, so running states end while the world and the mode still exist.
    CCAutoState::stopRunningAutoState();
}

FightLayer* BattlefieldFixture::field()
{
    return Singleton<FightLayer>::instance();
}

HeroUnit* BattlefieldFixture::makeUnit(long long llId, int nType, const std::string& strSkin)
{
    HeroUnit* pUnit = HeroUnit::create();
    pUnit->setUnitId(llId, nType);
    pUnit->loadSkin(monsterSkinPath, strSkin);
    return pUnit;
}

FightSite* BattlefieldFixture::place(long long llId, int nType, int nSide, int nX, int nY,
                                     const std::string& strSkin)
{
    // The unit is created inside the call below, so both it and its site are built between begin
    // and end.
    manager()->beginFightMode();
    FightSite* pSite =
        field()->generateFightSiteByHeroUnit(makeUnit(llId, nType, strSkin), nSide, nX, nY, true);
    manager()->endFightMode();
    return pSite;
}

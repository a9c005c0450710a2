// The floating labels over a unit: which carrying armature, which pictures and digits, left to right.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BattleWorld.h"
#include "Common/Common.h"
#include "GameEffect/ArmatureLabelEffect.h"
#include "GameEffect/ArmatureLabelFactory.h"
#include "GameEffect/EffectPosition.h"
#include "GameUI/SharedViews/HeroUnit.h"
#include "cocos-ext.h"

USING_NS_CC;
USING_NS_CC_EXT;

namespace {

// A label's pieces, left to right: a picture's file name, or "digits:<text>@<atlas>".
std::vector<std::string> pieces(ArmatureLabelEffect* pLabel)
{
    std::vector<std::string> names;
    CCNode* pContent = pLabel->getLabel();
    // A label made without content gives an empty list, so it compares unequal to any expected row
    // of pieces.
    if (!pContent) return names;
    CCObject* pObject = nullptr;
    // Starts far left of any real position so that the first piece passes. The comparison is
    // strict, so two pieces at the same x fail as well.
    float fLastX = -1e9f;
    CCARRAY_FOREACH(pContent->getChildren(), pObject)
    {
        CCNode* pPiece = static_cast<CCNode*>(pObject);
        EXPECT_GT(pPiece->getPositionX(), fLastX) << "pieces are laid out left to right";
        fLastX = pPiece->getPositionX();
        const std::string strFolder = animationPath + "effect/";
        if (CCLabelAtlas* pDigits = dynamic_cast<CCLabelAtlas*>(pPiece)) {
            std::string strAtlas = pDigits->getTexture()->getFilePath();
            strAtlas = strAtlas.substr(strAtlas.rfind('/') + 1);
            names.push_back(std::string("digits:") + pDigits->getString() + "@" + strAtlas + " " +
                            std::to_string(pDigits->getItemWidth()) + "x" + std::to_string(pDigits->getItemHeight()));
        } else if (CCSprite* pSprite = dynamic_cast<CCSprite*>(pPiece)) {
            const std::string strPath = pSprite->getTexture()->getFilePath();
            // The folder is checked here because only the part after the last slash goes into the
            // result.
            EXPECT_NE(strPath.find(strFolder), std::string::npos) << strPath;
            names.push_back(strPath.substr(strPath.rfind('/') + 1));
        }
    }
    return names;
}

// Gives each test a fresh world, the carrying armatures the tests name and a position built on a
// newly created unit, which is all the factory calls here are handed.
class ArmatureLabelFactoryTest : public ::testing::Test
{
protected:
    ArmatureLabelFactoryTest()
    {
        CCArmatureDataManager* pArmatures = CCArmatureDataManager::sharedArmatureDataManager();
        for (const char* pszName : {"px_1", "px_2", "px_3", "px_4", "px_5", "px_7"})
            pArmatures->addArmatureFileInfo((skillSkinPath + pszName + ejExtension).c_str());
        m_pPosition = UnitPosition::create(HeroUnit::create());
        // Retained because a created object is autoreleased and would go when the pool drains; the
        // destructor's release pairs with it and runs while the world still stands.
        m_pPosition->retain();
    }
    ~ArmatureLabelFactoryTest() override { m_pPosition->release(); }

    // A member, so the engine is up before the constructor's body loads armatures into its shared
    // manager.
    BattleWorld m_world;
    UnitPosition* m_pPosition;
};

TEST_F(ArmatureLabelFactoryTest, NumbersShowTheirSignPictureAndTheDigitsOfTheirSize)
{
    struct Case
    {
        const char* name;
        // The factory functions for numbers share this signature, so a row can name the one it
        // tests.
        ArmatureLabelEffect* (*make)(UnitPosition*, int);
        int nValue;
        const char* pszArmature;
        std::vector<std::string> pieces;
    };
    // The sign of the value never reaches the digits: -1250 and 1250 both show "1250", and -40
    // shows "40". Poison puts two pictures before its number, and a critical of 0 still shows a
    // "0".
    const Case cases[] = {
        {"damage", ArmatureLabelFactory::createSubBlood, -1250, "px_1",
         {"sub_blood_sign.png", "digits:1250@sub_blood_atlas.png 28x34"}},
        {"damage given positive", ArmatureLabelFactory::createSubBlood, 1250, "px_1",
         {"sub_blood_sign.png", "digits:1250@sub_blood_atlas.png 28x34"}},
        {"healing", ArmatureLabelFactory::createAddBlood, 75, "px_3",
         {"add_blood_sign.png", "digits:75@add_blood_atlas.png 28x34"}},
        {"poison", ArmatureLabelFactory::createPoisoning, 9, "px_1",
         {"poisoning.png", "chuxue_sign.png", "digits:9@poisoning_blood_atlas.png 28x34"}},
        {"critical", ArmatureLabelFactory::createCrit, 0, "px_2", {"crit_text_eff.png", "digits:0@crit_atlas.png 34x40"}},
        {"block", ArmatureLabelFactory::createBlock, -40, "px_7",
         {"block_text_eff.png", "digits:40@block_atlas.png 28x34"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ArmatureLabelEffect* pLabel = c.make(m_pPosition, c.nValue);
        ASSERT_NE(pLabel, nullptr);
        EXPECT_EQ(pLabel->getArmature()->getName(), c.pszArmature);
        EXPECT_EQ(pieces(pLabel), c.pieces);
        // The content rides on the carrying armature's bone.
        EXPECT_EQ(pLabel->getArmature()->getBone("animation")->getDisplayRenderNode(), pLabel->getLabel());
    }
}

TEST_F(ArmatureLabelFactoryTest, AttributeChangesShowTheirWordAndSignWithoutDigits)
{
    // The change's size, 500 here and -80 below, must not show up: the expected pieces are two
    // pictures and no "digits:" entry. The flag decides the carrier, px_4 for true and px_5 for
    // false.
    ArmatureLabelEffect* pRaised = ArmatureLabelFactory::createAttrChange(true, m_pPosition, 3002, 500);
    ASSERT_NE(pRaised, nullptr);
    EXPECT_EQ(pRaised->getArmature()->getName(), "px_4");
    EXPECT_EQ(pieces(pRaised), (std::vector<std::string>{"attr_text_wugong.png", "add_sign.png"}));

    ArmatureLabelEffect* pLowered = ArmatureLabelFactory::createAttrChange(false, m_pPosition, 2001, -80);
    ASSERT_NE(pLowered, nullptr);
    EXPECT_EQ(pLowered->getArmature()->getName(), "px_5");
    EXPECT_EQ(pieces(pLowered), (std::vector<std::string>{"attr_text_shengming.png", "sub_sign.png"}));

    // For these keys only the existence of a label is checked, not its pictures.
    for (int nKey : {3013, 3012, 3008, 3000})
        EXPECT_NE(ArmatureLabelFactory::createAttrChange(true, m_pPosition, nKey, 1), nullptr) << nKey;
    // Keys without a word show nothing, logged.
    for (int nKey : {3009, 3010, 3011, 3014, 3055, 2999, 2000, 6500}) {
        // Emptied for each key, so the message found below was logged by this call and not by an
        // earlier one.
        m_world.harness().captureLog().clear();
        EXPECT_EQ(ArmatureLabelFactory::createAttrChange(true, m_pPosition, nKey, 1), nullptr) << nKey;
        EXPECT_TRUE(m_world.harness().captureLog().contains("attribute change type " + std::to_string(nKey)));
    }
}

TEST_F(ArmatureLabelFactoryTest, ImageLabelsShowTheirNumberedPictureOnlyWhenFlagged)
{
    ArmatureLabelEffect* pShown = ArmatureLabelFactory::create("px_5", m_pPosition, 7, 1);
    EXPECT_EQ(pShown->getArmature()->getName(), "px_5");
    // The content is the sprite itself, not a node holding pieces, so it is cast directly instead
    // of going through pieces(). The number 7 picks 7.png.
    CCSprite* pPicture = dynamic_cast<CCSprite*>(pShown->getLabel());
    ASSERT_NE(pPicture, nullptr);
    EXPECT_NE(pPicture->getTexture()->getFilePath().find("android/animation/effect/7.png"), std::string::npos);

    // With the flag at 0 the label object is still made, but it carries no content.
    ArmatureLabelEffect* pEmpty = ArmatureLabelFactory::create("px_5", m_pPosition, 7, 0);
    EXPECT_EQ(pEmpty->getLabel(), nullptr);
}

}  // namespace

#ifndef ENGINE_TESTS_ARMATURE_KNIGHTFIXTURE_H
#define ENGINE_TESTS_ARMATURE_KNIGHTFIXTURE_H

// The hand-written "knight" armature (two movements: "walk" loops, "attack" plays once; key frames with
// events and display indices) copied into a fresh resource folder with a header-only PNG for its sheet.

#include "cocos-ext.h"
#include "cocos2d.h"
#include "testing/Harness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace knight {

const char* const kFile = "knight.ExportJson";

class KnightTest : public ::testing::Test
{
protected:
    void SetUp() override;

    // A running scene with a knight armature on it.
    cocos2d::extension::CCArmature* knightOnStage();

    cocos2d::testing::Harness m_harness;
    cocos2d::testing::TempDir m_resources;
    cocos2d::CCScene* m_pScene = nullptr;
};

// Records armature events as text lines: "frame <event> <key frame> <current frame>" and
// "movement <type> <movement>".
class EventRecorder : public cocos2d::CCObject
{
public:
    void onFrame(cocos2d::extension::CCBone* bone, const char* event, int originFrame, int currentFrame);
    void onMovement(cocos2d::extension::CCArmature* armature, cocos2d::extension::MovementEventType type,
                    const char* movementID);
    void listenTo(cocos2d::extension::CCArmature* armature);

    std::vector<std::string> m_events;
};

}  // namespace knight

#endif

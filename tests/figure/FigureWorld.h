#pragma once

#include "cocos2d.h"
#include "testing/Harness.h"

// The shipped resources and data tables for the figure, bubble and bar suites, and the world's running
// scene to hang the nodes under test in.
class FigureWorld
{
public:
    explicit FigureWorld(cocos2d::testing::Harness& harness);

    cocos2d::CCScene* getScene() const { return m_pScene; }

private:
    cocos2d::CCScene* m_pScene;
};

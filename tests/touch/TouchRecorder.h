#ifndef TESTS_TOUCH_TOUCHRECORDER_H
#define TESTS_TOUCH_TOUCHRECORDER_H

// Nodes that log the routed touches reaching them, by name, with the location each handler read.

#include "cocos2d.h"

#include <string>
#include <vector>

typedef std::vector<std::string> TouchLog;

// A node of the given rectangle (bottom-left corner, size) that takes a touch inside itself once its
// touch is enabled.
class RecordingNode : public cocos2d::CCNode
{
public:
    static RecordingNode* create(const std::string& name, TouchLog* pLog, const cocos2d::CCRect& rect);

    bool ccTouchBegan(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override;
    void ccTouchMoved(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override;
    void ccTouchEnded(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override;
    void ccTouchCancelled(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override;

    // Where the last handler read the touch, in world points.
    const cocos2d::CCPoint& lastLocation() const { return m_lastLocation; }

private:
    void log(const char* pszWhat, cocos2d::CCTouch* pTouch);

    std::string m_strName;
    TouchLog* m_pLog = nullptr;
    cocos2d::CCPoint m_lastLocation;
};

#endif

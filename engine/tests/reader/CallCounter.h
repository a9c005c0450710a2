#ifndef ENGINE_TESTS_READER_CALLCOUNTER_H
#define ENGINE_TESTS_READER_CALLCOUNTER_H

#include "CCActionInstant.h"
#include "CCObject.h"

// Target of completion calls: counts how often it ran.
class CallCounter : public cocos2d::CCObject
{
public:
    void onDone() { ++m_nCalls; }
    cocos2d::CCCallFunc* call()
    {
        return cocos2d::CCCallFunc::create(this, callfunc_selector(CallCounter::onDone));
    }

    int m_nCalls = 0;
};

#endif

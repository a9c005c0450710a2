#ifndef TESTS_CACHE_CALLCOUNTER_H
#define TESTS_CACHE_CALLCOUNTER_H

#include "cocos2d.h"

// The completion action of a batch, counting its runs.
class CallCounter : public cocos2d::CCObject
{
public:
    cocos2d::CCCallFunc* action() { return cocos2d::CCCallFunc::create(this, callfunc_selector(CallCounter::done)); }
    void done() { ++m_nCount; }
    int count() const { return m_nCount; }

private:
    int m_nCount = 0;
};

#endif

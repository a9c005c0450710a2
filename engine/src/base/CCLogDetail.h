#ifndef ENGINE_BASE_CCLOGDETAIL_H
#define ENGINE_BASE_CCLOGDETAIL_H

// Lines for whoever debugs the engine or the client (cache dumps, state counts, protocol internals), as
// against the lines that tell what the player sees and does. They are logged like any other line while
// detail is shown (the default, so tests see everything) and dropped unformatted when it is not.

namespace cocos2d {

void CCLogDetail(const char* pszFormat, ...) __attribute__((format(printf, 1, 2)));

void setLogDetailShown(bool bShown);
bool isLogDetailShown();

}  // namespace cocos2d

#endif

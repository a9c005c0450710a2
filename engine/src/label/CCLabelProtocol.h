/*
 * Abstract string setter and getter that label classes implement, so callers can handle them
 * alike.
 */
#ifndef ENGINE_LABEL_CCLABELPROTOCOL_H
#define ENGINE_LABEL_CCLABELPROTOCOL_H

#include "CCPlatformMacros.h"

NS_CC_BEGIN

// Nodes showing a string.
class CCLabelProtocol
{
public:
    virtual ~CCLabelProtocol() {}
    virtual void setString(const char* label) = 0;
    virtual const char* getString(void) = 0;
};

NS_CC_END

#endif

#ifndef ENGINE_TEXT_INPUT_CCIMEDELEGATE_H
#define ENGINE_TEXT_INPUT_CCIMEDELEGATE_H

// Something that takes keyboard text while attached to the IME dispatcher.

#include "CCPlatformMacros.h"

NS_CC_BEGIN

class CCIMEDelegate
{
public:
    virtual ~CCIMEDelegate();

    // Through the dispatcher: true when this delegate is attached (or detached) afterwards.
    virtual bool attachWithIME();
    virtual bool detachWithIME();

protected:
    friend class CCIMEDispatcher;

    CCIMEDelegate() {}

    virtual bool canAttachWithIME() { return false; }
    virtual void didAttachWithIME() {}
    virtual bool canDetachWithIME() { return false; }
    virtual void didDetachWithIME() {}
    virtual void insertText(const char* text, int len)
    {
        CC_UNUSED_PARAM(text);
        CC_UNUSED_PARAM(len);
    }
    virtual void deleteBackward() {}
    virtual const char* getContentText() { return ""; }
};

NS_CC_END

#endif

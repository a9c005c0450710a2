/*
 * Wraps a plain number or bool in a reference-counted object, so that it can go where a CCObject
 * is expected. One template holds the value, and a macro stamps out a named class per type whose
 * create() hands back an autoreleased instance. The value is set at construction and has no
 * setter.
 */
#ifndef ENGINE_COCOA_CCINTEGER_H
#define ENGINE_COCOA_CCINTEGER_H

#include "CCObject.h"

NS_CC_BEGIN

// Boxed values for containers.
template <typename T>
class CCValueBox : public CCObject
{
public:
    explicit CCValueBox(T v) : m_value(v) {}
    T getValue() const { return m_value; }

protected:
    T m_value;
};

// The invocation supplies the closing semicolon, and the macro is undefined after its last use so
// that it does not leak into including files.
#define CC_DECLARE_VALUE_BOX(ClassName, Type)               \
    class ClassName : public CCValueBox<Type>               \
    {                                                       \
    public:                                                 \
        explicit ClassName(Type v) : CCValueBox<Type>(v) {} \
        static ClassName* create(Type v)                    \
        {                                                   \
            ClassName* pRet = new ClassName(v);             \
            pRet->autorelease();                            \
            return pRet;                                    \
        }                                                   \
    }

CC_DECLARE_VALUE_BOX(CCInteger, int);
CC_DECLARE_VALUE_BOX(CCFloat, float);
CC_DECLARE_VALUE_BOX(CCDouble, double);
CC_DECLARE_VALUE_BOX(CCBool, bool);

#undef CC_DECLARE_VALUE_BOX

NS_CC_END

#endif

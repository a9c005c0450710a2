/*
 * Supplies macros that open and close the engine namespaces, generate members with accessors, and
 * wrap manual memory and reference counting. They are plain text substitution, so an argument can
 * be evaluated more than once and should have no side effects. Each member macro switches to
 * protected for the variable and leaves the class in public access, so declarations that follow
 * one need their own access label if they are to be hidden. The generated variables get no initial
 * value; the class's constructor has to set them.
 */
#ifndef ENGINE_BASE_CCPLATFORMMACROS_H
#define ENGINE_BASE_CCPLATFORMMACROS_H

// Namespace, property and memory helpers every engine and game header relies on.

#include <climits>
#include <cstddef>

// Opens a brace that NS_CC_END must close in the same file, after the last include, or included
// headers would land inside the namespace.
#define NS_CC_BEGIN namespace cocos2d {
#define NS_CC_END }
#define USING_NS_CC using namespace cocos2d

// Opens two namespaces, so it pairs with NS_CC_EXT_END, which closes two braces; NS_CC_END would
// close just one.
#define NS_CC_EXT_BEGIN \
    namespace cocos2d { \
    namespace extension {
#define NS_CC_EXT_END \
    }                 \
    }
#define USING_NS_CC_EXT using namespace cocos2d::extension

#define CC_DLL

// Protected member with a public virtual getter and setter.
#define CC_SYNTHESIZE(varType, varName, funName) \
protected:                                       \
    varType varName;                             \
                                                 \
public:                                          \
    virtual varType get##funName(void) const     \
    {                                            \
        return varName;                          \
    }                                            \
    virtual void set##funName(varType var)       \
    {                                            \
        varName = var;                           \
    }

// Like CC_SYNTHESIZE, but the getter returns a reference into the object, so it is valid only
// while the object lives and shows later changes made by the setter.
#define CC_SYNTHESIZE_PASS_BY_REF(varType, varName, funName) \
protected:                                                   \
    varType varName;                                         \
                                                             \
public:                                                      \
    virtual const varType& get##funName(void) const          \
    {                                                        \
        return varName;                                      \
    }                                                        \
    virtual void set##funName(const varType& var)            \
    {                                                        \
        varName = var;                                       \
    }

// No setter is generated, yet the variable is protected rather than const, so the class and its
// subclasses can still assign it.
#define CC_SYNTHESIZE_READONLY(varType, varName, funName) \
protected:                                                \
    varType varName;                                      \
                                                          \
public:                                                   \
    virtual varType get##funName(void) const              \
    {                                                     \
        return varName;                                   \
    }

// Read-only for outside callers, without copying the value: the returned reference must not
// outlive the object.
#define CC_SYNTHESIZE_READONLY_PASS_BY_REF(varType, varName, funName) \
protected:                                                            \
    varType varName;                                                  \
                                                                      \
public:                                                               \
    virtual const varType& get##funName(void) const                   \
    {                                                                 \
        return varName;                                               \
    }

// The setter retains the new value before releasing the old one, so setting the same object is safe.
#define CC_SYNTHESIZE_RETAIN(varType, varName, funName) \
protected:                                              \
    varType varName;                                    \
                                                        \
public:                                                 \
    virtual varType get##funName(void) const            \
    {                                                   \
        return varName;                                 \
    }                                                   \
    virtual void set##funName(varType var)              \
    {                                                   \
        if (varName != var) {                           \
            CC_SAFE_RETAIN(var);                        \
            CC_SAFE_RELEASE(varName);                   \
            varName = var;                              \
        }                                               \
    }

// Declarations only: the class defines the getter and setter itself.
#define CC_PROPERTY(varType, varName, funName) \
protected:                                     \
    varType varName;                           \
                                               \
public:                                        \
    virtual varType get##funName(void);        \
    virtual void set##funName(varType var);

// Declares the getter only. It is not const, so it cannot be called through a const object, unlike
// the getters of the CC_SYNTHESIZE family.
#define CC_PROPERTY_READONLY(varType, varName, funName) \
protected:                                              \
    varType varName;                                    \
                                                        \
public:                                                 \
    virtual varType get##funName(void);

// Declarations only, with the value passed and returned by reference; the definitions in the class
// must repeat these exact signatures.
#define CC_PROPERTY_PASS_BY_REF(varType, varName, funName) \
protected:                                                 \
    varType varName;                                       \
                                                           \
public:                                                    \
    virtual const varType& get##funName(void);             \
    virtual void set##funName(const varType& var);

// Deleting a null pointer does nothing, so no test is needed. The argument must be assignable,
// because it is set to 0 afterwards, and a second use on the same variable is then harmless.
#define CC_SAFE_DELETE(p) \
    do {                  \
        delete (p);       \
        (p) = 0;          \
    } while (0)
// For memory from new[] only; mixing it with the single-object form is undefined behaviour.
#define CC_SAFE_DELETE_ARRAY(p) \
    do {                        \
        delete[](p);            \
        (p) = 0;                \
    } while (0)
// Leaves the pointer's value alone, so it may dangle afterwards. Use it where the variable is
// about to be overwritten or goes out of scope, as the CC_SYNTHESIZE_RETAIN setter does.
#define CC_SAFE_RELEASE(p)  \
    do {                    \
        if (p) {            \
            (p)->release(); \
        }                   \
    } while (0)
// The pointer is cleared after release() returns, so a destructor run by that release still sees
// the old value in it.
#define CC_SAFE_RELEASE_NULL(p) \
    do {                        \
        if (p) {                \
            (p)->release();     \
            (p) = 0;            \
        }                       \
    } while (0)
// The retaining setter above names this macro before it is defined, which works because macros are
// expanded where they are used.
#define CC_SAFE_RETAIN(p)  \
    do {                   \
        if (p) {           \
            (p)->retain(); \
        }                  \
    } while (0)
// Not wrapped in do/while like the others: the break would then leave that wrapper instead of the
// caller's loop.
#define CC_BREAK_IF(cond) \
    if (cond) break

#define CC_UNUSED_PARAM(unusedparam) (void)(unusedparam)

// Allocates, runs init() and hands the object to the autorelease pool; a failed init deletes it.
#define CREATE_FUNC(__TYPE__)            \
    static __TYPE__* create()            \
    {                                    \
        __TYPE__* pRet = new __TYPE__(); \
        if (pRet->init()) {              \
            pRet->autorelease();         \
            return pRet;                 \
        }                                \
        delete pRet;                     \
        return NULL;                     \
    }

#endif

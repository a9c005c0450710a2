#ifndef GAMELUAEXPORT_LUAEXPACTUATOR_H
#define GAMELUAEXPORT_LUAEXPACTUATOR_H

#include <cstddef>
#include <string>

#include "CCObject.h"

struct lua_State;

#define MAX_EXP_PARAM_NUM 99

// Evaluates designer formulas: Lua expressions over the globals n1 to n99, written case-insensitively.
// Each actuator has a Lua state of its own that offers only the basic value functions, math (with
// math.round, and math.random drawing from the game's RandomSource; no math.randomseed) and string, and
// stops a formula that runs too long or asks for too much memory. The actuator reaches the state's
// globals only inside protected calls, as a formula may have made them raise. Whatever goes wrong in a
// formula is logged and evaluates to 0.
class LuaExpActuator : public cocos2d::CCObject
{
public:
    static LuaExpActuator* create();
    // The process-wide actuator; its parameters stay set between uses.
    static LuaExpActuator* getInstance();

    LuaExpActuator();
    ~LuaExpActuator() override;
    LuaExpActuator(const LuaExpActuator&) = delete;
    LuaExpActuator& operator=(const LuaExpActuator&) = delete;

    // Index 1 to 99; another index is a programming error.
    void setIntParamter(int nIndex, int nValue);
    void setFloatParamter(int nIndex, float fValue);
    void setStringParamter(int nIndex, const char* pszValue);
    // n1 to n99 and result back to 0.
    void cleanParamter();

    // Runs Lua code (lower-cased first). False, with a log line, when the code does not compile, fails
    // while running or returns a true or non-zero value.
    bool execExpress(const char* pszCode, bool bClean);
    // The value of the expression as a float: a number, or a string that reads as one; 0 for any other
    // value and for a formula that fails. The parameters keep their values.
    float execExpressResult(const char* pszExpression, bool bClean);
    // The text of parameter n<index>: a string or number as text, "" for anything else.
    std::string toString(int nIndex);

    lua_State* getLuaState() { return m_pState; }

    // Budgets of one run.
    static const long kInstructionLimit = 1000000;
    static const std::size_t kMemoryLimit = 8 * 1024 * 1024;

    // State of the allocator and the instruction hook. The limits hold only while a formula runs, so the
    // actuator's own bookkeeping never fails outside a protected call.
    struct Budget
    {
        std::size_t m_nMemoryUsed;
        long m_nInstructionsLeft;
        bool m_bLimited;
    };

private:
    bool isParamterIndex(int nIndex);
    // Runs one step on the state under lua_cpcall; false, with the error logged, when it raised.
    bool runProtected(int (*step)(lua_State*), void* pArgument);
    // Sets n<index> to the text, or to the number when the text is null.
    void storeParamter(int nIndex, double fNumber, const char* pszText);

    Budget m_budget;
    lua_State* m_pState;
};

#endif

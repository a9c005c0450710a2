#ifndef COMMON_UNITS_FOREACHARG_H
#define COMMON_UNITS_FOREACHARG_H

// FOR_EACH_ARG(M, a, b, c) is M(a) M(b) M(c): what turns one list of declarations into the several
// pieces of code made from it (a record's members, its getters, its reader). Up to 256 arguments; an
// argument in parentheses, "(int, m_nId)", reaches M whole, commas and all.
#define FOR_EACH_ARG(macro, ...) __VA_OPT__(FOR_EACH_ARG_EXPAND(FOR_EACH_ARG_STEP(macro, __VA_ARGS__)))

// Each rescan of the expansion takes one more step: 4^4 rescans.
#define FOR_EACH_ARG_STEP(macro, first, ...) \
    macro(first) __VA_OPT__(FOR_EACH_ARG_AGAIN FOR_EACH_ARG_PARENS(macro, __VA_ARGS__))
#define FOR_EACH_ARG_PARENS ()
#define FOR_EACH_ARG_AGAIN() FOR_EACH_ARG_STEP
#define FOR_EACH_ARG_EXPAND(...) \
    FOR_EACH_ARG_EXPAND4(FOR_EACH_ARG_EXPAND4(FOR_EACH_ARG_EXPAND4(FOR_EACH_ARG_EXPAND4(__VA_ARGS__))))
#define FOR_EACH_ARG_EXPAND4(...) \
    FOR_EACH_ARG_EXPAND3(FOR_EACH_ARG_EXPAND3(FOR_EACH_ARG_EXPAND3(FOR_EACH_ARG_EXPAND3(__VA_ARGS__))))
#define FOR_EACH_ARG_EXPAND3(...) \
    FOR_EACH_ARG_EXPAND2(FOR_EACH_ARG_EXPAND2(FOR_EACH_ARG_EXPAND2(FOR_EACH_ARG_EXPAND2(__VA_ARGS__))))
#define FOR_EACH_ARG_EXPAND2(...) \
    FOR_EACH_ARG_EXPAND1(FOR_EACH_ARG_EXPAND1(FOR_EACH_ARG_EXPAND1(FOR_EACH_ARG_EXPAND1(__VA_ARGS__))))
#define FOR_EACH_ARG_EXPAND1(...) __VA_ARGS__

#endif

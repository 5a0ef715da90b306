/*
 * Translates between the Windows control word and the thread's floating-point environment through
 * two tables. _controlfp applies the requested bits first and then builds its answer from the
 * environment itself, so no copy of the word is kept.
 */
#include "platform/windows/system/FloatControl.h"

#include <cfenv>

namespace {

struct Exception {
    unsigned int mask;
    int flag;
};
constexpr Exception kExceptions[] = {{_EM_INEXACT, FE_INEXACT},
                                     {_EM_UNDERFLOW, FE_UNDERFLOW},
                                     {_EM_OVERFLOW, FE_OVERFLOW},
                                     {_EM_ZERODIVIDE, FE_DIVBYZERO},
                                     {_EM_INVALID, FE_INVALID}};

struct Rounding {
    unsigned int control;
    int mode;
};
constexpr Rounding kRoundings[] = {
    {_RC_NEAR, FE_TONEAREST}, {_RC_DOWN, FE_DOWNWARD}, {_RC_UP, FE_UPWARD}, {_RC_CHOP, FE_TOWARDZERO}};

unsigned int ReadWord()
{
    unsigned int word = _EM_DENORMAL;
    const int trapped = fegetexcept();
    for (const Exception& exception : kExceptions) {
        // The senses are opposite: the word has a bit set for a masked exception, while the
        // environment reports the ones that trap.
        if ((trapped & exception.flag) == 0)
            word |= exception.mask;
    }
    const int mode = fegetround();
    for (const Rounding& rounding : kRoundings) {
        if (rounding.mode == mode)
            word |= rounding.control;
    }
    return word;
}

} // namespace

unsigned int _controlfp(unsigned int value, unsigned int mask)
{
    // Example from the default word 0x0008001F: value 0 with mask _EM_ZERODIVIDE makes division by
    // zero trap and answers 0x00080017.
    for (const Exception& exception : kExceptions) {
        if ((mask & exception.mask) == 0)
            continue;
        if (value & exception.mask)
            fedisableexcept(exception.flag);
        else
            feenableexcept(exception.flag);
    }
    if (mask & _MCW_RC) {
        for (const Rounding& rounding : kRoundings) {
            if (rounding.control == (value & _MCW_RC))
                fesetround(rounding.mode);
        }
    }
    return ReadWord();
}

#pragma once

#include "libs/property_model/values/AnyRegular.h"
#include "libs/torv_layout/TorvLexer.h"

namespace lumotorvplim {

/// Reads an infix expression and gives the machine's postfix array for it:
///
///     c ? a : b     ||  &&     == !=     < <= > >=     + -     * / %     ! - (unary)     f(x, y)  a[i]  a.key
///
/// Primaries are numbers, texts, `true`, `false`, `empty`, cell names, `@name` for a name value, `[a, b]` for an
/// array, `{key: value}` for a dictionary and parenthesised expressions.
[[nodiscard]] corvane::array_t ParseTorvExpression(TorvLexer& lexer);

/// One primary only: what an attribute of a layout takes without parentheses.
[[nodiscard]] corvane::array_t ParseTorvPrimary(TorvLexer& lexer);

} // namespace lumotorvplim

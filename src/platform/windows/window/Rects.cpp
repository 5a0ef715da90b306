/*
 * Plain arithmetic on rectangles whose right and bottom edges lie outside. Null pointers are
 * refused with FALSE, except that IsRectEmpty counts null as empty.
 */
#include "platform/windows/window/Rects.h"

#include <algorithm>

BOOL SetRect(RECT* rect, int left, int top, int right, int bottom)
{
    if (!rect)
        return FALSE;
    *rect = {left, top, right, bottom};
    return TRUE;
}

BOOL SetRectEmpty(RECT* rect)
{
    return SetRect(rect, 0, 0, 0, 0);
}

// Reversed edges count as empty too, not only equal ones.
BOOL IsRectEmpty(const RECT* rect)
{
    return !rect || rect->right <= rect->left || rect->bottom <= rect->top;
}

// Two null pointers are not equal.
BOOL EqualRect(const RECT* a, const RECT* b)
{
    return a && b && *a == *b;
}

BOOL PtInRect(const RECT* rect, POINT point)
{
    // The right and bottom edges lie outside.
    return rect && point.x >= rect->left && point.x < rect->right && point.y >= rect->top && point.y < rect->bottom;
}

BOOL OffsetRect(RECT* rect, int dx, int dy)
{
    if (!rect)
        return FALSE;
    *rect = {rect->left + dx, rect->top + dy, rect->right + dx, rect->bottom + dy};
    return TRUE;
}

// Negative amounts shrink and may reverse the edges: {10, 10, 20, 20} by -6 becomes {16, 16, 14,
// 14}, which is empty.
BOOL InflateRect(RECT* rect, int dx, int dy)
{
    if (!rect)
        return FALSE;
    *rect = {rect->left - dx, rect->top - dy, rect->right + dx, rect->bottom + dy};
    return TRUE;
}

BOOL IntersectRect(RECT* result, const RECT* a, const RECT* b)
{
    if (!result || !a || !b)
        return FALSE;
    // Built apart from `result`, which may be one of the inputs. {0, 0, 10, 10} and {10, 0, 20,
    // 10} only touch: left and right are both 10, so nothing is shared.
    const RECT common{std::max(a->left, b->left), std::max(a->top, b->top), std::min(a->right, b->right),
                      std::min(a->bottom, b->bottom)};
    if (IsRectEmpty(&common)) {
        *result = {};
        return FALSE;
    }
    *result = common;
    return TRUE;
}

// Gives the box around both, including any gap: {0, 0, 10, 10} and {20, 20, 30, 30} give {0, 0,
// 30, 30}.
BOOL UnionRect(RECT* result, const RECT* a, const RECT* b)
{
    if (!result || !a || !b)
        return FALSE;
    if (IsRectEmpty(a) || IsRectEmpty(b)) {
        // An empty rectangle adds nothing.
        *result = IsRectEmpty(a) ? (IsRectEmpty(b) ? RECT{} : *b) : *a;
        return !IsRectEmpty(result);
    }
    *result = {std::min(a->left, b->left), std::min(a->top, b->top), std::max(a->right, b->right),
               std::max(a->bottom, b->bottom)};
    return TRUE;
}

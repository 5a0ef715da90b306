/*
 * Works out the script and code page of the current keyboard layout, and holds one state object
 * for each external modal window that is open. The layout's language id is split into a primary
 * and a sub-language, which the script lookup maps first by special cases and then by a table. The
 * code page comes from the window system's locale data. The modal states form a stack, so each
 * close must follow an open.
 */
#include "plugin/shell/frame/WKeyBoard.h"

#include "platform/lumo/core/Assertions.h"
#include "platform/windows/codepages/CodePages.h"

#include <algorithm>
#include <cstdlib>
#include <initializer_list>
#include <string>

namespace {

// The bits of a locale id that hold the sort order, just above the 16-bit language id.
constexpr LCID kSortMask = 0xF0000;
constexpr int kCodePageCapacity = 128;

struct ScriptRow {
    int32_t script;
    std::initializer_list<std::uint32_t> languages;
};

// Languages whose script does not depend on the sub-language.
const ScriptRow kScripts[] = {
    {4, {1, 32, 62, 96}},
    {7, {2, 3, 25, 34, 35, 47, 63, 68}},
    {25, {4}},
    {29, {5, 14, 21, 24, 27, 36, 37, 38, 39, 56}},
    {0, {6, 7, 9, 10, 11, 12, 15, 16, 19, 20, 22, 28, 29, 31, 33, 42, 45, 54, 65}},
    {6, {8}},
    {5, {13}},
    {1, {17}},
    {3, {18}},
    {21, {30}},
    {31, {41, 89}},
    {24, {43}},
    {23, {55}},
    {9, {57, 78, 79, 87, 88, 97}},
    {13, {69, 77}},
    {10, {70}},
    {11, {71}},
    {12, {72}},
    {14, {73}},
    {15, {74}},
    {16, {75}},
    {17, {76}},
};

// The answer is -1 when the locale is unknown to the window system. The text is cut at its
// terminator before the digits are parsed.
int32_t CodePageOf(LCID locale)
{
    std::u16string text(kCodePageCapacity, u'\0');
    const int length = GetLocaleInfoW(locale, LOCALE_IDEFAULTANSICODEPAGE, text.data(), kCodePageCapacity);
    if (length <= 0)
        return -1;
    text.resize(static_cast<size_t>(std::find(text.begin(), text.end(), u'\0') - text.begin()));
    return static_cast<int32_t>(std::strtol(std::string(text.begin(), text.end()).c_str(), nullptr, 10));
}

} // namespace

void WKeyBoard::OpenExternalModalWindow(bool keepCursor)
{
    // The state lives until the matching close, or until this object goes.
    modalStates_.push_back(std::make_unique<ModalDialogAndCursorState>(keepCursor));
}

void WKeyBoard::CloseExternalModalWindow()
{
    if (modalStates_.empty()) {
        ASSERT_FAIL("KeyBoard::OpenExternalModalWindow fAcquireModalDialogAndCursorState should not be nil");
        return;
    }
    // The newest state goes first, so nested windows unwind in reverse order. The check above
    // matters because popping an empty deque is undefined.
    modalStates_.pop_back();
}

int32_t WKeyBoard::ScriptOfLanguage(std::uint32_t primary, std::uint32_t sub)
{
    // Serbo-Croatian is written in Cyrillic or Latin, Azeri and Uzbek in Latin or Cyrillic.
    if (primary == 26)
        return sub == 3 ? 7 : 29;
    // Language id 0x082C is primary 44 with sub-language 2 and gives 7; 0x042C has sub-language 1
    // and gives 0.
    if (primary == 44 || primary == 67)
        return sub == 2 ? 7 : 0;
    // No primary id is in two rows, so the order of the rows does not matter.
    for (const auto& row : kScripts)
        if (std::find(row.languages.begin(), row.languages.end(), primary) != row.languages.end())
            return row.script;
    return kNoScript;
}

void WKeyBoard::GetKeyboardScriptAndCodePage(int32_t& script, int32_t& codePage) const
{
    const auto layout = static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(GetKeyboardLayout(0)));
    // The low word of the layout handle is its language; the sort order is borrowed from the
    // user's default locale to complete the id.
    const LCID locale = (layout & 0xFFFF) | (GetUserDefaultLCID() & kSortMask);
    codePage = CodePageOf(locale);
    // The low 10 bits are the primary language and the 6 above them the sub-language: 0x0C1A
    // splits into 26 and 3, which gives script 7.
    script = ScriptOfLanguage(layout & 0x3FF, (layout & 0xFFFF) >> 10);
}

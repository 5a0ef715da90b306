#pragma once

#include "platform/windows/core/Types.h"

/// Conversion between UTF-16 and code pages, and what locales say about them.

inline constexpr UINT CP_ACP = 0;
inline constexpr UINT CP_UTF8 = 65001;
inline constexpr DWORD MB_PRECOMPOSED = 0x01;
inline constexpr DWORD MB_ERR_INVALID_CHARS = 0x08;
inline constexpr DWORD WC_ERR_INVALID_CHARS = 0x80;

/// The code page that CP_ACP stands for: always 1252, so that stored files read the same on every machine.
UINT GetACP();
BOOL IsValidCodePage(UINT codePage);

// A length of -1 takes the text with its terminator. A capacity of 0 only measures. Both answer 0 on failure.
int MultiByteToWideChar(UINT codePage, DWORD flags, const char* text, int length, LPWSTR result, int capacity);
int WideCharToMultiByte(UINT codePage, DWORD flags, LPCWSTR text, int length, char* result, int capacity,
                        const char* defaultCharacter, BOOL* usedDefault);

using LCID = DWORD;
inline constexpr DWORD LOCALE_IDEFAULTANSICODEPAGE = 0x1004;

LCID GetUserDefaultLCID();
/// Its low word is the language. X11 does not tell that of a layout, so it is the user's.
HKL GetKeyboardLayout(DWORD thread);
int GetLocaleInfoW(LCID locale, DWORD item, LPWSTR result, int capacity);

/*
 * Allocates and frees length-prefixed texts and clears the variants that own them. A BSTR points
 * past its prefix, so the functions that free or measure one step back four bytes to reach the
 * start of the block.
 */
#include "platform/windows/input/Dispatch.h"

#include <cstdlib>
#include <cstring>

BSTR SysAllocStringLen(const OLECHAR* text, UINT length)
{
    const std::size_t bytes = std::size_t{length} * sizeof(OLECHAR);
    if (bytes > 0x7FFFFFF0u)
        return nullptr;
    // Prefix, characters and closing null share one block: 3 characters take 4 + 6 + 2 = 12 bytes,
    // and the prefix holds 6.
    auto* block = static_cast<std::uint8_t*>(std::malloc(sizeof(std::uint32_t) + bytes + sizeof(OLECHAR)));
    if (!block)
        return nullptr;
    const auto size = static_cast<std::uint32_t>(bytes);
    std::memcpy(block, &size, sizeof size);
    auto* characters = reinterpret_cast<OLECHAR*>(block + sizeof size);
    if (text)
        std::memcpy(characters, text, bytes);
    else
        std::memset(characters, 0, bytes);
    characters[length] = u'\0';
    return characters;
}

BSTR SysAllocString(const OLECHAR* text)
{
    if (!text)
        return nullptr;
    UINT length = 0;
    while (text[length] != u'\0')
        ++length;
    return SysAllocStringLen(text, length);
}

void SysFreeString(BSTR text)
{
    if (text)
        std::free(reinterpret_cast<std::uint8_t*>(text) - sizeof(std::uint32_t));
}

UINT SysStringLen(BSTR text)
{
    if (!text)
        return 0;
    std::uint32_t bytes;
    // The length comes from the prefix, so nulls inside the text count too.
    std::memcpy(&bytes, reinterpret_cast<std::uint8_t*>(text) - sizeof bytes, sizeof bytes);
    return bytes / sizeof(OLECHAR);
}

void VariantInit(VARIANTARG* variant)
{
    variant->vt = VT_EMPTY;
    variant->pdispVal = nullptr;
}

HRESULT VariantClear(VARIANTARG* variant)
{
    if (!variant)
        return E_POINTER;
    if (variant->vt == VT_BSTR)
        SysFreeString(variant->bstrVal);
    else if (variant->vt == VT_DISPATCH && variant->pdispVal)
        variant->pdispVal->Release();
    // Emptying the variant makes a second clear harmless, since it no longer holds the freed
    // pointer.
    VariantInit(variant);
    return S_OK;
}

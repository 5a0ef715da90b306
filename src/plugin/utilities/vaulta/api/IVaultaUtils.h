#pragma once

// The way to the licensed-image library on the web, from the application bar, its search box, the File menu and a
// frame's context menu.

#include "hostlib/base/ZqString.h"
#include "hostlib/object_model/IZqUnknown.h"

#include <cstdint>
#include <string>
#include <string_view>

/// On the utilities boss: builds the library's search address for an entry point, notes the search and opens it.
class IVaultaUtils : public IZqUnknown {
public:
    static constexpr ZqIID kIID{433};

    /// Where a search comes from.
    enum EntryPoint : std::uint32_t { kAppBar = 0, kFileMenu = 1, kFrameContextMenu = 2, kAppBarSearch = 3 };

    /// The interface is the layout product's own, or one offering every product.
    [[nodiscard]] virtual bool MatchesUILocale() const = 0;
    /// Opens the library's search page for the keywords, or its start page without them.
    virtual void OpenVaultaSearch(std::uint32_t entryPoint, ZqString keywords) = 0;
};

/// What a search address is made of besides its entry point and keywords.
struct VaultaAddressContext {
    bool staging = false;
    /// Follows the product code in the address's product parameter.
    std::string application;
    /// The interface's locale: "en_US".
    std::string locale;
};

/// The search address for an entry point; keywords, in UTF-8, are percent-encoded so that none of them can end the
/// query or add a parameter to it. Empty keywords give the start page.
[[nodiscard]] std::string MakeVaultaSearchAddress(std::uint32_t entryPoint, std::string_view keywords,
                                                  const VaultaAddressContext& context);
/// The label of an entry point's usage event: "AppBar", "FileMenu", "ContextMenu", "SearchInitiated" or "Other".
[[nodiscard]] std::string_view VaultaEventLabel(std::uint32_t entryPoint);

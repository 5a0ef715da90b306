#pragma once

#include "plugin/utilities/page_sizes/api/IPrivatePageSizePresetUtils.h"

/// Puts the sizes of page-size providers into the rows of a drop-down and the entries beside them, a group to each
/// provider with a separator after it.
class PageSizeListBuilder {
public:
    PageSizeListBuilder(std::vector<ZqString>& rows, std::vector<PageSizeListEntry>& entries, uint32_t intentMask)
        : rows_(rows)
        , entries_(entries)
        , intentMask_(intentMask)
    {
    }

    /// With the intent mask 4, the sizes that suit every intent go after the groups of these providers, in one batch
    /// with a separator of its own.
    void AppendProviderRows(const IPrivatePageSizePresetUtils::Providers& providers);
    void AppendCommandRows();

private:
    struct Row {
        ZqString name;
        PageSizeListEntry entry;
    };

    [[nodiscard]] bool Passes(uint32_t intent) const;
    void Append(const Row& row);
    void AppendSeparator();

    std::vector<ZqString>& rows_;
    std::vector<PageSizeListEntry>& entries_;
    uint32_t intentMask_;
};

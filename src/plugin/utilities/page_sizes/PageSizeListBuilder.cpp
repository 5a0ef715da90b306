/*
 * Builds a page-size list as two parallel vectors, names and entries, out of the providers' items
 * that pass the intent filter. Append is the one place that adds to them, and separators go
 * through it too, so that a row's index fits both.
 */
#include "plugin/utilities/page_sizes/PageSizeListBuilder.h"

#include "plugin/utilities/page_sizes/PageSizeIDs.h"

namespace {

constexpr uint32_t kAllIntents = IPageSizeProviderList::kAllIntents;
/// The one intent whose list shows the sizes for every intent after its own.
constexpr uint32_t kDeferringIntent = 4;

} // namespace

void PageSizeListBuilder::AppendProviderRows(const IPrivatePageSizePresetUtils::Providers& providers)
{
    std::vector<Row> deferred;
    for (const auto& provider : providers) {
        const ClassID providerClass = GetClass(provider.get());
        bool added = false;
        // The count is asked once and first: a provider may reload its items on that call, as
        // CustomPageSizeProvider does.
        for (int32_t i = 0, count = provider->GetNumItems(); i < count; ++i) {
            const uint32_t intent = intentMask_ == kAllIntents ? kAllIntents : provider->GetNthItemIntent(i);
            if (!Passes(intent))
                continue;
            Row row{provider->GetNthItemName(i), {provider->GetNthItemSize(i), providerClass}};
            // With mask 4, an item of intent 4 is added now and one for every intent waits until
            // all providers are done.
            if (intentMask_ == kDeferringIntent && intent == kAllIntents) {
                deferred.push_back(std::move(row));
                continue;
            }
            Append(row);
            added = true;
        }
        // A provider whose items were all filtered out or deferred leaves no stray separator.
        if (added)
            AppendSeparator();
    }
    if (deferred.empty())
        return;
    for (const Row& row : deferred)
        Append(row);
    AppendSeparator();
}

void PageSizeListBuilder::AppendCommandRows()
{
    Append({kDefineRowKey, {kZqPageSizeDefine, {}}});
    Append({kCustomRowKey, {kZqPageSizeCustom, {}}});
}

bool PageSizeListBuilder::Passes(uint32_t intent) const
{
    return intent == kAllIntents || (intent & intentMask_) != 0;
}

void PageSizeListBuilder::Append(const Row& row)
{
    rows_.push_back(row.name);
    entries_.push_back(row.entry);
}

void PageSizeListBuilder::AppendSeparator()
{
    Append({ZqString::Literal("-"), {kZqPageSizeEmpty, {}}});
}

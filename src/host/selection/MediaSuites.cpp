// The media suite of the selection: the film or sound of the one selected frame. The layout selection answers it;
// the abstract selection hands each question to the one concrete selection that does.
#include "host/documents/IPlacedMedia.h"
#include "host/selection/ILayoutSelection.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/selection/IMediaSuite.h"
#include "hostlib/selection/ISuiteImplementationLister.h"
#include "hostlib/selection/SelectionIds.h"

#include <optional>

namespace {

using Media = IPlacedMedia::Media;

/// What the suite answers about when there is no media.
const Media kWithoutMedia{};

class MediaSuite : public CZqUnknown<IMediaSuite> {
public:
    using CZqUnknown::CZqUnknown;

    [[nodiscard]] MediaKind GetMediaKind() const override
    {
        switch (Current().kind) {
        case kVideo:
        case kSound:
        case kVideoFromURL:
        case kSoundFromURL:
            return static_cast<MediaKind>(Current().kind);
        default:
            return IMediaSuite::kNoMedia;
        }
    }
    [[nodiscard]] std::u16string GetMediaPath() const override { return Current().path.GetWideString(); }
    [[nodiscard]] bool GetMediaAttribute(ZqIID attribute) const override
    {
        const Media& media = Current();
        if (attribute == kPlayOnPageLoad)
            return media.playOnPageLoad;
        if (attribute == kPlaysInLoop)
            return media.playsInLoop;
        if (attribute == kHiddenWhenInactive)
            return media.hiddenWhenInactive;
        return false;
    }
    [[nodiscard]] std::int32_t GetPosterKind() const override { return Current().poster; }

protected:
    /// The media that the answers are about; `kWithoutMedia` when there is none.
    [[nodiscard]] virtual Media Current() const = 0;
};

/// On the layout selection: the media of its one selected frame.
class LayoutMediaSuite final : public MediaSuite {
public:
    using MediaSuite::MediaSuite;

private:
    [[nodiscard]] Media Current() const override
    {
        const InterfacePtr<ILayoutSelection> selection(this);
        const UIDList items = selection ? selection->GetItems() : UIDList();
        if (items.Length() != 1)
            return kWithoutMedia;
        const InterfacePtr<IPlacedMedia> media(items.GetRef(0));
        return media ? media->GetMedia() : kWithoutMedia;
    }
};

/// On the abstract selection: the one concrete selection's answers; none when none or several answer the suite.
class MediaSuiteASB final : public MediaSuite {
public:
    using MediaSuite::MediaSuite;

private:
    [[nodiscard]] Media Current() const override
    {
        const InterfacePtr<ISuiteImplementationLister> lister(this);
        if (!lister)
            return kWithoutMedia;
        const SuiteImplementationList list = lister->QuerySuiteImplementations(IMediaSuite::kIID);
        if (list.size() != 1 || !list.front())
            return kWithoutMedia;
        const auto* suite = static_cast<const IMediaSuite*>(list.front().get());
        Media media;
        media.kind = suite->GetMediaKind();
        media.path = ZqString::Literal(suite->GetMediaPath());
        media.playOnPageLoad = suite->GetMediaAttribute(kPlayOnPageLoad);
        media.playsInLoop = suite->GetMediaAttribute(kPlaysInLoop);
        media.hiddenWhenInactive = suite->GetMediaAttribute(kHiddenWhenInactive);
        media.poster = suite->GetPosterKind();
        return media;
    }
};

const AddIn kOnLayoutCSB{kLayoutCSBBoss, {Implementation<LayoutMediaSuite>()}};
// Only the layout view selects frames, and with them their media; the application's own selection, which stands while
// no document is open, has none to answer.
const AddIn kOnLayoutViewSelection{kLayoutSelectionBoss, {Implementation<MediaSuiteASB>()}};
const AddIn kOnWorkspaceSelection{kWorkspaceSelectionBoss, {Implementation<MediaSuiteASB>()}};

} // namespace

#include "host/selection/PasteFormatting.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/selection/IArrowKeyPreferences.h"
#include "hostlib/selection/IClipboardPreferences.h"
#include "hostlib/selection/IDuplicatePreferences.h"
#include "hostlib/selection/IPasteModePrefs.h"
#include "hostlib/selection/IPendingPasteItems.h"
#include "hostlib/session/ISession.h"

#include <vector>

namespace {

/// The session's clipboard preferences: both on, as a new user finds them.
class ClipboardPreferences final : public CZqUnknown<IClipboardPreferences> {
public:
    using CZqUnknown::CZqUnknown;

    [[nodiscard]] bool ShowsPasteOptionsOnCanvas() const override { return showOptions_; }
    void SetShowsPasteOptionsOnCanvas(bool show) override { showOptions_ = show; }
    [[nodiscard]] bool PastesWithFormattingByDefault() const override { return keepFormatting_; }
    void SetPastesWithFormattingByDefault(bool keep) override { keepFormatting_ = keep; }

private:
    bool showOptions_ = true;
    bool keepFormatting_ = true;
};

class PasteModePrefs final : public CZqUnknown<IPasteModePrefs> {
public:
    using CZqUnknown::CZqUnknown;

    [[nodiscard]] int32_t GetPasteMode() const override { return mode_; }
    /// A mode that is none of the three follows the preferences.
    void SetPasteMode(int32_t mode) override
    {
        mode_ = mode == kWithFormatting || mode == kTextOnly ? mode : kFollowPreferences;
    }

private:
    int32_t mode_ = kFollowPreferences;
};

/// One point a key, as a new user finds it.
class ArrowKeyPreferences final : public CZqUnknown<IArrowKeyPreferences> {
public:
    using CZqUnknown::CZqUnknown;

    [[nodiscard]] double GetArrowKeyIncrement() const override { return increment_; }
    void SetArrowKeyIncrement(double points) override
    {
        if (points > 0)
            increment_ = points;
    }

private:
    double increment_ = 1.0;
};

/// Twelve points right and down, as a new user finds it.
class DuplicatePreferences final : public CZqUnknown<IDuplicatePreferences> {
public:
    using CZqUnknown::CZqUnknown;

    [[nodiscard]] ZqPoint GetDuplicateOffset() const override { return offset_; }
    void SetDuplicateOffset(const ZqPoint& offset) override { offset_ = offset; }

private:
    ZqPoint offset_{12.0, 12.0};
};

class PendingPasteItems final : public CZqUnknown<IPendingPasteItems> {
public:
    using CZqUnknown::CZqUnknown;

    [[nodiscard]] int32_t Length() const override { return static_cast<int32_t>(items_.size()); }
    [[nodiscard]] UIDRef GetNth(int32_t index) const override
    {
        return index >= 0 && index < Length() ? items_[static_cast<std::size_t>(index)] : UIDRef{};
    }
    void Append(const UIDRef& item) override { items_.push_back(item); }
    void RemoveNth(int32_t index) override
    {
        if (index >= 0 && index < Length())
            items_.erase(items_.begin() + index);
    }

private:
    std::vector<UIDRef> items_;
};

const AddIn kOnSession{kSessionBoss,
                       {Implementation<ClipboardPreferences>(), Implementation<PasteModePrefs>(),
                        Implementation<ArrowKeyPreferences>(), Implementation<DuplicatePreferences>(),
                        Implementation<PendingPasteItems>()}};

} // namespace

bool PasteKeepsFormatting(bool withoutFormatting)
{
    if (withoutFormatting)
        return false;
    const auto mode = FromSession<IPasteModePrefs>();
    if (mode && mode->GetPasteMode() != IPasteModePrefs::kFollowPreferences)
        return mode->GetPasteMode() == IPasteModePrefs::kWithFormatting;
    const auto preferences = FromSession<IClipboardPreferences>();
    return !preferences || preferences->PastesWithFormattingByDefault();
}

#pragma once

#include "hostlib/base/ZqRect.h"
#include "hostlib/base/ZqString.h"
#include "hostlib/object_model/InterfacePtr.h"
#include "hostlib/observers/CObserver.h"

/// The Geometry panel's text: where the selection in the front view stands, at its reference point, and how large it
/// is. It follows the messages of that view's selection, so that it changes once, at idle time, however many edits
/// change what is selected, and when the selection itself changes.
class GeometryPanelObserver final : public CObserver {
public:
    static constexpr auto kIID = IdFromName<ZqIID>("IGeometryPanelObserver");

    using CObserver::CObserver;
    ~GeometryPanelObserver() override;
    GeometryPanelObserver(const GeometryPanelObserver&) = delete;
    GeometryPanelObserver& operator=(const GeometryPanelObserver&) = delete;

    void AutoAttach() override;
    void AutoDetach() override;
    void Update(ClassID change, ISubject* subject, ZqIID protocol, void* changedBy) override;

    /// "X 100  Y 120  ·  200 × 150 pt", with no-break spaces in each measure; the hint to select a frame when nothing
    /// is.
    [[nodiscard]] static ZqString Describe(const ZqRect& bounds, ZqPoint reference);
    /// What the panel shows for the front view's selection now.
    [[nodiscard]] static ZqString DescribeFront();
    /// Follows the selection of the view in front, which changes as documents open and close, and shows it.
    void FollowFront();

private:
    void Follow();
    void Show() const;

    InterfacePtr<IZqUnknown> followed_;
};

#include "host/panels/GeometryPanel.h"

#include "host/layout/LayoutView.h"
#include "host/panels/HostPanelProvider.h"
#include "host/panels/SampleKit.h"
#include "hostlib/document/IOpenDocumentList.h"
#include "hostlib/idle/CIdleTask.h"
#include "hostlib/observers/ISubject.h"
#include "hostlib/selection/IReferencePointSuite.h"
#include "hostlib/selection/ISelectionDataSuite.h"
#include "hostlib/selection/ISelectionManager.h"
#include "hostlib/selection/SelectionIds.h"
#include "hostlib/session/ISession.h"
#include "hostlib/widgets/IPanelControlData.h"
#include "hostlib/widgets/WidgetIds.h"
#include "hostlib/widgets/control_data/ITextControlData.h"
#include "hostlib/widgets/panels/IPanelMgr.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace {

constexpr ActionID kGeometryAction{30102};
constexpr int kWholeTree = 16;

constexpr auto kFollowTaskIID = IdFromName<ZqIID>("IGeometryPanelFollowTask");

// The panel manager tells on its own protocol when a panel was shown or hidden with its palette.
constexpr ZqIID kPanelMgrProtocol{344};
constexpr ClassID kPanelVisibilityChanged{91274};

/// Follows the front view once the main loop is idle: a document's view is made after the list tells that it opened.
class GeometryPanelFollowTask final : public CIdleTask {
public:
    using CIdleTask::CIdleTask;

    uint32_t RunTask(uint32_t, const IdleInterruption&) override
    {
        if (const InterfacePtr<IObserver> observer{this, GeometryPanelObserver::kIID})
            static_cast<GeometryPanelObserver*>(observer.get())->FollowFront();
        return kEndOfTime;
    }
    [[nodiscard]] const char* TaskName() const override { return "Geometry panel"; }
};

const AddIn kOnProvider{HostPanelProvider::kBoss,
                        {Implementation<GeometryPanelObserver>(GeometryPanelObserver::kIID),
                         Implementation<GeometryPanelFollowTask>(kFollowTaskIID)}};

void FollowAtIdle(const IZqUnknown* observer)
{
    if (const InterfacePtr<IIdleTask> task{observer, kFollowTaskIID})
        task->InstallTask(0);
}

/// Points to two places, without trailing zeros.
std::string Number(ZqReal value)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.2f", std::round(value * 100) / 100 + 0.0);
    std::string text = buffer;
    text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.'))
        text.pop_back();
    return text == "-0" ? "0" : text;
}

} // namespace

ZqString GeometryPanelObserver::Describe(const ZqRect& bounds, ZqPoint reference)
{
    if (bounds == kEmptyRect)
        return ZqString("$$$/HostPanels/NoSelection").Translated();
    // No-break spaces keep each measure whole should the line wrap.
    constexpr const char* kGlue = "\u00a0";
    return ZqString::Literal("X" + (kGlue + Number(reference.x)) + "  Y" + kGlue + Number(reference.y) + "  ·  "
                             + Number(bounds.Width()) + kGlue + "×" + kGlue + Number(bounds.Height()) + kGlue + "pt");
}

ZqString GeometryPanelObserver::DescribeFront()
{
    const auto selection = LayoutView::FrontSelectionManager();
    const InterfacePtr<ISelectionDataSuitePrivate> data(selection.get());
    if (!data)
        return Describe(kEmptyRect, {});
    ZqRect bounds;
    data->GetBounds(bounds, nullptr);
    const InterfacePtr<IReferencePointSuite> point(selection.get());
    const ZqPoint reference =
        point ? point->GetReferencePosition(nullptr, point->GetReferencePoint(nullptr)) : bounds.LeftTop();
    return Describe(bounds, reference);
}

GeometryPanelObserver::~GeometryPanelObserver()
{
    LayoutView::RemoveFrontListener(this);
}

void GeometryPanelObserver::AutoAttach()
{
    if (const auto list = FromApplication<IOpenDocumentList>())
        AttachTo(list.get(), IOpenDocumentList::kIID);
    // A panel kept hidden is made only when it is first shown, from its resource, which knows no selection.
    if (const auto panels = FromSingleton<IPanelMgr>(kPanelMgrBoss))
        AttachTo(panels.get(), kPanelMgrProtocol);
    // Another window brought forward has a selection of its own.
    LayoutView::AddFrontListener(this, [this] { FollowFront(); });
    FollowFront();
    FollowAtIdle(this);
}

void GeometryPanelObserver::FollowFront()
{
    Follow();
    Show();
}

void GeometryPanelObserver::AutoDetach()
{
    if (const InterfacePtr<IIdleTask> task{this, kFollowTaskIID})
        task->UninstallTask();
    LayoutView::RemoveFrontListener(this);
    if (const auto list = FromApplication<IOpenDocumentList>())
        DetachFrom(list.get(), IOpenDocumentList::kIID);
    if (const auto panels = FromSingleton<IPanelMgr>(kPanelMgrBoss))
        DetachFrom(panels.get(), kPanelMgrProtocol);
    if (followed_)
        DetachFrom(followed_.get(), kSelectionMessageProtocol);
    followed_.reset();
}

void GeometryPanelObserver::Update(ClassID change, ISubject*, ZqIID protocol, void*)
{
    if (protocol == kPanelMgrProtocol) {
        if (change == kPanelVisibilityChanged)
            Show();
        return;
    }
    if (protocol == IOpenDocumentList::kIID)
        FollowAtIdle(this);
    FollowFront();
}

void GeometryPanelObserver::Follow()
{
    InterfacePtr<IZqUnknown> front(LayoutView::FrontSelectionManager().get());
    if (front.get() == followed_.get())
        return;
    // The reference held keeps the old selection's subject alive until it is let go here.
    if (followed_)
        DetachFrom(followed_.get(), kSelectionMessageProtocol);
    followed_ = std::move(front);
    if (followed_)
        AttachTo(followed_.get(), kSelectionMessageProtocol);
}

void GeometryPanelObserver::Show() const
{
    const auto panels = FromSingleton<IPanelMgr>(kPanelMgrBoss);
    const InterfacePtr<IPanelControlData> children(panels ? panels->GetPanelFromActionID(kGeometryAction) : nullptr);
    const auto label = children ? children->FindWidget(WidgetIdFromName("HostGeometryText"), kWholeTree) : nullptr;
    if (const InterfacePtr<ITextControlData> text{label.get()})
        text->SetString(DescribeFront());
    // The kit's fields follow the same selection.
    SampleKit::ShowSelection();
}

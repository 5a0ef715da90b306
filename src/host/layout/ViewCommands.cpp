// What a layout view shows of its document's pages, as commands that plug-ins process: another spread, another page,
// the preview mode. They are the view's state, not the document's: none makes a step of its own.
#include "host/layout/ViewCommands.h"

#include "host/layout/LayoutView.h"
#include "hostlib/commands/CmdUtils.h"
#include "hostlib/commands/Command.h"
#include "hostlib/commands/DataInterfaces.h"
#include "hostlib/database/IDataBase.h"
#include "hostlib/document/IPageList.h"
#include "hostlib/document/IPreviewMode.h"
#include "hostlib/document/ISpreadContents.h"
#include "hostlib/document/PageCommands.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/observers/ISubject.h"
#include "hostlib/selection/SelectionIds.h"
#include "hostlib/session/ISession.h"

namespace {

// Known only in this translation unit: the Make functions at the end are how other code gets these
// two commands.
constexpr auto kViewSpreadCmdBoss = IdFromName<ClassID>("ViewSpreadCmdBoss");
constexpr auto kViewZoomCmdBoss = IdFromName<ClassID>("ViewZoomCmdBoss");

// The document and view that every command below carries, read back together by TargetView. The
// view is a plain pointer that takes no reference, so the view has to live until the command has
// run.
class ViewCmdData final : public CZqUnknown<IViewCmdData> {
public:
    using CZqUnknown::CZqUnknown;

    void Set(const UIDRef& document, const IZqUnknown* view) override
    {
        document_ = document;
        view_ = view;
    }
    [[nodiscard]] UIDRef GetDocument() const override { return document_; }
    [[nodiscard]] const IZqUnknown* GetView() const override { return view_; }

private:
    UIDRef document_;
    const IZqUnknown* view_ = nullptr;
};

// Two commands read the page number differently. ShowSpreadCmd takes it as a zero-based index into
// the spread's pages; ViewSpreadCmd takes 1 for the current page and any other value for the
// spread.
class ShowSpreadOptions final : public CZqUnknown<IShowSpreadOptions> {
public:
    using CZqUnknown::CZqUnknown;

    void Set(int32_t page, bool fit) override
    {
        page_ = page;
        fit_ = fit;
    }
    [[nodiscard]] int32_t GetPage() const override { return page_; }
    [[nodiscard]] bool GetFit() const override { return fit_; }

private:
    int32_t page_ = 0;
    bool fit_ = false;
};

/// The preview flag that a command carries, and that of the session's workspace: the preference a new view takes.
class PreviewFlag final : public CZqUnknown<IPreviewMode> {
public:
    using CZqUnknown::CZqUnknown;

    [[nodiscard]] bool IsPreview() const override { return preview_; }
    void SetPreview(bool preview) override
    {
        // Setting the value already held neither dirties the object nor notifies anyone.
        if (preview_ == preview)
            return;
        // Has to come while `preview_` still holds the old value, so keep it ahead of the
        // assignment.
        PreDirty();
        preview_ = preview;
        // The class sits on a command as well as on the workspace; where there is no subject, the
        // value is simply stored.
        if (const InterfacePtr<ISubject> subject(this); subject)
            subject->PostLazyNotification(IPreviewMode::kIID);
    }

    void ReadWrite(IZqStream& stream) { stream.Xfer(preview_); }

private:
    bool preview_ = false;
};

/// A layout view's own preview mode.
class ViewPreviewMode final : public CZqUnknown<IPreviewMode> {
public:
    using CZqUnknown::CZqUnknown;

    // Nothing is stored here: both methods go through to the LayoutView found from this boss.
    // Without a view the answer is false, and setting does nothing.
    [[nodiscard]] bool IsPreview() const override
    {
        const LayoutView* view = LayoutView::FromBoss(this);
        return view && view->IsPreview();
    }
    void SetPreview(bool preview) override
    {
        if (LayoutView* view = LayoutView::FromBoss(this))
            view->SetPreview(preview);
    }
};

/// The view that the command's data names, while it shows the document that it names.
LayoutView* TargetView(const IZqUnknown* command)
{
    const InterfacePtr<IViewCmdData> data(command);
    LayoutView* view = data ? LayoutView::FromBoss(data->GetView()) : nullptr;
    // The view may have turned to another document since the command was made. If it was made for
    // document A and the view now shows a spread of B, the databases differ and the result is
    // null, which each command reports as kFailure.
    if (!view || !view->GetDocument() || view->GetSpread().GetDataBase() != data->GetDocument().GetDataBase())
        return nullptr;
    return view;
}

// Base of the view commands. The target is the application and not the document, and the
// undoability is set here once, so a new command on the view's state should derive from this and
// add only its `Do` and name.
class ViewCmd : public Command {
public:
    using Command::Command;

private:
    void SetUpTarget() override
    {
        SetTarget(kApplicationTarget);
        SetUndoability(kAutoUndo);
    }
};

class ShowSpreadCmd final : public ViewCmd {
public:
    using ViewCmd::ViewCmd;

private:
    void Do() override
    {
        LayoutView* view = TargetView(this);
        // The spread comes as the first UID of the item list; further items are ignored.
        if (!view || GetItemList().IsEmpty()) {
            ErrorUtils::ZqSetGlobalErrorCode(kFailure);
            return;
        }
        // A UID means nothing without its database. The view's is right here, because TargetView
        // has matched it with the command's document.
        const UIDRef spread(view->GetSpread().GetDataBase(), GetItemList().At(0));
        // Options are optional: without them the spread is shown unfitted and the page step below
        // is skipped. On a spread of two pages, page 1 goes on to show the second; 0, a negative
        // number or 2 adds no page step and raises no error.
        const InterfacePtr<IShowSpreadOptions> options(this);
        view->ShowSpread(spread, options && options->GetFit());
        // Success is judged by what the view shows afterwards: if it is still on another spread,
        // the command fails and the page step is not tried.
        if (view->GetSpread() != spread) {
            ErrorUtils::ZqSetGlobalErrorCode(kFailure);
            return;
        }
        // The page that the options name, when it is not the first.
        if (const InterfacePtr<ISpreadContents> contents(spread);
            contents && options && options->GetPage() > 0
            && size_t(options->GetPage()) < contents->GetPageUIDs().size())
            view->ShowPage(UIDRef(spread.GetDataBase(), contents->GetPageUIDs()[size_t(options->GetPage())]),
                           options->GetFit());
    }
    ZqString CreateName() override { return ZqString::Literal("Show Spread"); }
};

class ShowPageCmd final : public ViewCmd {
public:
    using ViewCmd::ViewCmd;

private:
    void Do() override
    {
        LayoutView* view = TargetView(this);
        const InterfacePtr<IObjectReferenceValue> page(this);
        const InterfacePtr<IPageList> pages(page ? page->Get() : UIDRef());
        // The page must belong to the database that the view shows; a page of another document is
        // refused before the view is touched.
        if (!view || !page || page->Get().GetDataBase() != view->GetSpread().GetDataBase()) {
            ErrorUtils::ZqSetGlobalErrorCode(kFailure);
            return;
        }
        const InterfacePtr<IBooleanValue> fit(this);
        view->ShowPage(page->Get(), fit && fit->Get());
        // As with spreads, the view is asked afterwards: if its current page is not the one
        // requested, the command reports failure.
        if (view->CurrentVisiblePage() != page->Get())
            ErrorUtils::ZqSetGlobalErrorCode(kFailure);
    }
    ZqString CreateName() override { return ZqString::Literal("Show Page"); }
};

class SetPreviewModeCmd final : public ViewCmd {
public:
    using ViewCmd::ViewCmd;

private:
    void Do() override
    {
        LayoutView* view = TargetView(this);
        // This finds the PreviewFlag on the command itself, which only carries the wanted value.
        // The workspace's preference is a separate object and does not change here.
        const InterfacePtr<IPreviewMode> preview(this);
        if (!view || !preview) {
            ErrorUtils::ZqSetGlobalErrorCode(kFailure);
            return;
        }
        view->SetPreview(preview->IsPreview());
    }
    ZqString CreateName() override { return ZqString::Literal("Preview"); }
};

/// Brings the spread of the view, or its current page, into sight.
class ViewSpreadCmd final : public ViewCmd {
public:
    using ViewCmd::ViewCmd;

private:
    void Do() override
    {
        LayoutView* view = TargetView(this);
        const InterfacePtr<IShowSpreadOptions> options(this);
        if (!view || !options) {
            ErrorUtils::ZqSetGlobalErrorCode(kFailure);
            return;
        }
        // With page 1 the current page is shown; with any other value, `fit` decides between
        // fitting the window and showing the spread again.
        if (options->GetPage() == 1) {
            // A view without a current page is left as it is, and that counts as no error.
            if (const UIDRef page = view->CurrentVisiblePage(); page.GetDataBase())
                view->ShowPage(page, options->GetFit());
        } else if (options->GetFit()) {
            view->FitToWindow();
        } else {
            // The view's own spread is passed back to it, so the spread stays the same and only
            // what is in sight can change.
            view->ShowSpread(view->GetSpread(), false);
        }
    }
};

/// Zooms the view about its centre to the scale that the command carries.
class ViewZoomCmd final : public ViewCmd {
public:
    using ViewCmd::ViewCmd;

private:
    void Do() override
    {
        LayoutView* view = TargetView(this);
        const InterfacePtr<IRealValue> scale(this);
        // Zero and negative scales are refused here, so SetZoom gets only positive ones from this
        // command.
        if (!view || !scale || !(scale->Get() > 0)) {
            ErrorUtils::ZqSetGlobalErrorCode(kFailure);
            return;
        }
        view->SetZoom(scale->Get());
    }
    ZqString CreateName() override { return ZqString::Literal("Zoom"); }
};

// Each boss joins a command to the data interfaces that its `Do` queries. Leaving one out still
// compiles, but the query then comes back empty: SetPreviewModeCmd without a PreviewFlag would end
// in kFailure.
const BossClass kShowSpreadCmd{
    kShowSpreadCmdBoss,
    {Implementation<ShowSpreadCmd>(), Implementation<ViewCmdData>(), Implementation<ShowSpreadOptions>()}};
const BossClass kShowPageCmd{
    kShowPageCmdBoss,
    {Implementation<ShowPageCmd>(), Implementation<ViewCmdData>(), kObjectReferenceValueImpl, kBooleanValueImpl}};
const BossClass kSetPreviewModeCmd{
    kSetPreviewModeCmdBoss,
    {Implementation<SetPreviewModeCmd>(), Implementation<ViewCmdData>(), Implementation<PreviewFlag>()}};
const BossClass kViewSpreadCmd{
    kViewSpreadCmdBoss,
    {Implementation<ViewSpreadCmd>(), Implementation<ViewCmdData>(), Implementation<ShowSpreadOptions>()}};
const BossClass kViewZoomCmd{kViewZoomCmdBoss,
                             {Implementation<ViewZoomCmd>(), Implementation<ViewCmdData>(), kRealValueImpl}};
// IPreviewMode is answered differently by the two bosses: on a layout view it reads and changes
// the live mode, on the workspace it is a stored flag.
const AddIn kPreviewOnLayoutView{kLayoutViewBoss, {Implementation<ViewPreviewMode>()}};
const AddIn kPreviewPreferenceOnWorkspace{kSessionWorkspaceBoss, {Implementation<PreviewFlag>()}};

} // namespace

// Only builds the command; processing it is left to the caller. The view is checked now and again
// in `Do`, since it may change in between.
InterfacePtr<ICommand> MakeViewSpreadCommand(const IZqUnknown* view, int32_t what, bool fit)
{
    const LayoutView* shown = LayoutView::FromBoss(view);
    if (!shown || !shown->GetDocument())
        return {};
    auto command = CmdUtils::CreateCommand(kViewSpreadCmdBoss);
    IDataBase* dataBase = shown->GetSpread().GetDataBase();
    // The document is named by its database's root UID, though TargetView compares only the
    // database part.
    if (const InterfacePtr<IViewCmdData> data(command.get()); data)
        data->Set(UIDRef(dataBase, dataBase->GetRootUID()), view);
    // `what` travels in the page field, where ViewSpreadCmd looks for it.
    if (const InterfacePtr<IShowSpreadOptions> options(command.get()); options)
        options->Set(what, fit);
    return command;
}

// The scale is not checked here: one of zero or below still gives a command, which fails when
// processed.
InterfacePtr<ICommand> MakeViewZoomCommand(const IZqUnknown* view, ZqReal scale)
{
    const LayoutView* shown = LayoutView::FromBoss(view);
    if (!shown || !shown->GetDocument())
        return {};
    auto command = CmdUtils::CreateCommand(kViewZoomCmdBoss);
    IDataBase* dataBase = shown->GetSpread().GetDataBase();
    if (const InterfacePtr<IViewCmdData> data(command.get()); data)
        data->Set(UIDRef(dataBase, dataBase->GetRootUID()), view);
    (void)SetData<IRealValue>(command.get(), scale);
    return command;
}

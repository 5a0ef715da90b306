#pragma once

#include "hostlib/observers/CObserver.h"
#include "hostlib/session/services/CResponder.h"
#include "hostlib/session/services/CServiceProvider.h"

// What the touch workspace hears of the documents: its document container shows the front document's window, and its
// application bar lists the documents and whether the front one needs saving. Nothing happens outside touch mode.

/// Attached by the touch controller while the touch workspace is built: windows that open, the front document that
/// changes and documents that are opened.
class TouchDocumentRecoveryObserver final : public CObserver {
public:
    using CObserver::CObserver;

    void AutoAttach() override;
    void AutoDetach() override;
    void Update(ClassID change, ISubject* subject, ZqIID protocol, void* changedBy) override;
};

/// The responder to the document signals of its provider.
class TouchWSDocResponder final : public CResponder {
public:
    using CResponder::CResponder;

    void Respond(ISignalSender& signal) override;

private:
    static void ShowNextPresentation(ISignalSender& signal);
    /// A document made while the touch workspace shows is marked as made there.
    static void MarkMadeInTouch(ISignalSender& signal);
    /// The usage log tells exports of documents made in the touch workspace, or elsewhere, apart.
    static void LogExport(ISignalSender& signal, bool exported);
};

/// Registers the responder for the signals of documents made, saved and closed, of windows that close or come to the
/// front, and of exports.
class TouchWSDocEventServiceProvider final : public CServiceProvider {
public:
    using CServiceProvider::CServiceProvider;

    void GetName(ZqString& name) const override;
    [[nodiscard]] ServiceID GetServiceID() const override { return kInvalidService; }
    [[nodiscard]] bool IsDefaultServiceProvider() const override { return true; }
    [[nodiscard]] std::vector<ServiceID> GetServiceIDs() const override;
};

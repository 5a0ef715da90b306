#pragma once

#include "hostlib/observers/CObserver.h"

class IDocument;

namespace HostPanels {

/// The document of the front layout view, else the last open document; never `closing`, a document on its way out,
/// which the list still holds while it says so.
[[nodiscard]] IDocument* FrontDocument(const void* closing = nullptr);

} // namespace HostPanels

/// An observer of the front document's page items, which follows another document to the front.
class FrontDocumentObserver : public CObserver {
public:
    using CObserver::CObserver;

protected:
    /// Watches the document that is in front now, leaving the one watched before; `closing` is on its way out.
    void WatchFront(const void* closing = nullptr);
    void StopWatchingFront();

private:
    const IZqUnknown* watched_ = nullptr;
};

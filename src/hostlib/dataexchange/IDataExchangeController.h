#pragma once

#include "hostlib/dataexchange/DataObjectIterator.h"
#include "hostlib/dataexchange/IDataExchangeHandler.h"

/// Moves data in and out of the application: finds the handler of a flavour among those registered, and keeps the
/// handler that last took data in (the active one), whose content a receiver then asks for.
class IDataExchangeController : public IZqUnknown {
public:
    static constexpr auto kIID = IdFromName<ZqIID>("IDataExchangeController");

    /// Registers the providers of kDataExchangeHandlerService; done once, on first use.
    virtual void RegisterAllHandlers() = 0;
    virtual void RegisterDataHandler(InterfacePtr<IDataExchangeHandler> handler) = 0;
    /// The handler of `to` that can convert `from`.
    [[nodiscard]] virtual InterfacePtr<IDataExchangeHandler> QueryHandler(PMFlavor from, PMFlavor to) = 0;
    [[nodiscard]] virtual InterfacePtr<IDataExchangeHandler> QueryHandler(PMFlavor flavor) = 0;
    /// The handler, of `flavor` or of any flavour for kNoFlavor, that every item is accepted by, the best answer first.
    [[nodiscard]] virtual InterfacePtr<IDataExchangeHandler>
    QueryHandlerToInternalizeData(DataObjectIterator& items, DataExchangeResponse& response, PMFlavor flavor) = 0;
    [[nodiscard]] virtual InterfacePtr<IDataExchangeHandler> QueryActiveHandler() = 0;
    virtual void SetActiveHandler(IDataExchangeHandler* handler) = 0;
    [[nodiscard]] virtual InterfacePtr<IDataExchangeHandler> QueryCachedHandler() = 0;
    virtual void SetCachedHandler(IDataExchangeHandler* handler) = 0;
    /// Whether a receiver must internalize the data, rather than take it directly from its source.
    [[nodiscard]] virtual bool NeedsInternalize() const = 0;

    [[nodiscard]] virtual bool IsValid() const = 0;
    /// Forgets what the handlers took in.
    virtual void RevertScrap() = 0;
    virtual void Cleanup() = 0;
};

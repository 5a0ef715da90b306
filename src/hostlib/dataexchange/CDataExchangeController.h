/*
 * Finds the registered handler that suits a flavour or a set of dragged items, and holds on to the
 * active and the cached one. The lookups fetch the service's handlers on first use, then try them
 * in order of registration, which settles ties. `Cleanup` is final: it drops the handlers and
 * clears `valid_`, and as `registered_` stays set, later lookups do not fetch the service's
 * handlers again.
 */
#pragma once

#include "hostlib/dataexchange/IDataExchangeController.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/session/services/IServiceRegistry.h"

#include <algorithm>

/// The base of the application's data-exchange controllers, of `Interface` (IDataExchangeController or one that
/// extends it): the handlers of the flavours, and the active and the cached one.
template <class Interface = IDataExchangeController>
class CDataExchangeController : public CZqUnknown<Interface> {
public:
    using CZqUnknown<Interface>::CZqUnknown;

    void RegisterAllHandlers() override
    {
        // The flag is set before the services are queried, so a call that comes back here
        // meanwhile returns at once.
        if (std::exchange(registered_, true))
            return;
        for (auto& handler : QueryServices<IDataExchangeHandler>(kDataExchangeHandlerService))
            RegisterDataHandler(std::move(handler));
    }

    void RegisterDataHandler(InterfacePtr<IDataExchangeHandler> handler) override
    {
        // Null and repeated handlers are dropped; the first registration fixes a handler's place
        // in the search order.
        if (handler && std::ranges::find(handlers_, handler) == handlers_.end())
            handlers_.push_back(std::move(handler));
    }

    [[nodiscard]] InterfacePtr<IDataExchangeHandler> QueryHandler(PMFlavor from, PMFlavor to) override
    {
        RegisterAllHandlers();
        // The first match wins. When `from` equals `to` the flavour alone decides, and the handler
        // is not asked whether it can convert.
        for (const auto& handler : handlers_)
            if (handler->GetFlavor() == to && (from == to || handler->CanConvertExternalFlavor(from)))
                return handler;
        return nullptr;
    }

    [[nodiscard]] InterfacePtr<IDataExchangeHandler> QueryHandler(PMFlavor flavor) override
    {
        return QueryHandler(flavor, flavor);
    }

    [[nodiscard]] InterfacePtr<IDataExchangeHandler>
    QueryHandlerToInternalizeData(DataObjectIterator& items, DataExchangeResponse& response, PMFlavor flavor) override
    {
        RegisterAllHandlers();
        // Set up front, so a null result comes with the invalid response.
        response = DataExchangeResponse::kInvalidDataExchangeResponse;
        InterfacePtr<IDataExchangeHandler> best;
        for (const auto& handler : handlers_) {
            if (flavor != kNoFlavor && handler->GetFlavor() != flavor)
                continue;
            // The handler's best answer over the items. One refusal empties it and rules the
            // handler out; it also stays empty when there are no items, so then no handler is
            // found.
            std::optional<DataExchangeResponse> combined;
            for (IZqDataObject* item = items.First(); item; item = items.Next()) {
                const DataExchangeResponse answer = handler->CouldAcceptItem(*item);
                if (answer.accept == 0) {
                    combined.reset();
                    break;
                }
                if (!combined || answer.rank > combined->rank)
                    combined = answer;
            }
            // Leaves the iterator at the first item for the caller, also after a refusal has cut
            // the walk short.
            items.First();
            // `!best` lets a first candidate of rank 0 in, since the response starts at rank 0
            // too. After that only a higher rank wins: with handlers of ranks 0, 3 and 3, the
            // second is chosen.
            if (combined && (!best || combined->rank > response.rank)) {
                best = handler;
                response = *combined;
            }
        }
        return best;
    }

    [[nodiscard]] InterfacePtr<IDataExchangeHandler> QueryActiveHandler() override { return active_; }
    void SetActiveHandler(IDataExchangeHandler* handler) override
    {
        active_ = InterfacePtr<IDataExchangeHandler>::Retain(handler);
    }
    [[nodiscard]] InterfacePtr<IDataExchangeHandler> QueryCachedHandler() override { return cached_; }
    void SetCachedHandler(IDataExchangeHandler* handler) override
    {
        cached_ = InterfacePtr<IDataExchangeHandler>::Retain(handler);
    }
    [[nodiscard]] bool NeedsInternalize() const override { return true; }
    [[nodiscard]] bool IsValid() const override { return valid_; }

    void RevertScrap() override
    {
        for (const auto& handler : handlers_)
            handler->Reset();
    }

    void Cleanup() override
    {
        // Must come before the list is cleared, because it resets the handlers found there.
        RevertScrap();
        active_ = nullptr;
        cached_ = nullptr;
        handlers_.clear();
        valid_ = false;
    }

private:
    std::vector<InterfacePtr<IDataExchangeHandler>> handlers_;
    bool registered_ = false;
    bool valid_ = true;
    InterfacePtr<IDataExchangeHandler> active_;
    InterfacePtr<IDataExchangeHandler> cached_;
};

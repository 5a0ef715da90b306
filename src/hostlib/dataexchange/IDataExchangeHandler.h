#pragma once

#include "hostlib/dataexchange/IZqDataObject.h"
#include "hostlib/session/services/IQ7ServiceProvider.h"

/// Converts one flavour of exchanged data into what the application keeps: the handler of a flavour internalizes the
/// items of a drag or a paste, and the receiver then asks it for what it took in.
class IDataExchangeHandler : public IZqUnknown {
public:
    static constexpr auto kIID = IdFromName<ZqIID>("IDataExchangeHandler");

    [[nodiscard]] virtual PMFlavor GetFlavor() const = 0;
    /// Whether it can take this item.
    [[nodiscard]] virtual DataExchangeResponse CouldAcceptItem(const IZqDataObject& item) const = 0;
    /// Whether it can convert data of another flavour into its own.
    [[nodiscard]] virtual bool CanConvertExternalFlavor(PMFlavor flavor) const = 0;
    /// Takes in the item's data of its own flavour. Data that it cannot read is refused, and nothing is kept.
    virtual ErrorCode Internalize(const IZqDataObject& item) = 0;
    /// Takes in data of another flavour.
    virtual ErrorCode ConvertExternal(const IZqDataObject& item, PMFlavor flavor, const std::string& data) = 0;
    /// Forgets what it took in.
    virtual void Reset() = 0;
};

/// The service under which handlers are found.
inline constexpr auto kDataExchangeHandlerService = IdFromName<ServiceID>("DataExchangeHandlerService");

#pragma once

#include "hostlib/dataexchange/DataExchangeResponse.h"
#include "hostlib/object_model/IZqUnknown.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

class IDragDropController;

/// One item of a drag: the data that it carries in each flavour. An item of a drag from this program holds what its
/// source put in; an item of a drag from elsewhere reads the other program's data object.
class IZqDataObject : public IZqUnknown {
public:
    static constexpr ZqIID kIID{29956};

    [[nodiscard]] virtual int32_t GetItemID() const = 0;
    virtual void SetItemID(int32_t id) = 0;
    virtual void SetController(IDragDropController* controller) = 0;
    virtual void SetIsDragSource(bool fromHere) = 0;
    [[nodiscard]] virtual bool IsDragSource() const = 0;

    [[nodiscard]] virtual bool HasFlavor(PMFlavor flavor) const = 0;
    /// Most wanted first.
    [[nodiscard]] virtual std::vector<PMFlavor> GetFlavors() const = 0;
    /// Accepts, with rank 1, when the item has the flavour.
    [[nodiscard]] virtual DataExchangeResponse GetResponse(PMFlavor flavor) const = 0;
    /// The bytes of a flavour; none when the item lacks it. Files come as their paths, one to a line, in UTF-8.
    [[nodiscard]] virtual std::optional<std::string> GetExternalData(PMFlavor flavor) const = 0;
    [[nodiscard]] virtual std::vector<std::filesystem::path> GetFiles() const = 0;
    /// What a source puts in the item of its drag.
    virtual void SetExternalData(PMFlavor flavor, std::string bytes) = 0;

    /// The platform's data object behind the item; no reference for the caller.
    [[nodiscard]] virtual IDataObject* GetPlatformDataObject() const = 0;
    /// Holds a reference to it.
    virtual void SetPlatformDataObject(IDataObject* data) = 0;
};

/// The boss of a drag item.
inline constexpr ClassID kDataObjectBoss{29953};

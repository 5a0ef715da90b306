#pragma once

#include "hostlib/object_model/Registration.h"

#include <cstdint>

/// The customize dialog's working copy: each listed control set, by its number in the kit, and whether it is
/// checked. Only OK gives it to the kit.
class IControlSetStatesData : public IZqUnknown {
public:
    static constexpr ZqIID kIID{91143};

    virtual void ClearControlSets() = 0;
    virtual void AddControlSet(std::int32_t id, bool visible) = 0;
    /// Of the first entry with the id; nothing when there is none.
    virtual void SetIsVisible(std::int32_t id, bool visible) = 0;
    [[nodiscard]] virtual std::int32_t GetControlSetCount() const = 0;
    [[nodiscard]] virtual std::int32_t GetNthControlSetID(std::int32_t index) const = 0;
    [[nodiscard]] virtual bool GetNthIsVisible(std::int32_t index) const = 0;
    /// Of the first entry with the id; false when there is none.
    [[nodiscard]] virtual bool GetIsVisible(std::int32_t id) const = 0;
};

inline constexpr ImplementationOf<IControlSetStatesData> kControlSetStatesDataImpl{91186};

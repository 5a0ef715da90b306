#pragma once

#include "hostlib/base/ZqRect.h"
#include "hostlib/object_model/IZqUnknown.h"
#include "hostlib/object_model/Registration.h"

#include <cstdint>

/// Where the host keeps what it changes on entering a full-screen mode, to put it back when the mode ends: the
/// bounds it saved, the widgets it hid, and single values whose meaning is the host's. Nothing of it is saved.
class IFullScreenRestoreData : public IZqUnknown {
public:
    static constexpr auto kIID = IdFromName<ZqIID>("IFullScreenRestoreData");

    virtual void SetSavedBounds(const ZqRect& bounds) = 0;
    [[nodiscard]] virtual ZqRect GetSavedBounds() const = 0;
    virtual void ClearHiddenWidgets() = 0;
    virtual void AddHiddenWidget(std::int32_t widget) = 0;
    [[nodiscard]] virtual std::int32_t GetHiddenWidgetCount() const = 0;
    /// Reports a position outside the list and answers 0.
    [[nodiscard]] virtual std::int32_t GetHiddenWidget(std::int32_t at) const = 0;
    virtual void SetWordA(std::int32_t value) = 0;
    [[nodiscard]] virtual std::int32_t GetWordA() const = 0;
    virtual void SetFlagB(bool value) = 0;
    [[nodiscard]] virtual bool GetFlagB() const = 0;
    virtual void SetFlagC(bool value) = 0;
    [[nodiscard]] virtual bool GetFlagC() const = 0;
    virtual void SetWordD(std::int32_t value) = 0;
    [[nodiscard]] virtual std::int32_t GetWordD() const = 0;
    virtual void SetWordE(std::int32_t value) = 0;
    [[nodiscard]] virtual std::int32_t GetWordE() const = 0;
    virtual void SetWordF(std::int32_t value) = 0;
    [[nodiscard]] virtual std::int32_t GetWordF() const = 0;
    virtual void SetRealG(ZqReal value) = 0;
    [[nodiscard]] virtual ZqReal GetRealG() const = 0;
    virtual void SetFlagH(bool value) = 0;
    [[nodiscard]] virtual bool GetFlagH() const = 0;
    virtual void SetFlagI(bool value) = 0;
    [[nodiscard]] virtual bool GetFlagI() const = 0;
};

inline constexpr ImplementationOf<IFullScreenRestoreData> kFullScreenRestoreDataImpl{91163};

#pragma once

#include "hostlib/base/ZqString.h"
#include "hostlib/object_model/IZqUnknown.h"
#include "hostlib/object_model/Ids.h"

/// The range, value and texts of a progress bar. The texts show in the labels of the bar's panel that carry the
/// widget ids below, where there are such labels: a title, two task lines and a detail line.
class IProgressBarControlData : public IZqUnknown {
public:
    static constexpr ZqIID kIID{1545};

    /// A range whose end is not above its start shows an empty bar.
    virtual void SetRange(int32_t minimum, int32_t maximum) = 0;
    /// Held within the range.
    virtual void SetValue(int32_t value) = 0;
    [[nodiscard]] virtual int32_t GetValue() const = 0;

    /// The mode flag: on, the bar shows that work goes on without telling how far; its value is kept meanwhile.
    virtual void SetModeFlag(bool busy) = 0;
    [[nodiscard]] virtual bool GetModeFlag() const = 0;

    static constexpr WidgetID kTitleWidget{1556};
    static constexpr WidgetID kFirstLineWidget{1557};
    static constexpr WidgetID kSecondLineWidget{1559};
    static constexpr WidgetID kDetailLineWidget{1560};

    /// A key is translated. `invalidate` redraws the label at once; `notify` is for the bar's observers.
    virtual void SetTitle(const ZqString& title, bool notify = true, bool invalidate = true) = 0;
    [[nodiscard]] virtual ZqString GetTitle() const = 0;
    virtual void SetFirstLine(const ZqString& text, bool notify = true, bool invalidate = true) = 0;
    [[nodiscard]] virtual ZqString GetFirstLine() const = 0;
    virtual void SetSecondLine(const ZqString& text, bool notify = true, bool invalidate = true) = 0;
    [[nodiscard]] virtual ZqString GetSecondLine() const = 0;
    virtual void SetDetailLine(const ZqString& text, bool notify = true, bool invalidate = true) = 0;
    [[nodiscard]] virtual ZqString GetDetailLine() const = 0;
};

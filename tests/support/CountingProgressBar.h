#pragma once
// A progress bar of the caller's own, which counts the times it is given a new value (each of which would redraw it)
// and keeps the texts it is given. Inline, so that the programs that take it need nothing more than the header.

#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/widgets/progress/IProgressBarControlData.h"

/// Lives on the stack: counting no references, it answers only for its one interface.
class CountingBar final : public CZqUnknown<IProgressBarControlData> {
public:
    CountingBar()
        : CZqUnknown(nullptr)
    {
    }
    void AddRef() const override { }
    void Release() const override { }
    IZqUnknown* QueryInterface(ZqIID iid) const override
    {
        return iid == kIID ? const_cast<CountingBar*>(this) : nullptr;
    }

    void SetRange(int32_t, int32_t) override { }
    void SetValue(int32_t value) override
    {
        value_ = value;
        ++redraws_;
    }
    [[nodiscard]] int32_t GetValue() const override { return value_; }
    void SetModeFlag(bool) override { }
    [[nodiscard]] bool GetModeFlag() const override { return false; }
    void SetTitle(const ZqString& title, bool, bool) override { title_ = title; }
    [[nodiscard]] ZqString GetTitle() const override { return title_; }
    void SetFirstLine(const ZqString& text, bool, bool) override { first_ = text; }
    [[nodiscard]] ZqString GetFirstLine() const override { return first_; }
    void SetSecondLine(const ZqString& text, bool, bool) override { second_ = text; }
    [[nodiscard]] ZqString GetSecondLine() const override { return second_; }
    void SetDetailLine(const ZqString& text, bool, bool) override { detail_ = text; }
    [[nodiscard]] ZqString GetDetailLine() const override { return detail_; }

    int redraws_ = 0;
    int32_t value_ = 0;
    ZqString title_, first_, second_, detail_;
};

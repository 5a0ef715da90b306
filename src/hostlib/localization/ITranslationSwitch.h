#pragma once

#include "hostlib/object_model/Utils.h"

/// A utility of hosts that watch translations, which is turned off around those of texts that need not be keys.
class ITranslationSwitch : public IZqUnknown {
public:
    static constexpr ZqIID kIID{90420};

    [[nodiscard]] virtual bool IsOn() const = 0;
    virtual void SetOn(bool on) = 0;
};

/// Keeps the switch off while it lives, if the host has one.
class ScopedTranslationSwitchOff {
public:
    ScopedTranslationSwitchOff()
        : wasOn_(switch_ && switch_->IsOn())
    {
        if (wasOn_)
            switch_->SetOn(false);
    }

    ~ScopedTranslationSwitchOff()
    {
        if (wasOn_)
            switch_->SetOn(true);
    }

    ScopedTranslationSwitchOff(const ScopedTranslationSwitchOff&) = delete;
    ScopedTranslationSwitchOff& operator=(const ScopedTranslationSwitchOff&) = delete;

private:
    Utils<ITranslationSwitch> switch_;
    bool wasOn_;
};

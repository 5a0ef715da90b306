#pragma once

#include "hostlib/object_model/IZqUnknown.h"

#include <string>

/// On the session: the Learn panel, which shows the maker's lessons by name.
class ILearnPanelService : public IZqUnknown {
public:
    static constexpr ZqIID kIID{143361};

    [[nodiscard]] virtual bool IsLearnPanelAvailable() const = 0;
    /// Shows the learn panel of that name with `data` for it.
    virtual void ShowLearnPanel(const std::string& name, const std::string& data) = 0;
};

/// On the session: the maker's tutorials, opened by id.
class ITutorialService : public IZqUnknown {
public:
    static constexpr ZqIID kIID{134437};

    /// The tutorial that is open now; empty for none.
    [[nodiscard]] virtual std::string GetCurrentTutorial() const = 0;
    /// `current` is what `GetCurrentTutorial` answered; `id` the tutorial to open; `options` its options.
    virtual void OpenTutorial(const std::string& current, const std::string& id, const std::string& options) = 0;
};

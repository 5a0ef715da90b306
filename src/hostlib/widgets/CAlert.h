#pragma once

#include "hostlib/base/ZqString.h"

#include <functional>

/// Tells the user something in an alert. Until the application installs its dialogs, the text goes to the error output,
/// so that no message is lost.
class CAlert {
public:
    /// Shows the alert and answers the button that was pressed, counted from 1.
    using Presenter = std::function<int32_t(const ZqString& message)>;

    /// A warning with an OK button. The message is translated if it is a key.
    static int32_t WarningAlert(const ZqString& message);

    /// Puts the application's alert dialogs in place, or with none takes them away again; answers the one before.
    static Presenter SetPresenter(Presenter presenter);
};

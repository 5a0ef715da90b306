#pragma once

#include "hostlib/base/ZqString.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

/// Tells the user something in an alert. Until the application installs its dialogs, the text goes to the error output,
/// so that no message is lost.
class CAlert {
public:
    /// What an alert is about, which its icon shows.
    enum class Kind { kWarning, kError, kInformation, kQuestion };

    /// What an alert shows: its kind, its message, up to three buttons, and whether it offers to stay away from now on.
    struct Request {
        /// None leaves it to the buttons: a choice among several is a question, a lone button a warning.
        std::optional<Kind> kind;
        ZqString message;
        /// Titles, in order; the answer counts them from 1. None stands for one OK button.
        std::vector<ZqString> buttons;
        /// The button that Enter presses; kNoDefaultButton for none, where the user must pick one.
        int32_t defaultButton = 1;
        /// The button that Escape presses; with 0, the last one.
        int32_t cancelButton = 0;
        /// Offers a "Don't show again" box.
        bool offerDontShowAgain = false;
        /// The dialog's title; empty gives the application's alert title.
        ZqString title;
        /// A page that tells more, which a link below the message opens in the user's browser; none when empty.
        std::string linkAddress;
        /// The link's text; empty gives the application's "Learn more".
        ZqString linkText;
    };
    struct Answer {
        int32_t button = 1;
        bool dontShowAgain = false;
    };

    /// Shows the alert and answers the button that was pressed, counted from 1.
    using Presenter = std::function<int32_t(const ZqString& message)>;
    /// Shows a whole request and answers what the user chose.
    using DialogPresenter = std::function<Answer(const Request& request)>;

    /// A warning with an OK button. The message is translated if it is a key.
    static int32_t WarningAlert(const ZqString& message);
    /// A message for the user's information, with an OK button. The message is translated if it is a key.
    static int32_t InformationAlert(const ZqString& message);
    /// Something that failed, with an OK button. The message is translated if it is a key.
    static int32_t ErrorAlert(const ZqString& message);
    /// An alert with the buttons and the box of the request; texts that are keys are translated.
    static Answer ModalAlert(const Request& request);

    /// The kind the request names, or the one its buttons imply.
    [[nodiscard]] static Kind KindOf(const Request& request);

    /// Whether alerts are shown; while they are switched off, as for a script that runs unattended, an alert answers
    /// its default button at once and questions that guard a change are answered "no". On at start.
    [[nodiscard]] static bool GetShowAlerts();
    /// Answers the setting before.
    static bool SetShowAlerts(bool show);

    /// Whether an alert is on the screen now, so that nothing else should come over it.
    [[nodiscard]] static bool GetIsAlertShown();
    /// Set whenever an alert is shown; the event loop clears it before an event, to learn whether that event raised
    /// one (whose modal loop then took the events that followed it).
    static void SetLastEventCausedAlert(bool caused);
    [[nodiscard]] static bool LastEventCausedAlert();

    /// Puts the application's alert dialogs in place, or with none takes them away again; answers the one before.
    static Presenter SetPresenter(Presenter presenter);
    /// As SetPresenter, for alerts with buttons of their own; it comes before a presenter of messages alone.
    static DialogPresenter SetDialogPresenter(DialogPresenter presenter);

    /// The most buttons an alert has.
    static constexpr std::size_t kMaxButtons = 3;
    /// A default button of none.
    static constexpr int32_t kNoDefaultButton = 0;

    /// The answer of an alert that nobody sees: its default button, or its cancel button when it has no default.
    [[nodiscard]] static int32_t UnseenAnswer(const Request& request);
};

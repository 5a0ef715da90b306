#pragma once

#include "hostlib/extensions/IZekEventManager.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

/// The maker's lessons, tutorials and online publishing as this machine knows them: none reach a server. What panels
/// asked of them is kept in order, and whether the Learn panel is offered and which tutorial is open are settable.
class LocalPanelServices {
public:
    [[nodiscard]] static LocalPanelServices& Instance();

    bool learnPanelAvailable = true;
    /// The learn panels shown, each by name with its data.
    std::vector<std::pair<std::string, std::string>> learnPanelsShown;
    std::string currentTutorial;
    /// The tutorials opened, each as the three texts it was opened with, joined by "|".
    std::vector<std::string> tutorialsOpened;
    /// The publishing and HTML5-export dialogs' events as "what type", where "what" is dialog, dialog-unloaded,
    /// panel, panel-unloaded or html5.
    std::vector<std::string> dialogEvents;
    /// What the publishing service reports. Publishing is a page of the maker's site, so it is not offered by default.
    int32_t publishAvailability = 0;
    int32_t publishState = 0;
    bool publishBusy = false;

    void Reset() { *this = LocalPanelServices(); }
};

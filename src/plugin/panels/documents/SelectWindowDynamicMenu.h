#pragma once

#include "hostlib/object_model/Ids.h"

class ApplicationMenus;
class SelectWindowComponent;
class WindowMenuEntries;

/// The end of the Window menu: one entry for each document window of the application's window list, sorted by title,
/// the first ten numbered "&1" to "&0" for the keyboard. Each rebuild first takes away what the last one added, then
/// adds the entries afresh from the first action; choosing an entry brings its window to the front.
class SelectWindowDynamicMenu {
public:
    static constexpr ActionID kFirstAction{67493};
    /// One separator and at most 90 windows.
    static constexpr ActionID kLastAction{67583};
    static constexpr double kSeparatorPosition = 4400.0;
    static constexpr char kMenuPath[] = "Main:&Window";
    static constexpr char kActionArea[] = "VIVEZ Window menu";

    SelectWindowDynamicMenu(ApplicationMenus& application, SelectWindowComponent& component, WindowMenuEntries& entries)
        : application_(application)
        , component_(component)
        , entries_(entries)
    {
    }

    void RebuildMenu();
    /// Takes every entry away, as a rebuild does before it adds them again.
    void RemoveEntries();

private:
    void AddEntry(ActionID action, const std::u16string& title, double position);

    ApplicationMenus& application_;
    SelectWindowComponent& component_;
    WindowMenuEntries& entries_;
};

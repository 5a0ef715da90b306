#pragma once

#include "platform/lumo/controls/text/Label.h"

#include <string>

/// The page of the touch help inside its container: it shows the text of the help page that it is sent to, and
/// keeps the address, query and all, for the page's script.
class TouchHelpHost : public lumoui::controls::Label {
public:
    TouchHelpHost();

    /// `url` is a path in UTF-8, with a query after "?" when the page is to be told something. False, showing
    /// nothing, when the page cannot be read.
    bool Navigate(const std::string& url);
    [[nodiscard]] const std::string& GetURL() const { return url_; }
    /// The zoom of the page in percent.
    void SetZoom(int zoom) { zoom_ = zoom; }
    [[nodiscard]] int GetZoom() const { return zoom_; }

    /// The text of a page of HTML: what lies outside its tags, its head, scripts and styles, with its entities for
    /// "<", ">", "&", quotes and non-breaking spaces read, and each run of white space made one space.
    [[nodiscard]] static std::u16string TextOfPage(std::string_view html);

private:
    std::string url_;
    int zoom_ = 100;
};

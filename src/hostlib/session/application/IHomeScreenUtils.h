#pragma once

#include "hostlib/base/ZqString.h"
#include "hostlib/object_model/IZqUnknown.h"

#include <cstdint>
#include <string>

/// The host's home screen as the workspaces meet it: the supplied workspace that its start experience shows, which
/// the workspace lists leave to it, and the workspace that the application starts with, which the workspace layer
/// records whenever the user makes another one the start. Extension panels of the start screen also ask whether it
/// shows, and show or hide it.
class IHomeScreenUtils : public IZqUnknown {
public:
    static constexpr ZqIID kIID{134433};

    /// Who asks for the start screen through `RequestHomeScreen`.
    enum HomeRequester : std::int32_t {
        /// The home button of a bar: the person wants to go back to the start screen.
        kHomeButton = 0,
    };
    /// A request for the start screen: from a home button (`kHomeButton`) it shows; any other requester is not
    /// known to the host and changes nothing.
    virtual void RequestHomeScreen(std::int32_t requester)
    {
        if (requester == kHomeButton)
            RunHomeScreenCommand();
    }

    /// The supplied workspace of the start experience; not translatable.
    [[nodiscard]] virtual ZqString GetStartExperienceWorkspaceName() const = 0;
    /// Records the workspace the application starts with; it is kept from one session to the next.
    virtual void SetStartupWorkspaceName(const ZqString& name) = 0;
    /// The name last recorded; empty before any.
    [[nodiscard]] virtual ZqString GetStartupWorkspaceName() const = 0;
    /// Whether the name is that of a workspace kept for the home screen.
    [[nodiscard]] virtual bool IsSpecialWorkspaceName(const ZqString& name) const = 0;

    // The start screen's state. A host without one never shows it.

    [[nodiscard]] virtual bool IsHomeScreenShown() const { return false; }
    virtual void ShowHomeScreen(bool /*show*/) { }
    /// The start screen's own command: it shows the start screen again.
    virtual void RunHomeScreenCommand() { ShowHomeScreen(true); }
    /// Before a document is opened from the start screen by its address: the start screen makes way for it.
    virtual void PrepareToOpenDocument() { ShowHomeScreen(false); }
    /// Makes a new document of a preset that the start screen offers: a JSON object whose "pages" is the number of
    /// pages, a whole number from 1 to 100. False, making nothing, for any other text; a host without a start screen
    /// makes none.
    virtual bool CreateDocumentFromPreset(const std::string& /*preset*/) { return false; }
    /// What the start screen tells a panel that asks `query`: "shown" answers "true" or "false", "startWorkspace" the
    /// workspace that the application starts with; anything else leaves `answer` empty.
    virtual void GetHomeScreenText(std::string& answer, const std::string& query) const
    {
        answer.clear();
        if (query == "shown")
            answer = IsHomeScreenShown() ? "true" : "false";
        else if (query == "startWorkspace")
            answer = GetStartupWorkspaceName().GetUTF8String();
    }
};

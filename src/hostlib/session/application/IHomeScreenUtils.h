#pragma once

#include "hostlib/base/ZqString.h"
#include "hostlib/object_model/IZqUnknown.h"
#include "hostlib/session/TessarySessionDataManager.h"

#include <cstdint>
#include <string>

/// Where the start screen's operations on a panel's text leave their status, for the caller to read at once: 1 when
/// the operation refused the text; absent or any other value when it did what the text asked.
constexpr TessarySessionDataStoreKeyType kHomeScreenStatusKey{46};

/// The host's home screen as the workspaces meet it: the supplied workspace that its start experience shows, which
/// the workspace lists leave to it, and the workspace that the application starts with, which the workspace layer
/// records whenever the user makes another one the start. Extension panels of the start screen also ask whether it
/// shows, show or hide it, open what it offers, and hand it texts.
class IHomeScreenUtils : public IZqUnknown {
public:
    static constexpr ZqIID kIID{134433};

    /// Who asks for the start screen through `RequestHomeScreen`.
    enum HomeRequester : std::int32_t {
        /// The home button of a bar: the person wants to go back to the start screen.
        kHomeButton = 0,
        /// The application bar, which names itself after the home button's request.
        kApplicationBar = 2,
    };
    /// A request for the start screen: from a home button (`kHomeButton`) or the application bar
    /// (`kApplicationBar`) it shows; any other requester is not known to the host and changes nothing.
    virtual void RequestHomeScreen(std::int32_t requester)
    {
        if (requester == kHomeButton || requester == kApplicationBar)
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
    /// Opens or makes the document that a start-screen panel describes: the name of a supplied sample, a JSON object
    /// whose "url" is a document's path, or a preset (see `CreateDocumentFromPreset`). `opened` is the path of the
    /// document opened, in UTF-8, empty when none was. False when nothing was opened or made; a host without a start
    /// screen opens only presets.
    virtual bool OpenDescribedDocument(const std::string& description, std::string& opened)
    {
        opened.clear();
        return CreateDocumentFromPreset(description);
    }

    // What a start-screen panel hands over as text. Those that can refuse leave the status in `kHomeScreenStatusKey`.

    /// Notes which of its views the start screen's panel shows now ("recent", "learn", ...); `GetHomeScreenText`
    /// answers it as "view". It never refuses.
    virtual void NoteHomeScreenView(const std::string& /*view*/) { }
    /// Makes the workspace of that name the one that the application starts with. Refused for the empty name and for
    /// a workspace kept for the home screen; a host without a start screen refuses every name.
    virtual void ChooseStartupWorkspace(const std::string& /*name*/) { RefuseHomeScreenText(); }
    /// Opens the document at that path (UTF-8), and the start screen makes way for it. Refused when it cannot be
    /// opened; a host without a start screen refuses every path.
    virtual void OpenDocumentFromHomeScreen(const std::string& /*path*/) { RefuseHomeScreenText(); }

    static void RefuseHomeScreenText()
    {
        TessarySessionDataManager::GetInstance().Insert(kHomeScreenStatusKey, std::int16_t{1});
    }

    /// Makes a new document of a preset that the start screen offers: a JSON object whose "pages" is the number of
    /// pages, a whole number from 1 to 100. False, making nothing, for any other text; a host without a start screen
    /// makes none.
    virtual bool CreateDocumentFromPreset(const std::string& /*preset*/) { return false; }
    /// What the start screen tells a panel that asks `query`: "shown" answers "true" or "false", "startWorkspace" the
    /// workspace that the application starts with, "view" the view last noted; anything else leaves `answer` empty.
    virtual void GetHomeScreenText(std::string& answer, const std::string& query) const
    {
        answer.clear();
        if (query == "shown")
            answer = IsHomeScreenShown() ? "true" : "false";
        else if (query == "startWorkspace")
            answer = GetStartupWorkspaceName().GetUTF8String();
        else if (query == "view")
            answer = GetHomeScreenView();
    }
    /// The view last noted by `NoteHomeScreenView`; empty before any.
    [[nodiscard]] virtual std::string GetHomeScreenView() const { return {}; }
};

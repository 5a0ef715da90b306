#pragma once

#include "hostlib/database/UIDRef.h"
#include "hostlib/object_model/IZqUnknown.h"
#include "hostlib/object_model/Ids.h"

#include <cstdint>

// The host's commands on a document's pages and on what a layout view shows of them.

/// Deletes the pages of its item list, and a spread left without pages with all that stands on it. The last page of a
/// document is never deleted: the command then fails, changing nothing.
inline constexpr ClassID kDeletePagesCmdBoss{1289};
/// Shows the spread of its item list (a spread or a master spread) in the view of its `IViewCmdData`.
inline constexpr ClassID kShowSpreadCmdBoss{1291};
/// Shows the page of its `IObjectReferenceValue` in the view of its `IViewCmdData`, the page's spread brought in
/// when need be; its `IBooleanValue` says whether to fit the page into the window.
inline constexpr ClassID kShowPageCmdBoss{1338};
/// Sets the preview mode of the view of its `IViewCmdData` to its `IPreviewMode`.
inline constexpr ClassID kSetPreviewModeCmdBoss{118833};

/// The document and the view that a view's command works on.
class IViewCmdData : public IZqUnknown {
public:
    static constexpr ZqIID kIID{4101};

    /// Holds no reference: the command is processed while both live.
    virtual void Set(const UIDRef& document, const IZqUnknown* view) = 0;
    [[nodiscard]] virtual UIDRef GetDocument() const = 0;
    [[nodiscard]] virtual const IZqUnknown* GetView() const = 0;
};

/// How the show-spread command shows its spread: which of its pages to bring into sight (0 for the first), and whether
/// to fit the spread into the window.
class IShowSpreadOptions : public IZqUnknown {
public:
    static constexpr ZqIID kIID{1359};

    virtual void Set(int32_t page, bool fit) = 0;
    [[nodiscard]] virtual int32_t GetPage() const = 0;
    [[nodiscard]] virtual bool GetFit() const = 0;
};

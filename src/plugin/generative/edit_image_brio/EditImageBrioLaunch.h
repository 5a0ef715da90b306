#pragma once

#include "hostlib/base/TyFile.h"
#include "hostlib/database/UIDRef.h"

#include <optional>
#include <string>

/// What the editor was opened on, kept from the launch until its answer: the answer then acts on this image and this
/// file, whatever is selected meanwhile and whatever paths the answer names.
namespace EditImageBrioLaunch {

struct Record {
    UIDRef image;
    /// The file handed to the editor.
    TyFile editedFile;
    bool embedded = false;
    bool flattened = false;
};

void Remember(Record record);
/// The message that opened the editor, for a panel whose script starts after it was sent.
void SetPendingMessage(std::string payload);
[[nodiscard]] std::string PendingMessage();
[[nodiscard]] std::optional<Record> Current();
void Forget();

/// The remembered image while it is still a page item of its document; kInvalidUIDRef once it has gone.
[[nodiscard]] UIDRef CurrentImage();

} // namespace EditImageBrioLaunch

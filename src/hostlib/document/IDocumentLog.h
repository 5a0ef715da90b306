#pragma once

#include "hostlib/object_model/IZqUnknown.h"

#include <string>
#include <vector>

class IZqStream;

/// On a document, saved with it: what happened to it, oldest first, one line each (made, opened, saved, repaired,
/// opened without a plug-in).
class IDocumentLog : public IZqUnknown {
public:
    static constexpr ZqIID kIID{367};

    enum class Form : int32_t {
        /// The entries alone, as a dialog shows them.
        kEntries = 1,
        /// A heading that names the document, then the entries, for a file that is read apart from it.
        kReport = 0,
    };

    [[nodiscard]] virtual const std::vector<std::string>& GetEntries() const = 0;
    /// Noting an event is no change that the user must save.
    virtual void AddEntry(std::string entry) = 0;
    /// Writes UTF-8 text, one entry a line; the stream's error says whether it was written.
    virtual void WriteLog(IZqStream& stream, Form form) const = 0;
};

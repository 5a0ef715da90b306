#pragma once

#include "hostlib/object_model/IZqUnknown.h"
#include "hostlib/object_model/Ids.h"

#include <string>
#include <vector>

/// A plug-in whose data a document holds, with the version that last wrote it.
struct PlugInReference {
    PluginID id{};
    /// Its file name, as "Frontis.qmod".
    std::string name;
    int32_t majorVersion = 0;
    int32_t minorVersion = 0;
    /// Whether the document can still be opened, its data kept untouched, where the plug-in is missing.
    bool canOpenWithout = true;

    template <class Stream>
    void ReadWrite(Stream& stream)
    {
        stream.Xfer(id, name, majorVersion, minorVersion, canOpenWithout);
    }
    friend bool operator==(const PlugInReference&, const PlugInReference&) = default;
};

/// On a document, saved with it: the plug-ins whose data it holds. A file made before the list existed holds none.
class IPlugInReferences : public IZqUnknown {
public:
    static constexpr ZqIID kIID{366};

    [[nodiscard]] virtual const std::vector<PlugInReference>& GetReferences() const = 0;
    /// Replaces the reference of the same plug-in, or adds one.
    virtual void AddReference(PlugInReference reference) = 0;
};

/// On a document: those of its plug-ins that the program does not have, in the order the document names them.
class IMissingPlugIns : public IZqUnknown {
public:
    static constexpr ZqIID kIID{336};

    [[nodiscard]] virtual std::vector<PlugInReference> GetMissing() const = 0;
    /// False when a missing plug-in holds data without which the document cannot be opened.
    [[nodiscard]] virtual bool CanOpenAnyway() const = 0;
};

/// A conversion that a document's data needs before this program can read it, as data that a later version wrote.
struct ConversionReference {
    /// The plug-in that converts it.
    PluginID provider{};
    /// Its file name, as "Tables.qmod".
    std::string name;

    template <class Stream>
    void ReadWrite(Stream& stream)
    {
        stream.Xfer(provider, name);
    }
    friend bool operator==(const ConversionReference&, const ConversionReference&) = default;
};

/// On a document, saved with it: the conversions that its data needs. A file made before the list existed needs none.
class IConversionReferences : public IZqUnknown {
public:
    static constexpr auto kIID = IdFromName<ZqIID>("IConversionReferences");

    [[nodiscard]] virtual const std::vector<ConversionReference>& GetConversions() const = 0;
    /// Adds a conversion by a provider that is not listed yet.
    virtual void AddConversion(ConversionReference conversion) = 0;
};

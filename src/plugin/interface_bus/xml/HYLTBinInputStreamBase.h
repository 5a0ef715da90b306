#pragma once

#include "plugin/interface_bus/xml/YLTSuites.h"

/// A source of bytes for the XML engine. This base is an empty one.
class HYLTBinInputStreamBase {
public:
    /// The class name under which a stream is an instance in a container of the bus.
    static constexpr const char* kClassName = "YLTBinInputStream";

    virtual ~HYLTBinInputStreamBase() = default;

    [[nodiscard]] virtual std::uint64_t CurrentPosition() { return 0; }
    [[nodiscard]] virtual YLTString SystemID() const { return systemID_; }
    [[nodiscard]] virtual YLTString PublicID() const { return publicID_; }
    [[nodiscard]] virtual bool IsAtEnd() { return false; }
    /// Answers how many bytes it read: none at the end.
    [[nodiscard]] virtual std::size_t ReadBytes(std::span<char>) { return 0; }
    virtual void SuggestBlockSize(std::uint32_t) { }
    /// Answers how many bytes it skipped.
    virtual std::uint64_t Skip(std::uint64_t) { return 0; }

    virtual void SetIDs(const YLTString& publicID, const YLTString& systemID)
    {
        publicID_ = publicID;
        systemID_ = systemID;
    }

private:
    YLTString publicID_;
    YLTString systemID_;
};

/// The procedures by which the engine calls a stream that it was handed in a container.
struct YLTBinInputStreamProcs {
    std::uint64_t (*currentPosition)(WOQContainer*);
    WOQContainer* (*systemID)(WOQContainer*);
    WOQContainer* (*publicID)(WOQContainer*);
    bool (*isAtEnd)(WOQContainer*);
    WOQError* (*readBytes)(WOQContainer*, std::span<char> out, std::size_t* count);
    void (*suggestBlockSize)(WOQContainer*, std::uint32_t size);
    std::uint64_t (*skip)(WOQContainer*, std::uint64_t count);
    void (*setIDs)(WOQContainer*, WOQContainer* publicID, WOQContainer* systemID);
};

extern const YLTBinInputStreamProcs kYLTBinInputStreamProcs;

#pragma once

// The parts of a document that scripts reach: its page items, spreads, pages and stories, and the preferences of
// its view. Each holds its document's script object and answers "Object is invalid" once the part has left the
// document, or the document has closed.

#include "hostlib/database/UIDRef.h"
#include "platform/jq/LiveObject.h"

class ScriptDocument;

/// What the parts share: their document and the UID of what they stand for.
class ScriptDocumentPart : public JqCore::LiveObject {
public:
    ScriptDocumentPart(JqCore::String className, ScriptDocument& document, UID uid);
    ~ScriptDocumentPart() override;

    [[nodiscard]] ScriptDocument& Document() const { return *document_; }
    [[nodiscard]] UID GetUID() const { return uid_; }
    /// Where the part is while it is still in an open document; else an empty reference.
    [[nodiscard]] UIDRef Ref() const;

protected:
    /// 0 while the part is there, else the code that its members answer, recorded in `error`.
    [[nodiscard]] int CheckThere(std::uint32_t id, JqCore::Error* error) const;

private:
    JqCore::RefPtr<ScriptDocument> document_;
    UID uid_;
};

/// A frame ("TextFrame", "PictureFrame" or, holding nothing, "EmptyFrame") or a group ("Group"). Its
/// `geometricBounds` are [top, left, bottom, right] in the ruler units, in the coordinates of its spread, whose first
/// page's top left corner is the origin.
class ScriptPageItem final : public ScriptDocumentPart {
public:
    ScriptPageItem(JqCore::String className, ScriptDocument& document, UID uid);

    int get(std::uint32_t id, JqCore::Variant& out, JqCore::Error* error = nullptr) override;
    int put(std::uint32_t id, const JqCore::Variant& value, JqCore::Error* error = nullptr) override;
    int call(std::uint32_t id, const JqCore::Array& args, JqCore::Variant& result,
             JqCore::Error* error = nullptr) override;
    using LiveObject::call;
    using LiveObject::get;
    using LiveObject::put;

private:
    int GetBounds(JqCore::Variant& out, JqCore::Error* error) const;
    int PutBounds(const JqCore::Variant& value, JqCore::Error* error);
    int Move(const JqCore::Array& args, JqCore::Error* error);
    int GetParent(JqCore::Variant& out) const;
};

/// A spread: its pages and the page items on it.
class ScriptSpread final : public ScriptDocumentPart {
public:
    ScriptSpread(ScriptDocument& document, UID uid);

    int get(std::uint32_t id, JqCore::Variant& out, JqCore::Error* error = nullptr) override;
    using LiveObject::get;
};

/// One page of a spread: its name, its number in the document, and its `bounds`, [top, left, bottom, right] in the
/// ruler units.
class ScriptPage final : public ScriptDocumentPart {
public:
    ScriptPage(ScriptDocument& document, UID spread, int32_t index);

    [[nodiscard]] int32_t Index() const { return index_; }
    int get(std::uint32_t id, JqCore::Variant& out, JqCore::Error* error = nullptr) override;
    using LiveObject::get;

private:
    int32_t index_;
};

/// The text of a text frame. Each text frame holds a story of its own.
class ScriptStory final : public ScriptDocumentPart {
public:
    ScriptStory(ScriptDocument& document, UID frame);

    int get(std::uint32_t id, JqCore::Variant& out, JqCore::Error* error = nullptr) override;
    int put(std::uint32_t id, const JqCore::Variant& value, JqCore::Error* error = nullptr) override;
    using LiveObject::get;
    using LiveObject::put;
};

/// The ruler units of a document's view, as `MeasurementUnits` numbers. It holds its document as the parts do, so a
/// script that keeps it past the document's closing gets "Object is invalid".
class ScriptViewPreferences final : public JqCore::LiveObject {
public:
    explicit ScriptViewPreferences(ScriptDocument& document);
    ~ScriptViewPreferences() override;

    int get(std::uint32_t id, JqCore::Variant& out, JqCore::Error* error = nullptr) override;
    int put(std::uint32_t id, const JqCore::Variant& value, JqCore::Error* error = nullptr) override;
    using LiveObject::get;
    using LiveObject::put;

private:
    JqCore::RefPtr<ScriptDocument> document_;
};

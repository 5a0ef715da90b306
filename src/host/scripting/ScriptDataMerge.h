#pragma once

#include "platform/jq/LiveObject.h"

class ScriptDocument;

// The data merge of a document as scripts see it: `doc.dataMergeProperties`, with the data source's
// `dataMergeFields`, `mergeRecords()` and `exportFile(file)`; and `doc.dataMergeTextPlaceholders.add(story, index,
// field)` and `doc.dataMergeImagePlaceholders.add(frame, field)`, where a field is one of the `dataMergeFields` or
// its name.

/// `dataMergeFields` is null while the document has no data source.
class ScriptDataMergeProperties final : public JqCore::LiveObject {
public:
    explicit ScriptDataMergeProperties(ScriptDocument& document);

    int get(std::uint32_t id, JqCore::Variant& out, JqCore::Error* error = nullptr) override;
    int call(std::uint32_t id, const JqCore::Array& args, JqCore::Variant& result,
             JqCore::Error* error = nullptr) override;
    using LiveObject::call;
    using LiveObject::get;

private:
    JqCore::RefPtr<ScriptDocument> document_;
};

/// One field of the data source: its `fieldName`.
class ScriptDataMergeField final : public JqCore::LiveObject {
public:
    explicit ScriptDataMergeField(std::string name);

    [[nodiscard]] const std::string& Name() const { return name_; }
    int get(std::uint32_t id, JqCore::Variant& out, JqCore::Error* error = nullptr) override;
    using LiveObject::get;

private:
    std::string name_;
};

/// The text or the image placeholders of a document, to which `add` adds one.
class ScriptDataMergePlaceholders final : public JqCore::LiveObject {
public:
    ScriptDataMergePlaceholders(ScriptDocument& document, bool images);

    int call(std::uint32_t id, const JqCore::Array& args, JqCore::Variant& result,
             JqCore::Error* error = nullptr) override;
    using LiveObject::call;

private:
    JqCore::RefPtr<ScriptDocument> document_;
    bool images_;
};

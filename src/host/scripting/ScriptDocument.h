#pragma once

#include "hostlib/database/UIDRef.h"
#include "hostlib/document/IRulerUnits.h"
#include "platform/jq/LiveObject.h"

#include <memory>
#include <unordered_map>

class IDataBase;
class IDocument;
class ScriptPage;
class ScriptPageItem;
class ScriptSpread;
class ScriptStory;
class ScriptViewPreferences;

/// A document as scripts see it: its name, pages, spreads, page items, stories, selection and ruler units. Each part
/// of it has one script object while scripts hold it, so that the same item compares equal however it was reached.
/// Once the document has closed, it and its parts refuse every access with "Object is invalid".
class ScriptDocument final : public JqCore::LiveObject {
public:
    explicit ScriptDocument(std::weak_ptr<IDataBase> dataBase);
    ~ScriptDocument() override;

    /// Null once the document has closed.
    [[nodiscard]] IDataBase* DataBase() const;
    [[nodiscard]] IDocument* Document() const;

    /// The object of a page item, a group or a frame; null for a UID that is neither.
    [[nodiscard]] JqCore::RefPtr<ScriptPageItem> ItemFor(UID item);
    [[nodiscard]] JqCore::RefPtr<ScriptSpread> SpreadFor(UID spread);
    [[nodiscard]] JqCore::RefPtr<ScriptPage> PageFor(UID spread, int32_t index);
    /// The story of a text frame; null for any other item.
    [[nodiscard]] JqCore::RefPtr<ScriptStory> StoryFor(UID frame);
    /// A part's object is going.
    void Forget(const JqCore::LiveObject& part);

    /// How many points one unit of each ruler is.
    struct RulerScale {
        double horizontal = 1;
        double vertical = 1;
    };
    [[nodiscard]] RulerScale Scale() const;
    /// A length in points as the ruler shows it, and back.
    [[nodiscard]] double ToRuler(double points, bool horizontal) const;
    [[nodiscard]] double FromRuler(double length, bool horizontal) const;

    int get(std::uint32_t id, JqCore::Variant& out, JqCore::Error* error = nullptr) override;
    int put(std::uint32_t id, const JqCore::Variant& value, JqCore::Error* error = nullptr) override;
    using LiveObject::get;
    using LiveObject::put;
    [[nodiscard]] JqCore::String toString() const override;

private:
    std::weak_ptr<IDataBase> dataBase_;
    // Not referenced: each part holds its document, and forgets itself here as it goes.
    std::unordered_map<UID, ScriptPageItem*> items_;
    std::unordered_map<UID, ScriptSpread*> spreads_;
    std::unordered_map<uint64_t, ScriptPage*> pages_;
    std::unordered_map<UID, ScriptStory*> stories_;
    ScriptViewPreferences* viewPreferences_ = nullptr;
};

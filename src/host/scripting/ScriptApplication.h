#pragma once

#include "platform/jq/LiveObject.h"

#include <memory>
#include <vector>

class IDataBase;
class ScriptDocument;

/// The application as scripts see it, `app`: its name, the open documents, the one in front and what is selected
/// there. Each open document has one script object.
class ScriptApplication final : public JqCore::LiveObject {
public:
    ScriptApplication();
    ~ScriptApplication() override;

    /// The script object of an open document's database.
    [[nodiscard]] JqCore::RefPtr<ScriptDocument> DocumentFor(const std::shared_ptr<IDataBase>& dataBase);
    /// The document of the front layout view; null when none is open.
    [[nodiscard]] JqCore::RefPtr<ScriptDocument> ActiveDocument();

    int get(std::uint32_t id, JqCore::Variant& out, JqCore::Error* error = nullptr) override;
    int put(std::uint32_t id, const JqCore::Variant& value, JqCore::Error* error = nullptr) override;
    using LiveObject::get;
    using LiveObject::put;

private:
    std::vector<std::pair<std::weak_ptr<IDataBase>, JqCore::RefPtr<ScriptDocument>>> documents_;
};

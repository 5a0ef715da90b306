#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

/// A usage event of the generative features: its category, subcategory, type and workflow, then named values.
class TySDMEvent {
public:
    TySDMEvent(std::string category, std::string subcategory, std::string type, std::string workflow)
        : category_(std::move(category))
        , subcategory_(std::move(subcategory))
        , type_(std::move(type))
        , workflow_(std::move(workflow))
    {
    }

    /// Kept in the order added.
    void AddSDMData(std::string key, std::string value) { data_.emplace_back(std::move(key), std::move(value)); }
    /// A number is kept as its decimal text.
    void AddSDMData(std::string key, int32_t value) { AddSDMData(std::move(key), std::to_string(value)); }
    /// The document that the event is about, by its identifier.
    void AddDocID(std::string id) { docId_ = std::move(id); }

    [[nodiscard]] const std::string& GetCategory() const { return category_; }
    [[nodiscard]] const std::string& GetSubcategory() const { return subcategory_; }
    [[nodiscard]] const std::string& GetType() const { return type_; }
    [[nodiscard]] const std::string& GetWorkflow() const { return workflow_; }
    [[nodiscard]] const std::vector<std::pair<std::string, std::string>>& GetData() const { return data_; }
    [[nodiscard]] const std::string& GetDocID() const { return docId_; }

    friend bool operator==(const TySDMEvent&, const TySDMEvent&) = default;

private:
    std::string category_;
    std::string subcategory_;
    std::string type_;
    std::string workflow_;
    std::vector<std::pair<std::string, std::string>> data_;
    std::string docId_;
};

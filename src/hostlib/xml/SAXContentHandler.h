#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// The attributes of one element, in the order of the file.
class SAXAttributes {
public:
    explicit SAXAttributes(std::vector<std::pair<std::string, std::string>> attributes)
        : attributes_(std::move(attributes))
    {
    }

    [[nodiscard]] std::optional<std::string> Get(std::string_view name) const;
    /// Read with "." as the decimal point whatever the locale; nullopt when missing or not wholly a number.
    [[nodiscard]] std::optional<double> GetNumber(std::string_view name) const;
    [[nodiscard]] const std::vector<std::pair<std::string, std::string>>& All() const { return attributes_; }

private:
    std::vector<std::pair<std::string, std::string>> attributes_;
};

/// Reads a number written into a file, with "." as the decimal point whatever the locale.
[[nodiscard]] std::optional<double> ParseFileNumber(std::string_view text);

/// Receives what a parse finds. Texts are UTF-8. Several handlers can share one parse; each is told everything, in the
/// order they were given. A handler that finds the content wrong says so through `Reject`, which ends the parse with
/// that reason at the current line.
class SAXContentHandler {
public:
    virtual ~SAXContentHandler() = default;

    virtual void StartDocument() { }
    virtual void StartElement(std::string_view name, const SAXAttributes& attributes) = 0;
    virtual void EndElement(std::string_view name) = 0;
    /// May come in pieces: one text can be split over several calls.
    virtual void Characters(std::string_view text) { (void)text; }
    virtual void EndDocument() { }

    /// Why the handler rejected the content, if it did.
    [[nodiscard]] const std::optional<std::string>& Rejection() const { return rejection_; }
    void ClearRejection() { rejection_.reset(); }

protected:
    void Reject(std::string reason)
    {
        if (!rejection_)
            rejection_ = std::move(reason);
    }

private:
    std::optional<std::string> rejection_;
};

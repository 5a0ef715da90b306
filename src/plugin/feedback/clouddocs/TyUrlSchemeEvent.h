#pragma once

#include <string>
#include <string_view>

/// One application URL on its way in: `Run` reads it and, when it asks to open a cloud document, hands the
/// cloud-document component what it names. A URL that is not the application's own, or lacks what its action
/// needs, is reported and dropped.
class TyUrlSchemeEvent {
public:
    explicit TyUrlSchemeEvent(std::string_view url)
        : url_(url)
    {
    }
    virtual ~TyUrlSchemeEvent() = default;

    virtual void Run();

private:
    std::string url_;
};

/// Answers an application URL while cloud documents are offered; otherwise it has no effect at all.
void HandleCustomURL(std::string_view url);

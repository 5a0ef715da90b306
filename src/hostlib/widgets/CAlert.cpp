#include "hostlib/widgets/CAlert.h"

#include <iostream>

namespace {

CAlert::Presenter& CurrentPresenter()
{
    static CAlert::Presenter presenter;
    return presenter;
}

} // namespace

int32_t CAlert::WarningAlert(const ZqString& message)
{
    if (const auto& presenter = CurrentPresenter())
        return presenter(message);
    std::cerr << "Warning: " << message.Translated().GetUTF8String() << '\n';
    return 1;
}

CAlert::Presenter CAlert::SetPresenter(Presenter presenter)
{
    return std::exchange(CurrentPresenter(), std::move(presenter));
}

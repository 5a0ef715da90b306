#pragma once

#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/CreateObject.h"
#include "hostlib/selection/ISuiteImplementationLister.h"

/// Lists, for any suite asked about, a new boss of each part that the test's state names by its index in `parts`, in
/// the order named, so that a test decides which concrete selections an abstract suite reaches.
template <auto& state, const auto& parts>
class ListedParts final : public CZqUnknown<ISuiteImplementationLister> {
public:
    using CZqUnknown::CZqUnknown;

    SuiteImplementationList QuerySuiteImplementations(ZqIID suite) override
    {
        SuiteImplementationList list;
        for (const int index : state().listed)
            list.emplace_back(CreateBoss(parts[index]).get(), suite);
        return list;
    }
};

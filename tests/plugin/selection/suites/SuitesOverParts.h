#pragma once

#include "hostlib/object_model/CreateObject.h"
#include "hostlib/session/ExecutionContext.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

/// The test's abstract selection, of class `asb`, over its concrete selections `parts`. Their suites note what they
/// were asked in the test's `state().calls` and answer what `state().answers` holds for their class; the state starts
/// afresh with each test.
template <auto& state, const auto& parts, ClassID asb>
class SuitesOverParts : public testing::Test {
protected:
    SuitesOverParts() { state() = {}; }
    ~SuitesOverParts() override { state() = {}; }

    template <class Suite>
    InterfacePtr<Suite> ASB() const
    {
        return InterfacePtr<Suite>(asb_.get());
    }
    static auto& Of(int part) { return state().answers[parts[part]]; }
    /// What the parts were asked since the last look.
    static std::vector<std::string> Calls() { return std::exchange(state().calls, {}); }

    ExecutionContext context_;
    InterfacePtr<IZqUnknown> asb_ = CreateObject<IZqUnknown>(asb);
};

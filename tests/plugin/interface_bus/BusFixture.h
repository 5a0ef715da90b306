/*
 * Gives bus tests a freshly bound client for each test and unbinds it afterwards.
 */
#pragma once

#include "platform/bus/Bus.h"
#include "plugin/interface_bus/api/WOQClient.h"
#include "plugin/interface_bus/client/Binding.h"

#include <gmock/gmock.h>

/// A client that is bound to the real bus through a resolver which notes every name and can withhold one.
class BusFixture : public testing::Test {
protected:
    static WOQProc Resolve(const char* interfaceName, const char* selector, const char* procName)
    {
        resolved_.emplace_back(procName);
        return procName == withheld_ ? nullptr : bus::ResolveProcAddress(interfaceName, selector, procName);
    }

    static void MakeTablesStale()
    {
        // Dropping an interface changes the bus's unregister count, which makes loaded tables be
        // looked up again on their next use. The interface is registered only to have one to drop.
        Core().WOQRegisterProcAddress("Passing", "Any", "Any", [] {});
        Core().WOQUnregisterInterface("Passing");
    }

    static const WOQCoreProcs& Core() { return WOQ_NT_MT::gBinding.core; }
    static const WOQContainerProcs& Containers() { return *WOQ_NT_MT::gBinding.containers.operator->(); }

    void SetUp() override
    {
        // The static members outlast a test. withheld_ is emptied before binding so that no name
        // is refused, resolved_ after it so that tests see only their own lookups.
        withheld_.clear();
        ASSERT_TRUE(BindWOQClient(Resolve));
        resolved_.clear();
    }

    void TearDown() override { UnbindWOQClient(); }

    static inline std::vector<std::string> resolved_;
    static inline std::string withheld_;
};

#pragma once

#include "hostlib/base/TyFeatureManager.h"
#include "hostlib/base/ZqLocaleId.h"
#include "hostlib/diagnostics/CorvaneQTLTyWrapper.h"
#include "platform/display/clock/Clock.h"
#include "platform/lumo/core/MainThread.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <vector>

namespace hang_monitor_test {

/// A main loop that runs what was posted only when the test lets it, as a stalled main thread would.
class HeldLoop : public lumocore::threads::AsyncEventLoopAdaptor {
public:
    void Post(std::function<void()> call, unsigned) override
    {
        const std::lock_guard lock(mutex_);
        calls_.push_back(std::move(call));
    }

    void RunPosted()
    {
        std::vector<std::function<void()>> calls;
        {
            const std::lock_guard lock(mutex_);
            calls.swap(calls_);
        }
        for (auto& call : calls)
            call();
    }

private:
    std::mutex mutex_;
    std::vector<std::function<void()>> calls_;
};

/// Everything sent to telemetry, from any thread.
class TelemetryLog {
public:
    TelemetryLog()
    {
        CorvaneQTLTyWrapper::SetTelemetrySink([this](const TelemetryRecord& record) {
            {
                const std::lock_guard lock(mutex_);
                records_.push_back(record);
            }
            changed_.notify_all();
        });
    }
    ~TelemetryLog() { CorvaneQTLTyWrapper::SetTelemetrySink({}); }

    [[nodiscard]] std::vector<TelemetryRecord> Records() const
    {
        const std::lock_guard lock(mutex_);
        return records_;
    }

    /// Waits for the monitor thread, not for the interface: it works in real time whatever the clock says.
    [[gnu::noinline]] bool WaitFor(const std::function<bool(const TelemetryRecord&)>& wanted)
    {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, std::chrono::seconds(20),
                                 [&] { return std::any_of(records_.begin(), records_.end(), wanted); });
    }

private:
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<TelemetryRecord> records_;
};

/// Virtual time, a held main loop, a Tessary locale and the hang-monitor feature with the given settings.
class HangMonitorTest : public testing::Test {
protected:
    explicit HangMonitorTest(std::string metaData = "1,10,0,1")
    {
        WLocaleSetting::SetLocale(ZqLocaleId::Of(ProductFeatureSet::kTessary, UILanguage::kEnglishUS));
        TyFeatureManager::SetFeature(FeatureFlagStatus::kHangMonitor, {.metaData = std::move(metaData)});
        lumocore::threads::RegisterMainThread(loop_);
    }
    ~HangMonitorTest() override
    {
        lumocore::threads::RegisterMainThread(nullptr);
        TyFeatureManager::ClearFeatures();
    }

    static void Advance(std::chrono::milliseconds amount) { display::Clock::Advance(amount); }

    display::VirtualTime time_;
    std::shared_ptr<HeldLoop> loop_ = std::make_shared<HeldLoop>();
    TelemetryLog telemetry_;
};

} // namespace hang_monitor_test

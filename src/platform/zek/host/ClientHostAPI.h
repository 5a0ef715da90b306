#pragma once

#include "platform/zek/utils/Descriptor.h"

#include <boost/optional.hpp>

#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>

namespace selk::seal_napi {
class Promise;
struct SelkCallbackInfo;
} // namespace selk::seal_napi

namespace selk::pm {
/// The runtime's record of a loaded extension, as the script engine's callback receives it.
class MutablePlugin;
} // namespace selk::pm

/// The callback records through which extension scripts reach the host. The host fills a record and hands it to a
/// setter, which keeps a copy: the caller's record may go at once. Each member is one callback for one result kind,
/// called with the number of the host function wanted; a member left empty means that the host does not offer that
/// kind. Scripts call them through the `host` object of their context (HostObject.h). Any thread may set or read.
namespace lumozekhost {

// The numbers that name host functions, one space for each result kind.
enum StringReturnCallbackType : std::int32_t {};
enum BooleanResultCallbackType : std::int32_t {};
enum IntegerReturnCallbackType : std::int32_t {};
enum ActionToPerformType : std::int32_t {};

/// The general family.
struct ClientHostAPIInfo {
    std::function<std::string(StringReturnCallbackType)> stringReturn;
    std::function<bool(BooleanResultCallbackType, const std::optional<std::string>&)> booleanResult;
    std::function<int(IntegerReturnCallbackType)> integerReturn;
    std::function<void(ActionToPerformType, std::string)> actionToPerform;
    /// Kinds that this host does not offer; they stay empty.
    std::function<void()> reserved5;
    std::function<void()> reserved6;
};

/// The three texts of the interface theme: the second is the theme's name.
struct UIThemeInfo {
    std::function<std::string()> first;
    std::function<std::string()> themeName;
    std::function<std::string()> third;
};

void SetClientHostAPIObject(const ClientHostAPIInfo& info);
[[nodiscard]] ClientHostAPIInfo GetClientHostAPIObject();
void SetUIThemeInfoAPIObject(const UIThemeInfo& info);
[[nodiscard]] UIThemeInfo GetUIThemeInfoAPIObject();

} // namespace lumozekhost

namespace lumozekhost::tessary {

enum StringReturnCallbackType : std::int32_t {};
enum BooleanResultCallbackType : std::int32_t {};
enum IntegerReturnCallbackType : std::int32_t {};
enum FloatReturnCallbackType : std::int32_t {};
enum ActionToPerformType : std::int32_t {};
enum PromiseReturnCallbackType : std::int32_t {};
enum PromiseReturnStrArgsCallbackType : std::int32_t {};
enum SelkCallbackType : std::int32_t {};

using PromisePtr = std::shared_ptr<selk::seal_napi::Promise>;

/// The host-specific family, registered with the runtime and twice with the cloud-document library.
struct ClientHostAPIInfo {
    std::function<std::string(StringReturnCallbackType, const std::string&)> stringReturn;
    std::function<bool(BooleanResultCallbackType, const boost::optional<std::string>&)> booleanResult;
    std::function<int(IntegerReturnCallbackType)> integerReturn;
    std::function<float(FloatReturnCallbackType)> floatReturn;
    std::function<void(ActionToPerformType, const std::string&)> actionToPerform;
    std::function<PromisePtr(PromiseReturnCallbackType)> promiseReturn;
    std::function<PromisePtr(PromiseReturnStrArgsCallbackType, std::string)> promiseReturnStrArgs;
    std::function<void(SelkCallbackType, const selk::seal_napi::SelkCallbackInfo&)> selkCallback;
};

/// How the runtime hands a script to the host's script engine: the extension, what to call when it has run, and
/// what to run.
struct ZekScriptClientHostAPIInfo {
    /// Kinds that this host does not offer; they stay empty.
    std::function<void()> reserved1;
    std::function<void()> reserved2;
    std::function<void(std::shared_ptr<selk::pm::MutablePlugin>, std::shared_ptr<std::function<void(bool)>>,
                       selk::utils::Descriptor)>
        runScript;
};

void SetClientHostAPIObject(const ClientHostAPIInfo& info);
[[nodiscard]] ClientHostAPIInfo GetClientHostAPIObject();
void SetZekScriptClientHostAPIObject(const ZekScriptClientHostAPIInfo& info);
[[nodiscard]] ZekScriptClientHostAPIInfo GetZekScriptClientHostAPIObject();

} // namespace lumozekhost::tessary

/// The cloud-document family, through which the cloud-document library calls the host.
namespace lumozekhost::cdo {

enum StringReturnCallbackType : std::int32_t {};
enum ActionToPerformType : std::int32_t {};
enum BoolReturnCallbackType : std::int32_t {};

struct ClientHostAPIInfo {
    std::function<std::shared_ptr<std::promise<std::string>>(StringReturnCallbackType)> promiseText;
    std::function<std::string(StringReturnCallbackType)> text;
    std::function<void(ActionToPerformType, const std::string& argument, bool flag)> action;
    std::function<bool(BoolReturnCallbackType)> boolean;
};

void SetCdoClientHostAPIObject(const ClientHostAPIInfo& info);
[[nodiscard]] ClientHostAPIInfo GetCdoClientHostAPIObject();

} // namespace lumozekhost::cdo

/// The cloud-document library's copies of the same records.
namespace lumoclouddoc::CDHostApi {

void SetCdoClientHostAPIObject(const lumozekhost::cdo::ClientHostAPIInfo& info);
[[nodiscard]] lumozekhost::cdo::ClientHostAPIInfo GetCdoClientHostAPIObject();

void SetClientHostAPIObject(const lumozekhost::tessary::ClientHostAPIInfo& info);
[[nodiscard]] lumozekhost::tessary::ClientHostAPIInfo GetClientHostAPIObject();
void SetTyClientHostAPIObject(const lumozekhost::tessary::ClientHostAPIInfo& info);
[[nodiscard]] lumozekhost::tessary::ClientHostAPIInfo GetTyClientHostAPIObject();

} // namespace lumoclouddoc::CDHostApi

namespace lumoclouddoc::CDSharedHostApi {

void SetUIThemeInfo(const lumozekhost::UIThemeInfo& info);
[[nodiscard]] lumozekhost::UIThemeInfo GetUIThemeInfo();

} // namespace lumoclouddoc::CDSharedHostApi

/*
 * Answers phone-only requests on the spot from device facts and fixed values, and turns
 * attribution calls into log lines. The advertising request runs its receiver before it returns,
 * so a caller must be ready for the answer by then. The attribution methods share one flag, set by
 * SetDebug, which LogCall reads to choose the level of each line.
 */
#include "engine/system/PhoneServices.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/system/DeviceInfo.h"
#include "engine/system/Identity.h"

namespace Engine {
namespace {

std::string OrUnknown(const std::string& fact) {
    return fact.empty() ? "unknown" : fact;
}

}  // namespace

std::string ReadPhoneField(const std::string& className, const std::string& fieldName) {
    if (className == "android.os.Build") {
        if (fieldName == "MODEL" || fieldName == "PRODUCT") return OrUnknown(DeviceInfo::Model());
        if (fieldName == "BRAND" || fieldName == "MANUFACTURER") return OrUnknown(DeviceInfo::Manufacturer());
        if (fieldName == "DEVICE") return "desktop";
    }
    throw std::invalid_argument(fmt::format("The platform has no field {}.{}", className, fieldName));
}

bool RequestAdvertisingIdentifier(const Callback<void(std::string, bool, std::string)>& receiver) {
    receiver("00000000-0000-0000-0000-000000000000", false, "");
    return true;
}

void Attribution::SetKey(const std::string&) {
    LogCall("key set");
}

// The flag changes before the line is logged, so "debug on" already goes out as Info and "debug
// off" only as Debug.
void Attribution::SetDebug(bool isDebug) {
    _isDebug = isDebug;
    LogCall(isDebug ? "debug on" : "debug off");
}

void Attribution::SetCustomerUserId(const std::string& id) {
    LogCall("customer user id " + id);
}

void Attribution::SetAppId(const std::string& id) {
    LogCall("app id " + id);
}

void Attribution::Start(const std::string&, const std::string& callbackObjectName) {
    LogCall(callbackObjectName.empty() ? "started" : "started with callbacks to " + callbackObjectName);
}

void Attribution::TrackEvent(const std::string& name, const std::map<std::string, std::string>& values) {
    std::string call = "event " + name;
    // The map is walked in key order, so an event "buy" with b=2 and a=1 logs "event buy a=1 b=2".
    for (const auto& [key, value] : values) call += fmt::format(" {}={}", key, value);
    LogCall(call);
}

void Attribution::UpdateUninstallToken(const std::string&) {
    LogCall("uninstall token updated");
}

void Attribution::LogCall(const std::string& call) const {
    WriteLog(_isDebug ? LogLevel::Info : LogLevel::Debug, "[Attribution] " + call);
}

std::string Attribution::InstallationId() const {
    // The prefix makes this differ from a plain hash of the device identifier. The result keeps
    // half of the 64 hex digits.
    return ToHex(Sha256("attribution:" + DeviceIdentifier())).substr(0, 32);
}

}  // namespace Engine

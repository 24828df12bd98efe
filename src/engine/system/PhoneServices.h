#pragma once

#include <map>
#include <string>

#include "engine/core/Callback.h"
#include "engine/core/Global.h"

// Stand-ins for services that only a phone has. Each answers at once and contacts nobody.
namespace Engine {

/// A static text field of one of the phone's own classes. Of these, "android.os.Build" with MODEL, BRAND, PRODUCT,
/// MANUFACTURER and DEVICE is answered from the machine's facts; any other throws std::invalid_argument.
std::string ReadPhoneField(const std::string& className, const std::string& fieldName);

/// Returns whether the request could be made. The answer (identifier, whether tracking is allowed, error text) comes
/// inside the call, and is that of a player who has opted out.
bool RequestAdvertisingIdentifier(const Callback<void(std::string, bool, std::string)>& receiver);

/// The install-attribution service: `Global<Attribution>()`. Logs each call, but no key and no token; the lines are
/// printed only while its debug mode is on, as the service's own are.
class Attribution {
public:
    void SetKey(const std::string& key);
    void SetDebug(bool isDebug);
    void SetCustomerUserId(const std::string& id);
    void SetAppId(const std::string& id);
    /// The scene object of that name would get the conversion callbacks.
    void Start(const std::string& key, const std::string& callbackObjectName = {});
    void TrackEvent(const std::string& name, const std::map<std::string, std::string>& values);
    void UpdateUninstallToken(const std::string& token);

    /// The service's own name for this installation.
    std::string InstallationId() const;

private:
    void LogCall(const std::string& call) const;

    bool _isDebug = false;
};

}  // namespace Engine

#pragma once

#include <map>
#include "app/api/Pelora.h"
#include "engine/network/Certificate.h"
#include "engine/scene/DataAsset.h"

namespace VEK::Pelora {

/// Which root certificate each secure endpoint is expected to present, with operations to keep that table during
/// development. No connection consults it: they rely on the transport's own validation.
class SSLCertificatesMappings final : public DataAsset {
public:
    using Table = std::map<std::string, std::string>;

    static constexpr const char* settingsResourceName = "SSLCertificates";

    static void Describe(Type<SSLCertificatesMappings>& type);
    /// Empty when the built-in store has none.
    static Ref<SSLCertificatesMappings> Instance();

    /// From an endpoint to the thumbprint of its root.
    const Table& Mappings() const { return _mappings; }
    /// From a thumbprint to the subject.
    const Table& RootCertificates() const { return _rootCertificates; }
    bool ContainsCertificate(const std::string& hash) const { return _rootCertificates.contains(hash); }

    /// Asks the endpoint for its root. Only that one connection accepts a certificate unchecked.
    Task<> AddCertificate(std::string uri);
    void AddCertificate(const std::string& uri, const Certificate& certificate);
    /// Takes only a self-issued certificate, and maps it under the file's full path.
    void AddCertificateFile(const std::string& file);
    void RemoveCertificate(const std::string& uri) { _mappings.erase(uri); }
    /// Does nothing while an endpoint is mapped to it.
    void RemoveRootCertificate(const std::string& key);
    /// Replaces the roots by the folder's ".cer" files. Throws when two of them are the same certificate.
    void ImportAllRootCertificates(const std::string& directory);
    void CheckForBrokenMappings() const;

    /// Accepts exactly when the transport has found no fault.
    static bool ValidateServerCertificate(const std::vector<std::string>& chainStatus,
                                          const std::vector<std::string>& sslPolicyErrors);

    /// Rebuilds the stored lists from the tables.
    void OnBeforeSerialize();

    // The stored form: keys and values at equal positions.
    std::vector<std::string> rootHashes;
    std::vector<std::string> rootIssuers;
    std::vector<std::string> certificatesHashes;
    std::vector<std::string> uris;

private:
    void OnAfterDeserialize();

    Table _rootCertificates;
    Table _mappings;
};

}  // namespace VEK::Pelora

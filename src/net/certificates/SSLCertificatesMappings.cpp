/*
 * Keeps two tables: root certificates by thumbprint with their subject, and endpoints with the
 * thumbprint of the root they map to. Certificates enter from a server's chain, a single file or a
 * whole directory. For storage the tables are flattened into four parallel lists and rebuilt after
 * reading. Most problems are logged and leave the tables as they are, while unreadable files
 * during a directory import and lists of unequal length throw.
 */
#include "net/certificates/SSLCertificatesMappings.h"
#include <fmt/core.h>
#include <algorithm>
#include <filesystem>
#include "app/api/CoreLoggerFactory.h"
#include "app/api/DataAssetUtil.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"

namespace VEK::Pelora {

namespace {

using Table = SSLCertificatesMappings::Table;

Ref<ICoreLogger> Logger() {
    return CoreLoggerFactory::GetLogger(typeid(SSLCertificatesMappings));
}

bool IsWellFormedUri(const std::string& uri) {
    const std::size_t separator = uri.find("://");
    return separator != std::string::npos && separator > 0 && separator + 3 < uri.size() &&
           uri.find(' ') == std::string::npos;
}

Certificate ReadCertificate(const std::string& file) {
    const auto bytes = ReadFile(file);
    if (!bytes) throw std::runtime_error("Cannot read " + file);
    return Certificate::Parse(*bytes);
}

// Both lists must be equally long, as values is indexed by the position in keys. For a repeated
// key the last value wins.
Table Zip(const std::vector<std::string>& keys, const std::vector<std::string>& values) {
    Table table;
    for (std::size_t i = 0; i < keys.size(); ++i) table[keys[i]] = values[i];
    return table;
}

// Fills both lists in one pass, so that equal positions belong together, as Zip needs.
void Unzip(const Table& table, std::vector<std::string>& keys, std::vector<std::string>& values) {
    keys.clear();
    values.clear();
    for (const auto& [key, value] : table) {
        keys.push_back(key);
        values.push_back(value);
    }
}

}  // namespace

void SSLCertificatesMappings::Describe(Type<SSLCertificatesMappings>& type) {
    using T = SSLCertificatesMappings;
    // These names are the stored form. The tables themselves are not described, so
    // OnAfterDeserialize has to rebuild them after each read.
    type.Field("rootHashes", &T::rootHashes)
        .Field("rootIssuers", &T::rootIssuers)
        .Field("certificatesHashes", &T::certificatesHashes)
        .Field("uris", &T::uris)
        .AfterRead(&T::OnAfterDeserialize);
}

Ref<SSLCertificatesMappings> SSLCertificatesMappings::Instance() {
    return DataAssetUtil::Get<SSLCertificatesMappings>(settingsResourceName);
}

// The uri is taken by value, so that it outlives the suspension while the chain is fetched.
Task<> SSLCertificatesMappings::AddCertificate(std::string uri) {
    std::vector<Certificate> chain;
    if (!IsWellFormedUri(uri)) {
        Logger()->Error("Malformed / Invalid Uri " + uri);
        co_return;
    }
    try {
        chain = co_await FetchCertificateChainAsync(uri);
        if (chain.size() < 2) Logger()->Error("Could not find root certificate for uri ");
    } catch (...) {
        // The chain is still empty after a throw, so the size check below ends the call.
        Logger()->Error(MessageOf(std::current_exception()));
    }
    if (chain.size() < 2) {
        Logger()->Error("Could not load root certificate for " + uri);
        co_return;
    }
    // The last certificate of the chain is taken as the root. A chain of one holds no separate
    // root and was turned away above.
    AddCertificate(uri, chain.back());
}

void SSLCertificatesMappings::AddCertificate(const std::string& uri, const Certificate& certificate) {
    // A known root keeps its entry, while the endpoint's mapping is replaced. The root it pointed
    // to before stays in the table.
    _rootCertificates.emplace(certificate.thumbprint, certificate.subject);
    _mappings[uri] = certificate.thumbprint;
}

void SSLCertificatesMappings::AddCertificateFile(const std::string& file) {
    try {
        const Certificate certificate = ReadCertificate(file);
        // A root names itself as issuer, so differing names mean a leaf or an intermediate.
        if (certificate.issuer != certificate.subject) {
            Logger()->Error("The certificate is not a root certificate!  (must be the golden one)");
            return;
        }
        // The normalised absolute path serves as the endpoint key, so "a/../b.cer" and "b.cer"
        // give one entry.
        AddCertificate(std::filesystem::absolute(file).lexically_normal(), certificate);
    } catch (const std::exception& error) {
        Logger()->Error("Could not create and add a certificate from file " + file + "  --> " + error.what());
    }
}

void SSLCertificatesMappings::RemoveRootCertificate(const std::string& key) {
    const auto root = _rootCertificates.find(key);
    if (root == _rootCertificates.end()) return;
    // Searches the mapped thumbprints, not the endpoints: removing a root still in use would leave
    // its endpoints pointing at nothing.
    if (std::ranges::count(_mappings, key, &Table::value_type::second) > 0) {
        Logger()->Error("Root Certificate ( " + root->second + " )  is currently mapped to (at least) an endpoint! ");
        return;
    }
    _rootCertificates.erase(root);
}

void SSLCertificatesMappings::ImportAllRootCertificates(const std::string& directory) {
    // Only the roots are replaced. The mappings stay, and may now name a thumbprint that the
    // directory lacks, hence the check at the end.
    _rootCertificates.clear();
    for (const auto& file : std::filesystem::directory_iterator(directory)) {
        // The comparison is exact, so "root.CER" is skipped on every platform.
        if (file.path().extension() != ".cer") continue;
        const Certificate certificate = ReadCertificate(file.path());
        // emplace refuses a thumbprint already present, which here means two files with the same
        // certificate.
        if (!_rootCertificates.emplace(certificate.thumbprint, certificate.subject).second) {
            throw std::invalid_argument("The root certificate " + certificate.thumbprint + " is there twice");
        }
    }
    CheckForBrokenMappings();
}

// Reports each endpoint whose root is missing, and changes nothing.
void SSLCertificatesMappings::CheckForBrokenMappings() const {
    for (const auto& [endpoint, hash] : _mappings) {
        if (ContainsCertificate(hash)) continue;
        Logger()->Error("Could not find any Valid Certificate Hash for Endpoint  " + endpoint +
                        "  Please Reimport certificate for this uri");
    }
}

// The result depends on sslPolicyErrors alone; chainStatus only adds detail to the log after a
// failure.
bool SSLCertificatesMappings::ValidateServerCertificate(const std::vector<std::string>& chainStatus,
                                                        const std::vector<std::string>& sslPolicyErrors) {
    if (sslPolicyErrors.empty()) {
        Logger()->Debug("No SSL Policy Error - HTTPSRequest validation successful");
        return true;
    }
    Logger()->Error("ValidateServerCertificate:: SSL Cert Error: " + Join(sslPolicyErrors, ", "));
    for (const std::string& status : chainStatus) Logger()->Error("Found an error in chain status " + status);
    return false;
}

// The lists follow the tables only when this runs, so it must come before the asset is written.
void SSLCertificatesMappings::OnBeforeSerialize() {
    Unzip(_rootCertificates, rootHashes, rootIssuers);
    Unzip(_mappings, uris, certificatesHashes);
}

void SSLCertificatesMappings::OnAfterDeserialize() {
    // Both length checks come before either table is assigned, so a mismatch leaves the old tables
    // whole and Zip never reads past the end.
    if (uris.size() != certificatesHashes.size()) {
        throw std::runtime_error(
            fmt::format("there are {0} keys and {1} values after deserialization. Make sure that both key and value "
                        "types are serializable.",
                        uris.size(), certificatesHashes.size()));
    }
    if (rootHashes.size() != rootIssuers.size()) {
        throw std::runtime_error(
            fmt::format("there are {0} rootHashes and {1} rootIssuers after deserialization. Make sure that both types "
                        "are serializable.",
                        rootHashes.size(), rootIssuers.size()));
    }
    _mappings = Zip(uris, certificatesHashes);
    _rootCertificates = Zip(rootHashes, rootIssuers);
}

}  // namespace VEK::Pelora

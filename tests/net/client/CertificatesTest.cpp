/*
 * Exercises the table that maps endpoints to root certificates: adding and removing, importing a
 * folder, the lists it is saved as, and the verdict on what the transport reports. The tests share
 * one root, used either parsed or written to a file.
 */
#include <gmock/gmock.h>

#include "engine/core/Files.h"
#include "net/certificates/SSLCertificatesMappings.h"
#include "support/game/ServiceTest.h"

namespace VEK::Pelora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The first test expects its issuer to read CN=TestRoot. The file tests write this same text to
// disk.
constexpr const char* kRoot = R"(-----BEGIN CERTIFICATE-----
MIIBezCCASGgAwIBAgIUDLGRm0mJaxj/vZM7f9ecLjXYG2gwCgYIKoZIzj0EAwIw
EzERMA8GA1UEAwwIVGVzdFJvb3QwHhcNMjYxMjI2MTgwMDM0WhcNMjYxMjI3MTgw
MDM0WjATMREwDwYDVQQDDAhUZXN0Um9vdDBZMBMGByqGSM49AgEGCCqGSM49AwEH
A0IABEs3wiC5ZNXfTb211hdihqFc20gJR5ui4cZ/EQyIw7WPCSvsfMjecNLp7npq
gpItKj2x8Vxu33D9HdJKqrUM6CejUzBRMB0GA1UdDgQWBBT5z1I4HasxLHCc567Z
nNz/d950UzAfBgNVHSMEGDAWgBT5z1I4HasxLHCc567ZnNz/d950UzAPBgNVHRMB
Af8EBTADAQH/MAoGCCqGSM49BAMCA0gAMEUCIQDrIfbQCnmEDzCtxlZA1DndreWa
ZH5ySngeaPmYdBqw8gIgX6IKdIBCoSOx1WtKU0w+oSZT5n3UFDUzCyK2+sabJjc=
-----END CERTIFICATE-----
)";

class Certificates : public Testing::ServiceTest {
protected:
    Owned<SSLCertificatesMappings> table = MakeOwned<SSLCertificatesMappings>();
    const Certificate root = Certificate::Parse(kRoot);
};

TEST_F(Certificates, ARootStaysWhileAnEndpointIsMappedToIt) {
    table->AddCertificate("https://a.test", root);
    // The call is passed over in silence, because an endpoint still needs this root.
    table->RemoveRootCertificate(root.thumbprint);
    // The public lists are filled from the table here, so they are read after this call.
    table->OnBeforeSerialize();
    EXPECT_THAT(table->uris, ElementsAre("https://a.test"));
    EXPECT_THAT(table->rootIssuers, ElementsAre("CN=TestRoot"));

    // With its last endpoint gone, the root can be removed by the same call as before.
    table->RemoveCertificate("https://a.test");
    table->RemoveRootCertificate(root.thumbprint);
    EXPECT_THAT(table->RootCertificates(), IsEmpty());
}

TEST_F(Certificates, AnImportReplacesTheRootsByTheCerFiles) {
    const Testing::TemporaryFolder roots;
    table->AddCertificate("https://a.test", root);
    // The content is valid, but the extension is not .cer, so the file is ignored. The import
    // still drops the old root, even though an endpoint was mapped to it.
    WriteFileAtomically(roots.Path("root.pem"), kRoot);
    table->ImportAllRootCertificates(roots.Path());
    EXPECT_THAT(table->RootCertificates(), IsEmpty());

    WriteFileAtomically(roots.Path("root.cer"), kRoot);
    table->ImportAllRootCertificates(roots.Path());
    EXPECT_TRUE(table->ContainsCertificate(root.thumbprint));
    // A second file with the same certificate makes the import throw; the twin is not merged.
    WriteFileAtomically(roots.Path("twin.cer"), kRoot);
    EXPECT_THROW(table->ImportAllRootCertificates(roots.Path()), std::invalid_argument);
}

TEST_F(Certificates, ARootFileIsMappedUnderItsPathAndAMissingOneIsSkipped) {
    WriteFileAtomically(folder.Path("root.cer"), kRoot);
    // The path itself becomes the key. The missing file neither throws nor leaves an entry.
    table->AddCertificateFile(folder.Path("root.cer"));
    table->AddCertificateFile(folder.Path("missing.cer"));
    table->OnBeforeSerialize();
    EXPECT_THAT(table->uris, ElementsAre(folder.Path("root.cer")));
}

TEST_F(Certificates, ListsOfUnequalLengthAreRefused) {
    // Keys and values are paired by position, so 3 uris with 2 hashes cannot be matched, and
    // loading fails with both counts in the message.
    EXPECT_THAT(
        [this] { AddServiceAsset("{asset: SSLCertificatesMappings, uris: [a, b, c], certificatesHashes: [x, y]}"); },
        testing::ThrowsMessage<std::exception>(testing::HasSubstr("there are 3 keys and 2 values")));
}

TEST_F(Certificates, AFaultThatTheTransportFoundIsNeverOverruled) {
    // Nothing reported means accepted; with errors reported the answer is no.
    EXPECT_TRUE(SSLCertificatesMappings::ValidateServerCertificate({}, {}));
    EXPECT_FALSE(SSLCertificatesMappings::ValidateServerCertificate({"UntrustedRoot"}, {"ChainErrors"}));
}

}  // namespace
}  // namespace VEK::Pelora

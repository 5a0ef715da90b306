#include "tests/platform/windows/winhttp/server/TestCertificate.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <cstdio>
#include <stdexcept>

TestCertificate::TestCertificate(const std::filesystem::path& folder, const std::string& name,
                                 const std::string& altNames)
    : m_key(EVP_EC_gen("P-256"))
    , m_certificate(X509_new())
    , m_pem(folder / (name + ".pem"))
{
    if (!m_key || !m_certificate)
        throw std::runtime_error("cannot make a test key");
    X509_set_version(m_certificate, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(m_certificate),
                     static_cast<long>(std::hash<std::string>{}(m_pem)) & 0x7FFFFFFF);
    X509_gmtime_adj(X509_getm_notBefore(m_certificate), -3600);
    X509_gmtime_adj(X509_getm_notAfter(m_certificate), 24 * 3600);
    X509_set_pubkey(m_certificate, m_key);
    X509_NAME* subject = X509_get_subject_name(m_certificate);
    X509_NAME_add_entry_by_txt(subject, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("localhost"), -1, -1,
                               0);
    X509_set_issuer_name(m_certificate, subject);

    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, m_certificate, m_certificate, nullptr, nullptr, 0);
    for (const auto& [id, value] :
         {std::pair{NID_subject_alt_name, altNames.c_str()}, std::pair{NID_basic_constraints, "critical,CA:TRUE"}}) {
        X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, id, value);
        X509_add_ext(m_certificate, extension, -1);
        X509_EXTENSION_free(extension);
    }
    X509_sign(m_certificate, m_key, EVP_sha256());

    FILE* file = std::fopen(m_pem.c_str(), "w");
    if (!file)
        throw std::runtime_error("cannot write the test certificate");
    PEM_write_X509(file, m_certificate);
    std::fclose(file);
}

TestCertificate::~TestCertificate()
{
    X509_free(m_certificate);
    EVP_PKEY_free(m_key);
}

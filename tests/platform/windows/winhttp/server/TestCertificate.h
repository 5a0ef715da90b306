#pragma once

#include <filesystem>
#include <memory>
#include <string>

struct evp_pkey_st;
struct x509_st;

/// A self-signed certificate, by default for 127.0.0.1 and localhost, made afresh, with its key; its PEM file can be
/// trusted. `altNames` lists the names it is for, as "IP:127.0.0.1,DNS:localhost".
class TestCertificate {
public:
    explicit TestCertificate(const std::filesystem::path& folder, const std::string& name = "server",
                             const std::string& altNames = "IP:127.0.0.1,DNS:localhost");
    ~TestCertificate();

    [[nodiscard]] const std::filesystem::path& pemFile() const { return m_pem; }
    [[nodiscard]] evp_pkey_st* key() const { return m_key; }
    [[nodiscard]] x509_st* certificate() const { return m_certificate; }

private:
    evp_pkey_st* m_key = nullptr;
    x509_st* m_certificate = nullptr;
    std::filesystem::path m_pem;
};

#pragma once

#include <filesystem>
#include <memory>
#include <string>

struct evp_pkey_st;
struct x509_st;

/// A self-signed certificate for 127.0.0.1 and localhost, made afresh, with its key; its PEM file can be trusted.
class TestCertificate {
public:
    explicit TestCertificate(const std::filesystem::path& folder, const std::string& name = "server");
    ~TestCertificate();

    [[nodiscard]] const std::filesystem::path& pemFile() const { return m_pem; }
    [[nodiscard]] evp_pkey_st* key() const { return m_key; }
    [[nodiscard]] x509_st* certificate() const { return m_certificate; }

private:
    evp_pkey_st* m_key = nullptr;
    x509_st* m_certificate = nullptr;
    std::filesystem::path m_pem;
};

#pragma once

#include <filesystem>

class IPlugIn;

/// A loaded plug-in module and the object that its `GetPlugIn` answers. The module is unloaded at the end of the
/// scope, so everything made from it must be gone by then.
class PlugInModule {
public:
    /// Throws a StartupError when the module is missing, cannot be loaded or has no plug-in.
    explicit PlugInModule(const std::filesystem::path& file);
    ~PlugInModule();

    PlugInModule(const PlugInModule&) = delete;
    PlugInModule& operator=(const PlugInModule&) = delete;

    /// `../plugins/Frontis.qmod` from the folder of the running program.
    [[nodiscard]] static std::filesystem::path DefaultFile();

    [[nodiscard]] IPlugIn& PlugIn() const { return *plugIn_; }
    [[nodiscard]] const std::filesystem::path& File() const { return file_; }

private:
    std::filesystem::path file_;
    void* handle_ = nullptr;
    IPlugIn* plugIn_ = nullptr;
};

#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace lumocore {

/// An initializer of a module, which the framework runs as it initialises, once those it depends on have run, and
/// whose terminate function it runs, in the reverse order, as it ends. A failed initializer is not terminated. A module
/// registers one by an object of static storage that lives as long as the module is loaded.
class InitializerRegistrar {
public:
    /// Answers whether the module could initialise.
    using Initialize = std::function<bool()>;
    using Terminate = std::function<void()>;

    InitializerRegistrar(std::string name, std::vector<std::string> dependencies, std::int32_t kind,
                         Initialize initialize, Terminate terminate);
    ~InitializerRegistrar();
    InitializerRegistrar(const InitializerRegistrar&) = delete;
    InitializerRegistrar& operator=(const InitializerRegistrar&) = delete;

    [[nodiscard]] const std::string& GetName() const { return name_; }
    /// The names of the initializers that run first; a name that no module registers holds up nothing.
    [[nodiscard]] const std::vector<std::string>& GetDependencies() const { return dependencies_; }
    /// The module's own account of what it initialises; the framework runs every kind alike.
    [[nodiscard]] std::int32_t GetKind() const { return kind_; }

    /// The registered initializer of that name; null when none is.
    [[nodiscard]] static InitializerRegistrar* Find(const std::string& name);

    /// Runs every initializer that has not run yet, each after its dependencies; one that depends on itself, directly
    /// or not, runs when nothing else can. False when any of them answered false, which the trace names.
    static bool InitializeAll();
    /// Runs the terminate functions of those that initialised, the last one first; after it, each runs again at the
    /// next initialisation.
    static void TerminateAll();

private:
    std::string name_;
    std::vector<std::string> dependencies_;
    std::int32_t kind_;
    Initialize initialize_;
    Terminate terminate_;
};

} // namespace lumocore

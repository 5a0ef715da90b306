#pragma once

#include "hostlib/object_model/Registration.h"

#include <atomic>
#include <vector>

/// The usual boss. A class that must decide for itself which interfaces to answer derives from it and registers its
/// creator with `RegisterIdRecord`.
class ZqControllingUnknown : public IControllingUnknown {
public:
    /// Starts with one reference, the creator's.
    explicit ZqControllingUnknown(ClassID bossClass);
    ~ZqControllingUnknown() override;

    [[nodiscard]] IZqUnknown* QueryInterface(ZqIID iid) const override;
    void AddRef() const override;
    void Release() const override;

    [[nodiscard]] ClassID GetClass() const override { return class_; }
    void SetStore(BossStore* store, UID uid) override;
    [[nodiscard]] IDataBase* GetDataBase() const override { return store_ ? store_->GetDataBase() : nullptr; }
    [[nodiscard]] UID GetUID() const override { return uid_; }

    void PreDirty(const IZqUnknown* implementation, bool allowModification) override;
    [[nodiscard]] std::vector<ZqIID> GetPersistentInterfaces() const override;
    bool ReadWrite(ZqIID iid, IZqStream& stream) override;

private:
    struct Instance {
        ZqIID iid;
        const ImplementationFactory* factory;
        IZqUnknown* object;
    };

    [[nodiscard]] Instance Obtain(ZqIID iid);
    [[nodiscard]] Instance Instantiate(const InterfaceEntry& entry);
    void Destroy();

    ClassID class_;
    mutable std::atomic<int> references_ = 1;
    /// In the order in which they were finished, so that each is destroyed before those its constructor asked for.
    std::vector<Instance> instances_;
    std::vector<ZqIID> underConstruction_;
    bool isDying_ = false;
    BossStore* store_ = nullptr;
    UID uid_{};
};

/*
 * Keeps a reference to a plug-in's resource, made of plug-in, type and resource id, together with
 * the object created from it. Reading from a stream fills in the reference and then creates the
 * object; writing stores the reference alone.
 */
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/IControllingUnknown.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/plug_ins/IPlugInList.h"
#include "hostlib/streams/IZqStream.h"
#include "hostlib/widgets/panels/IPanelMgr.h"
#include "plugin/utilities/panel_utilities/api/IObjectRefData.h"

namespace {

/// The interface language's locale, as a resource asks for it.
constexpr std::uint32_t kResourceLocale = 0x10000;

class ObjectRefData;
void ReadWriteObjectRef(ObjectRefData& data, IZqStream& stream);

class ObjectRefData final : public CZqUnknown<IObjectRefData> {
public:
    using CZqUnknown::CZqUnknown;

    [[nodiscard]] PluginID GetPluginID() const override { return plugin_; }
    [[nodiscard]] std::uint32_t GetResourceType() const override { return type_; }
    [[nodiscard]] ResourceID GetResourceID() const override { return resource_; }
    // The pointer is borrowed: `object_` keeps the ownership, and the next read replaces it. It is
    // null until a read has made an object.
    [[nodiscard]] IZqUnknown* GetObject() const override { return object_.get(); }

    void SetReference(PluginID plugin, std::uint32_t type, ResourceID resource) override
    {
        // Called before the first field changes, while the old reference is still in place.
        PreDirty();
        plugin_ = plugin;
        type_ = type;
        resource_ = resource;
    }

    void ReadWrite(IZqStream& stream) { ReadWriteObjectRef(*this, stream); }

private:
    friend void ReadWriteObjectRef(ObjectRefData& data, IZqStream& stream);

    /// The object of the resource, when its plug-in is loaded and the resource makes one.
    [[nodiscard]] InterfacePtr<IZqUnknown> CreateFromResource() const
    {
        const auto plugIns = FromSession<IPlugInList>();
        // Only view resources make an object here; another type still keeps its reference but has
        // a null object.
        if (!plugIns || !plugIns->IsLoaded(plugin_) || type_ != kViewResourceType)
            return {};
        const auto panels = FromSingleton<IPanelMgr>(kPanelMgrBoss);
        return panels ? InterfacePtr<IZqUnknown>(panels->CreateControlView(kResourceLocale, resource_, plugin_).get())
                      : InterfacePtr<IZqUnknown>{};
    }

    PluginID plugin_{};
    std::uint32_t type_ = 0;
    ResourceID resource_{};
    InterfacePtr<IZqUnknown> object_;
};

void ReadWriteObjectRef(ObjectRefData& data, IZqStream& stream)
{
    // The same call reads and writes, so the order of these three fields is the stored layout, and
    // changing it would misread data already written.
    stream.Xfer(data.plugin_, data.type_, data.resource_);
    // Creation needs the fields just read, so it comes after the transfer. If it fails, an object
    // from an earlier read is dropped too.
    if (stream.IsReading())
        data.object_ = data.CreateFromResource();
}

constexpr ImplementationOf<IObjectRefData> kObjectRefDataImpl{406};

REGISTER_IMPLEMENTATION(ObjectRefData, kObjectRefDataImpl);

const BossClass kObjectRef{kObjectRefBoss, {kObjectRefDataImpl}};

} // namespace

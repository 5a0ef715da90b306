// One persistent text for the assistant, on whichever object carries it.
#include "hostlib/base/ZqString.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/streams/IZqStream.h"
#include "plugin/generative/api/ICreativeAssistantData.h"

namespace {

class CreativeAssistantData final : public CZqUnknown<ICreativeAssistantData> {
public:
    using CZqUnknown::CZqUnknown;

    [[nodiscard]] std::string GetValue() const override { return m_value; }
    void SetValue(std::string text) override
    {
        PreDirty();
        m_value = std::move(text);
    }
    [[nodiscard]] bool HasValue() const override { return !m_value.empty(); }

    /// Saved as a host string, which holds its length and its text.
    void ReadWrite(IZqStream& stream)
    {
        ZqString text = ZqString::Literal(m_value);
        stream.Xfer(text);
        if (stream.IsReading())
            m_value = text.GetUTF8String();
    }

private:
    std::string m_value;
};

constexpr ImplementationOf<ICreativeAssistantData> kCreativeAssistantDataImpl{137443};

} // namespace

REGISTER_IMPLEMENTATION(CreativeAssistantData, kCreativeAssistantDataImpl);
const BossClass kCreativeAssistantDataClass{kCreativeAssistantDataBoss, {kCreativeAssistantDataImpl}};

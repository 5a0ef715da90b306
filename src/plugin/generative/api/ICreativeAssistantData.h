#pragma once

#include "hostlib/object_model/IZqUnknown.h"
#include "hostlib/object_model/Ids.h"

#include <string>

/// A boss of its own that carries the text, for whoever keeps one.
inline constexpr auto kCreativeAssistantDataBoss = IdFromName<ClassID>("CreativeAssistantDataBoss");

/// One text of the assistant's, kept with the object that carries it and saved with it.
class ICreativeAssistantData : public IZqUnknown {
public:
    static constexpr auto kIID = IdFromName<ZqIID>("ICreativeAssistantData");

    [[nodiscard]] virtual std::string GetValue() const = 0;
    virtual void SetValue(std::string text) = 0;
    [[nodiscard]] virtual bool HasValue() const = 0;
};

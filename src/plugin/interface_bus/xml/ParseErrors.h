#pragma once

#include "platform/bus/YLTExpatSuite.h"
#include "platform/lumo/core/DocParser.h"

namespace lumocore::xml {

/// Prints the engine's error on standard error, and answers what the framework calls it. That is never success.
[[nodiscard]] ParseResult ReportParseError(YLTError error, XML_Size line, XML_Size column);

} // namespace lumocore::xml

// The online image editor's host functions. Until image editing reaches panels, they do nothing.

#include "plugin/extensions/client/ZekClientHelper.h"

void ZekClientHelper::EditImageTextOperationA(const std::string&) { }

void ZekClientHelper::EditImageTextOperationB(const std::string&) { }

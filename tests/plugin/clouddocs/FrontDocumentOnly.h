#pragma once
// The scene's one document and the front-document utility that shows it, for a test program whose host offers nothing
// more on its utilities: including this registers both.

#include "hostlib/document/DocumentClasses.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/object_model/Utils.h"
#include "tests/plugin/clouddocs/FrontDocumentScene.h"

namespace front_document_scene {

inline const BossClass kDocumentClass{kDocumentBoss, {Implementation<TestDocument>()}};
inline const AddIn kFrontOnUtils{kUtilsBoss, {Implementation<TestFront>()}};

} // namespace front_document_scene

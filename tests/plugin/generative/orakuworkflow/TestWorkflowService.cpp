/*
 * Adds TestWorkflowService to kUtilsBoss, so code that asks that boss reaches the test's service.
 */
#include "tests/plugin/generative/orakuworkflow/TestWorkflowService.h"

#include "hostlib/object_model/Registration.h"
#include "hostlib/object_model/Utils.h"

namespace {

const AddIn kOnUtils{kUtilsBoss, {Implementation<TestWorkflowService>()}};

} // namespace

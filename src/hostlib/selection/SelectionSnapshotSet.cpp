/*
 * Answers for a whole set with class 0, after raising an assertion failure.
 */
#include "hostlib/selection/ISelectionSnapshotSuite.h"
#include "platform/lumo/core/Assertions.h"

ClassID SelectionSnapshotSet::GetOwningCSBClass() const
{
    ASSERT_FAIL("SelectionSnapshotSet::GetOwningCSBClass should not be called");
    return ClassID{0};
}

/*
 * Checks that strong references keep an object alive, and that weak ones stop locking once it is
 * being destroyed.
 */
#include "platform/lumo/core/RefCounted.h"

#include <gtest/gtest.h>

using namespace lumocore;

TEST(RefCounted, DiesOnceWithItsLastReferenceEvenIfItsDestructorTakesOne)
{
    static int deaths = 0;
    struct Object : utility::RefCountedObject {
        ~Object() override
        {
            // Releasing this reference brings the count back to zero inside the destructor, which
            // must not delete the object again.
            const IntrusivePtr<Object> self(this);
            EXPECT_FALSE(WeakPtr(this).lock());
            ++deaths;
        }
    };

    auto first = MakeRef<Object>();
    auto second = first;
    const WeakPtr weak(first);
    first.reset();
    EXPECT_EQ(weak.lock(), second);
    second.reset();
    EXPECT_EQ(deaths, 1);
    EXPECT_FALSE(weak.lock());
}

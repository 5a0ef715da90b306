#include "platform/zek/utils/Descriptor.h"

#include <gmock/gmock.h>

namespace {

using selk::utils::Descriptor;
using Kind = Descriptor::Kind;

TEST(Descriptor, EachValueHasItsKindAndAMoveLeavesTheSourceNull)
{
    const std::pair<Descriptor, Kind> cases[] = {
        {Descriptor(), Kind::Null},
        {Descriptor(true), Kind::Boolean},
        {Descriptor(std::int32_t{-1}), Kind::Int32},
        {Descriptor(std::uint32_t{1}), Kind::UInt32},
        {Descriptor(std::int64_t{-1}), Kind::Int64},
        {Descriptor(std::uint64_t{1}), Kind::UInt64},
        {Descriptor(1.5f), Kind::Float},
        {Descriptor(1.5), Kind::Double},
        {Descriptor("text"), Kind::String},
        {Descriptor(Descriptor::Array{1, "two"}), Kind::Array},
        {Descriptor(Descriptor::Object{{"k", 1}}), Kind::Object},
        {Descriptor(std::make_shared<int>(3)), Kind::SharedPointer},
    };
    for (const auto& [descriptor, kind] : cases) {
        EXPECT_EQ(descriptor.kind(), kind);
        Descriptor copy = descriptor;
        Descriptor moved = std::move(copy);
        EXPECT_EQ(moved, descriptor);
        EXPECT_TRUE(copy.isNull()); // NOLINT: the state after a move is what is tested.
        Descriptor assigned;
        assigned = std::move(moved);
        EXPECT_TRUE(moved.isNull()); // NOLINT
        EXPECT_EQ(assigned.kind(), kind);
    }
}

TEST(Descriptor, ObjectsKeepTheOrderOfTheirKeysAndReplaceInPlace)
{
    Descriptor object;
    object.set("b", 1);
    object.set("a", "x");
    object.set("b", 2.5);
    ASSERT_EQ(object.kind(), Kind::Object);
    const auto& members = object.get<Descriptor::Object>();
    ASSERT_EQ(members.size(), 2u);
    EXPECT_EQ(members[0].first, "b");
    EXPECT_EQ(members[0].second.get<double>(), 2.5);
    EXPECT_EQ(object.find("a")->get<std::string>(), "x");
    EXPECT_EQ(object.find("c"), nullptr);

    Descriptor array;
    array.push(true);
    array.push(object);
    EXPECT_EQ(array.get<Descriptor::Array>()[1].find("a")->get<std::string>(), "x");
    EXPECT_THROW(array.set("k", 1), std::bad_variant_access);
    EXPECT_THROW((void)Descriptor(1).get<std::string>(), std::bad_variant_access);
}

} // namespace

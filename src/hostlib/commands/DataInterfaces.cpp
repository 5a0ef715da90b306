/*
 * Registers the holder behind each data interface under its implementation constant. Persistent
 * holders add a `ReadWrite` that passes the value through a stream.
 */
#include "hostlib/commands/DataInterfaces.h"

REGISTER_IMPLEMENTATION(PersistentDataHolder<IIntegerValue>, kIntegerValueImpl);
REGISTER_IMPLEMENTATION(PersistentDataHolder<IBooleanValue>, kBooleanValueImpl);
REGISTER_IMPLEMENTATION(PersistentDataHolder<IRealValue>, kRealValueImpl);
REGISTER_IMPLEMENTATION(PersistentDataHolder<IStringValue>, kStringValueImpl);
REGISTER_IMPLEMENTATION(PersistentDataHolder<IStringVectorData>, kStringVectorDataImpl);
REGISTER_IMPLEMENTATION(PersistentDataHolder<IPointValue>, kPointValueImpl);
REGISTER_IMPLEMENTATION(PersistentDataHolder<IRectangleValue>, kRectangleValueImpl);
// A plain `DataHolder` has no `ReadWrite`, so these four keep their value in memory only, starting
// from the type's default.
REGISTER_IMPLEMENTATION(DataHolder<IObjectReferenceValue>, kObjectReferenceValueImpl);
REGISTER_IMPLEMENTATION(DataHolder<IObjectListValue>, kObjectListValueImpl);
REGISTER_IMPLEMENTATION(DataHolder<ISecondItemListHolder>, kSecondItemListHolderImpl);
REGISTER_IMPLEMENTATION(DataHolder<IPointerValue>, kPointerValueImpl);

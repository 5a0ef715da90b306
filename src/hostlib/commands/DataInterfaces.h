#pragma once

#include "hostlib/commands/IData.h"
#include "hostlib/database/UIDList.h"

// The everyday data interfaces. A boss that needs two of a kind puts the second under another id with `As`.

class IIntegerValue : public IData<int32_t> {
public:
    static constexpr ZqIID kIID{4098};
};

class IBooleanValue : public IData<bool> {
public:
    static constexpr ZqIID kIID{4099};
};

class IRealValue : public IData<ZqReal> {
public:
    static constexpr auto kIID = IdFromName<ZqIID>("IRealValue");
};

class IStringValue : public IData<ZqString> {
public:
    static constexpr ZqIID kIID{4103};
};

class IStringVectorData : public IData<std::vector<ZqString>> {
public:
    static constexpr ZqIID kIID{4139};
};

class IPointValue : public IData<ZqPoint> {
public:
    static constexpr ZqIID kIID{4118};
};

class IRectangleValue : public IData<ZqRect> {
public:
    static constexpr ZqIID kIID{4131};
};

class IObjectReferenceValue : public IData<UIDRef> {
public:
    static constexpr ZqIID kIID{4100};
};

class IObjectListValue : public IData<UIDList> {
public:
    static constexpr ZqIID kIID{4102};
};

/// A second list of objects beside an `IObjectListValue`, as a swatch dialog takes the two it works on.
class ISecondItemListHolder : public IData<UIDList> {
public:
    static constexpr ZqIID kIID{7987};
};

/// Holds no reference.
class IPointerValue : public IData<IZqUnknown*> {
public:
    static constexpr ZqIID kIID{4120};
};

inline constexpr ImplementationOf<IIntegerValue> kIntegerValueImpl{"IntegerValue"};
inline constexpr ImplementationOf<IBooleanValue> kBooleanValueImpl{"BooleanValue"};
inline constexpr ImplementationOf<IRealValue> kRealValueImpl{"RealValue"};
inline constexpr ImplementationOf<IStringValue> kStringValueImpl{"StringValue"};
inline constexpr ImplementationOf<IStringVectorData> kStringVectorDataImpl{"StringVectorData"};
inline constexpr ImplementationOf<IPointValue> kPointValueImpl{"PointValue"};
inline constexpr ImplementationOf<IRectangleValue> kRectangleValueImpl{"RectangleValue"};

// These are never saved.
inline constexpr ImplementationOf<IObjectReferenceValue> kObjectReferenceValueImpl{"ObjectReferenceValue"};
inline constexpr ImplementationOf<IObjectListValue> kObjectListValueImpl{"ObjectListValue"};
inline constexpr ImplementationOf<ISecondItemListHolder> kSecondItemListHolderImpl{"SecondItemListHolder"};
inline constexpr ImplementationOf<IPointerValue> kPointerValueImpl{"PointerValue"};

#pragma once

// The numbered vocabulary of the .NET remoting binary record format: record types, how a
// member's type is described, primitive kinds and array shapes. Values are fixed by the format.

#include <cstdint>
#include <string>
#include <utility>

namespace game::nrbf {

enum class RecordType : uint8_t {
    SerializedStreamHeader = 0,
    ClassWithId = 1,
    SystemClassWithMembers = 2,
    ClassWithMembers = 3,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    BinaryArray = 7,
    MemberPrimitiveTyped = 8,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
    ArraySinglePrimitive = 15,
    ArraySingleObject = 16,
    ArraySingleString = 17,
    MethodCall = 21,
    MethodReturn = 22,
};

enum class BinaryType : uint8_t {
    Primitive = 0,
    String = 1,
    Object = 2,
    SystemClass = 3,
    Class = 4,
    ObjectArray = 5,
    StringArray = 6,
    PrimitiveArray = 7,
};

enum class PrimitiveType : uint8_t {
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
    Null = 17,
    String = 18,
};

enum class BinaryArrayType : uint8_t {
    Single = 0,
    Jagged = 1,
    Rectangular = 2,
    SingleOffset = 3,
    JaggedOffset = 4,
    RectangularOffset = 5,
};

// How one member (or an array's elements) is typed: a primitive kind, or a class named with
// the library it lives in (0 for the runtime's own types).
struct TypeInfo {
    BinaryType binaryType = BinaryType::Object;
    PrimitiveType primitive = PrimitiveType::Int32;  // Primitive and PrimitiveArray only
    std::string className;                           // SystemClass and Class only
    int32_t libraryId = 0;                           // Class only

    static TypeInfo Primitive(PrimitiveType p) { return {BinaryType::Primitive, p, {}, 0}; }
    static TypeInfo SystemClass(std::string name) {
        return {BinaryType::SystemClass, PrimitiveType::Int32, std::move(name), 0};
    }
    static TypeInfo Class(std::string name, int32_t libraryId) {
        return {BinaryType::Class, PrimitiveType::Int32, std::move(name), libraryId};
    }
};

// Names for messages.
const char* RecordTypeName(uint8_t recordType);
const char* PrimitiveTypeName(PrimitiveType type);

// Bytes a primitive of this kind takes, or 0 for the variable-length kinds (Char, Decimal) and
// kinds that never stand as values (Null, String, unknown numbers).
int PrimitiveSize(PrimitiveType type);
// True for the kinds that may describe a primitive member or array element.
bool IsValuePrimitive(uint8_t type);

}  // namespace game::nrbf

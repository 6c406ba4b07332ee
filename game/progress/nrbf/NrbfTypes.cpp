/*
 * Gives the format's numbered record types and primitive kinds readable names, and tells how wide
 * a primitive is and whether a kind number may describe a value. The functions hold no state and
 * do not call one another, so they can be used in any order. The names are string literals:
 * callers may keep the pointers and must not free them. Numbers outside the enums get a fallback
 * answer instead of an error, so rejecting them is left to the caller.
 */
#include "game/progress/nrbf/NrbfTypes.h"

namespace game::nrbf {

// Takes the raw byte so that a number read from a stream can be named before it is known to be
// valid. RecordType has uint8_t as its underlying type, so the cast is defined for every byte; 18,
// for example, matches no case and comes out as "unknown".
const char* RecordTypeName(uint8_t recordType) {
    switch (static_cast<RecordType>(recordType)) {
        case RecordType::SerializedStreamHeader:
            return "SerializationHeader";
        case RecordType::ClassWithId:
            return "ClassWithId";
        case RecordType::SystemClassWithMembers:
            return "SystemClassWithMembers";
        case RecordType::ClassWithMembers:
            return "ClassWithMembers";
        case RecordType::SystemClassWithMembersAndTypes:
            return "SystemClassWithMembersAndTypes";
        case RecordType::ClassWithMembersAndTypes:
            return "ClassWithMembersAndTypes";
        case RecordType::BinaryObjectString:
            return "BinaryObjectString";
        case RecordType::BinaryArray:
            return "BinaryArray";
        case RecordType::MemberPrimitiveTyped:
            return "MemberPrimitiveTyped";
        case RecordType::MemberReference:
            return "MemberReference";
        case RecordType::ObjectNull:
            return "ObjectNull";
        case RecordType::MessageEnd:
            return "MessageEnd";
        case RecordType::BinaryLibrary:
            return "BinaryLibrary";
        case RecordType::ObjectNullMultiple256:
            return "ObjectNullMultiple256";
        case RecordType::ObjectNullMultiple:
            return "ObjectNullMultiple";
        case RecordType::ArraySinglePrimitive:
            return "ArraySinglePrimitive";
        case RecordType::ArraySingleObject:
            return "ArraySingleObject";
        case RecordType::ArraySingleString:
            return "ArraySingleString";
        case RecordType::MethodCall:
            return "MethodCall";
        case RecordType::MethodReturn:
            return "MethodReturn";
    }
    // Kept outside the switch, which has no default, so a compiler that checks enum switches can
    // report an enumerator added without a name.
    return "unknown";
}

const char* PrimitiveTypeName(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::Boolean:
            return "Boolean";
        case PrimitiveType::Byte:
            return "Byte";
        case PrimitiveType::Char:
            return "Char";
        case PrimitiveType::Decimal:
            return "Decimal";
        case PrimitiveType::Double:
            return "Double";
        case PrimitiveType::Int16:
            return "Int16";
        case PrimitiveType::Int32:
            return "Int32";
        case PrimitiveType::Int64:
            return "Int64";
        case PrimitiveType::SByte:
            return "SByte";
        case PrimitiveType::Single:
            return "Single";
        case PrimitiveType::TimeSpan:
            return "TimeSpan";
        case PrimitiveType::DateTime:
            return "DateTime";
        case PrimitiveType::UInt16:
            return "UInt16";
        case PrimitiveType::UInt32:
            return "UInt32";
        case PrimitiveType::UInt64:
            return "UInt64";
        case PrimitiveType::Null:
            return "Null";
        case PrimitiveType::String:
            return "String";
    }
    return "unknown";
}

int PrimitiveSize(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::Boolean:
        case PrimitiveType::Byte:
        case PrimitiveType::SByte:
            return 1;
        case PrimitiveType::Int16:
        case PrimitiveType::UInt16:
            return 2;
        case PrimitiveType::Int32:
        case PrimitiveType::UInt32:
        case PrimitiveType::Single:
            return 4;
        case PrimitiveType::Int64:
        case PrimitiveType::UInt64:
        case PrimitiveType::Double:
        case PrimitiveType::TimeSpan:
        case PrimitiveType::DateTime:
            return 8;
        // Zero alone does not mean an invalid kind: Char gives 0 here yet passes IsValuePrimitive,
        // while Null gives 0 and fails it. Check for 0 before dividing by the size.
        default:
            return 0;
    }
}

bool IsValuePrimitive(uint8_t type) {
    // 4 is a gap in PrimitiveType between Char (3) and Decimal (5), and 17 and 18 are Null and
    // String. So 3, 5 and 16 pass, 0, 4 and 17 fail, and a number that passes can be cast to a
    // named enumerator.
    return type >= 1 && type <= 16 && type != 4;
}

}  // namespace game::nrbf

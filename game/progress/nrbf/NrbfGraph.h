#pragma once

// A decoded record stream as a plain object graph: every class instance, array and string
// object by its id, member values and array elements as primitives, nulls or references to
// other objects. Value-type members written inline are objects here too, referred to by their
// own (often negative) ids, so readers of the graph see one shape whatever the writer chose.

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/progress/nrbf/NrbfTypes.h"

namespace game::nrbf {

// A class's name, library and members, shared by every instance written with ClassWithId.
struct ClassMetadata {
    std::string name;
    int32_t libraryId = 0;  // 0 for the runtime's own classes
    std::vector<std::string> memberNames;
    bool typed = false;  // false for the *WithMembers records, which carry no member types
    std::vector<TypeInfo> memberTypes;
};

struct Value {
    enum class Kind : uint8_t { Null, Primitive, Reference };

    Kind kind = Kind::Null;
    PrimitiveType primitive = PrimitiveType::Null;
    int32_t ref = 0;    // Reference: the object's id
    uint64_t bits = 0;  // Primitive: integer bits, 0/1, a code point, a float's bit pattern, or
                        // for Decimal the index of its text in Graph::decimals
    size_t offset = 0;  // where the value begins in the stream

    bool IsNull() const { return kind == Kind::Null; }
    bool IsReference() const { return kind == Kind::Reference; }
    bool Is(PrimitiveType type) const { return kind == Kind::Primitive && primitive == type; }
    int32_t AsInt32() const { return static_cast<int32_t>(static_cast<uint32_t>(bits)); }
    bool AsBool() const { return bits != 0; }
};

struct Object {
    enum class Kind : uint8_t { Class, Array, String };

    Kind kind = Kind::Class;
    int32_t id = 0;
    size_t offset = 0;  // where its record begins
    RecordType record = RecordType::ClassWithMembersAndTypes;

    // Class
    std::shared_ptr<const ClassMetadata> cls;
    std::vector<Value> members;  // in the order of cls->memberNames

    // Array
    BinaryArrayType arrayType = BinaryArrayType::Single;
    std::vector<int32_t> lengths;
    std::vector<int32_t> lowerBounds;  // empty unless the array type has offsets
    TypeInfo elementType;
    int64_t length = 0;                               // all elements, nulls included
    std::vector<std::pair<int64_t, Value>> elements;  // the non-null ones, by ascending index

    // String
    std::string text;

    const std::string& className() const;
    // The member's value, or nullptr when the class has no member of that name.
    const Value* Member(std::string_view name) const;
    // The element at `index`, or nullptr when it is null (or out of range).
    const Value* Element(int64_t index) const;
};

class Graph {
  public:
    int32_t rootId = 0;
    std::map<int32_t, std::string> libraries;
    std::map<int32_t, Object> objects;
    std::vector<std::string> decimals;

    const Object* Find(int32_t id) const;
    // The object a reference value points at; nullptr for nulls and primitives.
    const Object* Resolve(const Value& value) const;
    const Object* Root() const { return Find(rootId); }
};

}  // namespace game::nrbf

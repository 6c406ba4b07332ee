/*
 * Decodes a binary-serialised object stream into a Graph in one forward pass. Run reads the
 * header, then library and object records until the end record; ReadObject hands each object to a
 * class, array or string reader, and these call back into it through ReadValueRecord for objects
 * written in place. Libraries and class layouts must be defined before use, while references may
 * point forward and are checked at the end. Every violation throws an NrbfError with the offset,
 * so a Graph is returned only for a stream that was read completely.
 */
#include "game/progress/nrbf/NrbfReader.h"

#include <limits>
#include <string>

#include "game/progress/nrbf/ByteReader.h"
#include "game/progress/nrbf/NrbfError.h"

namespace game::nrbf {
namespace {

std::string Num(int64_t n) {
    return std::to_string(n);
}

// The records that define an object with an id, accepted both between objects and in place of a
// value. A type added here also needs a case in ReadObject, whose default treats it as a class.
bool IsObjectRecord(uint8_t t) {
    switch (static_cast<RecordType>(t)) {
        case RecordType::ClassWithId:
        case RecordType::SystemClassWithMembers:
        case RecordType::ClassWithMembers:
        case RecordType::SystemClassWithMembersAndTypes:
        case RecordType::ClassWithMembersAndTypes:
        case RecordType::BinaryObjectString:
        case RecordType::BinaryArray:
        case RecordType::ArraySinglePrimitive:
        case RecordType::ArraySingleObject:
        case RecordType::ArraySingleString:
            return true;
        default:
            return false;
    }
}

std::string RecordLabel(uint8_t t) {
    std::string name = RecordTypeName(t);
    // RecordTypeName's "unknown" is taken as the sign that the type has no name, and the number is
    // shown instead.
    if (name == "unknown")
        return "unknown record type " + Num(t);
    return "a " + name + " record";
}

// Holds the state of one decoding: the cursor, the graph being built, the class layouts seen so
// far, the references still to check and the nesting depth. It serves a single Run, which moves
// the graph out.
class Parser {
  public:
    explicit Parser(std::span<const uint8_t> bytes) : in_(bytes) {}

    Graph Run() {
        ReadHeader();
        for (;;) {
            const size_t at = in_.offset();
            // Tested before the type byte is read, so a stream cut between records gets this
            // message and not the general one about missing bytes.
            if (in_.AtEnd())
                in_.FailAt(at, "the file ends without its end record (it may be cut short)");
            const uint8_t t = in_.U8("a record type");
            if (t == static_cast<uint8_t>(RecordType::MessageEnd))
                break;
            if (t == static_cast<uint8_t>(RecordType::BinaryLibrary)) {
                ReadLibrary(at);
            } else if (IsObjectRecord(t)) {
                ReadObject(t, at);
            } else {
                in_.FailAt(at, RecordLabel(t) + " cannot stand between objects");
            }
        }
        // The end record must be the last byte; anything after it is an error, not ignored.
        if (!in_.AtEnd())
            in_.Fail("the file goes on for " + Num(static_cast<int64_t>(in_.remaining())) +
                     " more bytes after its end record");
        // Checked only now because a reference may come before the object it names. The list is in
        // stream order, so the first dangling reference is the one reported.
        for (auto& [id, at] : references_)
            if (!graph_.Find(id))
                in_.FailAt(
                    at, "a reference to object " + Num(id) + ", which the file does not contain");
        // Offset 1 is where the root id stands, right after the header's type byte.
        if (!graph_.Root())
            in_.FailAt(1, "the header names object " + Num(graph_.rootId) +
                              " as the root, which the file does not contain");
        // graph_ is a member, so without the move the return would copy the whole graph.
        return std::move(graph_);
    }

  private:
    struct ValueRecord {
        Value value;
        int64_t nulls = 0;  // a run of nulls (arrays only); value is Null then
    };

    void ReadHeader() {
        const uint8_t t = in_.U8("the header");
        if (t != static_cast<uint8_t>(RecordType::SerializedStreamHeader))
            in_.FailAt(0,
                       "not a binary-serialised object stream (it does not begin with a "
                       "serialisation header)");
        graph_.rootId = in_.I32("the header");
        // This number is not used, but it must be consumed for the version to be read from the
        // right place.
        in_.I32("the header");
        const size_t versionAt = in_.offset();
        const int32_t major = in_.I32("the header");
        const int32_t minor = in_.I32("the header");
        if (major != 1 || minor != 0)
            in_.FailAt(versionAt,
                       "format version " + Num(major) + "." + Num(minor) + " is not 1.0");
    }

    void ReadLibrary(size_t at) {
        const int32_t id = in_.I32("a library record");
        std::string name = in_.String("a library name");
        // 0 is reserved: ClassMetadata uses library id 0 for classes that have no library.
        if (id == 0)
            in_.FailAt(at, "a library has id 0");
        // emplace does not replace an existing entry, so a repeated id is noticed and the first
        // name stays.
        if (!graph_.libraries.emplace(id, std::move(name)).second)
            in_.FailAt(at, "library id " + Num(id) + " is defined twice");
    }

    // Libraries must come before their use, so unlike object references they can be checked at
    // once.
    void RequireLibrary(int32_t id, size_t at) {
        if (!graph_.libraries.count(id))
            in_.FailAt(at,
                       "library id " + Num(id) + " is used before any library record defines it");
    }

    // Registers an object before its contents are read, so an object nested inside it that reuses
    // the id is caught as a duplicate. Negative ids are accepted; only 0 is refused. The caller
    // fills in the rest through the returned reference.
    Object& Define(int32_t id, size_t at, Object::Kind kind, uint8_t record) {
        if (id == 0)
            in_.FailAt(at, "an object has id 0");
        auto [it, added] = graph_.objects.try_emplace(id);
        if (!added)
            in_.FailAt(at, "object id " + Num(id) + " is defined twice");
        Object& o = it->second;
        o.kind = kind;
        o.id = id;
        o.offset = at;
        o.record = static_cast<RecordType>(record);
        return o;
    }

    // Reads one object record whose type byte (at `at`) has been read; returns its id.
    int32_t ReadObject(uint8_t t, size_t at) {
        // Members and elements written in place lead back here, so the limit stops deep nesting
        // with an error before it can exhaust the call stack. A throw skips the decrement below,
        // which does no harm because the parser is then abandoned.
        if (++depth_ > NrbfReader::kMaxDepth)
            in_.FailAt(at, "objects nest deeper than " + Num(NrbfReader::kMaxDepth) + " levels");
        int32_t id = 0;
        switch (static_cast<RecordType>(t)) {
            case RecordType::BinaryObjectString: {
                id = in_.I32("a string record");
                std::string text = in_.String("a string");
                Define(id, at, Object::Kind::String, t).text = std::move(text);
                break;
            }
            case RecordType::BinaryArray:
                id = ReadBinaryArray(at);
                break;
            case RecordType::ArraySinglePrimitive:
            case RecordType::ArraySingleObject:
            case RecordType::ArraySingleString:
                id = ReadSingleArray(t, at);
                break;
            // Callers have already checked the type with IsObjectRecord, so only the five class
            // records are left.
            default:
                id = ReadClass(t, at);
                break;
        }
        --depth_;
        return id;
    }

    // A class record either spells out its layout or, as ClassWithId, borrows that of an earlier
    // object. Both ways end with the same shared metadata, which then tells how to read the member
    // values that follow.
    int32_t ReadClass(uint8_t t, size_t at) {
        const auto type = static_cast<RecordType>(t);
        std::shared_ptr<const ClassMetadata> meta;
        int32_t id = 0;
        if (type == RecordType::ClassWithId) {
            id = in_.I32("a ClassWithId record");
            const int32_t metadataId = in_.I32("a ClassWithId record");
            // Layouts are filed under the id of the object that spelled them out. A ClassWithId
            // object gets no entry of its own, so later records must name the original object.
            auto it = metadata_.find(metadataId);
            if (it == metadata_.end())
                in_.FailAt(at, "object " + Num(id) + " takes its class from object " +
                                   Num(metadataId) + ", which is not an earlier class record");
            meta = it->second;
        } else {
            auto m = std::make_shared<ClassMetadata>();
            id = in_.I32("a class record");
            m->name = in_.String("a class name");
            // Each name takes at least its one length byte, so a count larger than the bytes left
            // fails before memory is reserved.
            const int32_t count = in_.Count("a member count", 1);
            m->memberNames.reserve(static_cast<size_t>(count));
            for (int32_t i = 0; i < count; ++i)
                m->memberNames.push_back(in_.String("a member name"));
            // Member types and a library id are independent features of the record: the types
            // follow the names if present, and the library id comes after both.
            m->typed = type == RecordType::ClassWithMembersAndTypes ||
                       type == RecordType::SystemClassWithMembersAndTypes;
            if (m->typed)
                ReadMemberTypes(*m);
            if (type == RecordType::ClassWithMembersAndTypes ||
                type == RecordType::ClassWithMembers) {
                const size_t libAt = in_.offset();
                m->libraryId = in_.I32("a class record's library id");
                RequireLibrary(m->libraryId, libAt);
            }
            meta = m;
        }
        Object& o = Define(id, at, Object::Kind::Class, t);
        // Done before the members are read, so that a member written in place can already borrow
        // this layout: a list node with id 1 may contain the next node as a ClassWithId record
        // that names object 1.
        if (type != RecordType::ClassWithId)
            metadata_[id] = meta;
        o.cls = meta;
        std::vector<Value> members;
        members.reserve(meta->memberNames.size());
        for (size_t i = 0; i < meta->memberNames.size(); ++i) {
            // Without declared types, even a primitive member has to arrive as a record that
            // states its own type.
            if (meta->typed)
                members.push_back(ReadTypedValue(meta->memberTypes[i]));
            else
                members.push_back(ReadValueRecord(false).value);
        }
        // `o` stays valid: map nodes do not move when nested objects are added.
        o.members = std::move(members);
        return id;
    }

    void ReadMemberTypes(ClassMetadata& m) {
        const size_t n = m.memberNames.size();
        // Each member has one type byte, so this check comes before the vector is sized.
        in_.Require(n, "member types");
        m.memberTypes.resize(n);
        // All the type bytes come first and the details follow in a second run. For a primitive, a
        // string and a class member the stream holds three type bytes, then the primitive's type,
        // then the class name and its library id; merging the loops would misread it.
        for (size_t i = 0; i < n; ++i)
            m.memberTypes[i].binaryType = ReadBinaryType("member types", "member type");
        for (auto& type : m.memberTypes)
            ReadAdditionalInfo(type);
    }

    // `what` names the field if the file ends there, `noun` the value if it is out of range.
    BinaryType ReadBinaryType(const char* what, const char* noun) {
        const size_t at = in_.offset();
        const uint8_t b = in_.U8(what);
        // PrimitiveArray serves as the highest accepted value; the check comes before the cast so
        // that a stray byte does not become an enum value.
        if (b > static_cast<uint8_t>(BinaryType::PrimitiveArray))
            in_.FailAt(at, std::string(noun) + " " + Num(b) + " is not one the format defines");
        return static_cast<BinaryType>(b);
    }

    void ReadAdditionalInfo(TypeInfo& type) {
        switch (type.binaryType) {
            case BinaryType::Primitive:
            case BinaryType::PrimitiveArray:
                type.primitive = ReadPrimitiveType();
                break;
            case BinaryType::SystemClass:
                type.className = in_.String("a member's class name");
                break;
            case BinaryType::Class: {
                type.className = in_.String("a member's class name");
                const size_t at = in_.offset();
                type.libraryId = in_.I32("a member's library id");
                RequireLibrary(type.libraryId, at);
                break;
            }
            // The remaining types have no further details in the stream, so reading anything here
            // would shift what follows.
            default:
                break;
        }
    }

    PrimitiveType ReadPrimitiveType() {
        const size_t at = in_.offset();
        const uint8_t p = in_.U8("a primitive type");
        if (!IsValuePrimitive(p))
            in_.FailAt(at, "primitive type " + Num(p) + " cannot describe a value");
        return static_cast<PrimitiveType>(p);
    }

    // Stores the raw bits with no sign extension: an Int32 of -1 is kept as 0xFFFFFFFF, which
    // AsInt32 turns back into -1, and an SByte of -1 is kept as 255.
    Value ReadPrimitive(PrimitiveType p) {
        Value v;
        v.kind = Value::Kind::Primitive;
        v.primitive = p;
        v.offset = in_.offset();
        const char* what = PrimitiveTypeName(p);
        switch (p) {
            case PrimitiveType::Boolean: {
                const uint8_t b = in_.U8(what);
                // AsBool takes any non-zero value as true, so other bytes are refused here.
                if (b > 1)
                    in_.FailAt(v.offset, "a Boolean holds " + Num(b) + ", not 0 or 1");
                v.bits = b;
                break;
            }
            case PrimitiveType::Byte:
            case PrimitiveType::SByte:
                v.bits = in_.U8(what);
                break;
            case PrimitiveType::Int16:
            case PrimitiveType::UInt16:
                v.bits = in_.U16(what);
                break;
            case PrimitiveType::Int32:
            case PrimitiveType::UInt32:
            case PrimitiveType::Single:
                v.bits = in_.U32(what);
                break;
            case PrimitiveType::Int64:
            case PrimitiveType::UInt64:
            case PrimitiveType::Double:
            case PrimitiveType::TimeSpan:
            case PrimitiveType::DateTime:
                v.bits = in_.U64(what);
                break;
            case PrimitiveType::Char:
                v.bits = in_.Utf8Char(what);
                break;
            case PrimitiveType::Decimal:
                // The size before the push is the index the new text will get: the first decimal
                // is 0, the second 1.
                v.bits = graph_.decimals.size();
                graph_.decimals.push_back(in_.String(what));
                break;
            default:
                in_.FailAt(v.offset, std::string("a ") + what + " cannot be a value");
        }
        return v;
    }

    Value ReadTypedValue(const TypeInfo& type) {
        // A member declared primitive is stored bare, with no record byte before it; other members
        // are each given as a record.
        if (type.binaryType == BinaryType::Primitive)
            return ReadPrimitive(type.primitive);
        return ReadValueRecord(false).value;
    }

    // One value given by a record: a typed primitive, a reference, a null, or an object written
    // in place. Library records may come first.
    ValueRecord ReadValueRecord(bool inArray) {
        // Loops only for library records: the continue goes back for the next record, while the
        // other cases return or throw.
        for (;;) {
            const size_t at = in_.offset();
            const uint8_t t = in_.U8("a value");
            ValueRecord r;
            r.value.offset = at;
            switch (static_cast<RecordType>(t)) {
                case RecordType::BinaryLibrary:
                    ReadLibrary(at);
                    continue;
                case RecordType::MemberPrimitiveTyped: {
                    const PrimitiveType p = ReadPrimitiveType();
                    r.value = ReadPrimitive(p);
                    // Moves the offset from the bare value back to the start of its record, as for
                    // the other kinds of value.
                    r.value.offset = at;
                    return r;
                }
                case RecordType::MemberReference: {
                    const int32_t id = in_.I32("a reference");
                    if (id == 0)
                        in_.FailAt(at, "a reference to object id 0");
                    // Remembered with its offset for the check at the end of Run. Objects written
                    // in place are not listed, since ReadObject has just defined them.
                    references_.emplace_back(id, at);
                    r.value.kind = Value::Kind::Reference;
                    r.value.ref = id;
                    return r;
                }
                case RecordType::ObjectNull:
                    // The value is still Null and nulls is 0, which ReadElements counts as one
                    // null element.
                    return r;
                case RecordType::ObjectNullMultiple256:
                case RecordType::ObjectNullMultiple: {
                    if (!inArray)
                        in_.FailAt(at, "a run of nulls stands outside an array");
                    // The two records differ only in the width of the count: one byte or a 32-bit
                    // integer.
                    r.nulls = t == static_cast<uint8_t>(RecordType::ObjectNullMultiple256)
                                  ? in_.U8("a null count")
                                  : in_.I32("a null count");
                    // A count of 0 must not get through, because ReadElements would take it for a
                    // single null and shift the elements after it.
                    if (r.nulls <= 0)
                        in_.FailAt(at, "a run of " + Num(r.nulls) + " nulls");
                    return r;
                }
                default:
                    if (!IsObjectRecord(t))
                        in_.FailAt(at, RecordLabel(t) + " cannot stand for a value");
                    // An object in place becomes a reference to its own id, so it looks the same
                    // as one defined elsewhere.
                    r.value.kind = Value::Kind::Reference;
                    r.value.ref = ReadObject(t, at);
                    return r;
            }
        }
    }

    int32_t ReadBinaryArray(size_t at) {
        const int32_t id = in_.I32("an array record");
        const size_t typeAt = in_.offset();
        const uint8_t shape = in_.U8("an array record");
        if (shape > static_cast<uint8_t>(BinaryArrayType::RectangularOffset))
            in_.FailAt(typeAt, "array shape " + Num(shape) + " is not one the format defines");
        const auto arrayType = static_cast<BinaryArrayType>(shape);
        const size_t rankAt = in_.offset();
        // Each dimension has a four-byte length, so a rank that the bytes left cannot hold fails
        // here.
        const int32_t rank = in_.Count("an array's rank", 4);
        const bool single =
            arrayType == BinaryArrayType::Single || arrayType == BinaryArrayType::SingleOffset ||
            arrayType == BinaryArrayType::Jagged || arrayType == BinaryArrayType::JaggedOffset;
        if (rank < 1 || (single && rank != 1))
            in_.FailAt(rankAt, "an array of this shape cannot have rank " + Num(rank));
        std::vector<int32_t> lengths;
        int64_t total = 1;
        for (int32_t i = 0; i < rank; ++i) {
            // The length is not compared with the bytes left, because a run of nulls can stand for
            // many elements in a few bytes.
            lengths.push_back(in_.Count("an array length", 0));
            total *= lengths.back();
            // Checked after each factor, so the product of two 31-bit numbers still fits in 64
            // bits. Lengths 3 and 4 give 12 elements, and a length of 0 makes the array empty.
            if (total > std::numeric_limits<int32_t>::max())
                in_.FailAt(rankAt, "an array of more than 2^31 elements");
        }
        std::vector<int32_t> lowerBounds;
        if (arrayType == BinaryArrayType::SingleOffset ||
            arrayType == BinaryArrayType::JaggedOffset ||
            arrayType == BinaryArrayType::RectangularOffset) {
            in_.Require(static_cast<size_t>(rank) * 4, "array lower bounds");
            for (int32_t i = 0; i < rank; ++i)
                lowerBounds.push_back(in_.I32("an array lower bound"));
        }
        TypeInfo element;
        element.binaryType = ReadBinaryType("an array's element type", "element type");
        ReadAdditionalInfo(element);

        Object& o =
            Define(id, at, Object::Kind::Array, static_cast<uint8_t>(RecordType::BinaryArray));
        o.arrayType = arrayType;
        o.lengths = std::move(lengths);
        // The bounds are only recorded: elements are numbered from 0 in one flat sequence whatever
        // the rank or bounds.
        o.lowerBounds = std::move(lowerBounds);
        o.elementType = element;
        o.length = total;
        o.elements = ReadElements(total, element);
        return id;
    }

    int32_t ReadSingleArray(uint8_t t, size_t at) {
        const int32_t id = in_.I32("an array record");
        const int32_t length = in_.Count("an array length", 0);
        // An array of objects keeps TypeInfo's default; only primitive and string arrays set the
        // element type.
        TypeInfo element;
        if (t == static_cast<uint8_t>(RecordType::ArraySinglePrimitive)) {
            element = TypeInfo::Primitive(ReadPrimitiveType());
        } else if (t == static_cast<uint8_t>(RecordType::ArraySingleString)) {
            element.binaryType = BinaryType::String;
        }
        Object& o = Define(id, at, Object::Kind::Array, t);
        o.lengths = {length};
        o.elementType = element;
        o.length = length;
        o.elements = ReadElements(length, element);
        return id;
    }

    // Primitive elements are packed without record bytes and all are kept. Other elements are read
    // as records, and only the non-null ones are stored with their index, in the ascending order
    // that Object::Element needs.
    std::vector<std::pair<int64_t, Value>> ReadElements(int64_t count, const TypeInfo& element) {
        std::vector<std::pair<int64_t, Value>> out;
        if (element.binaryType == BinaryType::Primitive) {
            const int size = PrimitiveSize(element.primitive);
            // Makes sure that the elements can fit before memory is reserved: 1000 Int32 values
            // need 4000 bytes. A type without a positive size counts as one byte each.
            in_.Require(static_cast<size_t>(count) * static_cast<size_t>(size > 0 ? size : 1),
                        "an array's elements");
            out.reserve(static_cast<size_t>(count));
            for (int64_t i = 0; i < count; ++i)
                out.emplace_back(i, ReadPrimitive(element.primitive));
            return out;
        }
        for (int64_t i = 0; i < count;) {
            ValueRecord r = ReadValueRecord(true);
            if (r.nulls > 0) {
                // In an array of 5 with a value, a run of 3 nulls and a value, i goes 0, 1, 4 and
                // the stored indexes are 0 and 4. A run of 5 at index 1 would exceed the 4 places
                // left.
                if (r.nulls > count - i)
                    in_.FailAt(r.value.offset, "a run of " + Num(r.nulls) +
                                                   " nulls overruns the array's " + Num(count) +
                                                   " elements");
                i += r.nulls;
                continue;
            }
            if (!r.value.IsNull())
                out.emplace_back(i, r.value);
            ++i;
        }
        return out;
    }

    ByteReader in_;
    Graph graph_;
    // Class layouts by the id of the object whose record spelled them out.
    std::map<int32_t, std::shared_ptr<const ClassMetadata>> metadata_;
    // The id and record offset of each reference read, in stream order.
    std::vector<std::pair<int32_t, size_t>> references_;
    int depth_ = 0;
};

}  // namespace

// Each call uses a new Parser, so ids and layouts do not carry over between streams. Errors reach
// the caller as NrbfError.
Graph NrbfReader::Read(std::span<const uint8_t> bytes) {
    return Parser(bytes).Run();
}

}  // namespace game::nrbf

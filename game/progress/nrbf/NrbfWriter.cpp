/*
 * Spells each record as a kind byte followed by its fields, appending everything to one byte
 * buffer. The output is valid only if the caller issues the calls in stream order, because nothing
 * here checks ids, counts or nesting. The one thing remembered between calls is which classes have
 * been described, and that decides the form of the next instance.
 */
#include "game/progress/nrbf/NrbfWriter.h"

namespace game::nrbf {
namespace {

uint8_t Byte(RecordType t) {
    return static_cast<uint8_t>(t);
}

}  // namespace

void NrbfWriter::Header(int32_t rootId, int32_t headerId) {
    out_.U8(Byte(RecordType::SerializedStreamHeader));
    out_.I32(rootId);
    out_.I32(headerId);
    out_.I32(1);
    out_.I32(0);
}

void NrbfWriter::Library(int32_t id, std::string_view name) {
    out_.U8(Byte(RecordType::BinaryLibrary));
    out_.I32(id);
    out_.String(name);
}

// The first instance doubles as the class's description. If a class goes out first with id 5 and
// again with id 9, the second record holds just 9 and then 5.
void NrbfWriter::BeginClass(int32_t id, const ClassMetadata& cls) {
    auto key = std::make_pair(cls.name, cls.libraryId);
    if (auto it = described_.find(key); it != described_.end()) {
        out_.U8(Byte(RecordType::ClassWithId));
        out_.I32(id);
        out_.I32(it->second);
        return;
    }
    described_.emplace(std::move(key), id);
    const bool system = cls.libraryId == 0;
    out_.U8(Byte(system ? RecordType::SystemClassWithMembersAndTypes
                        : RecordType::ClassWithMembersAndTypes));
    out_.I32(id);
    out_.String(cls.name);
    // The count comes from the names alone, so memberTypes must have the same length or a reader
    // loses its place.
    out_.I32(static_cast<int32_t>(cls.memberNames.size()));
    for (const auto& name : cls.memberNames)
        out_.String(name);
    // All the type bytes come first, then the extra details in the same member order.
    for (const auto& type : cls.memberTypes)
        out_.U8(static_cast<uint8_t>(type.binaryType));
    for (const auto& type : cls.memberTypes)
        WriteTypeInfo(type);
    if (!system)
        out_.I32(cls.libraryId);
}

void NrbfWriter::BinaryArray(int32_t id, int32_t length, const TypeInfo& elementType) {
    out_.U8(Byte(RecordType::BinaryArray));
    out_.I32(id);
    out_.U8(static_cast<uint8_t>(BinaryArrayType::Single));
    // One dimension, hence a single length after it.
    out_.I32(1);
    out_.I32(length);
    out_.U8(static_cast<uint8_t>(elementType.binaryType));
    WriteTypeInfo(elementType);
}

void NrbfWriter::Reference(int32_t id) {
    out_.U8(Byte(RecordType::MemberReference));
    out_.I32(id);
}

void NrbfWriter::Null() {
    out_.U8(Byte(RecordType::ObjectNull));
}

void NrbfWriter::MessageEnd() {
    out_.U8(Byte(RecordType::MessageEnd));
}

void NrbfWriter::WriteTypeInfo(const TypeInfo& type) {
    switch (type.binaryType) {
        case BinaryType::Primitive:
        case BinaryType::PrimitiveArray:
            out_.U8(static_cast<uint8_t>(type.primitive));
            break;
        case BinaryType::SystemClass:
            out_.String(type.className);
            break;
        case BinaryType::Class:
            out_.String(type.className);
            out_.I32(type.libraryId);
            break;
        // These kinds are complete in their type byte, so nothing more is written.
        default:
            break;
    }
}

}  // namespace game::nrbf

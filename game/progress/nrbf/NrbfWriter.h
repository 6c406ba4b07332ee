#pragma once

// Writes the records of the .NET remoting binary format. The caller lays out the graph (ids,
// order of objects); the writer spells each record and remembers which classes it has already
// described, so that later instances of a class go out as ClassWithId records pointing at the
// first one.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/progress/nrbf/ByteWriter.h"
#include "game/progress/nrbf/NrbfGraph.h"

namespace game::nrbf {

class NrbfWriter {
  public:
    void Header(int32_t rootId, int32_t headerId = -1);
    void Library(int32_t id, std::string_view name);
    // Starts a class instance: its full description (SystemClassWithMembersAndTypes when
    // libraryId is 0, else ClassWithMembersAndTypes) the first time the class appears, a
    // ClassWithId record after that. The member values follow through the calls below.
    void BeginClass(int32_t id, const ClassMetadata& cls);
    // A single-dimensional array of `length` elements; the elements follow.
    void BinaryArray(int32_t id, int32_t length, const TypeInfo& elementType);
    void Reference(int32_t id);
    void Null();
    // Primitive member values and elements are written raw, with no record byte.
    void Int32(int32_t value) { out_.I32(value); }
    void Boolean(bool value) { out_.U8(value ? 1 : 0); }
    void MessageEnd();

    const std::vector<uint8_t>& bytes() const { return out_.bytes(); }
    std::vector<uint8_t> Take() { return out_.Take(); }

  private:
    void WriteTypeInfo(const TypeInfo& type);

    ByteWriter out_;
    std::map<std::pair<std::string, int32_t>, int32_t> described_;  // (class, library) -> id
};

}  // namespace game::nrbf

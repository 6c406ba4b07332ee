/*
 * Converts a Save into the bytes of one .NET binary object graph and back. Encoding goes through
 * Layout, which writes the root record and then works off a queue of the objects it referred to,
 * using class descriptions built by the small functions at the top. Decoding parses the bytes into
 * a graph and hands it to Binder, which finds members by name and checks their types before
 * copying values out. The two directions share type names but no state. Problems found while
 * decoding travel as NrbfError exceptions, which Decode turns into an empty result.
 */
#include "game/progress/SaveCodec.h"

#include <algorithm>
#include <deque>
#include <string_view>

#include "game/progress/nrbf/NrbfError.h"
#include "game/progress/nrbf/NrbfReader.h"
#include "game/progress/nrbf/NrbfWriter.h"
#include "game/progress/nrbf/TypeName.h"

namespace game {

using nrbf::ClassMetadata;
using nrbf::NrbfError;
using nrbf::PrimitiveType;
using nrbf::TypeInfo;

namespace {

// The class descriptions below embed this id before Layout hands out any, so it must equal the one
// Layout::Run draws for the library: 1 goes to the root, then 2.
constexpr int32_t kLibraryId = 2;  // the header's root is 1, our library the next id
constexpr const char* kMscorlib =
    "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

// A type argument qualified with its library. The brackets are needed because the library name has
// commas of its own, which would otherwise read as separators between arguments.
std::string Ours(const char* type) {
    return std::string("[") + type + ", " + SaveCodec::kLibraryName + "]";
}
std::string Int32Argument() {
    return std::string("[System.Int32, ") + kMscorlib + "]";
}
// The number after the backquote is the count of type arguments: one for a list, two for the pair
// and the dictionary.
std::string ListName(const char* element) {
    return "System.Collections.Generic.List`1[" + Ours(element) + "]";
}
std::string PairName() {
    return "System.Collections.Generic.KeyValuePair`2[" + Ours(SaveCodec::kZorlinNameType) + "," +
           Int32Argument() + "]";
}

// An enum value is stored as an object with one Int32 member, so the name list and the type list
// hold one entry each. Binder::EnumValue reads the same member back.
ClassMetadata EnumClass(const char* type) {
    return {type, kLibraryId, {"value__"}, true, {TypeInfo::Primitive(PrimitiveType::Int32)}};
}

// Library 0 goes with the runtime's own generic types. The element array still names our library,
// since its elements are our enum. Layout::List must write the three values in the order given
// here.
ClassMetadata ListClass(const char* element) {
    return {ListName(element),
            0,
            {"_items", "_size", "_version"},
            true,
            {TypeInfo::Class(std::string(element) + "[]", kLibraryId),
             TypeInfo::Primitive(PrimitiveType::Int32), TypeInfo::Primitive(PrimitiveType::Int32)}};
}

// Has no members, so beginning the class is all that WritePending does for it.
ClassMetadata ComparerClass() {
    return {"System.Collections.Generic.EnumEqualityComparer`1[" +
                Ours(SaveCodec::kZorlinNameType) + "]",
            0,
            {},
            true,
            {}};
}

// The pairs member exists only in the variant for a dictionary with entries. The class name is the
// same in both, which lets SaveClass take it from either one.
ClassMetadata DictionaryClass(bool withPairs) {
    ClassMetadata m{
        "System.Collections.Generic.Dictionary`2[" + Ours(SaveCodec::kZorlinNameType) + "," +
            Int32Argument() + "]",
        0,
        {"Version", "Comparer", "HashSize"},
        true,
        {TypeInfo::Primitive(PrimitiveType::Int32), TypeInfo::SystemClass(ComparerClass().name),
         TypeInfo::Primitive(PrimitiveType::Int32)}};
    // Name and type are appended together, because the two lists are matched by position.
    if (withPairs) {
        m.memberNames.push_back("KeyValuePairs");
        m.memberTypes.push_back(TypeInfo::SystemClass(PairName() + "[]"));
    }
    return m;
}

// Each pair holds its key as an enum object and its star count as a plain Int32, in this order;
// the Pairs case in WritePending follows it.
ClassMetadata PairClass() {
    return {PairName(),
            0,
            {"key", "value"},
            true,
            {TypeInfo::Class(SaveCodec::kZorlinNameType, kLibraryId),
             TypeInfo::Primitive(PrimitiveType::Int32)}};
}

// Eleven names and eleven types, matched by position. Layout::Run writes its values in exactly
// this order, so a field added to Save needs a name, a type and a write at the same place, besides
// a read in Binder::Run.
ClassMetadata SaveClass() {
    return {SaveCodec::kSaveType,
            kLibraryId,
            {"locked", "lockedStage", "BP", "SurvivalHighScore", "CoopHighScore", "TotalMatches",
             "isUpdated0001", "Stars", "arcadeEnemies", "arcadeLastPick", "continueCount"},
            true,
            {TypeInfo::SystemClass(ListName(SaveCodec::kZorlinNameType)),
             TypeInfo::SystemClass(ListName(SaveCodec::kStageType)),
             TypeInfo::Primitive(PrimitiveType::Int32), TypeInfo::Primitive(PrimitiveType::Int32),
             TypeInfo::Primitive(PrimitiveType::Int32), TypeInfo::Primitive(PrimitiveType::Int32),
             TypeInfo::Primitive(PrimitiveType::Boolean),
             TypeInfo::SystemClass(DictionaryClass(false).name),
             TypeInfo::SystemClass(ListName(SaveCodec::kZorlinNameType)),
             TypeInfo::Class(SaveCodec::kZorlinNameType, kLibraryId),
             TypeInfo::Primitive(PrimitiveType::Int32)}};
}

// A list grown one append at a time holds 0, then 4, 8, 16, ... slots.
int32_t ListCapacity(size_t size) {
    // An empty list has no slots at all, so its array is written with length 0.
    if (size == 0)
        return 0;
    // Doubles until the size fits: 4 entries stay at 4 slots, 5 entries take 8, and 9 take 16.
    int32_t capacity = 4;
    while (static_cast<size_t>(capacity) < size)
        capacity *= 2;
    return capacity;
}

// The bucket count of a dictionary grown one entry at a time.
int32_t HashSize(size_t count) {
    // Takes the first size that holds the count: 3 entries give 3, 4 give 7, and 20 give 37.
    static constexpr int32_t kSizes[] = {3, 7, 17, 37, 89, 197, 431, 919, 1931};
    for (int32_t size : kSizes)
        if (static_cast<size_t>(size) >= count)
            return size;
    // Beyond the last size in the table, the count itself is written.
    return static_cast<int32_t>(count);
}

// Lays the graph out as the runtime's serialiser does: ids count up from the root (our
// library takes the next one), referenced objects are queued in the order first referenced and
// written after the object that refers to them, and value types are written in place under
// negative ids.
class Layout {
  public:
    // Keeps a reference, and queued entries point into the same object, so the Save must outlive
    // the call to Run.
    explicit Layout(const Save& save) : save_(save) {}

    // Good for one call per Layout: the library gets the id that the class descriptions expect
    // only while the counter is fresh. The root takes 1, the library 2, and the four referenced
    // members locked, lockedStage, Stars and arcadeEnemies take 3 to 6.
    std::vector<uint8_t> Run() {
        const int32_t root = next_++;
        const int32_t library = next_++;
        w_.Header(root);
        w_.Library(library, SaveCodec::kLibraryName);
        w_.BeginClass(root, SaveClass());
        w_.Reference(Queue(Kind::ZorlinList, &save_.locked));
        w_.Reference(Queue(Kind::StageList, &save_.lockedStage));
        w_.Int32(save_.BP);
        w_.Int32(save_.SurvivalHighScore);
        w_.Int32(save_.CoopHighScore);
        w_.Int32(save_.TotalMatches);
        w_.Boolean(save_.isUpdated0001);
        w_.Reference(Queue(Kind::Stars, nullptr));
        w_.Reference(Queue(Kind::ZorlinList, &save_.arcadeEnemies));
        // Written in place between two members, not queued. It uses up the next number, so its id
        // is -7 and the first list's array becomes 8.
        Enum(zorlin_, static_cast<int32_t>(save_.arcadeLastPick));
        w_.Int32(save_.continueCount);
        // Writing an entry may queue more, so this runs until no object is left that has been
        // referred to but not written.
        while (!queue_.empty()) {
            // Copied out before the pop, which destroys the front element while WritePending still
            // needs its values.
            Pending p = queue_.front();
            queue_.pop_front();
            WritePending(p);
        }
        w_.MessageEnd();
        return w_.Take();
    }

  private:
    enum class Kind { ZorlinList, StageList, ZorlinArray, StageArray, Stars, Comparer, Pairs };
    // The pointer has lost its type, and WritePending restores it from the kind, so the two must
    // agree. Stars, Comparer and Pairs carry null because they read save_.Stars directly or need
    // no data.
    struct Pending {
        Kind kind;
        int32_t id;
        const void* data;
    };

    // Reserves the id now and leaves the writing for later, so the caller can refer to an object
    // that has no bytes yet. Each call must lead to exactly one written object.
    int32_t Queue(Kind kind, const void* data) {
        const int32_t id = next_++;
        queue_.push_back({kind, id, data});
        return id;
    }

    // Draws from the same counter as queued objects and negates the result, so no two objects
    // share a number even without the sign.
    void Enum(const ClassMetadata& cls, int32_t value) {
        w_.BeginClass(-(next_++), cls);
        w_.Int32(value);
    }

    // Writes the list object itself; its elements follow later as a separate array under the id
    // queued here. The size member tells a reader how many of the array's slots count.
    template <class E>
    void List(int32_t id, const std::vector<E>& list, const ClassMetadata& cls, Kind items) {
        w_.BeginClass(id, cls);
        w_.Reference(Queue(items, &list));
        w_.Int32(static_cast<int32_t>(list.size()));
        w_.Int32(static_cast<int32_t>(list.size()));  // _version: one change per append
    }

    // Fills the whole capacity, not just the used part. A list of 5 writes 8 enum objects, the
    // last three with value 0, and Binder ignores those because it stops at _size.
    template <class E>
    void Items(int32_t id, const std::vector<E>& list, const ClassMetadata& cls) {
        const int32_t capacity = ListCapacity(list.size());
        w_.BinaryArray(id, capacity, TypeInfo::Class(cls.name, kLibraryId));
        for (int32_t i = 0; i < capacity; ++i)
            Enum(cls, i < static_cast<int32_t>(list.size()) ? static_cast<int32_t>(list[i]) : 0);
    }

    // Writes one queued object under the id reserved for it. Anything it queues goes behind the
    // objects already waiting, so the lists and the dictionary come out before the arrays they
    // refer to.
    void WritePending(const Pending& p) {
        switch (p.kind) {
            case Kind::ZorlinList:
                List(p.id, *static_cast<const std::vector<Enums::ZorlinName>*>(p.data), zorlinList_,
                     Kind::ZorlinArray);
                break;
            case Kind::StageList:
                List(p.id, *static_cast<const std::vector<Enums::Stage>*>(p.data), stageList_,
                     Kind::StageArray);
                break;
            case Kind::ZorlinArray:
                Items(p.id, *static_cast<const std::vector<Enums::ZorlinName>*>(p.data), zorlin_);
                break;
            case Kind::StageArray:
                Items(p.id, *static_cast<const std::vector<Enums::Stage>*>(p.data), stage_);
                break;
            case Kind::Stars: {
                const bool any = !save_.Stars.empty();
                // The variant chosen here must match the test further down that decides whether a
                // pairs reference is written; otherwise the number of values would differ from the
                // number of described members.
                w_.BeginClass(p.id, any ? withPairs_ : withoutPairs_);
                w_.Int32(static_cast<int32_t>(save_.Stars.size()));  // Version
                w_.Reference(Queue(Kind::Comparer, nullptr));
                // A dictionary that never held an entry has no buckets and writes no pairs.
                w_.Int32(any ? HashSize(save_.Stars.size()) : 0);
                if (any)
                    w_.Reference(Queue(Kind::Pairs, nullptr));
                break;
            }
            case Kind::Comparer:
                w_.BeginClass(p.id, comparer_);
                break;
            case Kind::Pairs:
                // Unlike a list's array, this one has exactly one slot per entry, as no separate
                // size tells a reader where to stop. Entries come out in ascending key order,
                // because Stars is a std::map.
                w_.BinaryArray(p.id, static_cast<int32_t>(save_.Stars.size()),
                               TypeInfo::SystemClass(pair_.name));
                for (const auto& [zorlin, stars] : save_.Stars) {
                    // The pair and the key inside it are both value types, so each uses up a
                    // number of its own.
                    w_.BeginClass(-(next_++), pair_);
                    Enum(zorlin_, static_cast<int32_t>(zorlin));
                    w_.Int32(stars);
                }
                break;
        }
    }

    const Save& save_;
    nrbf::NrbfWriter w_;
    // Next unused object number, shared by references, in-place values and the library.
    int32_t next_ = 1;
    std::deque<Pending> queue_;
    // Descriptions are built once per Layout, since the enum ones are needed again for every list
    // slot and every key.
    const ClassMetadata zorlin_ = EnumClass(SaveCodec::kZorlinNameType);
    const ClassMetadata stage_ = EnumClass(SaveCodec::kStageType);
    const ClassMetadata zorlinList_ = ListClass(SaveCodec::kZorlinNameType);
    const ClassMetadata stageList_ = ListClass(SaveCodec::kStageType);
    const ClassMetadata withPairs_ = DictionaryClass(true);
    const ClassMetadata withoutPairs_ = DictionaryClass(false);
    const ClassMetadata comparer_ = ComparerClass();
    const ClassMetadata pair_ = PairClass();
};

// Turns a decoded graph into a Save, checking every object it uses for the expected class,
// members and value types. Lookups go by member name, so member order does not matter.
class Binder {
  public:
    // Keeps a reference to the graph, which must outlive the Binder. The dropped list may be null,
    // in which case those lines are discarded.
    Binder(const nrbf::Graph& graph, std::vector<std::string>* dropped)
        : g_(graph), dropped_(dropped) {}

    // Any mismatch ends the whole read with an exception, so a caller gets a complete Save or
    // none. Only enum values without a known name are tolerated.
    Save Run() {
        const nrbf::Object* root = g_.Root();
        if (root->kind != nrbf::Object::Kind::Class || root->className() != SaveCodec::kSaveType)
            Fail(root->offset, "the root object is " + Describe(*root) + ", not a Save");
        Save s;
        s.locked = EnumList<Enums::ZorlinName>(*root, "locked", SaveCodec::kZorlinNameType);
        s.lockedStage = EnumList<Enums::Stage>(*root, "lockedStage", SaveCodec::kStageType);
        s.BP = Int32(*root, "BP", "Save.BP");
        s.SurvivalHighScore = Int32(*root, "SurvivalHighScore", "Save.SurvivalHighScore");
        s.CoopHighScore = Int32(*root, "CoopHighScore", "Save.CoopHighScore");
        s.TotalMatches = Int32(*root, "TotalMatches", "Save.TotalMatches");
        const nrbf::Value& flag = Member(*root, "isUpdated0001", "Save.isUpdated0001");
        if (!flag.Is(PrimitiveType::Boolean))
            Fail(flag.offset, "Save.isUpdated0001 is not a Boolean");
        s.isUpdated0001 = flag.AsBool();
        s.Stars = Stars(*root);
        s.arcadeEnemies =
            EnumList<Enums::ZorlinName>(*root, "arcadeEnemies", SaveCodec::kZorlinNameType);
        // Passing this flag is what makes an unknown pick survivable; without it EnumValue would
        // throw and the entire save would be refused.
        bool knownPick = true;
        s.arcadeLastPick = EnumValue<Enums::ZorlinName>(
            Member(*root, "arcadeLastPick", "Save.arcadeLastPick"), SaveCodec::kZorlinNameType,
            "Save.arcadeLastPick", &knownPick);
        if (!knownPick)
            Dropped("Save.arcadeLastPick names no known character; read as the first one");
        s.continueCount = Int32(*root, "continueCount", "Save.continueCount");
        return s;
    }

  private:
    // The offset is the position in the input that the final message reports, so callers pass that
    // of the object or value at fault.
    [[noreturn]] static void Fail(size_t offset, const std::string& message) {
        throw NrbfError(offset, message);
    }

    // Class names come from the input, so they pass through Printable before they enter a message.
    static std::string Describe(const nrbf::Object& o) {
        switch (o.kind) {
            case nrbf::Object::Kind::Array:
                return "an array";
            case nrbf::Object::Kind::String:
                return "a string";
            default:
                return "a " + NrbfError::Printable(o.className());
        }
    }

    // Tells an absent member from a null one: absence fails here, while a null is returned for the
    // caller to judge.
    const nrbf::Value& Member(const nrbf::Object& o, std::string_view name,
                              const std::string& path) {
        const nrbf::Value* v = o.Member(name);
        if (!v)
            Fail(o.offset, path + " is missing");
        return *v;
    }

    // The lookup name and the path differ on purpose: the path carries the full position, such as
    // Save.Stars[2].value, for the error text.
    int32_t Int32(const nrbf::Object& o, std::string_view name, const std::string& path) {
        const nrbf::Value& v = Member(o, name, path);
        if (!v.Is(PrimitiveType::Int32))
            Fail(v.offset, path + " is not an Int32");
        return v.AsInt32();
    }

    // The object a member refers to; nullptr for a null.
    const nrbf::Object* Target(const nrbf::Value& v, const std::string& path) {
        if (v.IsNull())
            return nullptr;
        if (!v.IsReference())
            Fail(v.offset, path + " is a primitive, not an object");
        return g_.Resolve(v);  // the reader has checked that every reference resolves
    }

    // A class object whose generic name is `base` with these arguments.
    bool IsGeneric(const nrbf::Object& o, std::string_view base,
                   std::initializer_list<std::string_view> arguments) {
        if (o.kind != nrbf::Object::Kind::Class)
            return false;
        // The name is parsed rather than compared as a whole string. The expected arguments are
        // bare type names such as System.Int32, without the library part that the encoder's names
        // carry.
        auto name = nrbf::TypeName::Parse(o.className());
        if (!name || name->base != base || name->arguments.size() != arguments.size())
            return false;
        size_t i = 0;
        for (std::string_view a : arguments)
            if (name->arguments[i++] != a)
                return false;
        return true;
    }

    void Dropped(std::string line) {
        if (dropped_)
            dropped_->push_back(std::move(line));
    }

    // With `known`, a value that names no member reads as the first member and clears it;
    // without, it is a failure.
    template <class E>
    E EnumValue(const nrbf::Value& v, const char* type, const std::string& path,
                bool* known = nullptr) {
        const nrbf::Object* o = Target(v, path);
        if (!o)
            Fail(v.offset, path + " is null");
        // Checks the class before the number, so a value of the other enum is refused even if its
        // number would fit.
        if (o->kind != nrbf::Object::Kind::Class || o->className() != type)
            Fail(o->offset, path + " is " + Describe(*o) + ", not a " + type);
        const int32_t value = Int32(*o, "value__", path + ".value__");
        // The cast alone would accept any number; this test keeps values without a name out of the
        // game's data.
        if (!IsEnumMember(static_cast<E>(value))) {
            if (!known)
                Fail(o->offset,
                     path + " holds " + std::to_string(value) + ", which names no " + type);
            *known = false;
            // The flag is only ever cleared, never set, so callers must start it at true.
            return E{};
        }
        return static_cast<E>(value);
    }

    // Elements [0, count) of an array object, which must be one-dimensional and start at 0.
    const nrbf::Object& Array(const nrbf::Value& v, const std::string& path) {
        const nrbf::Object* o = Target(v, path);
        if (!o)
            Fail(v.offset, path + " is null");
        // Primitive element arrays are refused because the callers expect objects, and jagged ones
        // because their elements are arrays themselves.
        if (o->kind != nrbf::Object::Kind::Array || o->lengths.size() != 1 ||
            o->elementType.binaryType == nrbf::BinaryType::Primitive ||
            o->arrayType == nrbf::BinaryArrayType::Jagged ||
            o->arrayType == nrbf::BinaryArrayType::JaggedOffset)
            Fail(o->offset, path + " is " + Describe(*o) + ", not a one-dimensional object array");
        for (int32_t bound : o->lowerBounds)
            if (bound != 0)
                Fail(o->offset, path + " starts at index " + std::to_string(bound) + ", not 0");
        return *o;
    }

    // Reads only the first _size slots, so a list of 5 in an array of 8 yields 5 values and the
    // padding is never examined. The _version member is not checked.
    template <class E>
    std::vector<E> EnumList(const nrbf::Object& save, std::string_view member, const char* type) {
        const std::string path = "Save." + std::string(member);
        const nrbf::Object* list = Target(Member(save, member, path), path);
        if (!list)
            return {};  // a null list reads as an empty one
        if (!IsGeneric(*list, "System.Collections.Generic.List`1", {type}))
            Fail(list->offset, path + " is " + Describe(*list) + ", not a list of " + type);
        const int32_t size = Int32(*list, "_size", path + "._size");
        const nrbf::Value& itemsValue = Member(*list, "_items", path + "._items");
        // An empty list may come without an array, but one with entries may not: Array then fails
        // on the null.
        if (size == 0 && itemsValue.IsNull())
            return {};
        const nrbf::Object& items = Array(itemsValue, path + "._items");
        // Rules out a negative size and one larger than the array before the loop uses it as a
        // bound.
        if (size < 0 || size > items.length)
            Fail(list->offset, path + "._size is " + std::to_string(size) + ", but the list has " +
                                   std::to_string(items.length) + " slots");
        std::vector<E> out;
        // Every element up to _size must be present, so the stored ones bound the allocation.
        out.reserve(std::min(static_cast<size_t>(size), items.elements.size()));
        int32_t unknown = 0;
        for (int32_t i = 0; i < size; ++i) {
            const std::string at = path + "[" + std::to_string(i) + "]";
            const nrbf::Value* e = items.Element(i);
            if (!e)
                Fail(items.offset, at + " is null");
            // Reset for each element, so one unknown entry does not cause the known ones after it
            // to be dropped. The order of those kept is unchanged.
            bool known = true;
            const E value = EnumValue<E>(*e, type, at, &known);
            if (known)
                out.push_back(value);
            else
                ++unknown;
        }
        if (unknown > 0)
            Dropped(path + ": dropped " + std::to_string(unknown) + " of " + std::to_string(size) +
                    " entries that name no known " + type);
        return out;
    }

    // Rebuilds the map from the pairs alone; Version, Comparer and HashSize are not looked at.
    // Every slot of the pairs array counts as an entry.
    std::map<Enums::ZorlinName, int32_t> Stars(const nrbf::Object& save) {
        const std::string path = "Save.Stars";
        const nrbf::Object* dict = Target(Member(save, "Stars", path), path);
        if (!dict)
            return {};
        if (!IsGeneric(*dict, "System.Collections.Generic.Dictionary`2",
                       {SaveCodec::kZorlinNameType, "System.Int32"}))
            Fail(dict->offset, path + " is " + Describe(*dict) + ", not a dictionary of " +
                                   SaveCodec::kZorlinNameType + " to System.Int32");
        std::map<Enums::ZorlinName, int32_t> out;
        const nrbf::Value* pairsValue = dict->Member("KeyValuePairs");
        if (!pairsValue || pairsValue->IsNull())
            return out;  // an empty dictionary may leave its pairs out
        const nrbf::Object& pairs = Array(*pairsValue, path + ".KeyValuePairs");
        int64_t unknown = 0;
        for (int64_t i = 0; i < pairs.length; ++i) {
            const std::string at = path + "[" + std::to_string(i) + "]";
            const nrbf::Value* e = pairs.Element(i);
            if (!e)
                Fail(pairs.offset, at + " is null");
            const nrbf::Object* pair = Target(*e, at);
            if (!IsGeneric(*pair, "System.Collections.Generic.KeyValuePair`2",
                           {SaveCodec::kZorlinNameType, "System.Int32"}))
                Fail(pair->offset, at + " is " + Describe(*pair) + ", not a key/value pair");
            bool known = true;
            const auto key = EnumValue<Enums::ZorlinName>(
                Member(*pair, "key", at + ".key"), SaveCodec::kZorlinNameType, at + ".key", &known);
            // Read before the unknown key is skipped, so a malformed value is an error even when
            // its entry would be dropped.
            const int32_t value = Int32(*pair, "value", at + ".value");
            if (!known) {
                ++unknown;
                continue;
            }
            // A second entry for the same character fails instead of silently replacing or losing
            // a star count. Unknown keys never get this far, so repeats among them are only
            // counted.
            if (!out.emplace(key, value).second)
                Fail(pair->offset, path + " holds " + ToString(key) + " twice");
        }
        if (unknown > 0)
            Dropped(path + ": dropped " + std::to_string(unknown) +
                    " entries for characters this version does not know");
        return out;
    }

    const nrbf::Graph& g_;
    std::vector<std::string>* dropped_;
};

}  // namespace

// The temporary Layout lives until the end of this statement, and the caller's Save outlives it,
// so the pointers in its queue stay valid.
std::vector<uint8_t> SaveCodec::Encode(const Save& save) {
    return Layout(save).Run();
}

// On success the error string is left untouched, so the result, not the text, tells whether
// decoding worked. Lines may already be in the dropped list when a later member fails.
std::optional<Save> SaveCodec::Decode(std::span<const uint8_t> bytes, std::string* error,
                                      std::vector<std::string>* dropped) {
    try {
        // Input of exactly the limit still passes. The check comes first so that no parsing work
        // or allocation is spent on oversized input.
        if (bytes.size() > kMaxBytes)
            throw NrbfError(kMaxBytes, "the file is " + std::to_string(bytes.size()) +
                                           " bytes long, far more than any save");
        // Held in a local because Binder only refers to it.
        const nrbf::Graph graph = nrbf::NrbfReader::Read(bytes);
        return Binder(graph, dropped).Run();
    } catch (const NrbfError& e) {
        if (error)
            *error = e.Describe();
        return std::nullopt;
    }
}

}  // namespace game

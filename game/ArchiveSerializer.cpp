/*
 * Turns an archive into the bytes of its file and back. The layout is magic, version, identity,
 * play time, a flag with the inventory if there is one, the two record maps, and a checksum at the
 * end. Both directions go through the same serialize functions, so they can't disagree on field
 * order; writing uses cereal's own binary archive, reading a bounded one that throws instead of
 * running past the end. Records are stored as JSON text and parsed only after everything else has
 * been accepted.
 */
#include "game/ArchiveSerializer.h"

#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <sstream>

#include <cereal/archives/binary.hpp>
#include <cereal/types/array.hpp>
#include <cereal/types/map.hpp>
#include <cereal/types/string.hpp>
#include <cereal/types/vector.hpp>

namespace saves {

// cereal's binary reader over a byte range that refuses every length larger than what is left.
class BoundedInputArchive : public cereal::InputArchive<BoundedInputArchive, cereal::AllowEmptyClassElision> {
public:
    // Only the pointer is kept, so the bytes must outlive the reader.
    BoundedInputArchive(const char* data, size_t size)
        : cereal::InputArchive<BoundedInputArchive, cereal::AllowEmptyClassElision>(this),
          data_(data),
          size_(size) {}

    // Numbers, flags, counts and raw blocks all pass through here, so this one test guards them.
    // Four bytes wanted with one left gives "the data ends 3 bytes early".
    void loadBinary(void* out, size_t n) {
        if (n == 0) return;  // an empty container's data may be null
        if (n > remaining())
            throw cereal::Exception("the data ends " + std::to_string(n - remaining()) + " bytes early");
        std::memcpy(out, data_ + offset_, n);
        offset_ += n;
    }
    // offset_ never passes size_, so the subtraction can't wrap.
    size_t remaining() const { return size_ - offset_; }

private:
    const char* data_;
    size_t size_;
    size_t offset_ = 0;
};

// Numbers are copied in the machine's own byte order. bool is left out because it has its own
// overload below.
template <class T>
std::enable_if_t<std::is_arithmetic_v<T> && !std::is_same_v<T, bool>> CEREAL_LOAD_FUNCTION_NAME(
    BoundedInputArchive& ar, T& t) {
    ar.loadBinary(std::addressof(t), sizeof(t));
}
// A byte other than 0 or 1 is no bool.
inline void CEREAL_LOAD_FUNCTION_NAME(BoundedInputArchive& ar, bool& b) {
    // Read into a byte first: a bool holding anything but 0 or 1 would be undefined behaviour.
    uint8_t byte = 0;
    ar.loadBinary(&byte, 1);
    if (byte > 1) throw cereal::Exception("a flag holds " + std::to_string(byte));
    b = byte == 1;
}
// The name is not in the file; just the value is read.
template <class T>
void CEREAL_SERIALIZE_FUNCTION_NAME(BoundedInputArchive& ar, cereal::NameValuePair<T>& t) {
    ar(t.value);
}
// Every element takes at least one byte, so a count above what is left is a lie: refuse it before
// the container allocates for it.
template <class T>
void CEREAL_SERIALIZE_FUNCTION_NAME(BoundedInputArchive& ar, cereal::SizeTag<T>& t) {
    ar(t.size);
    if (static_cast<uint64_t>(t.size) > ar.remaining())
        throw cereal::Exception("a length of " + std::to_string(static_cast<uint64_t>(t.size)) +
                                " with only " + std::to_string(ar.remaining()) + " bytes left");
}
// The size counts bytes, not elements. cereal reads strings and vectors of numbers this way.
template <class T>
void CEREAL_LOAD_FUNCTION_NAME(BoundedInputArchive& ar, cereal::BinaryData<T>& bd) {
    ar.loadBinary(bd.data, static_cast<size_t>(bd.size));
}

}  // namespace saves

CEREAL_REGISTER_ARCHIVE(saves::BoundedInputArchive)

// The archive's types. Field order is the file layout.
template <class A>
void serialize(A& ar, DateTime& d) {
    ar(d.Year, d.Month, d.Day, d.Hour, d.Minute, d.Second);
}
template <class A>
void serialize(A& ar, InventoryItem& i) {
    ar(i.Id, i.Amout, i.Level, i.GetDate, i._Guid);
}
template <class A>
void serialize(A& ar, Weapon& w) {
    ar(w._Guid, w.EquipId, w.IsEquip, w.Level, w.EquipIndex1, w.EquipIndex2, w.GetDate);
}
// Armor and Accessories share this layout, so a change here alters both in the file.
template <class A>
void SerializeWorn(A& ar, WornItem& w) {
    ar(w._Guid, w.EquipId, w.IsEquip, w.Level, w.EquipType, w.EquipIndex1, w.GetDate, w.Currproperty_interval,
       w.isMagicCaster, w.isDaoShuCaster);
}
template <class A>
void serialize(A& ar, Armor& a) {
    SerializeWorn(ar, a);
}
template <class A>
void serialize(A& ar, Accessories& a) {
    SerializeWorn(ar, a);
}
template <class A>
void serialize(A& ar, BagItem& b) {
    ar(b.ItemId, b.Amount, b.Level);
}
template <class A>
void serialize(A& ar, QuickItemSlot& q) {
    ar(q.quickItems, q.curIdx, q.unlock);
}
// Nothing in the file marks where a field begins. Adding, removing or moving one shifts all that
// follows, so files already written stop reading unless a new version tells them apart.
template <class A>
void serialize(A& ar, PlayerInventory& p) {
    ar(p.InventoryItems, p.WeaponInventory, p.ArmorInventory, p.AccessoriesInventory, p.NO_EQUIP_INDEX,
       p.weaponsInRightHandSlots, p.currentRightWeaponIndex, p.currentLeftWeaponIndex, p.armorItems,
       p.accessoriesItems, p._QuickItemSlot, p.Unlocked, p.AllSpellList, p.currSpellItemIdx);
}
template <class A>
void serialize(A& ar, ArchiveDefine& d) {
    ar(d.ArchivePoint, d.fileName, d.PlayerName, d.PlayerLevel);
}

namespace {

constexpr uint32_t Magic = 0x56534847;  // "GHSV"
// Version 1 had no checksum; version 2 ends with the CRC-32 of every byte before it.
constexpr uint32_t UncheckedVersion = 1;
constexpr uint32_t Version = 2;

using Records = std::map<std::string, nlohmann::json>;

std::map<std::string, std::string> ToText(const Records& records) {
    std::map<std::string, std::string> out;
    for (const auto& [id, value] : records) out.emplace(id, value.dump());
    return out;
}

// Stops at the first record that does not parse and puts the map's name and the id before the
// reason. `out` then still holds the records read before it.
bool FromText(const std::map<std::string, std::string>& text, Records& out, const char* name,
              std::string& error) {
    out.clear();
    for (const auto& [id, value] : text) {
        nlohmann::json json;
        if (!ArchiveSerializer::ParseRecord(value, json, error)) {
            error = std::string(name) + "[" + id + "]: " + error;
            return false;
        }
        out.emplace(id, std::move(json));
    }
    return true;
}

uint32_t Crc32(const char* data, size_t size) {
    uLong crc = crc32(0L, Z_NULL, 0);
    while (size > 0) {
        // zlib takes the length as a uInt, which can be narrower than size_t, so the data goes in
        // pieces of at most 1 GiB with the checksum carried over.
        const uInt n = static_cast<uInt>(std::min<size_t>(size, 1u << 30));
        crc = crc32(crc, reinterpret_cast<const Bytef*>(data), n);
        data += n;
        size -= n;
    }
    return static_cast<uint32_t>(crc);
}

// The lowest byte comes first, whatever the machine: 01 02 00 00 gives 513. Without the cast a
// byte such as FF could extend its sign over the higher bits.
uint32_t LoadU32(const char* at) {
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(at[i]);
    return v;
}

void StoreU32(char* at, uint32_t v) {
    for (int i = 0; i < 4; ++i) at[i] = static_cast<char>((v >> (8 * i)) & 0xFF);
}

}  // namespace

// Reading a file and outside callers use this same parser, so both accept the same records.
bool ArchiveSerializer::ParseRecord(const std::string& text, nlohmann::json& out, std::string& error) {
    return SaveParms::ParseText(text, out, error);
}

// The sum covers everything but the last ChecksumSize bytes and is written over those, so the room
// for it must already be there. Shorter data is left as it is.
void ArchiveSerializer::Seal(std::string& bytes) {
    if (bytes.size() < ChecksumSize) return;
    StoreU32(bytes.data() + bytes.size() - ChecksumSize, Crc32(bytes.data(), bytes.size() - ChecksumSize));
}

std::string ArchiveSerializer::Write(const Archive& archive) {
    std::ostringstream stream(std::ios::binary);
    {
        cereal::BinaryOutputArchive ar(stream);
        ArchiveDefine define = archive.Define;
        ar(Magic, Version, define, archive.PlayTime);
        bool hasInventory = archive._PlayerInventory != nullptr;
        // The flag tells Read whether an inventory follows; a new archive may have none.
        ar(hasInventory);
        if (hasInventory) {
            PlayerInventory inventory = *archive._PlayerInventory;
            ar(inventory);
        }
        ar(ToText(archive._unChangeOnRelivPlayerValue), ToText(archive._ChangeRelivePlayerValue));
    }
    std::string bytes = stream.str();
    // Makes the room that Seal fills.
    bytes.append(ChecksumSize, '\0');
    Seal(bytes);
    return bytes;
}

// On failure `out` may be partly filled, so the caller should drop it, as CheckArchive does.
bool ArchiveSerializer::Read(const std::string& bytes, Archive& out, std::string& error, bool* unchecked) {
    if (bytes.size() > MaxFileSize) {
        error = "the file is " + std::to_string(bytes.size()) + " bytes, more than an archive can be";
        return false;
    }
    // Cleared before anything can fail in the data, so it is true only once version 1 has been
    // seen.
    if (unchecked) *unchecked = false;
    std::map<std::string, std::string> keep, change;
    try {
        // This first reader takes only the magic and the version, since the version decides where
        // the body ends.
        saves::BoundedInputArchive header(bytes.data(), bytes.size());
        uint32_t magic = 0, version = 0;
        header(magic);
        if (magic != Magic) {
            error = "not an archive file";
            return false;
        }
        header(version);
        size_t body = bytes.size();
        if (version == Version) {
            // In a shorter file the checksum would overlap the magic and version.
            if (bytes.size() < 2 * sizeof(uint32_t) + ChecksumSize) {
                error = "the data ends before its checksum";
                return false;
            }
            body -= ChecksumSize;
            const uint32_t stored = LoadU32(bytes.data() + body);
            const uint32_t actual = Crc32(bytes.data(), body);
            // Compared before the body is parsed, so damage is reported as such and not as some
            // odd length or flag further on.
            if (stored != actual) {
                error = "the checksum does not match (the file is damaged)";
                return false;
            }
        } else if (version == UncheckedVersion) {
            // Written before archives carried a checksum: read as it stands, saved back with one.
            if (unchecked) *unchecked = true;
        } else {
            error = "archive version " + std::to_string(version) + " is not known";
            return false;
        }
        saves::BoundedInputArchive ar(bytes.data(), body);
        // Read again only to step past them; this reader ends at `body` and so can't take the
        // checksum for data.
        ar(magic, version);
        ar(out.Define, out.PlayTime);
        bool hasInventory = false;
        ar(hasInventory);
        // Otherwise an `out` that already had an inventory would keep it when the file has none.
        out._PlayerInventory.reset();
        if (hasInventory) {
            auto inventory = std::make_shared<PlayerInventory>();
            ar(*inventory);
            out._PlayerInventory = inventory;
        }
        ar(keep, change);
        // Leftover bytes mean the file does not match the layout, even if every field could be
        // read.
        if (ar.remaining() != 0) {
            error = std::to_string(ar.remaining()) + " bytes follow the archive";
            return false;
        }
    } catch (const std::exception& e) {
        // cereal and the bounded reader report bad data by throwing; here it becomes an ordinary
        // refusal.
        error = e.what();
        return false;
    }
    // isfinite is needed for NaN, which is not less than 0 and would pass the second test.
    if (!std::isfinite(out.PlayTime) || out.PlayTime < 0) {
        error = "the play time is " + std::to_string(out.PlayTime);
        return false;
    }
    // Bytes that read well can still form an inventory that contradicts itself, so it is checked
    // as a whole.
    if (out._PlayerInventory) {
        std::string wrong = out._PlayerInventory->CheckConsistency();
        if (!wrong.empty()) {
            error = "the inventory's " + wrong;
            return false;
        }
    }
    // The second map is not parsed if the first fails, so `error` keeps the first reason.
    return FromText(keep, out._unChangeOnRelivPlayerValue, "_unChangeOnRelivPlayerValue", error) &&
           FromText(change, out._ChangeRelivePlayerValue, "_ChangeRelivePlayerValue", error);
}

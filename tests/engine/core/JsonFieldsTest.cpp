/*
 * Tests reading and writing of JSON through a type's Fields method, where the visitor passed in
 * decides the direction. Read runs the reader in the order it needs: set strictness, visit the
 * fields, call Finish, then take the errors. Record mixes plain, nested, list, map and enumeration
 * fields, and its defaults let a test tell an untouched field from one that was read.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <array>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/JsonFields.h"

using namespace engine;

namespace {

// Used both as a single field and as a list element, which gives error paths such as "inner.level"
// and "list[1].levle".
struct Inner {
    int level = 1;
    std::vector<float> weights;
    void Fields(FieldVisitor& v) {
        v("level", level);
        v("weights", weights);
    }
};

enum class Kind { A = 0, B = 1, C = 2 };
// Fits an enumeration without gaps: from A to C the values 0, 1 and 2 pass, while -1 and 3 are
// refused.
constexpr std::pair<Kind, Kind> EnumRange(Kind) {
    return {Kind::A, Kind::C};
}
enum class Gapped { One = 1, Four = 4 };
// Lists the values one by one because of the gap. A range from 1 to 4 would accept 2, which
// belongs to no enumerator.
constexpr std::array<Gapped, 2> EnumValues(Gapped) {
    return {Gapped::One, Gapped::Four};
}

struct Record {
    int id = 7;
    float speed = 1.5f;
    bool on = false;
    std::string label = "x";
    Vector3 at{1, 2, 3};
    Kind kind = Kind::A;
    Gapped gapped = Gapped::One;
    Inner inner;
    std::vector<Inner> list;
    std::map<std::string, int> table;
    void Fields(FieldVisitor& v) {
        v("id", id);
        v("speed", speed);
        v("on", on);
        v("label", label);
        v("at", at);
        v("kind", kind);
        v("gapped", gapped);
        v("inner", inner);
        v("list", list);
        v("table", table);
    }
};

// Replaces the contents of errors on each call. Fields that are absent or refused keep Record's
// defaults in the result.
Record Read(const std::string& text, std::vector<std::string>& errors, bool strict = true) {
    Record r;
    Json json = Json::parse(text);
    JsonFieldReader reader(json, "file.json");
    reader.strict = strict;
    r.Fields(reader);
    // A key can be called unknown only after the fields have asked for theirs, so Finish follows
    // the visit and comes before the errors are copied.
    reader.Finish();
    errors = reader.errors;
    return r;
}

TEST(JsonFieldsTest, WriteThenReadGivesTheSameRecord) {
    Record a;
    a.id = 42;
    // JSON has no number for infinity, so writer and reader have to agree on a way to carry it.
    a.speed = std::numeric_limits<float>::infinity();
    a.on = true;
    a.label = "不存在";
    a.at = {-1, 0.25f, 9};
    a.kind = Kind::C;
    a.inner.weights = {0.5f, 2};
    a.list = {Inner{3, {1}}, Inner{4, {}}};
    a.table = {{"b", 2}, {"a", 1}};
    JsonFieldWriter writer;
    a.Fields(writer);
    std::vector<std::string> errors;
    // Dumping to text and parsing it again tests the written form, not just the values in memory.
    Record b = Read(writer.result().dump(), errors);
    // The streamed message is evaluated only on failure, so front() is not called on an empty
    // list.
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_EQ(b.id, 42);
    EXPECT_TRUE(std::isinf(b.speed));
    EXPECT_TRUE(b.on);
    EXPECT_EQ(b.label, "不存在");
    EXPECT_FLOAT_EQ(b.at.y, 0.25f);
    EXPECT_EQ(b.kind, Kind::C);
    EXPECT_EQ(b.inner.weights, (std::vector<float>{0.5f, 2}));
    ASSERT_EQ(b.list.size(), 2u);
    EXPECT_EQ(b.list[1].level, 4);
    EXPECT_EQ(b.table, a.table);
}

TEST(JsonFieldsTest, FaultsNameTheFileAndTheFieldAndLeaveTheValue) {
    // An integer may be written with a fraction part if it is whole and in range: -2147483648.0
    // passes, 2.5 is not an integer, and 1e39 is beyond int.
    struct Case {
        std::string json;
        std::string error;  // empty: no error
    } cases[] = {
        {R"({"id": "seven"})", "file.json: field 'id': expected an integer"},
        {R"({"id": 2.5})", "file.json: field 'id': expected an integer"},
        {R"({"at": [1, 2]})", "file.json: field 'at': expected an array of 3 numbers"},
        {R"({"inner": {"level": true}})", "file.json: field 'inner.level': expected an integer"},
        {R"({"list": [{"level": 1}, {"levle": 2}]})", "file.json: field 'list[1].levle': unknown field"},
        {R"({"speeed": 1})", "file.json: field 'speeed': unknown field"},
        {R"({"inner": []})", "file.json: field 'inner': expected an object"},
        {R"({"id": 3})", ""},
        // Beyond int: refused, not converted.
        {R"({"id": 1e39})", "file.json: field 'id': expected an integer from -2147483648 to 2147483647"},
        {R"({"id": -3e9})", "file.json: field 'id': expected an integer from -2147483648 to 2147483647"},
        {R"({"id": 99999999999})",
         "file.json: field 'id': expected an integer from -2147483648 to 2147483647"},
        {R"({"id": 18446744073709551615})",
         "file.json: field 'id': expected an integer from -2147483648 to 2147483647"},
        {R"({"id": 2147483647})", ""},
        // An enumeration takes only the values it declares.
        {R"({"kind": 3})", "file.json: field 'kind': value 3 is not one of the enumeration's"},
        {R"({"kind": -1})", "file.json: field 'kind': value -1 is not one of the enumeration's"},
        {R"({"kind": 2})", ""},
        {R"({"gapped": 2})", "file.json: field 'gapped': value 2 is not one of the enumeration's"},
        {R"({"gapped": 4})", ""},
        {R"({"id": -2147483648.0})", ""},
    };
    for (auto& c : cases) {
        std::vector<std::string> errors;
        Record r = Read(c.json, errors);
        if (c.error.empty()) {
            EXPECT_TRUE(errors.empty()) << c.json;
            continue;
        }
        // Each fault must be reported exactly once. ASSERT ends the test otherwise, so errors[0]
        // is not read from an empty list.
        ASSERT_EQ(errors.size(), 1u) << c.json;
        EXPECT_EQ(errors[0], c.error);
    }
    // A wrong value leaves the field as it was.
    std::vector<std::string> errors;
    // 7 is the default id, left standing because the string was refused.
    EXPECT_EQ(Read(R"({"id": "seven"})", errors).id, 7);
    EXPECT_EQ(Read(R"({"kind": 42})", errors).kind, Kind::A);
}

TEST(JsonFieldsTest, LenientReaderIgnoresUnknownKeysAndAbsentFieldsKeepTheirValues) {
    std::vector<std::string> errors;
    // Passing false turns strict off; a strict reader would report "extra". The whole number 3 is
    // accepted for a float field.
    Record r = Read(R"({"extra": 1, "speed": 3})", errors, false);
    EXPECT_TRUE(errors.empty());
    EXPECT_FLOAT_EQ(r.speed, 3);
    EXPECT_EQ(r.label, "x");
}

}  // namespace

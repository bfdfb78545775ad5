#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/JsonFields.h"

using namespace engine;

namespace {

struct Inner {
    int level = 1;
    std::vector<float> weights;
    void Fields(FieldVisitor& v) {
        v("level", level);
        v("weights", weights);
    }
};

enum class Kind { A = 0, B = 1, C = 2 };

struct Record {
    int id = 7;
    float speed = 1.5f;
    bool on = false;
    std::string label = "x";
    Vector3 at{1, 2, 3};
    Kind kind = Kind::A;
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
        v("inner", inner);
        v("list", list);
        v("table", table);
    }
};

Record Read(const std::string& text, std::vector<std::string>& errors, bool strict = true) {
    Record r;
    Json json = Json::parse(text);
    JsonFieldReader reader(json, "file.json");
    reader.strict = strict;
    r.Fields(reader);
    reader.Finish();
    errors = reader.errors;
    return r;
}

TEST(JsonFieldsTest, WriteThenReadGivesTheSameRecord) {
    Record a;
    a.id = 42;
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
    Record b = Read(writer.result().dump(), errors);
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
        {R"({"id": -2147483648.0})", ""},
    };
    for (auto& c : cases) {
        std::vector<std::string> errors;
        Record r = Read(c.json, errors);
        if (c.error.empty()) {
            EXPECT_TRUE(errors.empty()) << c.json;
            continue;
        }
        ASSERT_EQ(errors.size(), 1u) << c.json;
        EXPECT_EQ(errors[0], c.error);
    }
    // A wrong value leaves the field as it was.
    std::vector<std::string> errors;
    EXPECT_EQ(Read(R"({"id": "seven"})", errors).id, 7);
}

TEST(JsonFieldsTest, LenientReaderIgnoresUnknownKeysAndAbsentFieldsKeepTheirValues) {
    std::vector<std::string> errors;
    Record r = Read(R"({"extra": 1, "speed": 3})", errors, false);
    EXPECT_TRUE(errors.empty());
    EXPECT_FLOAT_EQ(r.speed, 3);
    EXPECT_EQ(r.label, "x");
}

}  // namespace

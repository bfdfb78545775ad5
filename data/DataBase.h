#pragma once

namespace GrimholdTest {
class OdinAllConfigOverview;
}

// The interface of every definition store: filled once from the overview, then looked up by id.
class DataBase {
public:
    virtual ~DataBase() = default;
    virtual bool isInit() const = 0;
    virtual void set_isInit(bool value) = 0;
    virtual void Init(const GrimholdTest::OdinAllConfigOverview& data) = 0;
    virtual void Clear() = 0;
};

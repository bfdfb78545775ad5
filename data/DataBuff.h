/*
 * Declares the buff store, which DataManager fills through Init and empties through Reset, with
 * lookups in between.
 */
#pragma once
#include <map>
#include <memory>

#include "data/DataBase.h"
#include "data/OdinDataBuff.h"
#include "foundation/Singleton.h"

// Buff definitions by id.
class DataBuff : public DataBase, public Singleton<DataBuff> {
public:
    std::map<int, std::shared_ptr<GrimholdTest::OdinDataBuff>> AllBuffConfigDic;

    bool isInit() const override { return isInit_; }
    void set_isInit(bool value) override { isInit_ = value; }
    void Init(const GrimholdTest::OdinAllConfigOverview& data) override;
    void Clear() override {}

    std::shared_ptr<GrimholdTest::OdinDataBuff> GetBuffByID(int id) const;

    // Clear does nothing in this store, so emptying it has to go through Reset.
    void Reset() { AllBuffConfigDic.clear(); }

private:
    bool isInit_ = false;
};

#pragma once
#include <map>
#include <memory>

#include "data/DataBase.h"
#include "data/OdinDataItem.h"
#include "foundation/Singleton.h"

// Every item definition by id: common items, weapons, armour and accessories share one id space.
class DataItem : public DataBase, public Singleton<DataItem> {
public:
    std::map<int, std::shared_ptr<GrimholdTest::OdinDataItem>> AllItemConfigDic;

    bool isInit() const override { return isInit_; }
    void set_isInit(bool value) override { isInit_ = value; }
    void Init(const GrimholdTest::OdinAllConfigOverview& data) override;
    void Clear() override {}

    std::shared_ptr<GrimholdTest::OdinDataItem> GetItemByID(int id) const;
    bool ContainsKey(int id) const { return AllItemConfigDic.count(id) != 0; }

    void Reset() { AllItemConfigDic.clear(); }

private:
    bool isInit_ = false;
};

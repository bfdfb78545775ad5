// Host messages: a channel message and a native-advert record are either read whole within their
// limits or refused with a reason, and a record that reads can be logged back.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "host/ChannelObj.h"
#include "host/VobNaviteAdData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);

    MyAd::ChannelObj channel;
    channel.mail = "kept";
    std::string error;
    if (!MyAd::ChannelObj::FromJson(text, channel, error)) {
        if (error.empty() || channel.mail != "kept") std::abort();
    }

    MyAd::VobNaviteAdData record;
    record.code = -1;
    error.clear();
    if (MyAd::VobNaviteAdData::FromJson(text, record, error)) {
        if (record.adList.size() > MyAd::VobNaviteAdData::kMaxAdverts) std::abort();
        for (const MyAd::VobNaviteAdItem& item : record.adList)
            if (item.imgUrlList.size() > MyAd::VobNaviteAdData::kMaxUrls) std::abort();
        (void)MyAd::VobNaviteAdData::ConfigText(record.config);
        (void)MyAd::VobNaviteAdData::IconText(record.icon);
    } else if (error.empty() || record.code != -1) {
        std::abort();
    }
    return 0;
}

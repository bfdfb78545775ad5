#include "character/RangeDetection.h"

void RangeDetection::DMSwitch(const std::string& key, bool detectionSign) {
    if (detectionSign)
        on_.insert(key);
    else
        on_.erase(key);
}

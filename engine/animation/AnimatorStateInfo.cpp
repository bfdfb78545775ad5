/*
 * Answers name and tag queries by hashing the given text and comparing numbers; a snapshot whose
 * name and path hashes are both 0 matches nothing.
 */
#include "engine/animation/AnimatorStateInfo.h"

#include "engine/animation/AnimatorEnums.h"

namespace engine {

bool AnimatorStateInfo::IsName(const std::string& stateName) const {
    if (nameHash == 0 && fullPathHash == 0) return false;
    int h = AnimatorHash(stateName);
    return h == nameHash || h == fullPathHash;
}

bool AnimatorStateInfo::IsTag(const std::string& tag) const {
    if (nameHash == 0 && fullPathHash == 0) return false;
    return AnimatorHash(tag) == tagHash;
}

}  // namespace engine

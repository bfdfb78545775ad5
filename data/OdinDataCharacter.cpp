#include "data/OdinDataCharacter.h"

namespace GrimholdTest {

void OdinDataCharacter::Fields(engine::FieldVisitor& v) {
    engine::DataAsset::Fields(v);
    v("Prefab", Prefab);
    v("ID", ID);
    v("Name", Name);
    v("Surname", Surname);
    v("Age", Age);
    v("CharacterFaction", CharacterFaction);
    v("IsHuge", IsHuge);
    v("Prop", Prop);
}

}  // namespace GrimholdTest

/*
 * Gathers the ground's components once, when the step is created, and settles the surface name
 * from the FootStepHelp setting. On a terrain the name is only provisional, since
 * FootStep::TerrainStep overwrites it later.
 */
#include "character/FootStepObject.h"

#include "character/FootStepHelp.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/render/Terrain.h"

FootStepObject::FootStepObject(engine::Transform* foot, engine::Collider* groundCollider)
    : origin(foot), ground(groundCollider) {
    // Without a collider the step keeps its origin and its default values, and its name stays
    // empty.
    if (!groundCollider) return;
    terrain = groundCollider->GetComponent<engine::Terrain>();
    renderer = groundCollider->GetComponent<engine::Renderer>();
    setpHelp = groundCollider->GetComponent<FootStepHelp>();
    spawnSoundEffect = spawnStepMarkEffect = spawnParticleEffect = true;
    volume = 1;
    engine::Renderer* r = renderer.get();
    FootStepHelp* help = setpHelp.get();
    // An index below 1 means no name in every mode, so even GameObjectName needs an index of at
    // least 1 and a renderer with a material.
    if (!r || !r->material() || !help || help->material_ID() < 1) return;
    // An index past the renderer's list names nothing.
    const engine::Material* m = r->GetMaterial(help->material_ID());
    switch (help->stepHandleType) {
        case FootStepHelp::StepHandleType::MaterialName:
            if (m) name = m->name;
            break;
        case FootStepHelp::StepHandleType::GameObjectName:
            // The object's name does not depend on m, so this mode works with an index past the
            // material list too.
            name = groundCollider->gameObject()->name();
            break;
        case FootStepHelp::StepHandleType::TextureName:
            if (m) name = m->mainTexture;
            break;
    }
}

void FootStepObject::Fields(engine::FieldVisitor& v) {
    v("name", name);
    v("origin", origin);
    v("ground", ground);
    v("terrain", terrain);
    v("setpHelp", setpHelp);
    v("Position", Position);
    v("renderer", renderer);
    v("spawnSoundEffect", spawnSoundEffect);
    v("spawnStepMarkEffect", spawnStepMarkEffect);
    v("spawnParticleEffect", spawnParticleEffect);
    v("volume", volume);
}

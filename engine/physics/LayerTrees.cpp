/*
 * Keeps each object as one leaf in the tree of its layer, with the caller's leaf and layer
 * recording where, so both must be passed back unchanged.
 */
#include "engine/physics/LayerTrees.h"

#include <btBulletCollisionCommon.h>

namespace engine {

namespace {

// How far a volume reaches beyond its object's bounds once it has to be moved.
constexpr btScalar kLoose = 0.05f;

}  // namespace

void LayerTrees::Place(btCollisionObject* o, btDbvtNode*& leaf, int& layer) {
    const btBroadphaseProxy* proxy = o->getBroadphaseHandle();
    const int wanted = o->getUserIndex();
    // Without a broadphase proxy there are no bounds to store.
    if (!proxy || wanted < 0 || wanted > 31) {
        Remove(leaf, layer);
        return;
    }
    btDbvtVolume volume = btDbvtVolume::FromMM(proxy->m_aabbMin, proxy->m_aabbMax);
    if (leaf && layer == wanted) {
        // Bullet leaves the tree alone while the old volume still contains the new one.
        trees_[layer].update(leaf, volume, kLoose);
        return;
    }
    Remove(leaf, layer);
    layer = wanted;
    leaf = trees_[layer].insert(volume, o);
    used_ |= 1 << layer;
}

void LayerTrees::Remove(btDbvtNode*& leaf, int& layer) {
    if (leaf) {
        trees_[layer].remove(leaf);
        if (!trees_[layer].m_root) used_ &= ~(1 << layer);
    }
    leaf = nullptr;
    layer = -1;
}

}  // namespace engine

#pragma once
#include <array>
#include <vector>

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

class btCollisionObject;

namespace engine {

// A bounding-volume tree per layer over the collision objects, beside Bullet's broadphase: a query
// on a few layers searches only their trees instead of every object near it. The volumes are the
// broadphase bounds of the objects, kept a little loose so that small moves cost nothing.
// Internal to the physics layer.
class LayerTrees {
public:
    // Puts the object into the tree of its layer (its user index) with its broadphase bounds, or
    // brings its place there up to date; `leaf` and `layer` are its record of where it is.
    void Place(btCollisionObject* o, btDbvtNode*& leaf, int& layer);
    void Remove(btDbvtNode*& leaf, int& layer);

    // Calls `visit(btCollisionObject*)` for every object on a layer of `layerMask` whose volume
    // meets the box.
    template <class Visit>
    void Query(int layerMask, const btVector3& min, const btVector3& max, Visit&& visit) const {
        const btDbvtVolume volume = btDbvtVolume::FromMM(min, max);
        for (int i = 0; i < 32; ++i) {
            if (!(layerMask & (1 << i)) || !trees_[i].m_root) continue;
            // Depth first on a kept stack: no allocation and no callback per node; it is grown
            // only when full, so the steps are plain stores.
            if (stack_.size() < 64) stack_.resize(64);
            size_t n = 0;
            stack_[n++] = trees_[i].m_root;
            while (n > 0) {
                const btDbvtNode* node = stack_[--n];
                if (!Intersect(node->volume, volume)) continue;
                if (node->isinternal()) {
                    if (n + 2 > stack_.size()) stack_.resize(stack_.size() * 2);
                    stack_[n++] = node->childs[0];
                    stack_[n++] = node->childs[1];
                } else {
                    visit(static_cast<btCollisionObject*>(node->data));
                }
            }
        }
    }

    // The layers that hold objects, as a mask.
    int UsedLayers() const { return used_; }

private:
    std::array<btDbvt, 32> trees_;
    int used_ = 0;
    mutable std::vector<const btDbvtNode*> stack_;
};

}  // namespace engine

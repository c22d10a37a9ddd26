/*
 * Loads the hero's template when enabled, then places the result and dresses its mount in a
 * callback. The handle is released on disable.
 */
#include "battle/hero/PlayerSpawner.h"

#include "engine/assets/ObjectTemplate.h"
#include "engine/render/world/SpriteRenderer.h"

namespace Ember {

void ReadValue(const DataNode& node, hourseStruct& horse) {
    ReadValue(node, horse._sprites);
}

void PlayerSpawner::ChangeHorseSkin(SceneObject& hero) const {
    hero.ForEachInChildren<SpriteRenderer>([this](SpriteRenderer& part) {
        for (const Sprite* sprite : horse._sprites) {
            // Inactive parts keep their own sprite, as do parts whose name matches none in the
            // list.
            if (part.Owner().ActiveInHierarchy() && part.Owner().name == sprite->Name()) part.sprite = sprite;
        }
    });
}

void PlayerSpawner::OnEnable() {
    if (playerAsset.empty()) return;
    handle = Assets::InstantiateAsync(playerAsset);
    handle.OnCompleted(*this, [this, position = Owner().Position()] {
        SceneObject* hero = handle.Result() ? handle.Result()->Get() : nullptr;
        // Nothing is placed when the load yields no object.
        if (!hero) return;
        hero->SetPosition(position);
        ChangeHorseSkin(*hero);
    });
}

void PlayerSpawner::OnDisable() {
    handle.Release();
}

}  // namespace Ember

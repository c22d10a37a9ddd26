#pragma once

#include <string>

#include "core/data/Reward.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace Ember::Game::UINS {

/// The picture that bears the talent's name, or else its weapon's.
const Sprite* TalentSprite(const TalentData& talent);
/// The picture of a reward; null for none.
const Sprite* RewardSprite(const Reward& reward);
/// What it is called, without its amount.
std::string RewardName(const Reward& reward);

/// A reward in a slot, with its amount: `Make<RewardIcon>(140.f)`.
class RewardIcon : public View {
public:
    enum class State { Plain, Claimable, Claimed, Locked };

    explicit RewardIcon(float size = 160) : size(size) {}

    void Show(const Reward& reward);
    /// An amount of 0 is left out. `frame` is one of the slots' sprites.
    void Show(const Sprite* picture, long long amount, std::string_view frame = "ui/slot");
    /// Rays turn behind a claimable reward; a claimed one is dimmed under a tick.
    void SetState(State state);

    Node Layout() override;

    Handle<Image> frameImg;
    Handle<Image> iconImg;
    Handle<Label> numberTxt;

private:
    float size;
    Handle<SceneObject> light;
    Handle<SceneObject> pieceMark;
    Handle<SceneObject> claimedMark;
    Handle<SceneObject> lockMark;
};

}  // namespace Ember::Game::UINS

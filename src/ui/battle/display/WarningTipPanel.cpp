/*
 * Runs the banner through its clips: SetData starts Open, whose end calls WaringOpenEnd, which
 * starts the beat and a timed wait for Close.
 */
#include "ui/battle/display/WarningTipPanel.h"

#include "engine/audio/AudioManager.h"
#include "ui/common/Theme.h"

namespace Ember::Game::UINS {
namespace {

constexpr float holdSeconds = 2;
// The beat has a layer of its own, so Close can play without replacing it.
constexpr int beatLayer = 1;

}  // namespace

void WarningTipPanel::Open(ShowType type, bool isLast) {
    UIBase::Open(type, isLast);
    // A wait left from an earlier showing would otherwise close this one too soon.
    StopAllCoroutines();
    warningAnim->Play(Animator::none);
    warningAnim->Play(Animator::none, beatLayer);
}

// The value is ignored, so every warning type looks the same.
void WarningTipPanel::SetData(EnemySpawnerData::WarningType) {
    Announce("icons/warning", Theme::Palette::cream);
}

void WarningTipPanel::SetData(EnemySpawnerData::SpecialType) {
    Announce("icons/coin_sack", Theme::Palette::gold);
}

void WarningTipPanel::Announce(std::string_view icon, Color color) {
    for (const Handle<Image>& image : warningImage) image->SetSprite(icon);
    WaringTxt->color = color;
    warningAnim->Play("Open");
    AudioManager::PlaySound("Warning");
}

void WarningTipPanel::WaringOpenEnd() {
    warningAnim->Play("ScaleChange", beatLayer);
    StartCoroutine(CloseAnim());
}

Routine WarningTipPanel::CloseAnim() {
    co_await WaitForSeconds(holdSeconds);
    warningAnim->Play("Close");
}

}  // namespace Ember::Game::UINS

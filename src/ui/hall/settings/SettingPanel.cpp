/*
 * Runs the settings panel, whose two pages, settings and languages, slide sideways in one window.
 * Awake wires the controls once, and Open fills them from the stored values each time. Sliders and
 * switches write their value the moment they change, while the save itself is written in Close. A
 * change of language reloads the strings and then rewrites the texts that this panel sets from
 * code.
 */
#include "ui/hall/settings/SettingPanel.h"

#include "core/events/EventManager.h"
#include "core/panels/UIExtention.h"
#include "core/publishing/AdAndPurchase.h"
#include "core/save/PlayerSettings.h"
#include "core/save/SaveManager.h"
#include "engine/base/TextUtil.h"
#include "engine/platform/Application.h"
#include "localization/Strings.h"
#include "progression/TemporaryValue.h"
#include "ui/battle/BattleUIManager.h"
#include "ui/common/Theme.h"
#include "ui/common/panels/GetRewardPanel.h"
#include "ui/hall/HallNavigation.h"

namespace Ember::Game::UINS {
namespace {

using namespace SaveNS;
using UIExtention::AddListenler;

// How far apart the two pages stand: one is at 0 while the other waits 830 to its left or right.
constexpr float pagePitch = 830;
constexpr float pageTurnSeconds = 0.3f;
constexpr float switchCaptionShift = 25;  ///< Away from the knob.

// `openPage` returns whether a page could be opened; if not, the player gets a tip instead of a
// button that seems dead.
void WireLink(Handle<Button> button, bool (*openPage)()) {
    AddListenler(button, [openPage] {
        if (!openPage()) ShowTip(Strings::Get("Settings_NoPage"));
    });
}

}  // namespace

void SettingPanel::Awake() {
    WireSettings();
    WireDebugRows();
    WireLink(commentBtn, AdAndPurchase::OpenTerms);
    WireLink(feedbackBtn, AdAndPurchase::OpenFeedback);
    AddListenler(
        closeBtn, [this] { Close(); }, ButtonSound::CancalClose);
    AddListenler(
        LanguageBtn, [this] { TurnPage(false, pageTurnSeconds); }, ButtonSound::Nono);
    AddListenler(
        languageReturnBtn, [this] { TurnPage(true, pageTurnSeconds); }, ButtonSound::Nono);
    // Button i belongs to languages[i], since LanguagePage binds the buttons in the order of that
    // table. The index is captured by value because the press comes long after the loop.
    for (size_t i = 0; i < settingLanguageItems.size(); ++i) {
        AddListenler(settingLanguageItems[i], [this, i] { ChooseLanguage(languages[i].code); });
    }
}

void SettingPanel::WireSettings() {
    musicSlider->onValueChanged.Connect(*this, PlayerSettings::SetMusicVolume);
    soundSlider->onValueChanged.Connect(*this, PlayerSettings::SetSoundVolume);
    // Takes a pointer to the flag's member, so one handler can flip any plain bool of the save and
    // then redraw the switches.
    const auto wireSwitch = [this](Handle<Button> toggle, bool SaveData::*setting) {
        AddListenler(toggle, [this, setting] {
            PlayerData().*setting = !(PlayerData().*setting);
            ShowSwitches();
        });
    };
    wireSwitch(JoyBtn, &SaveData::showJoyForce);
    wireSwitch(damagebtn, &SaveData::showDamage);
    // Performance goes through PlayerSettings rather than a bare flip of the flag.
    AddListenler(africaPerformacebtn, [this] { OnAfricaPerformanceBtn(); });
}

void SettingPanel::WireDebugRows() {
    cameraSlider->onValueChanged.Connect(*this, [](float value) { TemporaryValue::GmCameraDis = value; });
    monsterNumberInput->onValueChanged.Connect(*this, [](const std::string& text) {
        // Text that is not a number, such as an emptied field, leaves the last count in force.
        if (const auto count = TextUtil::Parse<int>(text)) TemporaryValue::GmMaxMonsterCount = *count;
    });
}

void SettingPanel::Open(ShowType, bool isLast) {
    UIBase::Open(ShowType::PopUpMask, isLast);
    // Set without notice, so that filling the sliders does not run the handlers that store their
    // values.
    musicSlider->SetValueWithoutNotify(PlayerSettings::MusicVolume());
    soundSlider->SetValueWithoutNotify(PlayerSettings::SoundVolume());
    cameraSlider->SetValueWithoutNotify(TemporaryValue::GmCameraDis);
    monsterNumberInput->SetText(std::to_string(TemporaryValue::GmMaxMonsterCount));
    SetText();
    // No time for the turn: the panel may have been closed on the language page and must open on
    // the settings.
    TurnPage(true, 0);
    languageScr->SetPosition(0);
}

void SettingPanel::Close() {
    UIBase::Close();
    // The same panel serves both scenes, so the registry it stands in decides where closing leads.
    Owner().GetInParents<PanelRegistry>()->IsStartScene ? ReturnToHall() : BattleUIManager::instance->OnPauseBtn();
    SaveManager::Instance().SaveData();
}

void SettingPanel::SetText() {
    versionTxt->SetText(Strings::Get("UI_Version", Application::Version()));
    for (size_t i = 0; i < settingLanguageItems.size(); ++i) {
        const bool isCurrent = languages[i].code == SaveManager::GetLanguage();
        settingLanguageItems[i]->targetImage->SetSprite(isCurrent ? Theme::Face::teal : Theme::Face::plum);
        // languageTxt has to be set before the line below the loop, which reads the name back from
        // it.
        if (isCurrent) languageTxt->SetText(Strings::Get(languages[i].nameKey));
    }
    localLanguage->SetText(Strings::Get("UI_LocalLan", languageTxt->GetText()));
    ShowSwitches();
}

void SettingPanel::ShowSwitches() {
    const SaveData& save = PlayerData();
    Theme::ShowSwitched(JoyBtn, save.showJoyForce);
    Theme::ShowSwitched(damagebtn, save.showDamage);
    Theme::ShowSwitched(africaPerformacebtn, save.highPerformace);
    JoyBtnTxt->SetText(Strings::Get(save.showJoyForce ? "UI_Open" : "UI_Close"));
    // The caption sits 25 to the left when the switch is on and 25 to the right when it is off.
    JoyBtnTxt->Owner().localPosition.x = save.showJoyForce ? -switchCaptionShift : switchCaptionShift;
}

void SettingPanel::OnAfricaPerformanceBtn() {
    PlayerSettings::SetHighPerformance(!PlayerData().highPerformace);
    ShowSwitches();
}

void SettingPanel::TurnPage(bool toSettings, float seconds) {
    // To the settings the pages go to 0 and 830, to the languages to -830 and 0. The tween is
    // unscaled, so a changed game speed does not affect it.
    const float x = toSettings ? 0 : -pagePitch;
    Tween::MoveX(setObj, x, seconds)
        .With(Tween::MoveX(changeLanguageObj, x + pagePitch, seconds))
        .Unscaled()
        .Play(*this);
}

void SettingPanel::ChooseLanguage(std::string_view code) {
    // The language is stored and its strings loaded before anything is redrawn: SetText marks the
    // current language by the stored code and takes its texts from the loaded strings.
    SaveManager::SetLanguage(code);
    Strings::Load(Strings::localizationPath, code);
    EventManager::Notice(EventType::RefreshLogo);
    SetText();
    UIHelper::RequestGiftPacks();
}

}  // namespace Ember::Game::UINS

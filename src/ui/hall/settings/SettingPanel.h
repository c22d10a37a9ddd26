#pragma once

#include <string_view>

#include "core/panels/UIBase.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"

namespace Ember::Game::UINS {

/// The player's settings, in the hall and in a paused battle. They take effect at once and are saved as it closes,
/// which leads back to the home screen or the pause panel. This edition hides several of its rows.
class SettingPanel : public UIBase {
public:
    void Open(ShowType type, bool isLast) override;
    void Close() override;
    void SetText() override;

    Node Layout() override;

protected:
    void Awake() override;

private:
    struct Language {
        std::string_view code;
        const char* nameKey;
    };
    static constexpr Language languages[]{
        {"en", "UI_LanEnglish"}, {"zh", "UI_LanZh"}, {"cn", "UI_LanCh"}, {"jap", "UI_LanJap"}, {"kor", "UI_LanKor"}};

    void WireSettings();
    void WireDebugRows();
    void ShowSwitches();
    void OnAfricaPerformanceBtn();
    void TurnPage(bool toSettings, float seconds);
    void ChooseLanguage(std::string_view code);

    Node SettingsPage();
    Node LanguagePage();

    Handle<SceneObject> setObj;
    Handle<Slider> musicSlider, soundSlider;
    Handle<Button> JoyBtn;
    Handle<Label> JoyBtnTxt;
    Handle<SceneObject> damageObj, africaPerformaceObj, LanguageObj, GMObj;
    Handle<Button> damagebtn, africaPerformacebtn, LanguageBtn;
    Handle<Label> languageTxt;
    Handle<Slider> cameraSlider;
    Handle<InputField> monsterNumberInput;
    Handle<Button> feedbackBtn, commentBtn;
    Handle<Label> versionTxt;

    Handle<SceneObject> changeLanguageObj;
    Handle<Button> languageReturnBtn;
    Handle<Label> localLanguage;
    Handle<ScrollView> languageScr;
    std::vector<Handle<Button>> settingLanguageItems;

    Handle<Button> closeBtn;
};

}  // namespace Ember::Game::UINS

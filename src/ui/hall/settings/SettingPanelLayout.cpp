/*
 * Lays out the settings panel as two pages inside one masked area, which SettingPanel then slides.
 * SettingRow gives every setting the same frame of icon, caption and control, and SliderRow and
 * SwitchRow fit the common controls into it. Hidden rows are still built and bound, because the
 * panel's code wires and updates their controls without asking whether they are shown.
 */
#include "ui/common/Theme.h"
#include "ui/hall/settings/SettingPanel.h"

namespace Ember::Game::UINS {

using namespace Theme;

namespace {

constexpr float rowWidth = 790;

// The caption starts at 124 and must end before the control. The default of 420 takes it to 544,
// so a wider control needs a smaller `captionWidth`.
Node SettingRow(std::string_view icon, std::string key, Node control, float captionWidth = 420) {
    return Inset()
        .Size(rowWidth, 124)
        .Children({
            Icon(icon, 80).Left(24),
            Caption(std::move(key), Style::label.Sized(42).Left()).Left(124).Width(captionWidth),
            std::move(control),
        });
}

Node SliderRow(std::string_view icon, std::string key, Field<Handle<Slider>> slider) {
    // The slider covers the row from 790 - 52 - 400 = 338 on, and a caption of 170 ends at 294.
    return SettingRow(icon, std::move(key), VolumeSlider().Width(400).Right(52).Bind(slider), 170);
}

// Places the switch itself, so callers pass it without a position.
Node SwitchRow(std::string_view icon, std::string key, Node toggle) {
    return SettingRow(icon, std::move(key), std::move(toggle).Right(28));
}

}  // namespace

Node SettingPanel::SettingsPage() {
    // The joystick switch alone carries a caption, which ShowSwitches moves from side to side. The
    // language button binds twice, once as the button and once as the label that names the current
    // language.
    Node rows = Column(14).Children({
        SliderRow("icons/music", "Settings_Music", FIELD(musicSlider)),
        SliderRow("icons/sound", "Settings_Sound", FIELD(soundSlider)),
        SwitchRow(
            "icons/joystick", "Settings_Joystick",
            Switch().Bind(FIELD(JoyBtn)).Children({Text("", Style::small.Sized(30)).Width(60).Bind(FIELD(JoyBtnTxt))})),
        SwitchRow("icons/performance", "Settings_Performance", Switch().Bind(FIELD(africaPerformacebtn)))
            .Bind(FIELD(africaPerformaceObj)),
        SwitchRow("icons/damage", "Settings_Damage", Switch().Bind(FIELD(damagebtn))).Hidden().Bind(FIELD(damageObj)),
        SettingRow("icons/language", "Settings_Language",
                   TealButton().Size(320, 104).Right(20).Bind(FIELD(LanguageBtn)).Bind(FIELD(languageTxt)), 300)
            .Hidden()
            .Bind(FIELD(LanguageObj)),
        Column(14)
            .Hidden()
            .Bind(FIELD(GMObj))
            .Children({
                SliderRow("icons/map", "Settings_Camera", FIELD(cameraSlider)),
                SettingRow("icons/skull", "Settings_Horde",
                           TextField(Picture("ui/pill").Size(200, 72), Text("", Style::label).Fill(16, 0, 16, 0))
                               .With<InputField>([](InputField& field) { field.digitsOnly = true; })
                               .Right(28)
                               .Bind(FIELD(monsterNumberInput))),
            }),
    });
    // The scrolling rows stop 200 above the bottom, which clears the buttons there: they reach up
    // to 64 + 116 = 180.
    return Box().Fill().Children({
        Scroller(std::move(rows)).Fill(0, 10, 0, 200),
        Row(24).Bottom(64).Children({
            PlumButton("Settings_Terms").Size(380, 116).Bind(FIELD(commentBtn)),
            PlumButton("Settings_Feedback").Size(380, 116).Hidden().Bind(FIELD(feedbackBtn)),
        }),
        Text("", Style::note).Bottom(4).Bind(FIELD(versionTxt)),
    });
}

Node SettingPanel::LanguagePage() {
    std::vector<Node> choices;
    for (const Language& language : languages) {
        // One field takes all the buttons, in the order of `languages`; the panel matches them to
        // codes by index, so nothing else may be bound to it.
        choices.push_back(PlumButton(language.nameKey).Size(560, 116).Bind(FIELD(settingLanguageItems)));
    }
    return Box().Fill().Children({
        IconButton("icons/back", 104).TopLeft(8, 4).Bind(FIELD(languageReturnBtn)),
        Text("", Style::label.Sized(40)).Top(4).Size(560, 96).Bind(FIELD(localLanguage)),
        Scroller(Column(8).Children(std::move(choices))).Fill(0, 124, 0, 0).Bind(FIELD(languageScr)),
    });
}

Node SettingPanel::Layout() {
    // The mask cuts off whichever page stands aside. Both are built in the same place and are set
    // apart by TurnPage when the panel opens.
    return PopUp(Title("Settings_Title"), {900, 906}, FIELD(closeBtn),
                 {
                     Masked(Box().Fill())
                         .Children({SettingsPage().Bind(FIELD(setObj)), LanguagePage().Bind(FIELD(changeLanguageObj))}),
                 });
}

}  // namespace Ember::Game::UINS

/*
 * Draws one power-up as a card and lays such cards out in rows of four. A press is broadcast by
 * index, so every running cell can update its own frame, and the matching one passes the choice on
 * to the details. Levels show as stars, or as text when the maximum exceeds the five pips. After a
 * purchase the cell holds the new star back until the flying one lands.
 */
#include "ui/hall/power_ups/PowerUpItem.h"

#include "core/events/EventManager.h"
#include "core/panels/UIExtention.h"
#include "localization/Strings.h"
#include "progression/PowerUps.h"
#include "ui/common/Theme.h"
#include "ui/hall/power_ups/PowerUpAction.h"

namespace Ember::Game::UINS {
namespace {

using namespace Theme;

constexpr int pipCount = 5;
constexpr const char* levelLightSp = "icons/star";
constexpr const char* levelDarkSp = "icons/star_dark";

}  // namespace

void PowerUpItem::Awake() {
    UIExtention::AddListenler(
        btn, [this] { EventManager::Notice(EventType::PowerUpItem, index); }, ButtonSound::ComfirmSmall);
    EventManager::AddEvent<int>(EventType::PowerUpItem, *this, [this](int chosen) { OnBtnEvent(chosen); });
}

// Each running cell gets every press, which is how the old frame goes out as the new one lights.
// Cells that are not running must stay silent: one hidden by its row keeps its old index and could
// answer for a power-up it no longer shows.
void PowerUpItem::OnBtnEvent(int chosen) {
    if (!IsRunning()) return;
    frameImg->SetActive(chosen == index);
    if (chosen == index) EventManager::Notice(EventType::PowerUpSelectInfo, index);
}

void PowerUpItem::SetData(const PropertyData& powerUp, int listIndex, bool selected) {
    data = &powerUp;
    index = listIndex;
    Owner().name = NameOf(powerUp.propertyType);
    nameTxt->SetText(powerUp.GetName());
    icon->sprite = powerUp.icon;
    btn->targetImage->SetSprite(PowerUps::IsMaxed(powerUp) ? "ui/card_gold" : "ui/card");
    SetLevel(PowerUps::LevelOf(powerUp));
    frameImg->SetActive(selected);
    redPoint->SetActive(PowerUps::CanBuy(powerUp));
}

bool PowerUpItem::HasPips() const {
    return data->maxLevel <= pipCount;
}

// With a maximum of 3 and a level of 2, pips 0 and 1 are lit, pip 2 is dark and pips 3 and 4 are
// hidden. With a maximum of 10 the whole row gives way to the text.
void PowerUpItem::SetLevel(int level) {
    levelImgObj->SetActive(HasPips());
    levelTxt->SetActive(!HasPips());
    levelTxt->SetText(Strings::Get("UI_Level", level));
    for (int i = 0; i < pipCount; ++i) {
        levelImgArray[i]->SetActive(i < data->maxLevel);
        levelImgArray[i]->SetSprite(i < level ? levelLightSp : levelDarkSp);
    }
}

void PowerUpItem::SetAnimLevel() {
    Motion::Punch(icon).Play(*this);
    if (!HasPips()) return;
    // The purchase has already been counted, so the level must be at least 1 here. At level 3 this
    // gives 2, which serves both as the level to draw, lighting pips 0 and 1, and as the index of
    // the pip the star flies to.
    const int newPip = PowerUps::LevelOf(*data) - 1;
    SetLevel(newPip);
    PowerUpAction::Instance->PlayUp(*levelImgArray.at(newPip)->Owner().Get<RectTransform>(),
                                    [cell = Handle<PowerUpItem>(*this)] {
                                        // The level is read on landing rather than captured, so a
                                        // purchase, a refund or new data during the flight is
                                        // drawn correctly. The handle covers a cell destroyed in
                                        // the meantime.
                                        if (cell) cell->SetLevel(PowerUps::LevelOf(*cell->data));
                                    });
}

Node PowerUpItem::Layout() {
    std::vector<Node> pips;
    pips.reserve(pipCount);
    for (int i = 0; i < pipCount; ++i) pips.push_back(Icon(levelDarkSp, 34).Bind(FIELD(levelImgArray)));
    return Clickable(Card())
        .Size(224, 197)
        .Bind(FIELD(btn))
        .Children({
            Icon("", 96).Centre(0, 36).Bind(FIELD(icon)),
            Text("", Style::small.Sized(30)).Centre(0, -26).Size(192, 40).Bind(FIELD(nameTxt)),
            Row(2).Centre(0, -62).Bind(FIELD(levelImgObj)).Children(std::move(pips)),
            Text("", Style::small.Sized(28).Colored(Palette::gold)).Centre(0, -62).Size(192, 36).Bind(FIELD(levelTxt)),
            SelectFrame().Fill(-6).Bind(FIELD(frameImg)),
            RedDot().TopRight(28, 28).Pivot(0.5f, 0.5f).Size(36, 36).Bind(FIELD(redPoint)),
        });
}

// With 10 power-ups, row 2 covers indices 8 to 11: the first two cells show 8 and 9, and the last
// two are hidden.
void PowerUpVeItem::SetData(const RecordList<PropertyData>& powerUps, int row, int selectedIndex) {
    for (int column = 0; column < columns; ++column) {
        const int index = row * columns + column;
        const bool exists = index < std::ssize(powerUps);
        powerUpItemArray[column]->SetActive(exists);
        if (exists) powerUpItemArray[column]->SetData(*powerUps[index], index, index == selectedIndex);
    }
}

Node PowerUpVeItem::Layout() {
    constexpr float pitch = 236;
    std::vector<Node> cells;
    for (int column = 0; column < columns; ++column) {
        // Centres the row on its parent: the four cells land at -354, -118, 118 and 354.
        const float x = pitch * (static_cast<float>(column) - (columns - 1) / 2.f);
        cells.push_back(Make<PowerUpItem>().Centre(x, 0).Bind(FIELD(powerUpItemArray)));
    }
    return Box().Children(std::move(cells));
}

}  // namespace Ember::Game::UINS

#pragma once

#include <initializer_list>
#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "progression/character/Roles.h"

namespace Ember::Game::UINS {

/// One of a role's bonuses: the stat's icon and the amount, and where there is room the stat's name.
class RolePanelAtrItem : public View {
public:
    enum class Form { Brief, Named };

    explicit RolePanelAtrItem(Form form) : form(form) {}

    /// Gives each of the role's bonuses to one of the widgets, and hides those left over.
    static void ShowBonuses(const RoleData& role, std::initializer_list<Handle<RolePanelAtrItem>> widgets);

    Node Layout() override;

private:
    void SetData(const Roles::Bonus& bonus);

    Form form;
    Handle<Image> attributeIcon;
    Handle<Label> attributeTxt, nameTxt;
};

/// The role's story once it is owned; until then, a line for each bonus that it would bring.
std::string CardDescription(const RoleData& role);

}  // namespace Ember::Game::UINS

/*
 * Lays out the login screen and binds its three buttons to the handles of LoginInterface.
 * Registration stands alone on top, and the two ways for returning players share a row below it.
 */
#include "client/core/login/LoginTemplate.h"

#include "client/core/kit/Surfaces.h"

namespace client {

ui::Element LoginTemplate(LoginInterface& screen) {
    const ui::Element choices = ui::Column({
        kit::PrimaryButton(screen.RegisterButton, "ui.login.register").Named("RegisterButton"),
        kit::Caption("ui.login.returning").TextAt(ui::Center),
        ui::Row({
            kit::SecondaryButton(screen.LoginViaGooglePlay, "ui.login.google_play").Flex().Named("LoginViaGooglePlay"),
            kit::SecondaryButton(screen.LoginViaFacebook, "ui.login.facebook").Flex().Named("LoginViaFacebook"),
        }),
    });

    // The spacer takes the free height between the logo and the note, which keeps the choices at
    // the foot. The note is 2 × 360 = 720 units wide.
    return kit::Hud({
        kit::Scenery("Sprites/Login/background"),
        ui::Column({
                       kit::Logo(),
                       ui::Spacer(),
                       kit::Note(choices.Gap(kit::TightGap).Margin(kit::TightGap)).Width(2 * kit::WideCard),
                   })
            .Margin(kit::WideGap),
    });
}

} // namespace client

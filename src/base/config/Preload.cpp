#include "base/config/Preload.h"

#include "base/config/SoundEffects.h"

namespace base {

PreloadList config_preload(std::string_view key) {
    const SoundEffects& sfx = config_sound_effects();
    if (key == "global") {
        return {.sounds = {sfx.common_arrow, sfx.common_bottom_icon_click, sfx.common_camera,
                           sfx.common_menu_toggle, sfx.common_menu_item_click,
                           sfx.common_right_side_icon_click, sfx.common_share_close, sfx.common_swipe_left,
                           sfx.common_swipe_right, sfx.common_tools_selcet, sfx.common_tool_end,
                           sfx.common_popup_open, sfx.common_popup_close}};
    }
    if (key == "spa") {
        return {.sounds = {sfx.spa_p1_bubble_on_face, sfx.spa_p1_p2_p4_shower, sfx.spa_p1_sponge_select,
                           sfx.spa_p2_facial_scrub_on_face, sfx.spa_p2_scrub_select,
                           sfx.spa_p3_forcep_sound_on_eyebrow, sfx.spa_p3_forcept_select,
                           sfx.spa_p3_pimple_tool_select, sfx.spa_p3_steam_face,
                           sfx.spa_p3_steam_machine_select, sfx.spa_p4_cucumber_eye_mask_on_off_eyes,
                           sfx.spa_p4_facial_mask_on_face, sfx.spa_p4_facial_mask_tool_select,
                           sfx.spa_p5_sun_oil_on_face, sfx.spa_p6_powder_on_face_3,
                           sfx.spa_p6_powder_on_face_4, sfx.spa_p6_powder_sponge_select,
                           sfx.spa_p6_powder_tool_select}};
    }
    return {};
}

}  // namespace base

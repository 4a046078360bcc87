#pragma once

#include "base/Run.h"

namespace base {

/// The clicks and swishes of the interface, and the spa's tool sounds by page.
struct SoundEffects : Singleton<SoundEffects> {
    SoundEffects() : Singleton(accessError("SoundEffects")) {}

    const std::string common_menu_item_click = "sfx/common/1 - button click.mp3";
    const std::string common_menu_toggle = "sfx/common/2 - menu open.mp3";
    const std::string common_swipe_right = "sfx/common/3 - swipe right.mp3";
    const std::string common_swipe_left = "sfx/common/4 - swipe left.mp3";
    const std::string common_arrow = "sfx/common/5 - arrow.mp3";
    const std::string common_bottom_icon_click = "sfx/common/6 - bottom icon click.mp3";
    const std::string common_right_side_icon_click = "sfx/common/7 - right icon click.mp3";
    const std::string common_camera = "sfx/common/8 - camera.mp3";
    const std::string common_share_close = "sfx/common/9 - close.mp3";
    const std::string common_tools_selcet = "sfx/common/10 - tools selcet.mp3";
    const std::string common_tool_end = "sfx/common/11 - tool end.mp3";
    const std::string common_popup_open = "sfx/common/12 - popup open.mp3";
    const std::string common_popup_close = "sfx/common/13 - popup close.mp3";

    const std::string spa_p1_bubble_on_face = "sfx/spa/sounds/p1_bubble on face.mp3";
    const std::string spa_p1_p2_p4_shower = "sfx/spa/sounds/p1_p2_p4_shower.mp3";
    const std::string spa_p1_sponge_select = "sfx/spa/sounds/p1_sponge select.mp3";
    const std::string spa_p2_facial_scrub_on_face = "sfx/spa/sounds/p2_facial scrub on face.mp3";
    const std::string spa_p2_scrub_select = "sfx/spa/sounds/p2_scrub select.mp3";
    const std::string spa_p3_forcep_sound_on_eyebrow = "sfx/spa/sounds/p3_forcep sound on eyebrow.mp3";
    const std::string spa_p3_forcept_select = "sfx/spa/sounds/p3_forcept select.mp3";
    const std::string spa_p3_pimple_tool_select = "sfx/spa/sounds/p3_pimple tool select.mp3";
    const std::string spa_p3_steam_face = "sfx/spa/sounds/p3_steam face.mp3";
    const std::string spa_p3_steam_machine_select = "sfx/spa/sounds/p3_steam machine select.mp3";
    const std::string spa_p4_cucumber_eye_mask_on_off_eyes =
        "sfx/spa/sounds/p4_cucumber eye mask on & off eyes.mp3";
    const std::string spa_p4_facial_mask_on_face = "sfx/spa/sounds/p4_facial mask on face.mp3";
    const std::string spa_p4_facial_mask_tool_select = "sfx/spa/sounds/p4_facial mask tool select.mp3";
    const std::string spa_p5_sun_oil_on_face = "sfx/spa/sounds/p5_sun oil on face.mp3";
    const std::string spa_p6_powder_on_face_3 = "sfx/spa/sounds/p6_powder on face 3.mp3";
    const std::string spa_p6_powder_on_face_4 = "sfx/spa/sounds/p6_powder on face 4.mp3";
    const std::string spa_p6_powder_sponge_select = "sfx/spa/sounds/p6_powder sponge select.mp3";
    const std::string spa_p6_powder_tool_select = "sfx/spa/sounds/p6_powder tool select.mp3";
};

inline const SoundEffects& config_sound_effects() {
    return SoundEffects::getInstance();
}

}  // namespace base

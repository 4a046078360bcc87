// What stands on the spa's bench and on the make-up table.

#include "catalogue/MakeupBench.h"
#include "catalogue/SpaBench.h"
#include "kit/bench/BenchBuilder.h"

namespace kit {
namespace {

constexpr float kToolScale = 0.83F;
constexpr const char* kSilent = "";

/// How a tool that is picked up lies on the bench and behaves in the hand.
struct Handling {
    int z = 1;
    int priority = 1;
    Vec2 tip{0};
    /// A brush turns, and jumps so that the point this far from its centre lies under the finger.
    float turn = 30;
    Vec2 grip{0};
    std::optional<std::string> sound;
};

/// Turns records into entries that rest at one scale.
struct EntryMaker {
    BenchToolEntry fixed(const BenchItemRecord& record, int z, int priority = 1) const {
        return {.image = record.image,
                .x = record.x,
                .y = record.y,
                .z = z,
                .priority = priority,
                .toolOptions = {.canPickUp = false, .scaleOrigin = scale}};
    }

    BenchToolEntry pickUp(BenchItemRecord& record, const Handling& handling) const {
        record.focus_x = handling.tip.x;
        record.focus_y = handling.tip.y;
        BenchToolEntry entry = fixed(record, handling.z, handling.priority);
        entry.toolOptions = {.scaleOrigin = scale,
                             .scaleOnPickUp = 1.1F,
                             .toolPointLocal = handling.tip,
                             .touchSound = handling.sound};
        return entry;
    }

    BenchToolEntry brush(BenchItemRecord& record, const BenchItemRecord& shadow,
                         const Handling& handling) const {
        BenchToolEntry entry = pickUp(record, handling);
        entry.shadow = shadow.image;
        entry.toolOptions.rotateOnPickUp = handling.turn;
        entry.toolOptions.moveOnTouchAutoCenter = true;
        entry.toolOptions.moveOnTouchCenterOffset = handling.grip;
        return entry;
    }

    BenchToolEntry shower(BenchItemRecord& record) const {
        BenchToolEntry entry = pickUp(record, {.z = 3, .tip = {60, 1530}, .sound = kSilent});
        entry.pickupStateImage = images().spa.bench.picked_shower.image;
        entry.toolOptions.scaleOnPickUp = 1;
        return entry;
    }

    float scale;
};

BenchToolEntry forwardArrow(Vec2 onTablet) {
    return {
        .image = G::menu().common.forward.image,
        .x = G::iOSValue2(onTablet.x * kToolScale, onTablet.x),
        .y = G::iOSValue2(onTablet.y + 10, onTablet.y),
        .toolOptions = {
            .canPickUp = false, .touchSound = config_sound_effects().common_arrow, .minClickInterval = 2}};
}

BenchPages spaPages() {
    const EntryMaker make{kToolScale};
    const SoundEffects& sfx = config_sound_effects();
    SpaBench& b = spa_bench();
    // clang-format off
    return {
        {   // Cleanser, sponge.
            make.fixed(b._1_0_a, 1),
            make.brush(b._1_1_a, b._1_1_b, {.z = 2, .priority = 2, .tip = {100, 120}, .sound = sfx.spa_p1_sponge_select}),
            make.shower(b._1_2_a),
        },
        {   // Scrub and its brush.
            make.fixed(b._2_0_a, 1),
            make.brush(b._2_1_a, b._2_1_b, {.z = 2, .tip = {30, 100}, .turn = -60, .sound = sfx.spa_p2_scrub_select}),
            make.shower(b._1_2_a),
        },
        {   // Steamer, needle, tweezers.
            make.pickUp(b._3_0_a, {.z = 1, .tip = {85, 199}, .sound = sfx.spa_p3_steam_machine_select}),
            make.brush(b._3_1_a, b._3_1_b, {.z = 2, .tip = {20, 70}, .sound = sfx.spa_p3_pimple_tool_select}),
            make.brush(b._3_2_a, b._3_2_b, {.z = 3, .tip = {0, 48}, .sound = sfx.spa_p3_forcept_select}),
        },
        {   // Mask and its brush; the two halves of a dish, with the cucumber slices between them.
            make.fixed(b._4_0_a, 1),
            make.brush(b._4_1_a, b._4_1_b,
                       {.z = 2, .priority = 2, .tip = {25, 180}, .turn = 0, .sound = sfx.spa_p2_scrub_select}),
            make.fixed(b._4_2_a, 6),
            make.fixed(b._4_2_b, 3),
            make.pickUp(b._4_3_a, {.z = 5, .priority = 2, .tip = {35, 40}}),
            make.pickUp(b._4_3_b, {.z = 5, .priority = 2, .tip = {35, 40}}),
            make.shower(b._1_2_a),
        },
        {   // Cream, powder box, puff.
            make.fixed(b._5_0_a, 1),
            make.fixed(b._5_1_a, 2),
            make.pickUp(b._5_2_a, {.z = 3, .tip = {40, 50}, .sound = kSilent}),
        },
        {   // The powder jar closed and open, and its puff.
            make.fixed(b._6_0_a, 4, 2),
            make.fixed(b._6_0_b, 1),
            make.pickUp(b._6_1_a, {.z = 2, .tip = {42, 30}, .sound = kSilent}),
            forwardArrow({625, 0}),
        },
    };
    // clang-format on
}

/// A page of the make-up table, which most often begins with a cotton pad and its box.
class MakeupPage {
public:
    struct WithShadow {
        BenchItemRecord& tool;
        const BenchItemRecord& shadow;
    };

    MakeupPage() = default;
    MakeupPage(BenchItemRecord& pad, const BenchItemRecord& box, int padZ = 1)
        : m_entries{m_make.pickUp(pad, {.z = padZ, .priority = 2, .tip = {43, 48}, .sound = kSilent}),
                    m_make.fixed(box, 0)} {}

    MakeupPage& fixed(const BenchItemRecord& record, int z, int priority = 1) {
        return add(m_make.fixed(record, z, priority));
    }

    /// Each stands `zStep` in front of the one before.
    MakeupPage& brushes(std::initializer_list<WithShadow> records, Handling handling, int zStep = 1) {
        handling.sound = kSilent;
        for (const auto& [tool, shadow] : records) {
            add(m_make.brush(tool, shadow, handling));
            handling.z += zStep;
        }
        return *this;
    }

    MakeupPage& add(BenchToolEntry entry) {
        m_entries.push_back(std::move(entry));
        return *this;
    }

    operator BenchPage() const { return m_entries; }

private:
    EntryMaker m_make{kToolScale * 1.2F};
    BenchPage m_entries;
};

BenchPages makeupPages() {
    MakeupBench& b = makeup_bench();
    const Handling lipstick{.z = 2, .tip = {30, 230}, .turn = -30, .grip = {40, -50}};
    // clang-format off
    return {
        // Comb, eye colours.
        MakeupPage().fixed(b._1_0_a, 1).fixed(b._1_1_a, 2),
        // Eyebrow pencils.
        MakeupPage(b._2_0_a, b._2_0_b)
            .brushes({{b._2_1_a, b._2_1_b}, {b._2_2_a, b._2_2_b}}, {.z = 2, .tip = {27, 255}, .turn = -30, .grip = {15, -55}})
            .brushes({{b._2_3_a, b._2_3_b}, {b._2_4_a, b._2_4_b}}, {.z = 4, .tip = {30, 255}, .turn = -30, .grip = {15, -55}}),
        // Eyeliner.
        MakeupPage(b._3_0_a, b._3_0_b).fixed(b._3_1_a, 2, 2)
            .brushes({{b._3_2_a, b._3_2_b}, {b._3_3_a, b._3_3_b}, {b._3_4_a, b._3_4_b}, {b._3_5_a, b._3_5_b}},
                     {.z = 1, .tip = {10, 235}, .turn = 0, .grip = {70, -5}}, 0),
        // Eyeshadow, and glitter.
        MakeupPage(b._4_0_a, b._4_0_b)
            .fixed(b._4_1_a, 2)
            .brushes({{b._4_2_a, b._4_2_b}}, {.z = 3, .priority = 2, .tip = {20, 70}, .turn = 0, .grip = {10, -30}})
            .fixed(b._4_3_a, 4)
            .brushes({{b._4_4_a, b._4_4_b}}, {.z = 5, .priority = 2, .tip = {20, 70}, .turn = 0, .grip = {10, -30}}),
        // Mascara.
        MakeupPage(b._5_0_a, b._5_0_b).fixed(b._5_1_a, 2)
            .brushes({{b._5_2_a, b._5_2_b}, {b._5_3_a, b._5_3_b}, {b._5_4_a, b._5_4_b}, {b._5_5_a, b._5_5_b}},
                     {.z = 3, .tip = {33, 220}, .turn = -90, .grip = {50, -60}}),
        // Blusher, and glitter.
        MakeupPage(b._6_1_a, b._6_1_b)
            .brushes({{b._6_0_a, b._6_0_b}, {b._6_2_a, b._6_2_b}, {b._6_3_a, b._6_3_b}, {b._6_4_a, b._6_4_b},
                      {b._6_5_a, b._6_5_b}}, {.z = 2, .tip = {46, 113}, .turn = -30}),
        // Two pages of lipsticks, each with a gloss.
        MakeupPage(b._7_0_a, b._7_0_b, 2)
            .brushes({{b._7_1_a, b._7_1_b}, {b._7_1_c, b._7_1_d}, {b._7_1_e, b._7_1_f}, {b._7_1_g, b._7_1_h},
                      {b._7_1_i, b._7_1_j}, {b._7_1_k, b._7_1_l}, {b._7_1_m, b._7_1_n}, {b._7_2_a, b._7_2_b}}, lipstick),
        MakeupPage(b._8_0_a, b._8_0_b)
            .brushes({{b._8_1_a, b._8_1_b}, {b._8_1_c, b._8_1_d}, {b._8_1_e, b._8_1_f}, {b._8_1_g, b._8_1_h},
                      {b._8_1_i, b._8_1_j}, {b._8_1_k, b._8_1_l}, {b._8_1_m, b._8_1_n}, {b._8_2_a, b._8_2_b}}, lipstick),
        // Eye decoration, with the blusher page's pad.
        MakeupPage(b._6_1_a, b._6_1_b)
            .brushes({{b._9_0_a, b._9_0_b}, {b._9_1_a, b._9_1_b}, {b._9_2_a, b._9_2_b}, {b._9_3_a, b._9_3_b}},
                     {.z = 2, .tip = {25, 270}, .turn = 0}),
        // Earrings, headwear.
        MakeupPage().fixed(b._10_0_a, 1).fixed(b._10_1_a, 1).add(forwardArrow({635, 60})),
    };
    // clang-format on
}

/// Makes a list on its first use, and keeps it for the run.
template <BenchPages (*Make)()>
struct Kept {
    BenchPages pages = Make();
};

}  // namespace

std::shared_ptr<BenchLayer> config_bench::createSpaBench() {
    return createBenchFunc(perRun<Kept<spaPages>>().pages);
}

std::shared_ptr<BenchLayer> config_bench::createMakeupBench() {
    return createBenchFunc(perRun<Kept<makeupPages>>().pages);
}

}  // namespace kit

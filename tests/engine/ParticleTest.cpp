/*
 * Runs particle systems from small property lists and judges them by pixels, particle counts and
 * the log. A test passes its keys as text to the fixture, which wraps them with a white dot as the
 * texture and returns the path for ParticleSystem::create. The system then goes on the stage and
 * the player moves time on, so the expected places and counts are plain sums of speed, rate and
 * life.
 */
#include "engine/particles/ParticleSystem.h"
#include "support/Stage.h"

namespace {
using namespace engine;
using namespace support;

struct Particles : OnStage {
    // The counter goes into the name, so every call writes a new list and a test can hold several
    // at once. The members are pasted in as they are, which lets a test pass broken markup too.
    std::string fileWith(const std::string& members) {
        Bitmap(8, 8, kWhite).save(folder / "dot.png");
        return folder.write(std::to_string(++files) + ".plist",
                            "<plist><dict><key>texture</key><string>" + (folder / "dot.png").string() +
                                "</string>" + members + "</dict></plist>");
    }
    static std::string real(const std::string& key, double value) {
        return "<key>" + key + "</key><real>" + std::to_string(value) + "</real>";
    }

    int files = 0;
};

TEST_F(Particles, FlyAndChangeColourAsTheirFileSays) {
    add(ParticleSystem::create(
        fileWith(real("burst", 1) + real("life", 2) + real("direction", 0) + real("speed", 100) + R"(
        <key>position</key><array><real>100</real><integer>500</integer></array>
        <key>gravity</key><array><real>0</real><real>-200</real></array>
        <key>colors</key><array><string>#ff0000</string><string>#0000ffff</string></array>)")));
    // At an age of one second the dot has flown 100 to the right and fallen 200 / 2 = 100, from
    // (100, 500) to (200, 400). That is half its life of 2, so red and blue are mixed evenly.
    player.wait(61 / 60.0);
    EXPECT_THAT(seen(200, 400), Looks(Color{128, 0, 128}));
    EXPECT_EQ(seen(100, 500), kBlack);
}

TEST_F(Particles, EmissionStopsAndRestartsWhileThoseInTheAirLiveOn) {
    const auto system =
        add(ParticleSystem::create(fileWith(real("rate", 120) + real("life", 1) + real("duration", 3))));
    // 120 a second for half a second makes 60. When they are counted the oldest are 0.75 s old,
    // still under their life of 1, so none has gone yet.
    player.wait(0.5);
    system->stopSystem();
    player.wait(0.25);
    EXPECT_NEAR(system->getParticleCount(), 60, 1);
    player.wait(1);
    EXPECT_EQ(system->getParticleCount(), 0U);

    system->resetSystem();
    // Still inside the duration of 3, so births and deaths balance at rate times life, 120 × 1.
    // The next 0.2 s pass the end of the duration.
    player.wait(2.9);
    EXPECT_NEAR(system->getParticleCount(), 120, 2);
    player.wait(0.2);
    EXPECT_FALSE(system->isActive());
}

TEST_F(Particles, FreeOnesStayBehindWhenTheirEmittersParentMoves) {
    for (const bool free : {true, false}) {
        const auto tool = add(std::make_shared<Node>());
        tool->setPosition({100, 100});
        tool->setScale(0.83F);
        const auto system = ParticleSystem::create(fileWith(real("burst", 1)));
        system->setFreePositioning(free);
        tool->addChild(system);
        // The burst has to come out before the tool moves, or there would be nothing to leave
        // behind.
        player.step();
        tool->setPosition({300, 300});
        EXPECT_EQ(seen(100, 100), free ? kWhite : kBlack);
        EXPECT_EQ(seen(300, 300), free ? kBlack : kWhite);
        // Otherwise the first round's dot could still be on the stage when the second round looks
        // for black.
        tool->removeFromParent();
    }
}

TEST_F(Particles, TheSeedDecidesEveryPixel) {
    const std::string file =
        fileWith(real("rate", 200) + "<key>speed</key><array><real>50</real><real>400</real></array>");
    const auto frameWith = [&](uint32_t seed) {
        // An earlier system left on the stage would show up in the next picture, and the generator
        // must be seeded before the new system draws from it.
        scene().removeAllChildren();
        director.random().seed(seed);
        add(ParticleSystem::create(file));
        player.wait(1);
        return player.shot().pixels();
    };
    EXPECT_TRUE(frameWith(7) == frameWith(7));
    EXPECT_FALSE(frameWith(7) == frameWith(8));
}

TEST_F(Particles, ABadFileIsReportedAndEmitsNothing) {
    // Pairs a path with words the log must hold beside it. The misspelt 'sped' stands next to a
    // valid burst of 5, so a single bad key has to silence the whole system. The system itself is
    // never null, as its count is read afterwards.
    const std::pair<std::string, std::string> cases[] = {
        {"no/such.plist", "no such file"},
        {fileWith("<key>rate"), "mismatch"},
        {fileWith(real("burst", 5) + real("sped", 1)), "'sped'"},
        {fileWith("<key>life</key><string>long</string>"), "'life' must be a number"},
        {fileWith("<key>colors</key><array><string>red</string></array>"), "'colors'"},
    };
    for (const auto& [path, complaint] : cases) {
        std::shared_ptr<ParticleSystem> system;
        EXPECT_THAT(logOf([&] { system = add(ParticleSystem::create(path)); }),
                    testing::AllOf(testing::HasSubstr(path), testing::HasSubstr(complaint)));
        player.wait(0.1);
        EXPECT_EQ(system->getParticleCount(), 0U);
    }
}

}  // namespace

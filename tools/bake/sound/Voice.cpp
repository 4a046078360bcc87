#include "bake/sound/Voice.h"

#include <fmt/format.h>

#include "bake/sound/Arguments.h"
#include "bake/sound/Filter.h"
#include "bake/sound/Level.h"

namespace bake::sound {

Speaker readSpeaker(const Line& line) {
    static const std::map<std::string, Throat> throats = {
        {"slt", Throat::Slt}, {"rms", Throat::Rms}, {"awb", Throat::Awb}};
    Arguments arguments(line);
    arguments.word("the speaker's name");
    const std::string throat = arguments.word("the throat");
    if (!throats.contains(throat)) throw BakeError(line.where, fmt::format("unknown throat '{}'", throat));

    Speaker speaker{.delivery = {.throat = throats.at(throat)}};
    Delivery& delivery = speaker.delivery;
    delivery.pitch = arguments.number("pitch", {70, 400}).value_or(delivery.pitch);
    delivery.lilt = arguments.number("lilt", {0, 4}).value_or(delivery.lilt);
    delivery.pace = arguments.number("pace", {0.5, 2}).value_or(delivery.pace);
    speaker.youth = arguments.number("youth", {0.7, 1.5}).value_or(speaker.youth);
    arguments.finish();
    return speaker;
}

Audio renderVoice(const std::string& text, const Speaker& speaker, const Pronunciations& pronunciations) {
    // Spoken low and slow, then played fast: pitch and pace come back, and only the resonances have risen.
    Delivery delivery = speaker.delivery;
    delivery.pitch /= speaker.youth;
    delivery.pace /= speaker.youth;
    const Speech speech = speak(text, delivery, pronunciations);
    Samples samples = upsample(speech.samples, speech.rate * speaker.youth);

    // The synthesiser is boomy and dull. Consonants need the lift to carry over music on a small speaker.
    Filter::highPass(0.5 * speaker.delivery.pitch).apply(samples);
    Filter::bell(speaker.delivery.pitch, -5, 1).apply(samples);
    Filter::highShelf(2000, 4).apply(samples);

    Audio audio{.channels = {samples}};
    trim(audio);
    level(audio, voiceTarget);
    return audio;
}

}  // namespace bake::sound

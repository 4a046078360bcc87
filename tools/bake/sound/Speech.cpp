#include "bake/sound/Speech.h"

#include <flite/flite.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <numbers>
#include <stdexcept>

#include "bake/sound/Dice.h"

extern "C" {
#include <flite/cst_cg.h>

// No header declares these.
cst_voice* register_cmu_us_slt(const char* folder);
cst_voice* register_cmu_us_rms(const char* folder);
cst_voice* register_cmu_us_awb(const char* folder);
}

namespace bake::sound {
namespace {

template <typename T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

constexpr double stressSemitones = 5;
constexpr double stressReach = 0.24;

cst_voice* voiceOf(Throat throat) {
    static cst_voice* const voices[] = {register_cmu_us_slt(nullptr), register_cmu_us_rms(nullptr),
                                        register_cmu_us_awb(nullptr)};
    return voices[static_cast<int>(throat)];
}

void markTokens(cst_utterance* utterance, const Pronunciations& pronunciations) {
    for (cst_item* token = relation_head(utt_relation(utterance, "Token")); token; token = item_next(token)) {
        std::string word = item_feat_string(token, "name");
        if (word.starts_with('*')) {
            word.erase(0, 1);
            item_set_string(token, "name", word.c_str());
            item_set_int(token, "starred", 1);
        }
        if (const auto known = pronunciations.find(word); known != pronunciations.end()) {
            cst_val* phones = nullptr;
            for (const std::string& phone : known->second)
                phones = cons_val(string_val(phone.c_str()), phones);
            item_set(token, "phones", val_reverse(phones));
        }
    }
}

/// The moments, in seconds, at which the voice peaks: early in the strong vowel of each starred word, so that
/// it has time to fall again.
std::vector<double> stressPeaks(cst_utterance* utterance) {
    std::vector<double> peaks;
    for (cst_item* phone = relation_head(utt_relation(utterance, "Segment")); phone;
         phone = item_next(phone)) {
        if (std::string_view(ffeature_string(phone, "ph_vc")) == "+" &&
            ffeature_int(phone, "R:SylStructure.parent.stress") &&
            ffeature_int(phone, "R:SylStructure.parent.parent.R:Token.parent.starred")) {
            peaks.push_back(std::lerp(ffeature_float(phone, "p.end"), ffeature_float(phone, "end"), 0.35));
        }
    }
    return peaks;
}

/// From 0 to 1: a smooth hill about each peak.
double stressAt(double seconds, const std::vector<double>& peaks) {
    double stress = 0;
    for (const double top : peaks) {
        const double distance = std::min(1.0, std::abs(seconds - top) / stressReach);
        stress = std::max(stress, (1 + std::cos(std::numbers::pi * distance)) / 2);
    }
    return stress;
}

/// The first channel of the track is the pitch in hertz, or 0 where the voice does not sound.
void redrawMelody(cst_track& track, const std::vector<double>& peaks, double frameSeconds,
                  const Delivery& delivery) {
    std::vector<float> sounded;
    for (int i = 0; i < track.num_frames; ++i) {
        if (track.frames[i][0] > 0) sounded.push_back(track.frames[i][0]);
    }
    if (sounded.empty()) throw std::runtime_error("the line is silent");
    std::ranges::sort(sounded);
    const double middle = sounded[sounded.size() / 2];

    for (int i = 0; i < track.num_frames; ++i) {
        float& hertz = track.frames[i][0];
        if (hertz <= 0) continue;
        // Limited softly, so that a stray frame does not become a squeak or a growl.
        const double semitones = 12 * std::log2(hertz / middle) * delivery.lilt +
                                 stressAt(i * frameSeconds, peaks) * stressSemitones;
        hertz = delivery.pitch * std::exp2(9 * std::tanh(semitones / 9) / 12);
    }
}

}  // namespace

bool isPhone(const std::string& name) {
    const std::lock_guard lock(randMutex);
    const cst_phoneset* known = val_phoneset(feat_val(voiceOf(Throat::Slt)->features, "phoneset"));
    const std::string bare = name.substr(0, name.find_last_not_of("01") + 1);
    return std::find(known->phonenames, known->phonenames + known->num_phones, bare) !=
           known->phonenames + known->num_phones;
}

Speech speak(const std::string& text, const Delivery& delivery, const Pronunciations& pronunciations) {
    // flite takes its breath noise from rand(), and counts references to shared values without a lock.
    const std::lock_guard lock(randMutex);
    const Owned<cst_utterance> utterance(new_utterance(), delete_utterance);
    cst_utterance* const u = utterance.get();
    utt_set_input_text(u, text.c_str());
    utt_init(u, voiceOf(delivery.throat));
    feat_set_float(u->features, "duration_stretch", 1 / delivery.pace);
    default_tokenization(u);
    markTokens(u, pronunciations);
    if (!utt_synth_tokens(u)) throw std::runtime_error("the line cannot be spoken");

    // flite has no hook between planning the melody and sounding it, so the plan is sounded a second time.
    cst_cg_db* const model = val_cg_db(utt_feat_val(u, "cg_db"));
    cst_track* const plan = val_track(utt_feat_val(u, "param_track"));
    const cst_track* const breath =
        model->mixed_excitation ? val_track(utt_feat_val(u, "str_track")) : nullptr;
    redrawMelody(*plan, stressPeaks(u), model->frame_advance, delivery);
    const Owned<cst_track> smoothed(mlpg(plan, model), delete_track);
    std::srand(1);
    const Owned<cst_wave> wave(mlsa_resynthesis(smoothed.get(), breath, model, nullptr, 0), delete_wave);

    Speech speech{.rate = wave->sample_rate};
    for (int i = 0; i < wave->num_samples; ++i) speech.samples.push_back(wave->samples[i] / 32768.0F);
    return speech;
}

}  // namespace bake::sound

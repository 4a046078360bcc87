/*
 * Draws distinct random whole numbers and deals out consecutive tags, with a function that logs an
 * example of each.
 */
#include "base/lib/Number.h"

#include <numeric>

#include "base/Prelude.h"

namespace base::Number {

std::optional<std::vector<int>> getNRandomFromZone(int count, int min, int max) {
    if (count > max - min) return std::nullopt;
    // A negative count can pass the test above even when max lies below min, and a negative size
    // would turn into a huge one.
    std::vector<int> left(std::max(max - min + 1, 0));
    std::iota(left.begin(), left.end(), min);

    std::vector<int> drawn;
    while (std::ssize(drawn) < count) {
        const auto pick = left.begin() + Director::get().random().whole(0, static_cast<int>(left.size()) - 1);
        drawn.push_back(*pick);
        // Taking the number out of the pool is what keeps the draws distinct.
        left.erase(pick);
    }
    return drawn;
}

std::map<std::string, int> generateTagsFromZOrders(int baseTag, const std::map<std::string, int>& zOrders) {
    std::map<std::string, int> tags = zOrders;
    // The copy serves only for its names, as each z is overwritten in name order. From 100, face
    // gets 100, hair 101 and mouth 102.
    for (auto& [name, tag] : tags) tag = baseTag++;
    return tags;
}

void test() {
    cclog("####  getNRandomFromZone  ####");
    const std::vector<int> drawn = getNRandomFromZone(4, 100, 200).value();
    for (size_t at = 0; at < drawn.size(); ++at) cclog("%d\t%d", at + 1, drawn[at]);

    cclog("####  generate  ####");
    const auto tags = generateTagsFromZOrders(100, {{"hair", 3}, {"face", 1}, {"mouth", 2}});
    for (const char* name : {"hair", "face", "mouth"}) cclog("%s.tag = %d", name, tags.at(name));
}

}  // namespace base::Number

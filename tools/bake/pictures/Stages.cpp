/*
 * Hands the measuring and painting of pictures to the oven as batches of jobs. A measuring job
 * returns a box as JSON; measureFrames joins the boxes of each order into the frame of its
 * pictures, so it must run before paintPictures, which needs that frame for any order without a
 * size. A job's recipe spells out the figure and the settings that its result depends on. Jobs
 * refer to the orders, heads and figures they were made from, so these must stay in place until
 * the oven is done.
 */
#include "bake/pictures/Stages.h"

#include <fmt/format.h>

#include "bake/pictures/Painter.h"
#include "bake/pictures/Shadow.h"

namespace bake {
namespace {

using Files = std::vector<std::filesystem::path>;

Job measuringJob(const Line& head, const Figure& figure) {
    return {.where = head.where, .recipe = "measure " + figure.recipe(), .run = [&](const Files&) {
                const Box box = onBehalfOf(head, [&] { return cropOf(figure); });
                return nlohmann::json{box.x, box.y, box.width, box.height};
            }};
}

// The order of the four numbers must match the array that measuringJob returns.
Box measured(const nlohmann::json& result) {
    return {result.at(0), result.at(1), result.at(2), result.at(3)};
}

Image paintPicture(const Order& order, const Picture& picture) {
    const Size pixels = order.pixelsOf(picture);
    if (!order.size) return paint(picture.figure, Matrix::mapping(*picture.frame, Box::of(pixels)), pixels);

    // The margin is in points, so it is scaled like the size. A size of 100x80 with margin 10 and
    // scale 2 gives 200x160 pixels, with room for 160x120 in the middle.
    const Box room = Box::of(pixels).grown(-order.margin * order.scale);
    // The clip keeps what lies outside the frame from showing in the margin.
    const Figure whole{.parts = {picture.figure}, .clip = picture.frame};
    if (picture.frame) return paint(whole, Matrix::fitting(*picture.frame, room), pixels);
    return paint({.parts = {picture.figure}, .fit = room}, {}, pixels);
}

void writePicture(const Order& order, const Picture& picture, const Files& files) {
    const Image image = paintPicture(order, picture);
    // Checked before saving, so a picture that is refused is not written.
    if (!order.mayBeBlank && image.bounds(visibleAlpha).isEmpty()) {
        throw BakeError(order.head.where, fmt::format("{} is empty", picture.path));
    }
    image.save(files[0]);
    if (picture.shadowPath) shadowOf(image).save(files[1]);
}

Job paintingJob(const Order& order, const Picture& picture) {
    // The order of outputs matters: writePicture saves the picture to the first file and the
    // shadow to the second.
    Job job{.where = order.head.where, .outputs = {picture.path}};
    if (picture.shadowPath) job.outputs.push_back(*picture.shadowPath);
    job.recipe =
        fmt::format("paint {} {} {} {} {} {}", picture.figure.recipe(), picture.frame.value_or(Box{}).text(),
                    Box::of(order.size.value_or(Size{})).text(), order.margin, order.scale, order.mayBeBlank);
    job.run = [&](const Files& files) {
        onBehalfOf(order.head, [&] { writePicture(order, picture, files); });
        return nlohmann::json();
    };
    return job;
}

}  // namespace

void measureFrames(Oven& oven, std::vector<Order>& orders) {
    std::vector<Job> jobs;
    for (const Order& order : orders) {
        for (const Figure& figure : order.framedBy) jobs.push_back(measuringJob(order.head, figure));
    }
    const std::vector<nlohmann::json> results = oven.bake("Measuring pictures", jobs);

    // One iterator runs through the results of all orders, so they must come in the order in which
    // the jobs were added. Orders with nothing in framedBy added no jobs; they are skipped and
    // keep the frames they have.
    auto result = results.begin();
    for (Order& order : orders) {
        if (order.framedBy.empty()) continue;
        Box frame;
        for (const auto end = result + std::ssize(order.framedBy); result != end; ++result) {
            frame = frame.united(measured(*result));
        }
        // Painting is what finds out whether an empty picture is meant.
        if (frame.isEmpty()) frame = order.framedBy.front().canvas().roundedOut();
        // If the canvas is empty too, a single point still gives the picture a size.
        if (frame.isEmpty()) frame = Box::of({1, 1});
        for (Picture& picture : order.pictures) picture.frame = frame;
    }
}

// The crops come back in the order of `figures`, so a caller can match them by index.
std::vector<Box> measureCrops(Oven& oven, const Line& head, const std::vector<Figure>& figures) {
    std::vector<Job> jobs;
    jobs.reserve(figures.size());
    for (const Figure& figure : figures) jobs.push_back(measuringJob(head, figure));
    std::vector<Box> crops;
    for (const nlohmann::json& result : oven.bake("Measuring parts", jobs)) crops.push_back(measured(result));
    return crops;
}

void paintPictures(Oven& oven, const std::vector<Order>& orders) {
    std::vector<Job> jobs;
    for (const Order& order : orders) {
        for (const Picture& picture : order.pictures) jobs.push_back(paintingJob(order, picture));
    }
    oven.bake("Painting pictures", jobs);
}

}  // namespace bake

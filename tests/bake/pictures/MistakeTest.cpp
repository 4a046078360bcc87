/*
 * Bakes broken manifests and drawings and matches the text of the BakeError that stops the bake.
 * The cases sit in tables of an input and its expected complaint; a loop writes the input into the
 * fixture's source tree, bakes it and hands the exception to a matcher. Line numbers are part of
 * the match, so moving an entry inside a small manifest changes the number expected beside it. The
 * last test selects a single area, where broken entries elsewhere do no harm until a picture needs
 * them.
 */
#include "bake/pictures/Studio.h"

namespace bake {
namespace {

using testing::AllOf;
using testing::ContainsRegex;
using testing::HasSubstr;
using testing::ThrowsMessage;

class Mistake : public Studio {
protected:
    // The matcher is a template parameter because the tests pass different kinds: a substring, a
    // regular expression or both of two substrings. The manifest is printed on failure, since all
    // rows of a table share this one line.
    void expectComplaint(const std::string& manifest, const auto& matcher) {
        EXPECT_THAT([&] { bake(manifest); }, ThrowsMessage<BakeError>(matcher)) << manifest;
    }
};

TEST_F(Mistake, InAPictureNamesFileLineAndEntry) {
    // The first string follows "picture p.png ", so options before the colon belong to the picture
    // and those after it to a layer. Sizes come from shapes.svg: its two shapes span 10,10 to
    // 60,40, which is 50 x 30 and at scale=1000 gives 50000 x 30000. A shift by 200 leaves the
    // canvas of 100 x 80, and a clip of 0,0,5,5 ends before the first shape. The palette green
    // recolours the class cloth, which only the group left has.
    const std::pair<const char*, const char*> mistakes[] = {
        {": none.svg", "there is no drawing none.svg"},
        {": @none", "there is no look or set 'none'"},
        {": shapes.svg groups=left,none", "there is no group 'none' in shapes.svg"},
        {": @square groups=right", "there is no group 'right' in @square"},
        {": shapes.svg palette=none", "there is no palette 'none'"},
        {": shapes.svg groups=right palette=green", "the palette 'green' recolours nothing in shapes.svg"},
        {": shapes.svg transform=@none", "there is no transform 'none'"},
        {": shapes.svg transform=rotate(1,2)", "'rotate(1,2)' is not a transform"},
        {": shapes.svg transform=scale", "'scale' is not a transform"},
        {": shapes.svg transform=scale(0)", "the transform 'scale(0)' flattens everything"},
        {": shapes.svg clip=1,2,3", "'1,2,3' is not a box"},
        {": shapes.svg opacity=50", "an opacity lies between 0 and 1"},
        {": shapes.svg shapes.svg", "'shapes.svg' is not an option of a layer"},
        {": shapes.svg groups=left groups=right", "the option 'groups' is given twice"},
        {": shapes.svg +", "a layer is missing"},
        {": shapes.svg groups={left", "a brace in 'groups={left' is never closed"},
        {": shapes.svg groups={left,right}", "only a list or a proof can have several items"},
        {": shapes.svg\n  + shapes.svg", "indented lines cannot follow a composition"},
        {"", "expected ' : ' and a composition"},
        {"anchor=centre : shapes.svg", "'anchor' is not an option of a picture"},
        {"size=10 : shapes.svg", "'10' is not a size"},
        {"margin=2 : shapes.svg", "a margin needs a size"},
        {"scale=1000 : shapes.svg", "50000 x 30000 pixels are too many"},
        {": shapes.svg transform=translate(200)", "p.png is empty"},
        {"size=9x9 : shapes.svg clip=0,0,5,5", "p.png is empty"},
    };
    for (const auto& [entry, complaint] : mistakes) {
        expectComplaint(fmt::format("look square : shapes.svg groups=left\npicture p.png {}", entry),
                        HasSubstr(fmt::format("art/a/manifest:2: picture p.png: {}", complaint)));
    }
}

TEST_F(Mistake, InOtherEntriesOrBetweenThem) {
    const std::pair<const char*, const char*> mistakes[] = {
        {"pitcure p.png : shapes.svg", ":1: pitcure p.png: this is no kind of entry"},
        {"picture p : shapes.svg", ":1: picture p: .* ends in .png or .jpg"},
        {"palette unused\n  cloth=pink", ":1: palette unused: .*:2: 'cloth=pink' is not class=#rrggbb"},
        {"palette green cloth=#fff", "'green' is defined twice, at .*a/manifest:1 and .*colours/manifest:1"},
        {"look a : @b\nlook b : shapes.svg + @a", ":1: look a: 'a' contains itself: a > b > a"},
        {"transform t @t", ":1: transform t: 't' contains itself"},
        {"set s", ":1: set s: there are no items"},
        {"list %d.png : shapes.svg", ":1: list %d.png: a list needs a set"},
        {"list p.png\n  shapes.svg", ":1: list p.png: 'p.png' needs one %d"},
        {"list %d.png\n  shapes.svg\n  shapes.svg clip=0,0,1,1", ":1: list %d.png: 2.png is empty"},
        {"set s\n  shapes.svg\nlist %d.png : @s + shapes.svg groups={left,right}",
         ":3: .*sets of 1 and of 2 items"},
        {"list %d.png : shapes.svg groups={left} palette={green,blue}", ":1: .*braces of 1 and of 2"},
        {"background {a,b}.png : shapes.svg", ":1: .*needs braces with 3 names"},
        {"background {a,b,c}.png : shapes.svg", ":1: .*640x960 cannot be cut from a canvas of 100x80"},
        {"picture 1.png : shapes.svg\nlist %d.png\n  shapes.svg",
         ":2: '1.png' is already made by .*manifest:1"},
        {"picture a.png key=k : shapes.svg\npicture b.png key=k : shapes.svg",
         ":2: picture b.png: the key 'k' is already taken by .*manifest:1"},
    };
    for (const auto& [manifest, complaint] : mistakes) expectComplaint(manifest, ContainsRegex(complaint));
}

TEST_F(Mistake, InADrawingNamesThatToo) {
    const std::pair<const char*, const char*> mistakes[] = {
        {"\n<g><rect></g>", "bad.svg:2: broken SVG"},
        {"<rect width='1' width='2'/>", "bad.svg: broken SVG"},
        {"<g id='a'/>\n<g id='a'/>", "bad.svg:2: the id 'a' is used twice"},
        {"\n<rect fill='url(#none)'/>", "bad.svg:2: 'none' is referred to"},
        {"<use href='shapes.svg#left'/>", "bad.svg:1: 'shapes.svg#left' is referred to"},
        {"<text font-family='Lobster'>a</text>", "bad.svg:1: text needs the font-family"},
        {"<text>a</text>", "bad.svg:1: text needs the font-family"},
    };
    for (const auto& [content, complaint] : mistakes) {
        draw("bad.svg", content);
        // Both places must be in one message: the entry that uses the drawing and the drawing
        // itself.
        expectComplaint("picture p.png : bad.svg",
                        AllOf(HasSubstr("manifest:1: picture p.png: "), HasSubstr(complaint)));
    }
    // Written directly because draw() puts a viewBox into whatever it writes.
    folder.write("art/a/bad.svg", "<svg width='5' height='5'/>");
    expectComplaint("picture p.png : bad.svg", HasSubstr("bad.svg: a drawing needs an <svg> with a viewBox"));
}

TEST_F(Mistake, InAnAreaThatIsNotSelectedMattersOnlyIfUsed) {
    folder.write("art/b/manifest", "look fine : ../a/shapes.svg\nlook spoilt : none.svg\nnonsense");
    folder.write("art/c/manifest", "look unread : \"");

    // Only art/a is selected, yet the look comes from art/b and the palette from art/colours:
    // names are found across areas.
    bake("picture p.png : @fine palette=green", {"art/a"});
    // The picture is cut to what is drawn, so its first pixel is the corner of the left square,
    // which the palette turns green.
    EXPECT_EQ(pixel("p.png", 0, 0), green);
    EXPECT_THAT([&] { bake("picture p.png : @spoilt", {"art/a"}); },
                ThrowsMessage<BakeError>(ContainsRegex("a/manifest:1: picture p.png: .*b/manifest:2: ")));
    // The complaint is about the open quote in art/c, not about a look that cannot be found.
    EXPECT_THAT([&] { bake("picture p.png : @unread", {"art/a"}); },
                ThrowsMessage<BakeError>(HasSubstr("c/manifest:1: a quote is never closed")));
    // Without a list of areas everything is selected, so the mistakes in art/b and art/c count
    // although this picture uses neither.
    EXPECT_THROW(bake("picture p.png : @fine"), BakeError);
}

}  // namespace
}  // namespace bake

#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/Program.h"
#include "engine/render/QuadBuffer.h"
#include "engine/render/Texture.h"

namespace engine {

/// Draws quads in the order given, gathering them into one draw call until the texture, the blending, the
/// clip or the target changes. Leaves out what falls outside the target, and the parts of a picture that
/// are known to be transparent. Needs a current OpenGL ES 3 context for all its life.
class Renderer {
public:
    using Drawing = std::function<void()>;

    struct Counts {
        size_t drawCalls = 0;
        size_t readbacks = 0;
    };

    Renderer();

    // Targets. Each runs `drawing` with the area from (0, 0) to `view` filling the target. They may nest.

    void drawInto(Texture& texture, Size view, const Drawing& drawing);
    void drawInto(Texture& texture, const Drawing& drawing) { drawInto(texture, texture.size(), drawing); }
    /// `viewport` is in pixels from the window's bottom-left corner.
    void drawIntoWindow(const Rect& viewport, Size view, const Drawing& drawing);

    // Inside a drawing.

    void clear(Color color);
    void draw(const std::shared_ptr<Texture>& texture, const Quad& quad, BlendFunc blend = {});
    /// A convex polygon.
    void draw(const std::shared_ptr<Texture>& texture, std::span<const Vertex> corners);
    /// The texture for shapes of plain colour.
    const std::shared_ptr<Texture>& white() const { return m_white; }

    /// Replaces the pixels under the quad by what the shader (see Program) makes of `pictures`.
    void shade(const char* fragmentSource, std::initializer_list<Texture*> pictures, const Quad& quad) {
        shade(fragmentSource, pictures, quad, Underneath::Unread);
    }
    /// The same, for a shader that also reads the pixel that it replaces, as `under()`.
    void shadeOver(const char* fragmentSource, std::initializer_list<Texture*> pictures, const Quad& quad);
    /// Copies an area of the target to the same place in `copy`, without leaving the graphics device.
    void copyTo(Texture& copy, const Rect& area);

    void clipToRect(const Rect& area, const Drawing& content);
    /// Shows `content` only where `stencil` draws with an alpha above the threshold, or only elsewhere. At a
    /// threshold of 1 all that the stencil covers counts, however transparent.
    void clipToStencil(const Drawing& stencil, float alphaThreshold, bool isInverted, const Drawing& content);

    // At any time.

    Bitmap readPixels(Texture& texture);
    /// Waits until the device has drawn everything.
    void finish();
    unsigned boundFramebuffer() const;
    const Counts& counts() const { return m_counts; }
    /// How `shadeOver` hands a shader the pixels that it replaces: fetched where the driver can, since a copy
    /// makes it finish what it was drawing into the target first.
    Underneath underneath() const { return m_underneath; }
    /// Copies them even where the driver could fetch them, as on devices that cannot.
    void copyUnderneath() { m_underneath = Underneath::Copied; }

private:
    /// Marking a stencil moves pixels in or out of the innermost clip and draws nothing.
    enum class Marking { None, In, Out };

    /// Everything about where and how quads land. Changing it ends a batch.
    struct Pass {
        Texture* texture = nullptr;  // none for the window
        Rect viewport;
        Size view;
        std::optional<Rect> scissor;
        int stencilDepth = 0;
        Marking marking = Marking::None;
        std::optional<float> alphaThreshold;
    };

    void shade(const char* fragmentSource, std::initializer_list<Texture*> pictures, const Quad& quad,
               Underneath underneath);
    /// A texture at least as large as the target, for copies of what lies under a shader. Each copy goes to
    /// the same place as in the target, so one texture as large as the largest target serves them all.
    Texture& copyOfTarget();
    void run(const Pass& pass, const Drawing& drawing);
    void mark(Marking marking, int depth, std::optional<float> alphaThreshold, const Drawing& shape);
    void bindTarget();
    void flush();
    void submit(const char* fragmentSource, std::span<const Quad> quads,
                Underneath underneath = Underneath::Unread);
    const Program& program(const char* fragmentSource, Underneath underneath = Underneath::Unread);
    void rebuildMipmaps(Texture& texture);
    /// Into the batch.
    void add(const std::shared_ptr<Texture>& texture, const Quad& quad, BlendFunc blend);
    float texelsPerPixel(const Texture& texture, const Quad& quad) const;
    bool needsMipmaps(const Texture& texture, const Quad& quad) const;
    Rect toPixels(const Rect& area) const;

    QuadBuffer m_buffer;
    std::map<std::pair<const char*, Underneath>, Program> m_programs;
    std::shared_ptr<Texture> m_white;
    Underneath m_underneath;
    std::unique_ptr<Texture> m_copyOfTarget;
    Pass m_pass;
    Counts m_counts;
    /// A picture has been drawn in a pass of its own that the device may not have finished.
    bool m_picturesInFlight = false;

    std::vector<Quad> m_batch;
    std::shared_ptr<Texture> m_batchTexture;
    BlendFunc m_batchBlend;
    bool m_batchNeedsMipmaps = false;
    bool m_batchIsTinted = false;
};

}  // namespace engine
